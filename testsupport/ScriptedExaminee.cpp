#include "testsupport/ScriptedExaminee.h"

#include "common/Numbers.h"
#include "core/desktop/PictureDrag.h"
#include "core/desktop/Shortcuts.h"
#include "desktop/FrmMain.h"
#include "panel/FrmTm.h"
#include "forms/Detail.h"
#include "forms/Dialogs.h"
#include "forms/Keys.h"
#include "testsupport/Input.h"
#include "forms/Units.h"
#include "core/layout/HotSpots.h"
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/KeySlot.h"
#include "core/scene/PopupCode.h"
#include "core/scene/TabTemplates.h"
#include "core/scene/TextTable.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QWindow>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace ket::testsupport {

namespace {

using ket::scene::ActionKind;
using ket::scene::currentStep;

Qt::KeyboardModifiers modifiersOf(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & forms::vbShiftMask) m |= Qt::ShiftModifier;
    if (shift & forms::vbCtrlMask) m |= Qt::ControlModifier;
    if (shift & forms::vbAltMask) m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton qtButton(int button) {
    switch (button) {
    case forms::vbRightButton: return Qt::RightButton;
    case forms::vbMiddleButton: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

struct QtKey {
    int key = 0;
    Qt::KeyboardModifiers keypad;
};

// The Qt key that the forms layer reads as a virtual-key code, found by
// asking the forms layer itself, so the two can never disagree.
QtKey qtKeyOf(int keyCode) {
    static QMap<int, QtKey> known;
    if (const auto it = known.constFind(keyCode); it != known.constEnd()) return *it;
    const auto matches = [keyCode](int key, Qt::KeyboardModifiers mods) {
        const QKeyEvent e(QEvent::KeyPress, key, mods);
        return forms::keyCodeOf(e) == keyCode;
    };
    QtKey found;
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        for (int key = 0x20; key <= 0x7e && !found.key; ++key)
            if (matches(key, mods)) found = {key, mods};
        for (int key = Qt::Key_Escape; key <= Qt::Key_F35 && !found.key; ++key)
            if (matches(key, mods)) found = {key, mods};
        if (found.key) break;
    }
    known.insert(keyCode, found);
    return found;
}

// The text of a text-table line a field names, from its 4th character.
QString tableText(QStringView lineField) {
    const auto line = ket::scene::fetchNumberedLine(ModData.TextTablePath, lineField);
    return line ? ket::scene::lineText(*line) : QString();
}

// The answer to type: the first accepted answer, or the second when the
// first is empty.
QString answerToType(bool wholeText) {
    const QString line = ket::scene::fetchNumberedLine(ModData.TextTablePath, currentStep().AnswerLine()).value_or(QString());
    if (wholeText) return ket::scene::wholeText(line);
    const ket::scene::AcceptedAnswers answers = ket::scene::acceptedAnswers(line);
    return answers.first.trimmed().isEmpty() ? answers.second : answers.first;
}

// What the hint asks to type: its text up to the first "|" (the accepted
// answers side by side), less its notes in full-width brackets; the answer
// where the step has no hint, and the masked box's whole answer.
QString textTheHintAsks(bool wholeText) {
    static const QRegularExpression note(QStringLiteral("（[^）]*）"));
    const QString asked = tableText(currentStep().HintLine()).remove(note).section(u'|', 0, 0);
    return wholeText || asked.trimmed().isEmpty() ? answerToType(wholeText) : asked;
}

// A hint that tells the learner to click the box before typing into it,
// as its note in brackets does: "123456（先单击密码框）".
bool hintSaysClickTheBox() {
    static const QRegularExpression clickTheBox(QStringLiteral("单击[^|，。；“”（）]*框"));
    return tableText(currentStep().HintLine()).contains(clickTheBox);
}

int slotNumber(const QString &slot, int from) { return static_cast<int>(ket::val(slot.mid(from - 1, 2))); }

} // namespace

ScriptedExaminee::ScriptedExaminee(FrmMain &desk, Wait wait) : desk_(desk), wait_(std::move(wait)) {}

namespace {
// A point of a control in its own pixels: `at` in twips, its middle by default.
QPoint pointOf(const forms::Control &c, std::optional<QPointF> at) {
    return at ? QPoint(forms::pixelsX(at->x()), forms::pixelsY(at->y())) : c.widget()->rect().center();
}
} // namespace

// The question panel docks over the desktop's lower right corner, where the
// taskbar's clock is, and shrinks to an icon near the lower left one: a
// person reaches what either hides by turning it into the other with the
// panel's own spots.
void ScriptedExaminee::uncover(const forms::Control &c, std::optional<QPointF> at) {
    if (!FrmTm_.exists() || c.widget()->window() != desk_.widget()) return;
    for (int i = 0; i < 2 && input::coveringWindow(*c.widget(), pointOf(c, at)) == FrmTm_->widget(); ++i) {
        shrankPanel_ = !FrmTm_->FrmZXH.Visible();
        click(shrankPanel_ ? FrmTm_->LblZXH : FrmTm_->Command2);
    }
}

// ... and brings it back once the question is answered, to use its buttons.
void ScriptedExaminee::restorePanel() {
    if (shrankPanel_ && FrmTm_.exists() && FrmTm_->FrmZXH.Visible()) click(FrmTm_->Command2);
    shrankPanel_ = false;
}

void ScriptedExaminee::hover(const forms::Control &c, std::optional<QPointF> at) {
    uncover(c, at);
    input::moveTo(*c.widget(), pointOf(c, at));
}

void ScriptedExaminee::click(const forms::Control &c, int button, int shift, std::optional<QPointF> at) {
    uncover(c, at);
    input::click(*c.widget(), pointOf(c, at), qtButton(button), modifiersOf(shift));
}

void ScriptedExaminee::doubleClick(const forms::Control &c) {
    uncover(c, {});
    input::doubleClick(*c.widget());
}

void ScriptedExaminee::drag(const forms::Control &from, const forms::Control &to, int shift) {
    uncover(from, {});
    uncover(to, {});
    input::drag(*from.widget(), pointOf(from, {}), *to.widget(), pointOf(to, {}), modifiersOf(shift));
}

void ScriptedExaminee::key(int keyCode, int shift) {
    const QtKey k = qtKeyOf(keyCode);
    input::key(k.key, modifiersOf(shift) | k.keypad);
}

// Typing goes to the keyboard as it stands: into the box where it opens
// with the keyboard, the caret before its initial text.
void ScriptedExaminee::type(forms::TextBox &box, const QString &text) {
    uncover(box, {});
    if (!text.isEmpty()) {
        input::type(text);
        return;
    }
    // Nothing to type: what the box holds is rubbed out.
    input::key(Qt::Key_A, Qt::ControlModifier);
    input::key(Qt::Key_Backspace);
}

// A point of a panel that no spot or other control covers.
void ScriptedExaminee::clickBareBackground(const forms::Control &panel, int button) {
    QWidget *top = desk_.widget();
    QWidget *w = panel.widget();
    constexpr int kStep = 6;
    for (int y = kStep; y < w->height(); y += kStep) {
        for (int x = kStep; x < w->width(); x += kStep) {
            if (top->childAt(w->mapTo(top, QPoint(x, y))) != w) continue;
            input::click(*w, QPoint(x, y), qtButton(button));
            return;
        }
    }
}

void ScriptedExaminee::clickSpot(int n, int button) {
    const bool startMenuEntry = n >= 71 && n <= 91;
    if (startMenuEntry && !desk_.PicStart.Visible()) click(desk_.StartMenu);
    click(desk_.LblZHU[n], button);
}

bool ScriptedExaminee::openPathStart(const QString &id, bool hasRows) {
    if (id == ket::layout::kDesktopBackground) clickBareBackground(desk_.PicTable, forms::vbRightButton);
    else if (id == ket::layout::kToolbarBackground) clickBareBackground(desk_.PicTool, forms::vbRightButton);
    else if (id == ket::layout::kMyPcBackground) clickBareBackground(desk_.PicMyPc, forms::vbRightButton);
    else if (id == ket::layout::kStartButton) click(desk_.StartMenu, forms::vbRightButton);
    else if (id.startsWith(u'S')) {
        const int digit = id.mid(1).toInt();
        // Its pictures 1 to 3 open their menus with the right button.
        click(desk_.ImgElse, hasRows && digit >= 1 && digit <= 3 ? forms::vbRightButton : forms::vbLeftButton);
    } else {
        const int n = ket::layout::spotOfId(id);
        if (n < 1 || n > 102) return false;
        // Desktop icons and My Computer items open their menus with the right button.
        const bool contextMenu = hasRows && ((n >= 61 && n <= 70) || (n >= 92 && n <= 100));
        clickSpot(n, contextMenu ? forms::vbRightButton : forms::vbLeftButton);
    }
    return true;
}

bool ScriptedExaminee::followPath(const QString &slot) {
    const QString id = slot.mid(1, 2);
    const int rows[] = {slotNumber(slot, 4), slotNumber(slot, 6), slotNumber(slot, 8)};
    if (slot.startsWith(u'S')) {
        if (id.startsWith(u'S')) doubleClick(desk_.ImgElse);
        else doubleClick(desk_.LblZHU[ket::layout::spotOfId(id)]);
        last_ = QStringLiteral("double click %1").arg(id);
        return true;
    }
    // A menu command with a keyboard shortcut is given by its keys.
    if (const ket::desktop::Shortcut *k = ket::desktop::findShortcut(ket::desktop::shortcutPathOf(slot))) {
        key(k->keyCode, k->shift);
        last_ = QStringLiteral("shortcut of %1").arg(slot);
        return true;
    }
    if (!openPathStart(id, rows[0] > 0)) return false;
    last_ = QStringLiteral("path %1").arg(slot);
    if (rows[0] > 0) click(desk_.Lbl1J[rows[0]]);
    if (rows[1] > 0) click(desk_.Lbl2J[rows[1]]);
    if (rows[2] > 0) click(desk_.Lbl3J[rows[2]]);
    return true;
}

namespace {
// Runs `act` on the popup menu other than `opener` once it shows on the
// screen, from the menu's own event loop; the wait ends with `context` or
// after some seconds.  On a real display the click that opens the menu
// takes its time to come back from the X server, and the menu to be mapped.
void onPopupShown(QObject &context, QMenu *opener, const std::function<void(QMenu &)> &act,
                  QDeadlineTimer deadline = QDeadlineTimer(15000)) {
    QTimer::singleShot(5, &context, [&context, opener, act, deadline] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const bool shown = menu && menu != opener && menu->windowHandle() && menu->windowHandle()->isExposed();
        if (shown) act(*menu);
        else if (!deadline.hasExpired()) onPopupShown(context, opener, act, deadline);
    });
}
} // namespace

