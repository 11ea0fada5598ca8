/*
 * Pins down when a control's Change or Click handler runs if code, not the user, sets a value:
 * within the setter, before the next statement. One form carries the controls, and handlers write
 * to its log, so the order of entries proves the order of calls. Text, caption and check box stay
 * silent when the value is unchanged, while a list index clicks every time it is validly set.
 * Failures in a handler travel out through the setter.
 */
#include "forms/Buttons.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "testsupport/TestRig.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

// The controls attach themselves to the form through this. The second argument of Text3 makes it
// multi-line.
struct FrmScene : Form {
    TextBox Text1{this};
    TextBox Text2{this};
    TextBox Text3{this, true};
    ListBox LstLA{this};
    Label LblXXK{this};
    CheckBox Check1{this};
    std::vector<QString> log;
};

class ChangeEvents : public ::testing::Test {
protected:
    // The rig is declared before the form, so it is set up before any control is built and torn
    // down after the last one is gone.
    TestRig rig;
    FrmScene f;
};

TEST_F(ChangeEvents, TextChangeRunsInsideSetterOnlyOnRealChange) {
    f.Text1.Change = [&] { f.log.push_back("change " + f.Text1.Text()); };
    f.log.push_back("before");
    f.Text1.setText("abc");
    f.log.push_back("after");
    f.Text1.setText("abc");  // the same text: no change
    f.Text1.setText("");
    // "change abc" stands between the other two, which shows the handler finished before setText
    // returned. Emptying the box counts as a change.
    EXPECT_EQ(f.log, (std::vector<QString>{"before", "change abc", "after", "change "}));
}

TEST_F(ChangeEvents, NestedSettersRunTheirHandlersInsideTheOuterOne) {
    // Text1's check copies into Text2, whose own check runs before Text1's returns.
    f.Text1.Change = [&] {
        f.log.push_back("text1 begins");
        f.Text2.setText(f.Text1.Text());
        f.log.push_back("text1 ends with text2 = " + f.Text2.Text());
    };
    f.Text2.Change = [&] {
        f.log.push_back("text2");
        // The recursion ends by itself: on the second pass Text2 holds "next step", the test fails
        // and nothing more is set.
        if (f.Text2.Text() == "done") f.Text1.setText("next step");  // re-entering the outer box
    };
    f.Text1.setText("done");
    // The inner pass runs to its end before the outer one resumes, so the outer handler also reads
    // "next step", although it had copied "done".
    EXPECT_EQ(f.log, (std::vector<QString>{"text1 begins", "text2", "text1 begins", "text2",
                                           "text1 ends with text2 = next step", "text1 ends with text2 = next step"}));
    EXPECT_EQ(f.Text1.Text(), "next step");
}

TEST_F(ChangeEvents, ListIndexInCodeAlwaysClicksAndRefusesOutOfRange) {
    f.LstLA.Click = [&] { f.log.push_back(QString::number(f.LstLA.ListIndex()) + ":" + f.LstLA.Text()); };
    // The middle item is empty on purpose: its click logs "1:", telling an empty text from no
    // click.
    for (const char *item : {"x", "", "z"}) f.LstLA.AddItem(item);
    f.LstLA.setListIndex(1);
    f.LstLA.setListIndex(1);  // the same index clicks again
    f.LstLA.setListIndex(2);
    EXPECT_EQ(f.log, (std::vector<QString>{"1:", "1:", "2:z"}));

    f.LstLA.Clear();
    f.LstLA.AddItem("only");
    EXPECT_THROW(f.LstLA.setListIndex(5), ket::RuntimeError);
    EXPECT_EQ(f.LstLA.ListIndex(), -1);  // refused: nothing selected
    // Still three entries, so the refused index ran no Click. Reading a row that does not exist
    // gives an empty text instead of an error.
    EXPECT_EQ(f.log.size(), 3u);
    EXPECT_EQ(f.LstLA.List(7), "");
}

TEST_F(ChangeEvents, CheckBoxClicksOnlyWhenValueChanges) {
    int clicks = 0;
    f.Check1.Click = [&] { ++clicks; };
    f.Check1.setValue(1);
    f.Check1.setValue(1);
    f.Check1.setValue(0);
    // Going from 0 to 1 and back to 0 makes two clicks; the repeated 1 adds none.
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(f.Check1.setValue(3), ket::RuntimeError);
}

TEST_F(ChangeEvents, HandlerFailureReachesTheStatementThatSetTheValue) {
    f.Text1.Change = [] { throw ket::RuntimeError::fileNotFound("288890.rar"); };
    EXPECT_THROW(f.Text1.setText("x"), ket::RuntimeError);
    EXPECT_FALSE(skip([&] { f.Text1.setText("y"); }));  // a guarded build skips it
    // The text is stored before the handler runs, so it stays changed even though the handler
    // failed.
    EXPECT_EQ(f.Text1.Text(), "y");
}

TEST_F(ChangeEvents, MultiLineTextKeepsCrLf) {
    f.Text3.setText("one\r\ntwo");
    EXPECT_EQ(f.Text3.Text(), "one\r\ntwo");
    // Three letters plus CR and LF put the start of "two" at 5.
    f.Text3.setSelStart(5);  // after "one", CR LF counted as two
    f.Text3.setSelLength(3);
    EXPECT_EQ(f.Text3.SelText(), "two");
}

TEST_F(ChangeEvents, LabelCaptionChangeAndAutoSize) {
    int changes = 0;
    f.LblXXK.Change = [&] { ++changes; };
    f.LblXXK.setAutoSize(true);
    f.LblXXK.setCaption("考试系统");
    f.LblXXK.setCaption("考试系统");
    EXPECT_EQ(changes, 1);
    // Kept for comparison, since the exact width depends on the font.
    const double oneLine = f.LblXXK.Width();
    EXPECT_GT(oneLine, 0);
    f.LblXXK.setCaption("考试系统考试系统");
    EXPECT_GT(f.LblXXK.Width(), oneLine);
    f.LblXXK.setCaption("A&&B");  // "&&" is one visible "&"
    f.LblXXK.setCaption("");
    EXPECT_EQ(f.LblXXK.Width(), 0);
}

} // namespace
