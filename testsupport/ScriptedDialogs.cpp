/*
 * Logs message boxes and popups, then hands each request to the next queued callback; runModal
 * keeps no log.
 */
#include "testsupport/ScriptedDialogs.h"

namespace forms {

int ScriptedDialogs::msgBox(const QString &prompt, int buttons, const QString &title) {
    calls.push_back({prompt, title, buttons});
    if (answers.empty()) return msgBoxDefault(buttons);
    auto next = std::move(answers.front());
    answers.pop_front();
    return next(calls.back());
}

void ScriptedDialogs::runModal(Form &form) {
    if (modals.empty()) return;
    auto next = std::move(modals.front());
    // Removed before it runs, so a script that opens another modal window takes the next entry.
    modals.pop_front();
    next(form);
}

void ScriptedDialogs::popupMenu(Menu &menu, QPoint globalPx, int flags) {
    popupCalls.push_back({globalPx, flags});
    if (popups.empty()) return;
    auto next = std::move(popups.front());
    popups.pop_front();
    next(menu);
}

} // namespace forms