bool ScriptedExaminee::chooseContextMenuEntry(int code) {
    const ket::scene::PopupCode c = ket::scene::decodePopupCode(code);
    if (c.row < 1 || c.row > 9 || c.item < 0 || c.item > 10) return false;
    forms::Menu *lists[] = {nullptr, nullptr, &desk_.sTovkInde1[c.item], nullptr, &desk_.sTovkInde2[c.item],
                            nullptr, &desk_.sTovkInde3[c.item], nullptr, nullptr, &desk_.sTovkInde4[c.item]};
    forms::Menu *cascades[] = {nullptr, &desk_.sTovkMain1, nullptr, &desk_.sTovkMain2, nullptr, &desk_.sTovkMain3,
                               nullptr, &desk_.sTovkMain4, &desk_.sTovkMain5, nullptr};
    forms::Menu *submenuEntries[] = {nullptr, &desk_.sTovkSub1[c.item], nullptr, &desk_.sTovkSub2[c.item], nullptr,
                                     &desk_.sTovkSub3[c.item], nullptr, &desk_.sTovkSub4[c.item],
                                     &desk_.sTovkSub5[c.item], nullptr};
    forms::Menu *inMenu = lists[c.row] ? lists[c.row] : cascades[c.row];
    forms::Menu *entry = lists[c.row] ? nullptr : submenuEntries[c.row];

    // An action of a shown menu that stands for one of the menu's items.
    const auto actionFor = [](QMenu *shown, const forms::Menu &parent, const forms::Menu *item) -> QAction * {
        QList<QAction *> visible;
        for (QAction *a : shown->actions())
            if (a->isVisible()) visible << a;
        const std::vector<forms::Menu *> items = parent.visibleItems();
        for (size_t i = 0; i < items.size() && static_cast<qsizetype>(i) < visible.size(); ++i)
            if (items[i] == item) return visible[static_cast<qsizetype>(i)];
        return nullptr;
    };
    // The arrow keys walk down the shown menu to the action, or Esc closes
    // the menu when it does not hold it.
    const auto walkTo = [](QMenu *shown, QAction *a) {
        for (qsizetype i = 0; a && shown->activeAction() != a && i < shown->actions().size(); ++i)
            input::key(Qt::Key_Down);
        if (a && shown->activeAction() == a) return true;
        input::key(Qt::Key_Escape);
        return false;
    };
    bool chosen = false, shown = false;
    QObject *waiting = nullptr;  // ends the wait for a menu that never shows
    const auto chooseInSubmenu = [&](QMenu &sub) {
        if (!walkTo(&sub, actionFor(&sub, *inMenu, entry))) {
            if (QApplication::activePopupWidget()) input::key(Qt::Key_Escape);
            return;
        }
        input::key(Qt::Key_Return);
        chosen = true;
    };
    const auto choose = [&](QMenu &menu) {
        if (!walkTo(&menu, actionFor(&menu, desk_.wm100, inMenu))) return;
        if (!entry) {
            input::key(Qt::Key_Return);
            chosen = true;
            return;
        }
        input::key(Qt::Key_Right);
        onPopupShown(*waiting, &menu, chooseInSubmenu);
    };
    forms::DialogService *scripted = forms::setDialogs(nullptr);
    {
        // A menu that the keys left open fails the test instead of holding it.
        input::OpenWindowDeadline closed(30000, "a context menu stayed open");
        // A right click that opened no menu is given again, as a person does.
        for (int i = 0; i < 3 && !shown; ++i) {
            QObject attempt;
            waiting = &attempt;
            onPopupShown(attempt, nullptr, [&](QMenu &menu) {
                shown = true;
                choose(menu);
            });
            click(desk_.Label1, forms::vbRightButton);
        }
        waiting = nullptr;
    }
    forms::setDialogs(scripted);
    last_ = QStringLiteral("context menu %1").arg(code);
    return chosen;
}

