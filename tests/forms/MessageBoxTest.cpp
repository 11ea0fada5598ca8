// Message boxes as the old toolkit shows them: the forms layer's dialog
// frame with the box's own caption and a close button only, which answers
// as that toolkit's does: Cancel, or OK when OK is the only button; a box
// without either cannot be closed (its close button is greyed, Esc does
// nothing) and is left through its buttons.
#include "forms/Dialogs.h"
#include "forms/DrawnFrame.h"
#include "forms/MessageBox.h"
#include "testsupport/TestRig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace forms;
using namespace ket::testsupport;

namespace {

// Runs `during` on the real message box once it is open, from its own loop.
int msgBoxWhileOpen(const QString &prompt, int buttons, const QString &title,
                    const std::function<void(QMessageBox &)> &during) {
    DialogService *scripted = setDialogs(nullptr);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        watch.stop();
        during(*box);
    });
    watch.start(0);
    const int answer = MsgBox(prompt, buttons, title);
    setDialogs(scripted);
    return answer;
}

QAbstractButton *buttonCaptioned(QMessageBox &box, const QString &caption) {
    for (QAbstractButton *b : box.buttons())
        if (b->text() == caption) return b;
    return nullptr;
}

struct CloseCase {
    const char *name;
    int buttons;
    int closeAnswer;  // 0: the close button is greyed and the box stays open
    const char *leaveBy;
    int leaveAnswer;
};
const CloseCase kCloseCases[] = {
    {"OkOnly", vbOKOnly, vbOK, "确定", vbOK},
    {"OkCancel", vbOKCancel, vbCancel, "确定", vbOK},
    {"YesNoCancel", vbYesNoCancel + vbQuestion, vbCancel, "是(&Y)", vbYes},
    {"RetryCancel", vbRetryCancel, vbCancel, "重试(&R)", vbRetry},
    {"YesNo", vbYesNo + vbQuestion + vbDefaultButton2, 0, "是(&Y)", vbYes},
    {"AbortRetryIgnore", vbAbortRetryIgnore + vbCritical, 0, "忽略(&I)", vbIgnore},
};

void PrintTo(const CloseCase &c, std::ostream *os) { *os << c.name; }

class MessageBoxClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(MessageBoxClose, ItsOwnFrameAndACloseButtonThatAnswersAsTheOldToolkits) {
    const CloseCase &c = GetParam();
    TestRig rig;
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Esc" : "close button");
        bool open = false, framed = false, closeEnabled = false, stayed = false;
        QString caption;
        const int answer = msgBoxWhileOpen(QStringLiteral("您现在就要看答案吗？"), c.buttons,
                                           QStringLiteral("不建议您立即看答案"), [&](QMessageBox &box) {
            open = true;
            framed = box.windowFlags().testFlag(Qt::FramelessWindowHint);
            auto *drawn = dynamic_cast<MessageBox *>(&box);
            if (!drawn) return box.done(0);
            TitleBar *bar = drawn->titleBar();
            caption = box.windowTitle();
            closeEnabled = bar->closeButton()->isVisible() && bar->closeButton()->isEnabled();
            if (byKey) input::key(Qt::Key_Escape);
            else input::click(*bar->closeButton());
            stayed = box.isVisible();
            if (stayed) input::click(*buttonCaptioned(box, QString::fromUtf8(c.leaveBy)));
        });
        ASSERT_TRUE(open);
        EXPECT_TRUE(framed) << "no frame of the window manager's";
        EXPECT_EQ(caption, "不建议您立即看答案");
        EXPECT_EQ(closeEnabled, c.closeAnswer != 0);
        EXPECT_EQ(stayed, c.closeAnswer == 0);
        EXPECT_EQ(answer, c.closeAnswer ? c.closeAnswer : c.leaveAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxClose, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase> &p) { return std::string(p.param.name); });

} // namespace
