#pragma once
// The scene windows on a program folder of their own, with the exercise
// state set for a step record the test writes, at a chosen screen scale.
#include "common/TextFile.h"
#include "core/layout/Geometry.h"
#include "core/scene/StepRecordBuilder.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "scene/QuestionPanel.h"
#include "testsupport/FakeServices.h"
#include "testsupport/TestRig.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace ket::layout {
inline void PrintTo(const Rect &r, std::ostream *os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
} // namespace ket::layout

template <class C>
ket::layout::Rect rectOf(const C &c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// Design twips times the scale, as the windows compute them.
inline ket::layout::Rect scaledRect(double left, double top, double width, double height, double s) {
    return {left * s, top * s, width * s, height * s};
}

// A fresh record: no chrome, no boxes, every slot hidden.
inline ket::scene::StepRecordBuilder record() {
    ket::scene::StepRecordBuilder b;
    b.set(ket::scene::Field::ActionCode, u"0001");
    b.set(ket::scene::Field::BackPicture, u"888888");
    return b;
}

class LayoutFixture {
public:
    // dpi 96 gives the scale 1, dpi 120 the scale 0.8.
    explicit LayoutFixture(double dpi = 96, int widthPx = 1024, int heightPx = 768)
        : rig(dpi, widthPx, heightPx) {
        EXPECT_TRUE(dir.isValid());
        fake.program.folderPath = dir.path();
        saved = ModData;
        ModData = ModDataRecord{};
        ModData.ScaleX = 96 / dpi;
        ModData.ScaleY = 96 / dpi;
        ModData.BankPath = dir.path() + QStringLiteral("/");
        ModData.FileExt = QStringLiteral(".rar");
        ModData.FileBase = 20;
        ModData.QuestionNo = 1;
        ModData.QuestionCount = 1;
        ModData.StepNo = 1;
        ModData.RunMode = 2;
        ModData.StepStart[1] = 1;
        ModData.TextTablePath = ModData.BankPath + QStringLiteral("288890.rar");
        ket::writeLines(ModData.TextTablePath, {QStringLiteral("001 text")});
        ket::scene::recordedPanel().calls.clear();
    }
    ~LayoutFixture() { ModData = saved; }
    LayoutFixture(const LayoutFixture &) = delete;
    LayoutFixture &operator=(const LayoutFixture &) = delete;

    double scale() const { return ModData.ScaleX; }
    // The current step record, as the scene build leaves it.
    void useRecord(const ket::scene::StepRecordBuilder &b) { ModData.StepRecord = b.record(); }
    // The step file of the question, so that a build has something to read.
    void writeSteps(const QStringList &records) {
        ket::writeLines(ModData.BankPath + QStringLiteral("288820.rar"), records);
    }
    // Both scene windows loaded on a question of one plain step; the
    // demonstration's set-up has built that step.
    void openWindows() {
        writeSteps({record().record()});
        (void)*FrmMain_;
        (void)*FrmYanShi_;
    }
    QString examData() const { return dir.path() + QStringLiteral("/examdata/"); }
    void writeInterfacePicture(const QString &name, int widthPx = 40, int heightPx = 20) {
        QDir().mkpath(examData());
        QImage image(widthPx, heightPx, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(examData() + name + QStringLiteral(".rar"), "PNG"));
    }
    void removeInterfacePicture(const QString &name) { QFile::remove(examData() + name + QStringLiteral(".rar")); }
    QStringList &panelCalls() { return ket::scene::recordedPanel().calls; }

    forms::TestRig rig;
    platform::FakeServices fake;
    platform::ScopedServices use{fake.all()};
    QTemporaryDir dir;
    ModDataRecord saved;
};
