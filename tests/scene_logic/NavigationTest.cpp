/*
 * Checks the arithmetic that finds a step's line, files and list row, and the texts and marks set
 * when a question ends. The helpers are tried alone first; markQuestionEnd then runs on a whole
 * ModDataRecord, changes it in place and returns the panel texts.
 */
#include "TestSupport.h"

#include "core/scene/ListBox.h"
#include "core/scene/QuestionEnd.h"
#include "core/scene/StepNavigation.h"

#include <array>
#include <gtest/gtest.h>

using namespace ket::scene;

// The line is the question's start plus the step minus 1: 7 + 3 - 1 = 9. A question outside the
// array gives 0, and so does a sum past 16 bits: 32000 + 768 - 1 is just 32767, one step more is
// too much. Negative results pass through.
TEST(StepNavigation, StepLine) {
    std::array<std::int16_t, 46> start{};
    start[1] = 1;
    start[2] = 7;
    start[45] = 32000;
    EXPECT_EQ(stepLine(start, 1, 1), 1);
    EXPECT_EQ(stepLine(start, 2, 3), 9);
    EXPECT_EQ(stepLine(start, 2, 35), 41); // beyond the question: the next one's lines
    EXPECT_EQ(stepLine(start, 0, 1), 0);
    EXPECT_EQ(stepLine(start, 46, 1), 0);
    EXPECT_EQ(stepLine(start, 45, 768), 32767);
    EXPECT_EQ(stepLine(start, 45, 769), 0);
    EXPECT_EQ(stepLine(start, 2, -10), -4);
}

