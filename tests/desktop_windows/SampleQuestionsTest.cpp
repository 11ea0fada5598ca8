// The scripted examinee answers every question of the sample module on the
// practice desktop, with real input events only, and each question ends
// completed; a wrong click leaves the step where it was.
#include "../exercise_start/SampleFixture.h"
#include "testsupport/Input.h"
#include "testsupport/ScriptedExaminee.h"

#include "desktop/FrmMain.h"
#include "frontend/StartExercise.h"
#include "core/frontend/StartState.h"
#include "core/scene/CurrentStep.h"

using ket::testsupport::ScriptedExaminee;

namespace {

class SampleQuestions : public ket::test::SampleFixture {
protected:
    static constexpr int kSampleUnits = 6;

    bool startUnit(int unit) {
        if (unit >= kSampleUnits || ket::unitStarter(unit, programDir()) != ket::UnitStart::Started) return false;
        startExercise(StartForm::Unit);
        rig.clock.advance(300);
        examinee.emplace(*FrmMain_, [this](int ms) { rig.clock.advance(ms); });
        return true;
    }
    // What the panel's question load does for the desktop: step 1 of the
    // question, built 100 ms later.
    void showQuestion(int q) {
        ModData.QuestionNo = static_cast<std::int16_t>(q);
        ModData.StepNo = 1;
        FrmMain_->Timer2.setEnabled(true);
        rig.clock.advance(100);
    }

