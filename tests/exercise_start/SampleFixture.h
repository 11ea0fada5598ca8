#pragma once
// A copy of the sample module for every test, with the exercise state as
// the start-up and the cover leave it, fake platform services pointing at
// the copy, and the window test rig (offscreen, virtual clock, scripted
// dialogs).
#include "common/Descriptor.h"
#include "common/Gbk.h"
#include "common/TextFile.h"
#include "core/state/ModData.h"
#include "forms/Units.h"
#include "testsupport/FakeServices.h"
#include "testsupport/TestRig.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ket::test {

class SampleFixture : public ::testing::Test {
protected:
    explicit SampleFixture(double dpi = 96) : rig(dpi) {}

    static void SetUpTestSuite() {
        generated_ = std::make_unique<QTemporaryDir>();
        QProcess p;
        p.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/mksample"),
                {generated_->path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0);
    }
    static void TearDownTestSuite() { generated_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        copyTree(generated_->path(), dir_.path());
        fake_.program.folderPath = dir_.path();
        ModData = ModDataRecord{};
        const ModuleInfo info = readDescriptor(dir_.path());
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
    void TearDown() override { ModData = ModDataRecord{}; }

    QString programDir() const { return dir_.path(); }
    QString ksdata(const QString &name) const { return dir_.filePath(QStringLiteral("ksdata/") + name); }

    static void write(const QString &path, const QString &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(toGbk(text));
    }

    forms::TestRig rig;
    platform::FakeServices fake_;

private:
    static void copyTree(const QString &from, const QString &to) {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = to + src.mid(from.size());
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(src, dst);
        }
    }

    static inline std::unique_ptr<QTemporaryDir> generated_;
    QTemporaryDir dir_;
    platform::ScopedServices use_{fake_.all()};
};

} // namespace ket::test
