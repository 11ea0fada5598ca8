/*
 * Tables of four-character step codes pin down how a demonstration step is read: where the pointer
 * goes first, what happens when it arrives, which colour the ring takes and when the drag cursor
 * shows. One code can act in two phases, so the arrival action also depends on whether the step
 * selects a tab and whether the second phase has begun. The predicates for those two conditions
 * are tested last, on small built records and on bare numbers.
 */
#include "core/demo/DemoSteps.h"
#include "DemoTestSupport.h"

#include <gtest/gtest.h>

using namespace ket::demo;
using ket::demo::test::record;

TEST(DemoSteps, FirstTargetByCode) {
    // The first digit alone does not settle the target: 8123 goes to the target box, 8003 to the
    // drag picture, 8010 keeps the previous target and 8888 pauses. Letters may follow the first
    // digit (4ABC, 6ABC), and 0005, 2999 and an empty code fall back to PreviousTarget.
    struct Case { const char *code; FirstTarget target; } cases[] = {
        {"0001", FirstTarget::TargetBox}, {"0002", FirstTarget::TargetBox}, {"0003", FirstTarget::TargetBox},
        {"0004", FirstTarget::TargetBox}, {"0030", FirstTarget::TargetBox},
        {"3121", FirstTarget::TargetBox}, {"4ABC", FirstTarget::TargetBox}, {"5999", FirstTarget::TargetBox},
        {"8123", FirstTarget::TargetBox}, {"9102", FirstTarget::TargetBox},
        {"0040", FirstTarget::SourceBox}, {"0052", FirstTarget::SourceBox},
        {"0020", FirstTarget::TypingBox}, {"0024", FirstTarget::TypingBox}, {"0029", FirstTarget::TypingBox},
        {"8003", FirstTarget::DragPicture}, {"8005", FirstTarget::DragPicture}, {"8010", FirstTarget::PreviousTarget},
        {"7000", FirstTarget::PathSpot}, {"7001", FirstTarget::PreviousTarget},
        {"6213", FirstTarget::KeyPause}, {"6000", FirstTarget::KeyPause}, {"6ABC", FirstTarget::KeyPause},
        {"8888", FirstTarget::AutoNextPause},
        {"L012", FirstTarget::ListBox},
        {"0005", FirstTarget::PreviousTarget}, {"", FirstTarget::PreviousTarget}, {"2999", FirstTarget::PreviousTarget},
    };
    // The enums are compared as int so that a failure prints plain numbers next to the code.
    for (const Case &c : cases)
        EXPECT_EQ(int(firstTarget(QString::fromLatin1(c.code), false)), int(c.target)) << c.code;
    // A tab to select goes first, whatever the code.
    for (const char *code : {"0001", "6213", "8888", "0020", "7000"})
        EXPECT_EQ(int(firstTarget(QString::fromLatin1(code), true)), int(FirstTarget::TabHeader)) << code;
}

TEST(DemoSteps, ArrivalByCodeAndPhase) {
    // Both flags change the result: 0040 starts a drag in the first phase and clicks in the
    // second.
    struct Case { const char *code; bool tab; bool second; Arrival arrival; } cases[] = {
        {"0001", false, false, Arrival::Click}, {"0002", false, false, Arrival::Click},
        {"0030", false, false, Arrival::Click}, {"L012", false, false, Arrival::Click},
        {"0040", false, false, Arrival::DragFirstPhase}, {"0051", false, false, Arrival::DragFirstPhase},
        {"0040", false, true, Arrival::Click}, {"0026", false, true, Arrival::Click},
        {"9102", false, false, Arrival::ButtonClick}, {"9999", false, false, Arrival::QuestionEnd},
        {"3121", false, false, Arrival::ContextMenu}, {"8123", false, false, Arrival::ContextMenu},
        {"0020", false, false, Arrival::Typing}, {"8001", false, false, Arrival::PictureDrag},
        {"7000", false, false, Arrival::Path}, {"0005", false, false, Arrival::Nothing},
        {"6213", false, false, Arrival::Nothing},
        // A tab step: the header first, then Label1 finishes it whatever its code.
        {"0020", true, false, Arrival::TabPhase}, {"0020", true, true, Arrival::Click},
        {"3121", true, true, Arrival::Click}, {"6213", true, false, Arrival::TabPhase},
    };
    for (const Case &c : cases)
        EXPECT_EQ(int(arrivalAction(QString::fromLatin1(c.code), c.tab, c.second)), int(c.arrival))
            << c.code << " tab " << c.tab << " second " << c.second;
}

TEST(DemoSteps, RingColourAndDragCursor) {
    // The menu codes 3121 and 8123 share 0xFFFF with 0003, and 0002 stands alone with 0xFF00.
    struct Case { const char *code; std::uint32_t colour; } cases[] = {
        {"0001", 0xFF}, {"0004", 0xFF}, {"0030", 0xFF}, {"L001", 0xFF}, {"0020", 0xFF}, {"8003", 0xFF},
        {"9102", 0xFF}, {"9202", 0xFF}, {"7000", 0xFF},
        {"0002", 0xFF00},
        {"0003", 0xFFFF}, {"3121", 0xFFFF}, {"4120", 0xFFFF}, {"5130", 0xFFFF}, {"8123", 0xFFFF},
    };
    for (const Case &c : cases) EXPECT_EQ(ringColour(QString::fromLatin1(c.code)), c.colour) << c.code;

    // 0040 and 0041 show the cursor with the flag clear and set respectively, 0050 needs the flag,
    // and the flag alone is not enough for 0001.
    EXPECT_TRUE(showsDragCursor(u"0040", false));
    EXPECT_TRUE(showsDragCursor(u"0041", true));
    EXPECT_FALSE(showsDragCursor(u"0050", false));
    EXPECT_TRUE(showsDragCursor(u"0050", true));
    EXPECT_FALSE(showsDragCursor(u"0001", true));
}

TEST(DemoSteps, TabToSelectAndSecondPhase) {
    // The text starts at position 130, so "X 12" puts X there and 1 at 132. Changing 132 to 2, or
    // blanking 130, is enough to make the step select no tab.
    EXPECT_TRUE(selectsTab(record({{130, "X 12"}})));
    EXPECT_FALSE(selectsTab(record({{130, "X 22"}})));
    EXPECT_FALSE(selectsTab(record({{130, "  12"}})));
    // The mark is exactly -100: a value a ten-millionth below it does not count, nor does one
    // above it.
    EXPECT_TRUE(isSecondPhase(-100));
    EXPECT_FALSE(isSecondPhase(-100.0000001));
    EXPECT_FALSE(isSecondPhase(-1));
}
