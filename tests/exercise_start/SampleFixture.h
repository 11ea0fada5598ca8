#pragma once
// A copy of the sample module for every test, with the exercise state as
// the start-up and the cover leave it.
#include "common/Descriptor.h"
#include "common/Gbk.h"
#include "common/TextFile.h"
#include "core/state/ModData.h"
#include "forms/Units.h"
#include "testsupport/ExerciseFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ket::test {

class SampleFixture : public ::testing::Test, public ExerciseFolder {
protected:
    explicit SampleFixture(double dpi = 96) : ExerciseFolder(dpi) {}

    void SetUp() override {
        useSampleModule();
        ModData = ModDataRecord{};
        const ModuleInfo info = readDescriptor(programDir());
        ModData.ModuleName = info.moduleName;
        ModData.ModuleTitle = info.moduleTitle;
        ModData.BankPath = info.bankPath;
        ModData.ModuleNo = info.moduleNo;
        ModData.SetIndex = 0;
        ModData.DemoRunning = 0;
        ModData.FileExt = QStringLiteral(".rar");
        ModData.ExamineeName = QStringLiteral("Qomv1");
        ModData.ScaleX = forms::screen().TwipsPerPixelX / 15;
        ModData.ScaleY = forms::screen().TwipsPerPixelY / 15;
        ModData.PaperCount = 2;
        ModData.UnitCount = 3;
    }

    QString ksdata(const QString &name) const { return dir.filePath(QStringLiteral("ksdata/") + name); }

    static void write(const QString &path, const QString &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(toGbk(text));
    }
};

} // namespace ket::test
