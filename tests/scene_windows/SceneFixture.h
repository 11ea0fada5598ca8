#pragma once
// A question of a few steps written into a temporary data folder, and the
// exercise state that points the scene build at it.
#include "common/TextFile.h"
#include "core/scene/StepRecordBuilder.h"
#include "core/state/ModData.h"
#include "scene/QuestionPanel.h"
#include "testsupport/FakeServices.h"
#include "testsupport/TestRig.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A fresh record with an action code (the builder's all-"0" record
// otherwise: no chrome, no boxes, every slot hidden).
inline ket::scene::StepRecordBuilder step(QStringView actionCode) {
    ket::scene::StepRecordBuilder b;
    b.set(ket::scene::Field::ActionCode, actionCode);
    b.set(ket::scene::Field::BackPicture, u"888888");
    return b;
}

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fake.program.folderPath = dir.path();
        saved = ModData;
        ModData = ModDataRecord{};
        ModData.BankPath = dir.path() + QStringLiteral("/");
        ModData.FileExt = QStringLiteral(".rar");
        ModData.FileBase = 20;
        ModData.SetIndex = 0;
        ModData.QuestionNo = 1;
        ModData.QuestionCount = 3;
        ModData.StepNo = 1;
        ModData.RunMode = 2;
        ModData.ScaleX = 1;
        ModData.ScaleY = 1;
        for (int q = 1; q <= 3; ++q) ModData.DoneFlag[static_cast<size_t>(q)] = QStringLiteral("F");
        ModData.StepStart[1] = 1;
        ModData.TextTablePath = ModData.BankPath + QStringLiteral("288890.rar");
        ket::scene::recordedPanel().calls.clear();
    }
    void TearDown() override { ModData = saved; }

    // The unit step file of unit 1 (FileBase 20 + SetIndex 0).
    QString stepFile() const { return ModData.BankPath + QStringLiteral("288820.rar"); }
    void writeSteps(const QStringList &records) { ket::writeLines(stepFile(), records); }
    void writeTextTable(const QStringList &lines) { ket::writeLines(ModData.TextTablePath, lines); }
    QStringList &panelCalls() { return ket::scene::recordedPanel().calls; }
    // A picture of the given pixel size, whatever the file's name says.
    static void writePicture(const QString &path, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path, "PNG"));
    }
    void writeBankPicture(const QString &id, int width, int height) {
        writePicture(ModData.BankPath + id + ModData.FileExt, width, height);
    }
    void writeInterfacePicture(const QString &name, int width, int height) {
        QDir(dir.path()).mkpath(QStringLiteral("examdata"));
        writePicture(dir.path() + QStringLiteral("/examdata/") + name + QStringLiteral(".rar"), width, height);
    }

    forms::TestRig rig;
    platform::FakeServices fake;
    platform::ScopedServices use{fake.all()};
    QTemporaryDir dir;
    ModDataRecord saved;
};