// The file number is the base plus the set index, in two digits, and the list file lies 50 higher:
// 20 - 1 gives 19 and 69.
TEST(StepNavigation, ExerciseFiles) {
    struct Case { int fileBase, setIndex; const char *step, *list; } cases[] = {
        {20, -1, "/d/288819.rar", "/d/288869.rar"},
        {0, 3, "/d/288803.rar", "/d/288853.rar"},
        {20, 5, "/d/288825.rar", "/d/288875.rar"},
        {0, 0, "/d/288800.rar", "/d/288850.rar"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exerciseFiles("/d/", c.fileBase, c.setIndex, ".rar"), (ExerciseFiles{c.step, c.list}))
            << c.fileBase << " " << c.setIndex;
}

TEST(StepNavigation, PanelTextsAtTheQuestionEnd) {
    EXPECT_EQ(unitTitle(2, 3, 12, true), "第3单元  第3/12题（已完成）");
    EXPECT_EQ(unitTitle(0, 1, 5, false), "第1单元  第1/5题（未完成）");
    EXPECT_EQ(reviewTitle(2, 5), "错题复习  第2/5题");

    // Only status 9 counts as finished, so question 5 with status 2 is still listed.
    std::array<std::int16_t, 41> status{};
    status[3] = 9;
    status[4] = 9;
    status[5] = 2;
    EXPECT_EQ(unfinishedByStatus(status, 5), "未完成的题目 1 2 5");
    std::array<QString, 41> flags{};
    flags[1] = "F";
    flags[2] = "T";
    flags[3] = "f";
    flags[4] = "F";
    EXPECT_EQ(unfinishedByDoneFlag(flags, 4), "未完成的题目 1 4"); // exact "F" only
    EXPECT_EQ(unfinishedByStatus(status, 0), "未完成的题目");
    EXPECT_EQ(unfinishedByStatus(status, 60), unfinishedByStatus(status, 40)); // no read past the array
}

TEST(StepNavigation, DrivesAndMenuReset) {
    struct Case { const char *v; int place; } cases[] = {{"C", 1}, {"D", 2}, {"A", 5}, {"B", 0}, {"", 0}, {"CD", 0}};
    for (const Case &c : cases) EXPECT_EQ(drivePlace(QString::fromLatin1(c.v)), c.place) << c.v;
    EXPECT_TRUE(keepsFirstLevelOpen(u"33"));
    EXPECT_TRUE(keepsFirstLevelOpen(u"34"));
    EXPECT_FALSE(keepsFirstLevelOpen(u"00"));
}

TEST(ListBox, LineIndexAndFrame) {
    EXPECT_EQ(listTableLine(u"L012"), 12);
    EXPECT_EQ(listTableLine(u"L000"), 0);
    EXPECT_EQ(listTableLine(u"Lab1"), 0);
    EXPECT_EQ(listTableLine(u"L  7"), 7);
    EXPECT_EQ(listTableLine(u"L 7"), 0); // the last three characters include the "L"
    EXPECT_EQ(listIndex(u"001"), 1);
    EXPECT_TRUE(isListIndexInRange(2, 3));
    EXPECT_FALSE(isListIndexInRange(3, 3));
    EXPECT_FALSE(isListIndexInRange(-1, 3));

    // Strip thickness is the border times 15: 2 gives 30 and 3 gives 45. The right strip starts at
    // 100 + 300 - 30 = 370, the bottom one at 200 + 400 - 45 = 555.
    const ListFrame f = listFrame({100, 200, 300, 400}, {2, 3});
    EXPECT_EQ(f.left, (Rect{100, 200, 30, 400}));
    EXPECT_EQ(f.right, (Rect{370, 200, 30, 400}));
    EXPECT_EQ(f.top, (Rect{100, 200, 300, 45}));
    EXPECT_EQ(f.bottom, (Rect{100, 555, 300, 45}));
}

// Status 9 is set in each exercise, but the mock paper leaves the done flag alone and returns no
// title. Only unit study lists by flag; the other two list by status.
TEST(QuestionEnd, MarksAndPanelTextsPerExercise) {
    struct Case {
        const char *name;
        int fileBase, setIndex, runMode;
        const char *doneFlag3;
        std::optional<QString> title;
        const char *list;
    } cases[] = {
        {"mock paper", 0, 2, 3, "F", std::nullopt, "未完成的题目 1 2 5"},
        {"unit study", 20, 2, 2, "T", QString("第3单元  第3/5题（已完成）"), "未完成的题目 1 4 5"},
        {"review", 20, -1, 2, "T", QString("错题复习  第3/5题"), "未完成的题目 1 2 5"},
    };
    for (const Case &c : cases) {
        ModDataRecord m;
        m.FileBase = static_cast<std::int16_t>(c.fileBase);
        m.SetIndex = static_cast<std::int16_t>(c.setIndex);
        m.RunMode = static_cast<std::int16_t>(c.runMode);
        m.QuestionCount = 5;
        m.QuestionNo = 3;
        // Status and flags disagree on purpose: 4 is finished by status only, 2 by flag only, so
        // the list shows which of them was read.
        m.QuestionStatus[4] = 9;
        m.QuestionStatus[2] = 1;
        for (int i = 1; i <= 5; ++i) m.DoneFlag[i] = "F";
        m.DoneFlag[2] = "T";
        m.DoneFlag[3] = "F";
        const PanelTexts t = markQuestionEnd(m);
        EXPECT_EQ(m.QuestionStatus[3], 9) << c.name;
        EXPECT_EQ(m.DoneFlag[3], c.doneFlag3) << c.name;
        EXPECT_EQ(t.LblBiao, c.title) << c.name;
        EXPECT_EQ(t.LblUnit, QString::fromUtf8(c.list)) << c.name;
    }

    // Question 41 is one past the last index. Question 1 isn't listed either, as its flag was
    // never set to "F".
    ModDataRecord out;
    out.QuestionNo = 41;
    out.FileBase = 20;
    out.QuestionCount = 1;
    const PanelTexts t = markQuestionEnd(out); // no store outside the arrays
    EXPECT_EQ(t.LblUnit, QStringLiteral("未完成的题目"));
}
