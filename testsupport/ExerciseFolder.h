#pragma once
// The one fixture that lays out an exercise: a program folder of its own,
// the platform's services faked onto it, the window test rig, and the
// exercise state set for step 1 of question 1 of unit 1's files (FileBase
// 20, SetIndex 0, practice, scale 1), so a scene build has what it reads.
// Tests that want the generated sample module copy it in (useSampleModule).
// The exercise state from before comes back when the fixture goes.
#include "core/state/ModData.h"
#include "testsupport/FakeServices.h"
#include "testsupport/TestRig.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// Failures print texts as text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ket::test {

// The sample module as tools/mksample writes it, generated once per process
// into a folder that lives as long as the process.
QString sampleModule();
// Copies every file under `from` into `to`, making folders as needed.
void copyTree(const QString &from, const QString &to);

class ExerciseFolder {
public:
    explicit ExerciseFolder(double dpi = 96, int widthPx = 1024, int heightPx = 768);
    ~ExerciseFolder();
    ExerciseFolder(const ExerciseFolder &) = delete;
    ExerciseFolder &operator=(const ExerciseFolder &) = delete;

    QString programDir() const { return dir.path(); }
    // A copy of the sample module becomes the program folder's content; the
    // exercise state's BankPath and text table then point at its bank.
    void useSampleModule();
    // The exercise state as the start-up and the cover leave it on the
    // module in the program folder: its descriptor read, unit 1, the
    // examinee Qomv1, the scale of the screen, two papers and three units.
    void coverState();

    // Unit 1's step file (FileBase 20 + SetIndex 0) and the text table.
    QString stepFile() const;
    void writeSteps(const QStringList &records) const;
    void writeTextTable(const QStringList &lines) const;
    // A picture of the given pixel size, whatever the file's name says.
    static void writePicture(const QString &path, int widthPx, int heightPx);
    void writeBankPicture(const QString &id, int widthPx, int heightPx) const;
    QString examData() const;
    void writeInterfacePicture(const QString &name, int widthPx = 40, int heightPx = 20) const;

    forms::TestRig rig;
    platform::FakeServices fake;
    platform::ScopedServices use{fake.all()};
    QTemporaryDir dir;

private:
    ModDataRecord saved_;
};

} // namespace ket::test
