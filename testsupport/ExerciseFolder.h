#pragma once
// The one fixture that lays out an exercise: a program folder of its own,
// the platform's services faked onto it, the window test rig, and the
// exercise state set for step 1 of question 1 of unit 1's files (FileBase
// 20, SetIndex 0, practice, scale 1), so a scene build has what it reads.
// Tests that want the generated sample module copy it in (useSampleModule);
// tests of the start-up and the cover write a small module of their own
// (writeSmallModule).
// The exercise state and the module folder from before come back when the
// fixture goes.
#include "core/state/ModData.h"
#include "testsupport/FakeServices.h"
#include "testsupport/GbkFiles.h"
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
    // A small module written into the program folder, with a fresh exercise
    // state pointing at it: the descriptor of module 5 "计算机" (title
    // "Windows XP 操作系统", data folder "bank/", 21 unit titles), the data
    // folder with the bank's version, data check and paper index, "ksdata/",
    // the user's home "home/", and the program's version 2.0.1.
    void writeSmallModule();
    // The exercise state as the start-up leaves it on the module in the
    // program folder, without running the start-up: its descriptor read and
    // the scale of the screen.
    void startedUp();
    // ... and as the cover leaves it: a fresh state started up, unit 1, the
    // examinee Qomv1, two papers and three units.
    void coverState();

    QString path(const QString &name) const { return programDir() + QLatin1Char('/') + name; }
    // A numbered file of the data folder, and one written with exactly `text`.
    QString bankFile(int number) const;
    void bank(int number, const QString &text) const { write(bankFile(number), text); }
    // Text files as GBK bytes, exactly as given (read: "<missing>" when
    // there is no file), and lines each ended by CR LF.
    static void write(const QString &path, const QString &text);
    static QString read(const QString &path) { return readGbkFile(path); }
    static QString crlf(const QStringList &lines) { return ket::test::crlf(lines); }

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
    QString savedModuleFolder_;
};

} // namespace ket::test