    std::optional<ScriptedExaminee> examinee;
};

TEST_F(SampleQuestions, EveryQuestionOfEveryUnitIsCompleted) {
    int units = 0;
    for (int unit = 0; startUnit(unit); ++unit) {
        ++units;
        for (int q = 1; q <= ModData.QuestionCount; ++q) {
            showQuestion(q);
            const bool completed = examinee->answerQuestion();
            EXPECT_TRUE(completed) << "unit " << unit << " question " << q << " stuck at step " << ModData.StepNo
                                   << " (" << ket::scene::currentStep().ActionCode().toStdString() << ") after "
                                   << examinee->lastAction().toStdString();
        }
    }
    EXPECT_EQ(units, 6);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(SampleQuestions, AWrongClickLeavesTheStep) {
    ASSERT_TRUE(startUnit(0));
    showQuestion(1); // double-click My Computer
    const QString record = ModData.StepRecord;
    examinee->click(FrmMain_->LblZHU[61]);
    examinee->click(FrmMain_->Label1, forms::vbRightButton);
    examinee->click(FrmMain_->Label1);
    EXPECT_EQ(ModData.StepNo, 1);
    EXPECT_EQ(ModData.StepRecord, record);
    examinee->doubleClick(FrmMain_->Label1);
    EXPECT_EQ(ModData.QuestionStatus[1], 9);
}

// A typing step's box opens with the keyboard in it: the text its hint asks
// for, typed as the box opens (no click), then Enter or a click on the red
// frame where the step says so, is taken the first time.
TEST_F(SampleQuestions, TheTextAHintAsksForIsTakenInTheBoxAsItOpens) {
    enum class Then { Nothing, Enter, ClickTarget };
    struct Case { int unit, question, step; const char16_t *text; Then then; } cases[] = {
        {0, 4, 2, u"练习", Then::Enter},              // the new folder's name
        {1, 2, 3, u"年度报告.doc", Then::Enter},      // a rename
        {1, 6, 2, u"作业", Then::Enter},
        {2, 2, 1, u"5", Then::Nothing},               // the screen saver's wait
        {3, 5, 1, u"年度工作报告.doc", Then::Nothing},
        {3, 5, 5, u"练习", Then::Enter},
        {3, 6, 2, u"5", Then::ClickTarget},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(startUnit(c.unit));
        showQuestion(c.question);
        for (int tries = 0; ModData.StepNo < c.step && tries < c.step; ++tries)
            ASSERT_TRUE(examinee->answerStep()) << "step " << ModData.StepNo;
        ASSERT_EQ(ModData.StepNo, c.step) << c.unit << "/" << c.question;
        ket::testsupport::input::type(QString::fromUtf16(c.text));
        if (c.then == Then::Enter) examinee->key(forms::vbKeyReturn);
        if (c.then == Then::ClickTarget) examinee->click(FrmMain_->Label1);
        EXPECT_GT(ModData.StepNo, c.step) << c.unit << "/" << c.question << ": the box holds "
                                          << FrmMain_->Text1.Text().toStdString();
    }
}

// A message box asking to confirm a deletion takes what its default button
// and access key take: Enter and Y, as well as a click on "是".
TEST_F(SampleQuestions, AConfirmationTakesEnterAndItsAccessKey) {
    struct Case { int unit, question, step; } cases[] = {
        {0, 5, 2}, // the selected file deleted with the keyboard
        {0, 6, 2}, // a folder dragged to the Recycle Bin
        {1, 3, 2}, // a folder deleted from its shortcut menu
    };
    for (const Case &c : cases) {
        for (int key : {int(forms::vbKeyReturn), int('Y')}) {
            ASSERT_TRUE(startUnit(c.unit));
            showQuestion(c.question);
            for (int tries = 0; ModData.StepNo < c.step && tries < c.step; ++tries) ASSERT_TRUE(examinee->answerStep());
            ASSERT_EQ(ModData.StepNo, c.step);
            examinee->key(key);
            EXPECT_EQ(ModData.StepNo, c.step + 1) << c.unit << "/" << c.question << " key " << key;
        }
    }
}

// Where a question says 空白处, a press anywhere on the blank the learner
// sees is taken: on the desktop clear of nothing but the docked panel and on
// the taskbar up to the panel.
TEST_F(SampleQuestions, ABlankAreaTakesAPressAnywhereItShows) {
    enum class Act { RightClick, Click };
    struct Case {
        int unit, question, step;
        Act act;
        std::vector<QPoint> points; // pixels of the desktop, clear of the docked panel
    } cases[] = {
        {0, 3, 1, Act::RightClick, {{300, 560}, {30, 480}, {440, 20}, {600, 300}, {780, 330}}}, // the desktop's menu
        {2, 5, 1, Act::RightClick, {{110, 584}, {300, 584}, {450, 584}}},                        // the taskbar's menu
        {5, 3, 1, Act::Click, {{300, 560}, {700, 200}, {20, 500}}},                              // goes on at step 3
    };
    for (const Case &c : cases) {
        for (const QPoint &at : c.points) {
            ASSERT_TRUE(startUnit(c.unit));
            showQuestion(c.question);
            for (int tries = 0; ModData.StepNo < c.step && tries < c.step; ++tries) ASSERT_TRUE(examinee->answerStep());
            ASSERT_EQ(ModData.StepNo, c.step);
            QWidget &desk = *FrmMain_->widget();
            const std::string where = std::to_string(c.unit) + "/" + std::to_string(c.question) + " at (" +
                                      std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
            const size_t menus = rig.dialogs.popupCalls.size();
            if (c.act == Act::RightClick) {
                ket::testsupport::input::click(desk, at, Qt::RightButton);
                EXPECT_EQ(rig.dialogs.popupCalls.size(), menus + 1) << where << ": no menu opened";
            } else {
                ket::testsupport::input::click(desk, at);
                EXPECT_EQ(ModData.StepNo, 3) << where;
            }
        }
    }
}

// A rubber band is taken wherever it starts on the side the question names
// and ends, as long as it takes in the files named and no other: from the
// blank beside an icon as from above it, ending past the files, beside
// them or outside the folder's window pane.  A band that misses a file, takes in one more or starts on the other
// side is not.
TEST_F(SampleQuestions, ARubberBandIsTakenWhereverItTakesInTheNamedFilesAlone) {
    struct Case {
        int unit, question, step;
        QPoint from, to; // pixels of the desktop, clear of the docked panel
        bool taken;
    } cases[] = {
        // 报告.doc and 计划.txt, from the upper left.
        {1, 5, 1, {205, 178}, {455, 560}, true},  // the blank's far corners
        {1, 5, 1, {279, 253}, {358, 222}, true},  // its near corners
        {1, 5, 1, {215, 240}, {420, 240}, true},  // beside the icons
        {1, 5, 1, {230, 180}, {400, 300}, true},  // just under the first row's names
        {1, 5, 1, {215, 240}, {400, 590}, true},  // ending on the taskbar
        {1, 5, 1, {215, 240}, {340, 300}, false}, // misses 计划.txt
        {1, 5, 1, {215, 240}, {520, 300}, false}, // takes in 照片.bmp
        {1, 5, 1, {215, 150}, {420, 300}, false}, // takes in the first row
        {1, 5, 1, {420, 300}, {215, 190}, false}, // from the lower right
        // The first row's first three folders, from below and right of 工作.
        {3, 4, 2, {494, 190}, {230, 130}, true},  // just below and right of 工作's middle
        {3, 4, 2, {577, 221}, {205, 111}, true},  // the blank's far corners
        {3, 4, 2, {473, 162}, {288, 177}, true},  // its near corners
        {3, 4, 2, {530, 170}, {250, 120}, true},  // beside 工作's name
        {3, 4, 2, {530, 190}, {268, 170}, true},  // ending on 图片收藏's name
        {3, 4, 2, {530, 190}, {100, 130}, true},  // ending over the task pane
        {3, 4, 2, {530, 190}, {260, 95}, true},   // ... and the address bar
        {3, 4, 2, {530, 190}, {300, 120}, false}, // misses 图片收藏
        {3, 4, 2, {600, 190}, {230, 120}, false}, // takes in 备份
        {3, 4, 2, {530, 240}, {230, 120}, false}, // takes in the second row
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(startUnit(c.unit));
        showQuestion(c.question);
        for (int tries = 0; ModData.StepNo < c.step && tries < c.step; ++tries) ASSERT_TRUE(examinee->answerStep());
        ASSERT_EQ(ModData.StepNo, c.step);
        QWidget &desk = *FrmMain_->widget();
        ket::testsupport::input::drag(desk, c.from, desk, c.to);
        EXPECT_EQ(ModData.StepNo > c.step, c.taken)
            << c.unit << "/" << c.question << " from (" << c.from.x() << ", " << c.from.y() << ") to (" << c.to.x()
            << ", " << c.to.y() << ")";
    }
}

// The scenes unit's last question cuts its second record after the cursor
// slot, so image slots 4 and 5 are shown at the corner with the pictures they
// hold; the drag of "图片 5" in question 3 leaves nothing there.
TEST_F(SampleQuestions, AShortRecordShowsNoPictureAnEarlierQuestionLeft) {
    ASSERT_TRUE(startUnit(3));
    const auto cornerOfTheShortStep = [this] {
        showQuestion(9);
        EXPECT_TRUE(examinee->answerStep()) << "step 1";
        EXPECT_EQ(ModData.StepNo, 2);
        return FrmMain_->widget()->grab(QRect(0, 0, 120, 80)).toImage();
    };
    const QImage untouched = cornerOfTheShortStep();
    showQuestion(3); // its last step drags 图片 5 across the desktop
    ASSERT_TRUE(examinee->answerQuestion());
    EXPECT_TRUE(cornerOfTheShortStep() == untouched) << "question 3's pictures show at the corner of question 9's step 2";
}

// In hand-holding a double click on a spot of a panel shows the hint and a
// red frame around that very spot.
TEST_F(SampleQuestions, HandHoldingFramesTheSpotADoubleClickOpens) {
    struct Case { int unit, question; forms::Shape FrmMain::*frame; int spot; } cases[] = {
        {3, 2, &FrmMain::ShapeMyPc, 96}, // 本地磁盘 (D:)
        {4, 7, &FrmMain::ShapeCtrl, 41}, // the classic view's 辅助功能选项
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(startUnit(c.unit));
        ModData.RunMode = 1;
        showQuestion(c.question);
        rig.clock.advance(100); // the frames are laid a tick after the build
        const forms::Shape &frame = (*FrmMain_).*c.frame;
        EXPECT_TRUE(FrmMain_->LHelp.Visible()) << c.unit << "/" << c.question;
        EXPECT_TRUE(frame.Visible()) << c.unit << "/" << c.question;
        EXPECT_EQ(frame.Left(), FrmMain_->LblZHU[c.spot].Left()) << c.unit << "/" << c.question;
        EXPECT_EQ(frame.Top(), FrmMain_->LblZHU[c.spot].Top()) << c.unit << "/" << c.question;
    }
}

} // namespace
