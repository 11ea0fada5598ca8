#pragma once
// The scene fixture with what the section tests share: a bank-style text
// table, steps built one after another over what the earlier ones left, and
// a step that carries an input box.
#include "tests/scene_windows/SceneFixture.h"

#include "core/layout/Geometry.h"
#include "desktop/FrmMain.h"

#include <ostream>

inline void PrintTo(const ket::layout::Rect &r, std::ostream *os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

template <class C>
ket::layout::Rect rectOf(const C &c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

// The test rig's screen: 96 DPI, 15 twips a pixel.
inline constexpr double kTwipsPerPixel = 15;

inline ket::scene::StepRecordBuilder &withInputBox(ket::scene::StepRecordBuilder &b, int x, int y, int w, int h) {
    namespace Field = ket::scene::Field;
    return b.setNumber(Field::InputX, x).setNumber(Field::InputY, y).setNumber(Field::InputWidth, w).setNumber(
        Field::InputHeight, h);
}

class SectionFixture : public SceneFixture {
protected:
    // A text table as the bank writes it: no empty line after the last one,
    // so a line number past the end (or 0) reads the last text.
    static void writeBankTable(const QStringList &lines) {
        ket::writeTextFile(ModData.TextTablePath, lines.join(QStringLiteral("\r\n")));
    }

    // One step per case, built in order on the practice desktop, each over
    // what the steps before left; `check` looks at the window after each.
    template <class Case, size_t N, class Record, class Check>
    void stepThrough(const Case (&cases)[N], Record record, Check check) {
        QStringList steps;
        for (const Case &c : cases) steps << record(c);
        writeSteps(steps);
        for (size_t n = 0; n < N; ++n) {
            ModData.StepNo = static_cast<std::int16_t>(n + 1);
            FrmMain_->setData();
            check(*FrmMain_, cases[n]);
        }
    }
};
