// The examination's dialogs under a real window manager: no frame of the
// manager's (it would add minimise and maximise), the frame the window draws
// itself on the screen, and its caption and close button working with the
// X server's input.
#include "RealScreenFixture.h"

#include "forms/DrawnFrame.h"
#include "forms/FormWidget.h"
#include "forms/MessageBox.h"
#include "forms/Units.h"
#include "panel/FrmCZTS.h"
#include "panel/FrmEnd1.h"

#include <QTimer>

using namespace ket::test;
using namespace ket::testsupport;

namespace {

using RealTitleBar = RealScreen;

forms::TitleBar *drawnTitleBar(const forms::Form &f) {
    return static_cast<forms::FormWidget *>(f.widget())->titleBar();
}

// Once the window manager has framed (or not framed) a mapped window.
QMargins managerFrame(const QWidget &w) {
    const QDeadlineTimer settled(300);
    while (!settled.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return w.windowHandle()->frameMargins();
}
QMargins managerFrame(const forms::Form &f) { return managerFrame(*f.widget()); }

void waitActive(const forms::Form &f) {
    const QDeadlineTimer deadline(2000);
    while (QApplication::activeWindow() != f.widget() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(RealTitleBar, TheConfirmationShowsItsOwnFrameAndNoneOfTheManagers) {
    // A window with every title-bar button keeps the manager's frame.
    forms::Form plain;
    plain.Show();
    waitExposed(plain);
    EXPECT_GT(managerFrame(plain).top(), 0) << "the window manager frames a window with every button";
    plain.Unload();

    FrmEnd1_->Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmEnd1_));
    waitActive(*FrmEnd1_);
    EXPECT_EQ(managerFrame(*FrmEnd1_), QMargins()) << "the window manager's title bar has its own buttons";
    EXPECT_EQ(FrmEnd1_->widget()->frameGeometry(), FrmEnd1_->widget()->geometry());
    // Caption, border and client area as the window draws them, on the screen.
    EXPECT_GT(shownShare(*FrmEnd1_, screenPixels(QStringLiteral("hand-in-first-openbox"))), 0.98);
    ASSERT_TRUE(drawnTitleBar(*FrmEnd1_));
    EXPECT_FALSE(drawnTitleBar(*FrmEnd1_)->closeButton()->isVisible());
    FrmEnd1_.discard();
}

TEST_F(RealTitleBar, ACaptionDragMovesTheWindowAndTheCloseButtonClosesIt) {
    FrmCZTS_->Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmCZTS_));
    waitActive(*FrmCZTS_);
    EXPECT_EQ(managerFrame(*FrmCZTS_), QMargins());
    QWidget &window = *FrmCZTS_->widget();
    ASSERT_TRUE(drawnTitleBar(*FrmCZTS_)) << "the window draws its own frame";
    forms::TitleBar &bar = *drawnTitleBar(*FrmCZTS_);
    const QPoint placed = window.pos();
    const double left = FrmCZTS_->Left();

    // Pressed on the caption and moved on the screen by (60, 40), starting
    // as a person does with a pixel; the window manager takes the move over
    // from there, so the window moves by the rest.
    const QPoint pressAt(60, bar.height() / 2);
    const QPoint press = input::onScreen(bar, pressAt);
    input::press(bar, pressAt);
    for (const QPoint by : {QPoint(1, 1), QPoint(20, 14), QPoint(40, 27), QPoint(60, 40)}) input::moveTo(press + by);
    input::release(press + QPoint(60, 40));
    const QDeadlineTimer moved(2000);
    while (window.pos() != placed + QPoint(59, 39) && !moved.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(window.pos(), placed + QPoint(59, 39));
    // Left and Top follow the window to the pixel.
    EXPECT_DOUBLE_EQ(FrmCZTS_->Left(), forms::twipsX(window.x()));
    EXPECT_DOUBLE_EQ(FrmCZTS_->Top(), forms::twipsY(window.y()));
    EXPECT_NE(FrmCZTS_->Left(), left);
    EXPECT_TRUE(FrmCZTS_.exists());
    screenPixels(QStringLiteral("tips-dialog-openbox"));

    QAbstractButton &close = *bar.closeButton();
    ASSERT_TRUE(close.isVisible());
    input::click(close);
    const QDeadlineTimer closed(2000);
    while (FrmCZTS_.exists() && !closed.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(FrmCZTS_.exists());

    // A click on the caption leaves the window where it is and the mouse to
    // the controls.
    FrmCZTS_->Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmCZTS_));
    waitActive(*FrmCZTS_);
    const QPoint shown = FrmCZTS_->widget()->pos();
    forms::TitleBar &again = *drawnTitleBar(*FrmCZTS_);
    input::click(again, QPoint(60, again.height() / 2));
    EXPECT_EQ(FrmCZTS_->widget()->pos(), shown);
    ASSERT_TRUE(FrmCZTS_.exists()) << "the caption is not the dialog's background";
    click(FrmCZTS_->Command1);
    EXPECT_FALSE(FrmCZTS_.exists()) << "its button no longer takes the mouse";
}

// The tips dialog's question, a real message box: the frame it draws itself,
// its own caption and a close button only, greyed since a Yes/No question
// cannot be closed.
TEST_F(RealTitleBar, AMessageBoxShowsItsOwnCaptionAndOnlyACloseButton) {
    FrmCZTS_->Show();
    ASSERT_NO_FATAL_FAILURE(waitExposed(*FrmCZTS_));
    waitActive(*FrmCZTS_);
    forms::DialogService *scripted = forms::setDialogs(nullptr);
    bool seen = false, closeShown = false, closeEnabled = true;
    QMargins frame(-1, -1, -1, -1);
    QString caption;
    double share = 0;
    QAbstractButton *no = nullptr;
    // The box's own loop holds the test until 否 closes it.
    input::OpenWindowDeadline answered(30000, "the question stayed open: 否 never closed it");
    QTimer watch;  // from the message box's own loop, once it shows
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = dynamic_cast<forms::MessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->isVisible() || !box->windowHandle()->isExposed()) return;
        watch.stop();
        seen = true;
        frame = managerFrame(*box);
        caption = box->windowTitle();
        closeShown = box->titleBar()->closeButton()->isVisible();
        closeEnabled = box->titleBar()->closeButton()->isEnabled();
        share = shownShare(*box, screenPixels(QStringLiteral("tips-question-openbox")));
        for (QAbstractButton *b : box->buttons())
            if (b->text() == QStringLiteral("否(&N)")) no = b;
        // A click that did not take is clicked again, as a person does.
        for (int i = 0; no && i < 3 && box->isVisible(); ++i) {
            input::click(*no);
            const QDeadlineTimer closed(2000);
            while (box->isVisible() && !closed.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    });
    watch.start(20);
    click(FrmCZTS_->Command2);
    forms::setDialogs(scripted);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(no) << "the box has 否";
    EXPECT_EQ(frame, QMargins()) << "the window manager's title bar has its own buttons";
    EXPECT_EQ(caption, "不建议您立即看答案");
    EXPECT_GT(share, 0.98) << "the box as it draws itself, frame and caption";
    EXPECT_TRUE(closeShown);
    EXPECT_FALSE(closeEnabled);
    EXPECT_TRUE(FrmCZTS_.exists()) << "否 leaves the tips dialog open";
    FrmCZTS_.discard();
}

} // namespace
