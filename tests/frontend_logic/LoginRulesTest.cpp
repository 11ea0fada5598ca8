/*
 * Checks the login window's rules for seat and ID card entry, its date text and progress bar, and
 * then one whole login. The entry rules are pure functions on text or key codes, and pasted text
 * must end up as if it had been typed. The login test runs paperStarter, loginLoad and logIn in
 * that order: the first two put the exercise's paths in ModData, and logIn builds the paper there
 * and returns the confirmation page.
 */
#include "BankFixture.h"

#include "common/RuntimeError.h"
#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"

using namespace ket;
using namespace ket::test;

TEST(LoginRules, SeatNumbers) {
    // The entry is trimmed. If it begins with A, in either case and in normal or full width, it
    // marks the examinee and is kept whole, so "a12" stays "a12". Anything else is padded with
    // zeros and cut to its last two characters: "123" gives "23" and "b" gives "0b".
    struct Case { const char16_t *entry; const char16_t *seat; bool marks; } cases[] = {
        {u"5", u"05", false},     {u"  7 ", u"07", false}, {u"123", u"23", false}, {u"a12", u"a12", true},
        {u"Ａ1", u"Ａ1", true},   {u"ａ", u"ａ", true},     {u"A", u"A", true},     {u"b", u"0b", false},
        {u"", u"00", false},      {u" a9", u"a9", true},
    };
    for (const Case &c : cases) {
        const QString entry = QString::fromUtf16(c.entry);
        EXPECT_EQ(seatNumber(entry), QString::fromUtf16(c.seat)) << entry.toStdString();
        EXPECT_EQ(marksExaminee(entry), c.marks) << entry.toStdString();
    }
}

TEST(LoginRules, IdCardNumbers) {
    // The trimmed entry replaces the end of the 18-character filler: four digits leave its last 14
    // characters in front. A full number leaves none of it.
    EXPECT_EQ(idCardNumber(QStringLiteral("1234")), kIdCardFiller.right(14) + QStringLiteral("1234"));
    EXPECT_EQ(idCardNumber(QStringLiteral(" 44010619991231001X ")), QStringLiteral("44010619991231001X"));
    EXPECT_EQ(idCardNumber(QString()), kIdCardFiller);
    EXPECT_EQ(kIdCardFiller.size(), 18);
    EXPECT_EQ(kIdCardSample.size(), 18);
}

TEST(LoginRules, IdCardKeyFilter) {
    // The result is the key to pass on, or 0 to discard it. Length is the number of characters
    // already entered, so x is accepted only at 17, as the 18th.
    struct Case { int key, length, passes; } cases[] = {
        {'0', 0, '0'}, {'9', 17, '9'}, {8, 5, 8},          // digits and Backspace
        {'x', 16, 0},  {'x', 17, 'x'}, {'X', 17, 'X'},     // x only as the last character
        {'a', 3, 0},   {22, 3, 0},     {13, 3, 0},  {' ', 0, 0}, // Ctrl+V types 22: discarded too
    };
    for (const Case &c : cases) EXPECT_EQ(filterIdCardKey(c.key, c.length), c.passes) << c.key << "@" << c.length;
    EXPECT_EQ(filterSeatKey('q'), 'q');
    // The seat field lets code 22 through, unlike the ID card field.
    EXPECT_EQ(filterSeatKey(22), 22);
}

TEST(LoginRules, PastedTextObeysTheKeyFilter) {
    // Each kept character moves the position on, while a dropped one does not. In "x7" after 16
    // characters the x comes too early and is dropped, and the 7 becomes the 17th. A Backspace
    // inside pasted text is dropped, although the same code passes as a key.
    struct Case { int before; const char16_t *pasted; const char16_t *kept; } cases[] = {
        {0, u"12a3-4", u"1234"},
        {16, u"7x", u"7x"},                      // the 7 makes 17, so the x may follow
        {16, u"x7", u"7"},
        {10, u"1234567890", u"12345678"},        // cut at 18
        {0, u"1\b2\t3", u"123"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filterIdCardText(c.before, QStringView(c.pasted)), QString::fromUtf16(c.kept))
            << QString::fromUtf16(c.pasted).toStdString();
}

TEST(LoginRules, DateAndProgressBar) {
    EXPECT_EQ(loginDate(QDate(2024, 3, 5)), QStringLiteral("2024年03月05日"));
    struct Case { double scale; int ticks; } cases[] = {{1.0, 7}, {0.8, 7}, {1.25, 7}};
    for (const Case &c : cases) {
        double width = kLoginBar.startWidth;
        int ticks = 0;
        // The width is tested after each tick, so the tick that fills the bar is counted. At scale
        // 1 the bar is 255 + 6 * 1500 = 9255 wide after six ticks and 10755 after seven, past the
        // track's 10335.
        do {
            width = barTick(width, c.scale);
            ++ticks;
        } while (!barFull(width, c.scale));
        EXPECT_EQ(ticks, c.ticks) << c.scale;
    }
    EXPECT_FALSE(barFull(10335, 1.0)) << "strictly wider than the track";
    EXPECT_TRUE(barFull(10336, 1.0));
    EXPECT_FALSE(barFull(255 + 6 * 1500, 1.0));
    EXPECT_TRUE(barFull(255 + 7 * 1500, 1.0));
}

TEST_F(BankFixture, LoginButtonBuildsThePaperAndFillsTheExaminee) {
    writeUnit(0, {2, 3});
    write(bankFile(91), crlf({"0101", "02", "00010002"}));
    write(bankFile(94), QString());
    ModData.ExamineeName = QStringLiteral("Qomv1");
    ModData.ModuleName = QStringLiteral("WindowsXP");
    // A value other than 0, so the later check proves that the login resets it.
    ModData.ExerciseEnded = -1;
    ModData.PaperCount = 1;
    paperStarter(0);
    loginLoad();
    EXPECT_EQ(ModData.QuestionListPath, bankFile(50));

    const ConfirmationPage page = logIn(QStringLiteral(" 7 "), QStringLiteral("1234"),
                                        fixedClock(QDateTime(QDate(2024, 3, 5), QTime(9, 0, 1))));
    EXPECT_EQ(page.name, QStringLiteral("Qomv1"));
    EXPECT_EQ(page.seat, QStringLiteral("07"));
    EXPECT_EQ(page.batch, QStringLiteral("18"));
    EXPECT_EQ(page.module, QStringLiteral("WindowsXP"));
    EXPECT_EQ(page.idCard, kIdCardFiller.right(14) + QStringLiteral("1234"));
    EXPECT_EQ(page.archive, QStringLiteral("888888"));
    EXPECT_EQ(page.date, QStringLiteral("2024年03月05日"));
    EXPECT_EQ(ModData.ExerciseEnded, 0);
    EXPECT_EQ((std::vector<int>{ModData.StepStart[1], ModData.StepStart[2], ModData.StepStart[3], ModData.StepStart[4]}),
              (std::vector<int>{1, 3, 6, 8}));
    // One paper means one stamped line and the empty line after it.
    EXPECT_EQ(read(bankFile(94)), QStringLiteral("2024-03-05 09:00:01\r\n\r\n"));

    // With unit 0's list empty, the paper's first code finds no line to copy, and logIn passes the
    // error on instead of returning a page.
    write(bankFile(70), QString()); // an unusable bank ends the login before the page
    EXPECT_THROW(logIn(QStringLiteral("a1"), QString(), fixedClock(QDateTime())), RuntimeError);
}
