/*
 * Turns a style number into buttons, a default and an icon, and runs the Qt box or menu that asks
 * the user. MsgBox fills in a missing title and passes the call to the service `current` points
 * at, which setDialogs can swap. msgBoxAnswers feeds both the buttons made and the default picked,
 * so the two stay in step. The Qt box and menu block in a nested event loop until the user is
 * done.
 */
#include "forms/Dialogs.h"

#include "forms/Detail.h"
#include "forms/Form.h"
#include "forms/Menu.h"
#include "forms/MessageBox.h"
#include "platform/Services.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>

namespace forms {

namespace {

struct ButtonRow { int result; const char *caption; QMessageBox::ButtonRole role; };
// The captions of the Chinese system's message boxes.
constexpr ButtonRow kButtons[] = {
    {vbOK, "确定", QMessageBox::AcceptRole},     {vbCancel, "取消", QMessageBox::RejectRole},
    {vbAbort, "中止(&A)", QMessageBox::RejectRole}, {vbRetry, "重试(&R)", QMessageBox::AcceptRole},
    {vbIgnore, "忽略(&I)", QMessageBox::AcceptRole}, {vbYes, "是(&Y)", QMessageBox::YesRole},
    {vbNo, "否(&N)", QMessageBox::NoRole},
};

const ButtonRow &rowOf(int result) {
    for (const ButtonRow &r : kButtons)
        if (r.result == result) return r;
    return kButtons[0];
}

QMessageBox::Icon iconOf(int buttons) {
    // These bits hold one number, not separate flags: vbExclamation is 48, the same bits as
    // vbCritical 16 and vbQuestion 32 together, so the masked value is compared whole.
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A message box belongs above the window that raised it; one that is not
// on top itself would open hidden behind a window that stays on top.
bool aWindowStaysOnTop() {
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    return false;
}

class QtDialogs : public DialogService {
public:
    int msgBox(const QString &prompt, int buttons, const QString &title) override {
        MessageBox box(iconOf(buttons), title, prompt);
        if (aWindowStaysOnTop()) box.setWindowFlag(Qt::WindowStaysOnTopHint);
        const std::vector<int> answers = msgBoxAnswers(buttons);
        // Each button is kept with its answer, since roles cannot tell them apart: Retry and
        // Ignore both have AcceptRole.
        std::vector<std::pair<QAbstractButton *, int>> made;
        for (int a : answers) {
            const ButtonRow &r = rowOf(a);
            made.emplace_back(box.addButton(QString::fromUtf8(r.caption), r.role), a);
        }
        const int def = msgBoxDefault(buttons);
        for (auto &[b, a] : made) {
            if (a == def) box.setDefaultButton(static_cast<QPushButton *>(b));
            if (a == vbCancel || (answers.size() == 1)) box.setCloseAnswer(b);
        }
        box.exec();  // a nested loop: timers keep firing
        for (auto &[b, a] : made)
            if (box.clickedButton() == b) return a;
        // None of the buttons was clicked: a one-button box gives its only answer, any other
        // vbCancel, even where no Cancel was offered.
        return answers.size() == 1 ? answers[0] : vbCancel;
    }

    void runModal(Form &form) override { form.runModalLoop(); }

    void popupMenu(Menu &menu, QPoint at, int flags) override {
        QMenu *m = menu.popup();
        // An empty menu would wait for a click on nothing.
        if (menu.visibleItems().empty()) return;
        const QSize size = m->sizeHint();
        // A menu 200 pixels wide asked for at x 500 opens at 300 when right-aligned and at 400
        // when centred.
        if (flags & vbPopupMenuRightAlign) at.rx() -= size.width();
        else if (flags & vbPopupMenuCenterAlign) at.rx() -= size.width() / 2;
        m->exec(at);  // item clicks run inside, before it returns
    }
};

QtDialogs qtDialogs;
DialogService *current = &qtDialogs;

} // namespace

// The list is never empty, as unknown styles get OK alone; msgBoxDefault relies on that when it
// indexes.
std::vector<int> msgBoxAnswers(int buttons) {
    switch (buttons & 0x0F) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int msgBoxDefault(int buttons) {
    const std::vector<int> answers = msgBoxAnswers(buttons);
    // vbYesNo + vbQuestion + vbDefaultButton2 is 292, which gives index 1 and so vbNo. An index
    // past the end, such as vbDefaultButton3 on two buttons, falls back to the first.
    const std::size_t which = static_cast<std::size_t>((buttons & 0xF00) >> 8);
    return answers[which < answers.size() ? which : 0];
}

int MsgBox(const QString &prompt, int buttons, const QString &title) {
    return dialogs().msgBox(prompt, buttons, title.isEmpty() ? appTitle() : title);
}

void setAppTitle(const QString &title) { platform::services().program->setTitle(title); }
QString appTitle() { return platform::services().program->title(); }

DialogService &dialogs() { return *current; }

DialogService *setDialogs(DialogService *d) {
    DialogService *old = current;
    // Only the pointer is kept, so `d` must live until it is replaced.
    current = d ? d : &qtDialogs;
    return old;
}

} // namespace forms
