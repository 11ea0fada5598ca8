#pragma once
// Dialogs for tests: every message box, modal window and popup menu is
// recorded and answered from a script.
#include "forms/Dialogs.h"

#include <QPoint>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace forms {

class ScriptedDialogs : public DialogService {
public:
    struct Call {
        QString prompt, title;
        int buttons;
    };
    std::vector<Call> calls;
    // Answers in order; when none is left a box returns its default button.
    std::deque<std::function<int(const Call &)>> answers;
    // Run while a modal window is "open"; the window stays as the script leaves it.
    std::deque<std::function<void(Form &)>> modals;
    // Run while a popup menu is "open"; typically clicks an item.
    std::deque<std::function<void(Menu &)>> popups;
    struct Popup {
        QPoint at;  // global pixels, before any alignment
        int flags;
    };
    std::vector<Popup> popupCalls;

    void answer(int result) {
        answers.push_back([result](const Call &) { return result; });
    }

    int msgBox(const QString &prompt, int buttons, const QString &title) override;
    void runModal(Form &form) override;
    void popupMenu(Menu &menu, QPoint globalPx, int flags) override;
};

} // namespace forms