bool ScriptedExaminee::selectHint() {
    auto *edit = qobject_cast<QLineEdit *>(desk_.Text1.widget());
    if (!edit) return false;
    const QString hint = tableText(currentStep().HintLine()).trimmed();
    const qsizetype from = edit->text().indexOf(hint, 0, Qt::CaseInsensitive);
    if (hint.isEmpty() || from < 0) return false;
    const auto xOf = [edit](qsizetype pos) {
        for (int x = 0; x < edit->width(); ++x)
            if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) >= pos) return x;
        return edit->width() - 1;
    };
    input::drag(*edit, QPoint(xOf(from), edit->height() / 2), *edit, QPoint(xOf(from + hint.size()), edit->height() / 2),
                Qt::NoModifier, 1);
    last_ = QStringLiteral("select %1").arg(hint);
    return true;
}

bool ScriptedExaminee::typeAnswer(const QString &code) {
    forms::TextBox &box = code == u"0021" ? desk_.Text2 : code == u"0027" ? desk_.Text3 : desk_.Text1;
    if (code == u"0023") return selectHint();
    const QString answer = textTheHintAsks(code == u"0021");
    // A learner clicks the box first only where the texts say so.
    if (hintSaysClickTheBox()) click(box);
    type(box, answer);
    last_ = QStringLiteral("type %1 (%2)").arg(answer, code);
    if (code == u"0022" || code == u"0024" || code == u"0028") key(forms::vbKeyReturn);
    if (code == u"0026") click(desk_.Label1);
    return true;
}

