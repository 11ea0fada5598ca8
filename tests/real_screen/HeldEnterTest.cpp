// Enter held down on the first hand-in confirmation, the X server repeating
// it: the press hands on to the second confirmation, whose 交卷 waits for a
// press of its own; the score sheet that a fresh Enter opens stays however
// long that Enter is held.  A key let go while no window of the program had
// the focus is pressed afresh next time.
#include "RealScreenFixture.h"

#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"

#include <QDir>
#include <QMap>

using namespace ket::test;
using namespace ket::testsupport;

namespace {

class RealHeldKeys : public RealScreen {
protected:
    // Every record file of the module folder with its bytes.
    QMap<QString, QByteArray> records() const {
        QMap<QString, QByteArray> files;
        const QDir ks(programDir() + QStringLiteral("/ksdata"));
        for (const QString &name : ks.entryList(QDir::Files)) files.insert(name, bytes(ks.filePath(name)));
        return files;
    }

    // Returns once `button` has the keyboard focus, as its window opens with.
    static void waitFocused(forms::CommandButton &button) {
        const QDeadlineTimer focused(5000);
        while (!button.widget()->hasFocus() && !focused.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(button.widget()->hasFocus())
            << button.Caption().toStdString() << " has no focus; " << input::screenAt(*button.widget());
    }

    static bool secondConfirmationWaits() {
        return FrmEnd2_.exists() && FrmEnd2_->Visible() && !FrmChengji_.exists() && ModData.ExerciseEnded == kFalse;
    }
    static bool scoreSheetShows() {
        return FrmChengji_.exists() && FrmChengji_->Visible() && !FrmTm_.exists() && ModData.ExerciseEnded == kTrue;
    }
};

TEST_F(RealHeldKeys, EnterHeldOnTheFirstConfirmationLeavesTheSecondWaiting) {
    startExam();
    const QMap<QString, QByteArray> before = records();
    FrmTm_->Hide();
    FrmEnd1_->Show(forms::vbModal);
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmEnd1_));
    ASSERT_NO_FATAL_FAILURE(waitFocused(FrmEnd1_->Command1));

    bool waitedWhileHeld = false;
    input::holdKey(Qt::Key_Return, Qt::NoModifier, 1500, [&] { waitedWhileHeld = secondConfirmationWaits(); });
    EXPECT_TRUE(waitedWhileHeld) << "the repeats of the Enter that pressed the first 交卷 pressed the second";
    ASSERT_TRUE(secondConfirmationWaits()) << "let go";
    EXPECT_FALSE(FrmEnd1_.exists());
    EXPECT_EQ(records(), before) << "nothing is written before the hand-in";

    // A fresh Enter, held as long: it hands in once, and its repeats leave
    // the score sheet's focused 本次错题复习 alone.
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmEnd2_));
    ASSERT_NO_FATAL_FAILURE(waitFocused(FrmEnd2_->Command1));
    bool shownWhileHeld = false;
    input::holdKey(Qt::Key_Return, Qt::NoModifier, 1500, [&] { shownWhileHeld = scoreSheetShows(); });
    EXPECT_TRUE(shownWhileHeld);
    EXPECT_TRUE(scoreSheetShows());
    EXPECT_FALSE(FrmEnd2_.exists());
    EXPECT_NE(records(), before) << "the hand-in wrote its records";
    EXPECT_TRUE(rig.fatalErrors.empty());
}

// Enter presses a window's button, which hides the window: with no other
// window of the program on the screen, Enter is let go where the program
// does not see it.  The next Enter, on a window shown later, is a fresh one.
TEST_F(RealHeldKeys, AKeyLetGoWhileNoWindowOfTheProgramHadTheFocusPressesAfresh) {
    struct FrmOne : forms::Form {
        forms::CommandButton CmdOK{this, QStringLiteral("确定")};
        int clicks = 0;
        explicit FrmOne(int leftTwips) {
            Move(leftTwips, 1500, 4500, 3000);
            CmdOK.Move(600, 600, 1200, 450);
            CmdOK.Click = [this] {
                ++clicks;
                Hide();
            };
        }
    } first(1500), second(3000);
    first.Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(first));
    ASSERT_NO_FATAL_FAILURE(waitFocused(first.CmdOK));

    // Under load the window may not have the server's focus yet when it
    // shows it has Qt's: a press that took no effect is pressed again, as a
    // person would.
    InputDevice &keyboard = inputDevice();
    for (int tries = 0; tries < 3 && first.clicks == 0; ++tries) {
        if (tries) {
            keyboard.keyUp(Qt::Key_Return, false, QStringLiteral("\r"));
            keyboard.settle();
        }
        keyboard.keyDown(Qt::Key_Return, false, QStringLiteral("\r"));
        keyboard.settle();
    }
    ASSERT_EQ(first.clicks, 1) << input::screenAt(*first.CmdOK.widget());
    const QDeadlineTimer unfocused(5000);
    while (QGuiApplication::focusWindow() && !unfocused.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr)
        << "no window of the program has the focus; " << input::screenAt(*first.widget());
    keyboard.keyUp(Qt::Key_Return, false, QStringLiteral("\r"));
    keyboard.settle();

    second.Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(second));
    ASSERT_NO_FATAL_FAILURE(waitFocused(second.CmdOK));
    input::key(Qt::Key_Return);
    EXPECT_EQ(second.clicks, 1);
}

} // namespace
