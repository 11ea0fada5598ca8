#pragma once
// The scene windows on a program folder of their own, with the exercise
// state set for a step record the test writes, at a chosen screen scale.
#include "core/layout/Geometry.h"
#include "core/scene/StepRecordBuilder.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "testsupport/ExerciseFolder.h"
#include "testsupport/RecordedPanel.h"

#include <QFile>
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

// The scene windows on a question of one step, at a chosen screen scale.
class LayoutFixture : public ket::test::ExerciseFolder {
public:
    // dpi 96 gives the scale 1, dpi 120 the scale 0.8.
    explicit LayoutFixture(double dpi = 96, int widthPx = 1024, int heightPx = 768)
        : ExerciseFolder(dpi, widthPx, heightPx) {
        ModData.ScaleX = 96 / dpi;
        ModData.ScaleY = 96 / dpi;
        ModData.QuestionCount = 1;
        writeTextTable({QStringLiteral("001 text")});
    }

    double scale() const { return ModData.ScaleX; }
    // The current step record, as the scene build leaves it.
    void useRecord(const ket::scene::StepRecordBuilder &b) { ModData.StepRecord = b.record(); }
    // Both scene windows loaded on a question of one plain step; the
    // demonstration's set-up has built that step.
    void openWindows() {
        writeSteps({record().record()});
        (void)*FrmMain_;
        (void)*FrmYanShi_;
    }
    void removeInterfacePicture(const QString &name) { QFile::remove(examData() + name + QStringLiteral(".rar")); }
    // What the scene build asked of the question panel.
    QStringList &panelCalls() { return panel_.calls; }

private:
    ket::test::RecordedPanel panel_;
};
