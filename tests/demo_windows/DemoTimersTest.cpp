// The action timers on hand-made steps: typing one character a tick, the
// one-second pause, and the ring's colour by the step's code.
#include "DemoSteps.h"

#include "common/TextFile.h"
#include "core/state/ModData.h"
#include "core/scene/StepRecordBuilder.h"

using namespace ket::scene;
using namespace ket::test;

namespace {

// Every step gets the same target box, so cases built from it differ only in their action code.
StepRecordBuilder step(const char *code) {
    StepRecordBuilder b = record();
    b.set(Field::ActionCode, QString::fromLatin1(code));
    b.setNumber(Field::TargetX, 6000);
    b.setNumber(Field::TargetY, 4000);
    b.setNumber(Field::TargetWidth, 600);
    b.setNumber(Field::TargetHeight, 300);
    return b;
}

// The two line arguments are three-digit numbers matched against the start of a line in the text
// table: "001" names "001abc|other". No line of the table starts with "000", so that number leaves
// the box empty.
StepRecordBuilder typing(const char *code, const char *initLine, const char *answerLine) {
    StepRecordBuilder b = step(code);
    b.setNumber(Field::InputX, 3000);
    b.setNumber(Field::InputY, 3000);
    b.setNumber(Field::InputWidth, 1500);
    b.setNumber(Field::InputHeight, 300);
    b.set(Field::InitTextLine, QString::fromLatin1(initLine));
    b.set(Field::AnswerLine, QString::fromLatin1(answerLine));
    return b;
}

// The condition is tested before each tick, so one that already holds costs no virtual time.
// Running out of time is silent; the caller has to assert the condition afterwards.
void runUntil(LayoutFixture &f, const std::function<bool()> &done, int limitMs = 5000) {
    for (int ms = 0; ms < limitMs && !done(); ms += 100) f.rig.clock.advance(100);
}

TEST(DemoTimers, TypingOneCharacterEveryHalfSecond) {
    struct Case {
        const char *code;
        const char *initLine;
        std::vector<QString> shown; // after each tick of Timer1
        bool masked;
    } cases[] = {
        {"0020", "000", {"a", "ab", "abc"}, false},
        {"0020", "002", {"abc", "abcd"}, false}, // the box holds the beginning: typing goes on
        {"0020", "004", {"a", "ab", "abc"}, false}, // the box holds something else: from the start
        {"0021", "000", {"a", "ab", "abc"}, true},
    };
    for (const Case &c : cases) {
        LayoutFixture f;
        ket::writeLines(ModData.TextTablePath,
                        {QStringLiteral("001abc|other"), QStringLiteral("002ab"), QStringLiteral("003abcd"),
                         QStringLiteral("004xyz")});
        const char *answer = QString::fromLatin1(c.initLine) == u"002" ? "003" : "001";
        f.writeSteps({typing(c.code, c.initLine, answer).record(), questionEnd().record()});
        FrmYanShi &w = startDemo();
        runUntil(f, [&] { return w.Timer1.Enabled(); });
        ASSERT_TRUE(w.Timer1.Enabled()) << c.code;
        forms::TextBox &box = c.masked ? w.Text2 : w.Text1;
        // Each pass is one 500 ms tick. The text after the last tick is not compared, because by
        // then the next step has been built; the step number is checked instead.
        for (size_t k = 0; k < c.shown.size(); ++k) {
            f.rig.clock.advance(500);
            if (k + 1 < c.shown.size()) {
                EXPECT_EQ(box.Text(), c.shown[k]) << c.code << " tick " << k;
            }
        }
        // The last character and the next step come in the same tick.
        EXPECT_EQ(ModData.StepNo, 2) << c.code << " " << c.initLine;
        // The window goes before the next case, so that startDemo there builds a new one from that
        // case's own steps.
        FrmYanShi_.Unload();
        ModData.DemoRunning = 0;
    }
}

// The pause is bracketed: at 800 ms the step is still 1, and at 800 + 200 = 1000 ms it is 2.
// Timer2, which moves the pointer, stays off, so PtX must be unchanged when the next step arrives.
TEST(DemoTimers, KeyStepPausesOneSecondWithThePointerStill) {
    LayoutFixture f;
    f.writeSteps({step("6213").record(), step("0001").record(), questionEnd().record()});
    FrmYanShi &w = startDemo();
    const std::int32_t x = w.PtX;
    EXPECT_TRUE(w.Timer4.Enabled());
    EXPECT_FALSE(w.Timer2.Enabled());
    f.rig.clock.advance(800);
    EXPECT_EQ(ModData.StepNo, 1);
    f.rig.clock.advance(200);
    EXPECT_EQ(ModData.StepNo, 2);
    EXPECT_EQ(w.PtX, x);
    EXPECT_TRUE(f.rig.fatalErrors.empty());
}

// OLE colours keep red in the lowest byte, so 0xFF is red, 0xFF00 green and 0xFFFF yellow. One
// tick is run first, and the colour is read while the step is still current.
TEST(DemoTimers, RingColourByCode) {
    struct Case { const char *code; forms::OleColor colour; } cases[] = {
        {"0001", 0xFF}, {"0002", 0xFF00}, {"0003", 0xFFFF}, {"0004", 0xFF},
    };
    for (const Case &c : cases) {
        LayoutFixture f;
        f.writeSteps({step(c.code).record(), questionEnd().record()});
        FrmYanShi &w = startDemo();
        f.rig.clock.advance(100);
        EXPECT_EQ(w.Shape5.BorderColor(), c.colour) << c.code;
        FrmYanShi_.Unload();
        ModData.DemoRunning = 0;
    }
}

} // namespace