bool ScriptedExaminee::pickListEntry() {
    auto *list = qobject_cast<QListWidget *>(desk_.LstLA.widget());
    if (!list) return false;
    const int index = static_cast<int>(ket::val(currentStep().AnswerLine()));
    QListWidgetItem *item = list->item(index);
    if (!item) return false;
    last_ = QStringLiteral("list entry %1").arg(index);
    // Below what the list shows: its scroll bar's lower arrow brings it up.
    QScrollBar *bar = list->verticalScrollBar();
    for (int i = 0; i < list->count() && !list->viewport()->rect().contains(list->visualItemRect(item).center()); ++i)
        input::click(*bar, QPoint(bar->width() / 2, bar->height() - 2));
    const QRect r = list->visualItemRect(item);
    if (!list->viewport()->rect().contains(r.center())) return false;
    input::click(*list->viewport(), r.center());
    return true;
}

bool ScriptedExaminee::dragPicture(int code) {
    const std::optional<ket::desktop::DropRule> rule = ket::desktop::dropRule(code);
    if (!rule) return false;
    constexpr int kMoves = 16;
    constexpr int kBeyond = 12; // pixels past the drop line
    QWidget *picture = desk_.Image5.widget();
    QWidget *top = desk_.widget();
    const QPoint start = picture->mapTo(top, picture->rect().center());
    const QPoint line(forms::pixelsX(desk_.DropX * ModData.ScaleX), forms::pixelsY(desk_.DropY * ModData.ScaleY));
    // The picture's edge follows the pointer at half speed and settles on it.
    QPoint aim = start;
    if (rule->xSense != 0) aim.setX(line.x() + rule->xSense * kBeyond);
    if (rule->ySense != 0) aim.setY(line.y() + rule->ySense * kBeyond);
    input::press(*picture);
    // The pointer trembles a pixel on the spot, as a hand does: the window
    // system sends no move when the pointer stays still.
    const QPoint tremble(rule->xSense, rule->ySense);
    for (int i = 0; i < kMoves; ++i) input::moveTo(*top, i % 2 ? aim + tremble : aim);
    input::release(*top, aim);
    last_ = QStringLiteral("picture drag %1").arg(code);
    return true;
}

