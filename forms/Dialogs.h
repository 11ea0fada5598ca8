#pragma once
// Message boxes, modal windows and popup menus go through one service: the
// program's shows real Qt dialogs (timers keep running under them); tests
// install a scripted one (testsupport/ScriptedDialogs.h).
//   if (forms::MsgBox("确实要退出考试系统吗？", vbYesNo + vbQuestion + vbDefaultButton2, "Qomv软件") == vbYes) ...
#include <QPoint>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace forms {

class Form;
class Menu;

enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// An empty title gives the application title.
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = {});

// The application title of message boxes without one of their own.
void setAppTitle(const QString &title);
QString appTitle();

// The answer of its default button.
int msgBoxDefault(int buttons);

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual int msgBox(const QString &prompt, int buttons, const QString &title) = 0;
    virtual void runModal(Form &form) = 0;
    virtual void popupMenu(Menu &menu, QPoint globalPx, int flags) = 0;
};

DialogService &dialogs();
// nullptr goes back to the real dialogs.  Returns the previous service.
DialogService *setDialogs(DialogService *d);

} // namespace forms