bool ScriptedExaminee::targetCovered() const {
    QWidget *target = desk_.Label1.widget();
    return desk_.widget()->childAt(target->mapTo(desk_.widget(), target->rect().center())) != target;
}

bool ScriptedExaminee::answerStep() {
    const ket::scene::StepRecord rec = currentStep();
    const QString code = rec.ActionCode();
    const ActionKind kind = ket::scene::actionKind(code);
    const int number = static_cast<int>(ket::val(code));
    last_.clear();
    // A tab dialog's target waits behind its tab: choose the tab first.
    if (rec.isTabStep() && desk_.Label1.Width() <= forms::twipsX(1)) click(desk_.LblXXK[ket::scene::tabNumber(rec.TabTarget())]);
    // A target under a panel or a picture is reached through the spot its
    // slot names.
    const bool clickOnTarget = kind == ActionKind::LeftClick || kind == ActionKind::PlainClick ||
                               kind == ActionKind::DoubleClick || kind == ActionKind::RightClick;
    if (clickOnTarget && targetCovered()) {
        for (const ket::scene::ActionSlot &slot : {rec.SlotA(), rec.SlotB()})
            if (slot.isClickPath() || slot.isDoubleClick()) return followPath(slot.text());
    }
    switch (kind) {
    case ActionKind::QuestionEnd: return false;
    case ActionKind::AutoNext:
        last_ = QStringLiteral("wait");
        wait_(1000);
        return true;
    case ActionKind::LeftClick:
    case ActionKind::PlainClick:
        last_ = QStringLiteral("click target");
        click(desk_.Label1);
        return true;
    case ActionKind::DoubleClick:
        last_ = QStringLiteral("double click target");
        doubleClick(desk_.Label1);
        return true;
    case ActionKind::RightClick:
        last_ = QStringLiteral("right click target");
        click(desk_.Label1, forms::vbRightButton);
        return true;
    case ActionKind::ButtonClick:
        last_ = QStringLiteral("button click %1").arg(code);
        click(desk_.Label1, number % 100, number % 1000 / 100);
        return true;
    case ActionKind::Hover:
        last_ = QStringLiteral("hover target");
        hover(desk_.Label1);
        return true;
    case ActionKind::RubberBand:
    case ActionKind::DragDrop:
        last_ = QStringLiteral("drag %1").arg(code);
        drag(desk_.Label4, desk_.Label1, static_cast<int>(ket::val(rec.DragShift())));
        return true;
    case ActionKind::PictureDrag: return dragPicture(number);
    case ActionKind::ListPick: return pickListEntry();
    case ActionKind::KeyStroke:
        if (const auto k = ket::scene::keyStrokeOfCode(code)) {
            last_ = QStringLiteral("key %1").arg(code);
            key(k->keyCode, k->shift);
            return true;
        }
        return false;
    case ActionKind::PopupStep: return chooseContextMenuEntry(ket::scene::popupCodeOf(rec));
    default: break;
    }
    if (ket::scene::isTypingCode(code)) return typeAnswer(code);
    if (rec.MenuSlot().startsWith(u'R')) return chooseContextMenuEntry(ket::scene::popupCodeOf(rec));
    for (int i = 1; i <= ket::scene::Field::kKeySlots; ++i) {
        if (const auto k = ket::scene::keySlot(rec, i)) {
            last_ = QStringLiteral("key slot %1").arg(i);
            key(k->keyCode, k->shift);
            return true;
        }
    }
    for (const ket::scene::ActionSlot &slot : {rec.SlotA(), rec.SlotB(), rec.SlotC()})
        if (slot.isClickPath() || slot.isDoubleClick() || slot.isPreMark()) return followPath(slot.text());
    return false;
}

bool ScriptedExaminee::answerQuestion(int maxSteps) {
    const auto completed = [] { return ModData.QuestionStatus[static_cast<size_t>(ModData.QuestionNo)] == 9; };
    for (int i = 0; i < maxSteps && !completed(); ++i) {
        const int step = ModData.StepNo;
        const QString record = ModData.StepRecord;
        if (!answerStep() || (!completed() && ModData.StepNo == step && ModData.StepRecord == record)) break;
    }
    const bool done = completed();
    restorePanel();
    return done;
}

} // namespace ket::testsupport
