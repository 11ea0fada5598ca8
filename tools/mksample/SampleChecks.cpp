#include "SampleChecks.h"

#include "HintLabel.h"
#include "MenuRowNames.h"
#include "MenuText.h"
#include "Places.h"
#include "RecordComposer.h"

#include "core/desktop/HintFrames.h"
#include "core/desktop/PictureDrag.h"
#include "core/desktop/TypingChecks.h"
#include "core/layout/HotSpots.h"
#include "core/layout/MenuBarLayout.h"
#include "core/layout/PanelLayout.h"
#include "core/layout/TaskPaneLayout.h"
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/HintText.h"
#include "core/scene/KeySlot.h"
#include "core/scene/PictureNames.h"
#include "core/scene/PopupCode.h"
#include "core/scene/StepRecord.h"
#include "core/scene/TextTable.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace sample {
namespace {

using namespace Qt::StringLiterals;
using ket::scene::ActionKind;

bool namesRightClick(const QString &text) {
    return text.contains(u"右键"_s) || text.contains(u"右击"_s) || text.contains(u"快捷菜单"_s);
}

// The names a hint puts in quotes.
QStringList quoted(const QString &hint) {
    static const QRegularExpression quote(u"“([^”]*)”"_s);
    QStringList names;
    for (auto it = quote.globalMatch(hint); it.hasNext();) names << it.next().captured(1);
    return names;
}

// A caption as a hint names it: without its access key and dots.
QString plainName(const QString &caption) {
    static const QRegularExpression tail(u"(\\(.\\))?(\\.\\.\\.)?$"_s);
    return QString(caption).remove(tail).trimmed();
}

// The path a step clicks down, as its demonstration shows it.
std::optional<ket::scene::ActionSlot> pathOf(const Step &s) {
    if (s.action != ket::scene::kPathClickCode) return std::nullopt;
    const ket::scene::ActionSlot a(s.slotA);
    if (a.isClickPath()) return a;
    const ket::scene::ActionSlot b(s.slotB);
    if (b.isClickPath()) return b;
    return std::nullopt;
}

// Spots whose menu only the right button opens: the desktop's icons and
// background, the Start button, My Computer's items and background.
bool opensByRightClick(const QString &spotId) {
    if (spotId == u"Z0"_s || spotId == u"Z3"_s) return true;
    bool ok = false;
    const int n = spotId.toInt(&ok);
    return ok && ((n >= 61 && n <= 70) || (n >= 92 && n <= 99));
}

std::optional<int> popupCode(const Step &s) {
    if (s.slotB.startsWith(u'R')) return ket::scene::menuSlotCode(s.slotB);
    if (ket::scene::actionKind(s.action) == ActionKind::PopupStep) return s.action.toInt();
    return std::nullopt;
}

bool takesRightClick(const Step &s) {
    if (ket::scene::actionKind(s.action) == ActionKind::RightClick || popupCode(s)) return true;
    const auto path = pathOf(s);
    return path && path->Idx1J() > 0 && opensByRightClick(path->HotSpotId());
}

// The captions a context-menu code goes through: the cascade's caption
// (for rows 1, 3, 5, 7 and 8) and the entry; empty when the code names
// none of the menu text file.
QStringList contextMenuNames(int code) {
    const ket::scene::PopupCode c = ket::scene::decodePopupCode(code);
    if (c.set < 1 || c.menu < 1 || c.row < 1) return {};
    // Block lines of each row: its caption (0: a list row) and its entries.
    static const int captionLine[] = {0, 2, 0, 5, 0, 8, 0, 11, 13, 0};
    static const int entriesLine[] = {0, 3, 4, 6, 7, 9, 10, 12, 14, 15};
    const QStringList lines = menuTextLines();
    const int block = (c.set - 1) * 135 + (c.menu - 1) * 15 - 1;
    const QStringList entries = lines.value(block + entriesLine[c.row]).split(u'|');
    if (c.item >= entries.size() || entries[c.item] == u"0"_s || entries[c.item] == u"-"_s) return {};
    QStringList names;
    if (captionLine[c.row]) names << lines.value(block + captionLine[c.row]);
    names << entries[c.item];
    return names;
}

// The captions of the rows a click path goes through, in order.
QStringList pathRowNames(const ket::scene::ActionSlot &path) {
    const QString spot = path.HotSpotId();
    const QString menu = ket::scene::menuKeyOfSpot(ket::layout::spotOfId(spot), spot);
    QStringList names;
    if (path.Idx1J() > 0) names << menuRowName(menu, path.Idx1J());
    if (path.Idx2J() > 0) names << menuRowName(ket::layout::subMenuKey(spot, path.Idx1J()), path.Idx2J());
    if (path.Idx3J() > 0) names << thirdLevelRowName(path.Idx2J(), path.Idx3J());
    return names;
}

void checkNamesInHint(const QStringList &names, const Step &s, int stepNo, QStringList &out) {
    const QStringList inHint = quoted(s.hint);
    for (const QString &name : names) {
        if (isStandInRowName(name))
            out << u"step %1 goes through the unnamed menu row \"%2\""_s.arg(stepNo).arg(name);
        else if (!inHint.contains(plainName(name)))
            out << u"step %1 expects \"%2\", which its hint does not name"_s.arg(stepNo).arg(plainName(name));
    }
}

// The step's record as the program reads it.
ket::scene::StepRecord recordOf(const Step &s) {
    TextTableWriter scratch;
    return ket::scene::StepRecord(composeRecord(s, 1, scratch));
}

ket::scene::ActionSlot slotsOf(const Step &s, int i) {
    const QString texts[] = {s.slotA, s.slotB, s.slotC};
    return ket::scene::ActionSlot(texts[i]);
}

// The clicks a step takes: a single click (left, right, with a button or a
// modifier, on a path, a tab or a list entry) and a double click.
struct Clicks {
    bool single = false;
    bool twice = false;
};

Clicks clicksOf(const Step &s) {
    Clicks c;
    switch (ket::scene::actionKind(s.action)) {
    case ActionKind::LeftClick:
    case ActionKind::RightClick:
    case ActionKind::PlainClick:
    case ActionKind::ButtonClick:
    case ActionKind::PopupStep:
    case ActionKind::TypeEnterOrClick:
    case ActionKind::TypeThenClick: c.single = true; break;
    case ActionKind::DoubleClick: c.twice = true; break;
    default: break;
    }
    const ket::scene::StepRecord r = recordOf(s);
    c.single = c.single || !s.listItems.isEmpty() || r.isTabStep() || s.slotB.startsWith(u'R');
    for (int i = 0; i < 3; ++i) c.single = c.single || slotsOf(s, i).isClickPath();
    c.twice = c.twice || slotsOf(s, 1).isDoubleClick();
    return c;
}

// A note in full-width brackets tells how (click the box first) and is not
// typed.
const QRegularExpression &noteInBrackets() {
    static const QRegularExpression note(u"（[^）]*）"_s);
    return note;
}

// What a hint tells besides the step's own action names a click the step
// does not take: sending the examinee to the question panel first, or a
// note in full-width brackets (click the box before typing into it).
QString withoutInstructions(const QString &hint) {
    static const QRegularExpression panelFirst(u"先单击题目面板[^|，]*最小化按钮[|，]?"_s);
    return QString(hint).remove(panelFirst).remove(noteInBrackets());
}

void checkClicks(const QString &text, const Clicks &taken, const QString &who, QStringList &out) {
    // "双击速度", the mouse's double-click speed, names no click.
    static const QRegularExpression doubleClick(u"双击(?!速度)"_s);
    if (text.contains(doubleClick) && !taken.twice) out << u"%1 names a double click (双击), which is not taken"_s.arg(who);
    if (text.contains(u"单击"_s) && !taken.single) out << u"%1 names a single click (单击), which is not taken"_s.arg(who);
}

// A picture drag's hint names how far to drag: the picture's leading edge
// settles on the pointer, so the distance named has to carry that edge past
// the drop line with room to spare, in the direction the code takes, and
// stay on the screen.
constexpr int kDragMarginPx = 40;

// The picture a picture drag moves: image slot 5's.
const Image *draggedPicture(const Step &s) {
    const auto picture = std::find_if(s.images.begin(), s.images.end(), [](const Image &i) { return i.slot == 5; });
    return picture == s.images.end() ? nullptr : &*picture;
}

void checkDistance(const Step &s, int stepNo, QStringList &out) {
    static const QRegularExpression pixels(u"(\\d+)\\s*像素"_s);
    const QRegularExpressionMatch m = pixels.match(s.hint);
    if (!m.hasMatch()) return;
    const int named = m.captured(1).toInt();
    const auto rule = ket::desktop::dropRule(s.action.toInt());
    const Image *picture = draggedPicture(s);
    if (!rule || !picture) {
        out << u"step %1 names a distance in pixels, but drags no picture"_s.arg(stepNo);
        return;
    }
    struct Axis {
        int sense;
        int home;
        int line;
        int screen;
        QStringView forward;
        QStringView back;
    };
    const Axis axes[] = {{rule->xSense, picture->x, s.dropX, 800, u"向右", u"向左"},
                         {rule->ySense, picture->y, s.dropY, 600, u"向下", u"向上"}};
    for (const Axis &a : axes) {
        if (a.sense == 0) {
            if (s.hint.contains(a.forward) || s.hint.contains(a.back))
                out << u"step %1 names a direction its drag does not take"_s.arg(stepNo);
            continue;
        }
        if (s.hint.contains(a.sense > 0 ? a.back : a.forward))
            out << u"step %1 names the direction opposite to its drag"_s.arg(stepNo);
        const int travel = (a.line - a.home) / place::twips(1) * a.sense;
        if (named < travel + kDragMarginPx)
            out << u"step %1 names %2 pixels; its picture is taken from %3 on"_s.arg(stepNo).arg(named).arg(travel);
        const int reached = a.home / place::twips(1) + a.sense * named;
        if (reached < 0 || reached >= a.screen)
            out << u"step %1 names %2 pixels, which runs off the screen"_s.arg(stepNo).arg(named);
    }
}

// A picture drag goes on once the picture's edge reaches its line in the
// drag's direction: a line the picture stands on or past already takes a
// bare click, or a drag the other way.
void checkDropLine(const Step &s, int stepNo, QStringList &out) {
    const auto rule = ket::desktop::dropRule(s.action.toInt());
    const Image *picture = draggedPicture(s);
    if (!rule || !picture) return;
    if ((rule->xSense != 0 && (s.dropX - picture->x) * rule->xSense <= 0) ||
        (rule->ySense != 0 && (s.dropY - picture->y) * rule->ySense <= 0))
        out << u"step %1's picture stands at or past its drop line before it is dragged"_s.arg(stepNo);
}

// The picture boxes that a step shows over the window, in pixels: the hint
// label lies under every one of them.
QList<QRect> coveringPanels(const ket::scene::StepRecord &r) {
    using ket::layout::Panel;
    const auto at = [](Panel p, QSize size) {
        const ket::layout::Point design = ket::layout::panelPlace(p);
        return QRect(int(design.x) / place::twips(1), int(design.y) / place::twips(1), size.width(), size.height());
    };
    QList<QRect> panels;
    if (r.WindowType() == u"M"_s) panels << at(Panel::PicTable, {800, 566});
    if (r.ObjectType() == u"P"_s) panels << at(Panel::PicMyPc, {590, 458});
    if (r.ObjectType() == u"N"_s) panels << at(Panel::PicCtrl, {800, 457});
    if (r.hasWindowChrome()) {
        if (r.WindowType() != u"O"_s && !r.hasMenuBarPos()) panels << at(Panel::PicMenu, {640, 19});
        if (r.paneNumber() % 2 == 1) panels << at(Panel::PicTool, {798, 39});
        if (r.paneNumber() / 2 != 0) panels << at(Panel::PicHui, {197, 445});
    }
    return panels;
}

// Where the hint label stands, in pixels: a record cut before its hint
// place puts it at the corner.
QPoint hintAtPixels(const Step &s, const ket::scene::StepRecord &r) {
    return losesHintLine(s) ? QPoint() : QPoint(r.HintX(), r.HintY()) / place::twips(1);
}

// The hint's first characters stand on the screen, clear of the panels.
void checkHintPlace(const Step &s, int stepNo, QStringList &out) {
    if (s.hint.isEmpty()) return;
    const ket::scene::StepRecord r = recordOf(s);
    const QPoint at = hintAtPixels(s, r);
    const QRect label(at, QSize(32, 16));
    if (!QRect(0, 0, 800, 600).contains(label))
        out << u"step %1 puts its hint off the screen"_s.arg(stepNo);
    for (const QRect &panel : coveringPanels(r))
        if (panel.intersects(label)) out << u"step %1 puts its hint under a panel of the window"_s.arg(stepNo);
}

// In hand-holding the whole hint is seen beside the question panel where
// it opens, and a step that waits for a click frames where it goes: the
// target box's red frame, or the frame a slot lays around its spot.
bool hidesTypingFrame(const Step &s) {
    using ket::scene::FrameRule;
    return ket::scene::typingHint(s.action, s.hint, ket::layout::SceneWindow::FrmMain).frame == FrameRule::Hidden;
}

bool slotsFrameASpot(const ket::scene::StepRecord &r) {
    const std::pair<QString, bool> laid[] = {{r.SlotA().text(), false}, {r.SlotB().text(), true}, {r.SlotC().text(), true}};
    for (const auto &[slot, preMarkCounts] : laid)
        if (ket::desktop::slotLaysFrame(slot, preMarkCounts) &&
            ket::desktop::framePlacement(ket::desktop::frameNumber(QStringView(slot).mid(1, 2))).frame !=
                ket::desktop::HintFrame::None)
            return true;
    return false;
}

// The target box's frame lies under the window's panels and under the
// picture of image slot 6, a window of its own: a picture standing on the
// box's corner covers it.
bool targetFrameShows(const ket::scene::StepRecord &r) {
    constexpr int kFlatTarget = 10; // twips: the frame is never drawn round a flat box
    if (!r.hasTargetBox() || r.TargetHeight() <= kFlatTarget) return false;
    const QRect box(r.TargetX(), r.TargetY(), r.TargetWidth(), r.TargetHeight());
    for (const QRect &panel : coveringPanels(r))
        if (panel.contains(box.center() / place::twips(1))) return false;
    constexpr int kWindowedSlot = ket::scene::Field::kImageSlots;
    if (!r.imageSlotHidden(kWindowedSlot)) {
        const QPoint corner = box.topLeft() - QPoint(r.ImageX(kWindowedSlot), r.ImageY(kWindowedSlot));
        if (corner.x() >= 0 && corner.y() >= 0 && corner.x() < box.width() && corner.y() < box.height()) return false;
    }
    return true;
}

bool waitsForAClick(const Step &s, const ket::scene::StepRecord &r) {
    if (r.hasTargetBox() && r.TargetHeight() > 0) return true;
    for (int i = 0; i < 3; ++i)
        if (slotsOf(s, i).isClickPath() || slotsOf(s, i).isDoubleClick()) return true;
    return false;
}

void checkHandHolding(const Step &s, int stepNo, QStringList &out) {
    if (s.hint.isEmpty() && !ket::scene::isTypingCode(s.action)) return;
    const ket::scene::StepRecord r = recordOf(s);
    const QString shown = hint::caption(s);
    const QPoint at = hintAtPixels(s, r);
    if (QRect(at, hint::labelSize(shown)).intersects(hint::kQuestionPanel))
        out << u"step %1's hint “%2” lies under the question panel where it opens"_s.arg(stepNo).arg(shown);
    if (!QRect(0, 0, 800, 600).contains(QRect(at, hint::labelSize(shown))))
        out << u"step %1's hint “%2” runs off the screen"_s.arg(stepNo).arg(shown);
    if (hidesTypingFrame(s) || !waitsForAClick(s, r)) return;
    if (!targetFrameShows(r) && !slotsFrameASpot(r))
        out << u"step %1's hint “%2” frames nothing where the step waits for a click"_s.arg(stepNo).arg(shown);
}

// Text-table lines carry their number in their first three characters.
QString tableLine(const QString &text) { return u"000"_s + text; }

bool takesAsTyped(const Step &s, const QString &typed) {
    const ket::scene::AcceptedAnswers answers = ket::scene::acceptedAnswers(tableLine(s.answer));
    switch (ket::scene::actionKind(s.action)) {
    case ActionKind::TypeMasked: return ket::desktop::matchesWholeAnswer(typed, ket::scene::wholeText(tableLine(s.answer)));
    case ActionKind::TypeExact: return ket::desktop::matchesAnswerExactly(typed, answers);
    case ActionKind::TypeEnter:
    case ActionKind::TypeEnterOrClick: return ket::desktop::matchesOnEnter(typed, answers);
    default: return ket::desktop::matchesAnswer(typed, answers);
    }
}

// What the box holds once the examinee has typed `text` as it opens: the
// masked and the multi-line box take the initial text with the caret after
// it; the plain box has the caret before it where the typing phrase clears
// the selection, and the whole text selected, so that typing replaces it,
// where it does not.
QString typedAsItOpens(const Step &s, const QString &text, const QString &opensWith) {
    const ActionKind kind = ket::scene::actionKind(s.action);
    if (kind == ActionKind::TypeMasked || kind == ActionKind::TypeMultiLine) return opensWith + text;
    if (ket::scene::typingHint(s.action, s.hint, ket::layout::SceneWindow::FrmMain).clearSelection) return text + opensWith;
    return text;
}

// The text the hint asks for, typed as the box opens, has to be an answer
// the step takes.
void checkTypedAsHinted(const Step &s, int stepNo, QStringList &out) {
    if (!ket::scene::isTypingCode(s.action) || ket::scene::actionKind(s.action) == ActionKind::SelectText) return;
    const QString asked = QString(s.hint.isEmpty() ? s.answer : s.hint).remove(noteInBrackets());
    const QString opensWith = ket::scene::initialText(tableLine(s.initText));
    for (const QString &text : asked.split(u'|'))
        if (!takesAsTyped(s, typedAsItOpens(s, text, opensWith)))
            out << u"step %1's box opens with “%2”: “%3” typed as its hint asks is refused"_s.arg(stepNo).arg(opensWith, text);
}

// The masked box never has the keyboard as it opens, and the multi-line
// box has it only where the step before showed it too: typing goes nowhere
// until the learner clicks the box, so the hint says to click it and so
// does the question, which is all a paper shows.
bool opensWithoutTheKeyboard(const Step &s, const Step *before) {
    const ActionKind kind = ket::scene::actionKind(s.action);
    if (kind == ActionKind::TypeMasked) return true;
    return kind == ActionKind::TypeMultiLine && (!before || ket::scene::actionKind(before->action) != kind);
}

void checkClickBeforeTyping(const QString &text, const Step &s, int stepNo, QStringList &out) {
    static const QRegularExpression clickTheBox(u"单击([^|，。；“”（）]*框)"_s);
    const QRegularExpressionMatch inHint = clickTheBox.match(s.hint);
    if (!inHint.hasMatch()) {
        out << u"step %1's box opens without the keyboard, and its hint does not say to click it"_s.arg(stepNo);
        return;
    }
    const QRegularExpression inText(u"单击[^，。；]*"_s + QRegularExpression::escape(inHint.captured(1)));
    if (!text.contains(inText))
        out << u"step %1's box opens without the keyboard, and the question does not say to click the %2"_s.arg(stepNo).arg(inHint.captured(1));
}

// A slot's frame lies in the panel of its spot, and shows only with it.
bool panelShows(const ket::scene::StepRecord &r, ket::desktop::HintFrame frame) {
    using ket::desktop::HintFrame;
    const bool chrome = r.hasWindowChrome();
    switch (frame) {
    case HintFrame::ShapeMenu: return chrome && r.WindowType() != u"O"_s;
    case HintFrame::ShapeTool: return chrome && r.paneNumber() % 2 == 1;
    case HintFrame::ShapeHui: return chrome && r.paneNumber() / 2 != 0;
    case HintFrame::ShapeCtrl: return r.ObjectType() == u"N"_s;
    case HintFrame::ShapeTable: return r.WindowType() == u"M"_s;
    case HintFrame::ShapeMyPc: return r.ObjectType() == u"P"_s;
    case HintFrame::ShapeStart: return true;
    case HintFrame::None: break;
    }
    return false;
}

// Where the program lays spot n (LblZHU) at this step, in pixels: the menu
// bar, the task pane and the Control Panel lay theirs by the step; none for
// a spot out of reach.
std::optional<QRect> spotAt(const ket::scene::StepRecord &r, int n) {
    if (n >= 1 && n <= ket::layout::kMenuBarTitles) {
        const ket::layout::MenuBarLayout bar = ket::layout::menuBarLayout(ket::layout::SceneWindow::FrmMain, r.text(), {});
        for (const ket::layout::SpotPlace &title : bar.spots)
            if (title.spot == n) return place::pixelsOf(title.rect, bar.bar);
        return std::nullopt;
    }
    if (n >= 26 && n <= 40)
        return place::pixelsOf(ket::layout::taskPaneSpotDesign(r.paneNumber() / 2, n), ket::layout::panelPlace(ket::layout::Panel::PicHui));
    if (n >= 41 && n <= 60) return place::controlPanelSpot(r.ObjectVariant().toInt(), n);
    if (!ket::layout::panelSpotDesign(n)) return std::nullopt;
    return place::spot(n);
}

// The spot a slot's frame stands round, in pixels; none where its panel is
// hidden or it frames the whole panel.
std::optional<QRect> slotFrameAt(const ket::scene::StepRecord &r, const QString &id) {
    using ket::desktop::FrameFit;
    const int n = ket::desktop::frameNumber(id);
    const ket::desktop::FramePlacement p = ket::desktop::framePlacement(n);
    if (!panelShows(r, p.frame) || p.fit == FrameFit::WholePanel) return std::nullopt;
    if (p.fit == FrameFit::StartButton) return place::startButton();
    return spotAt(r, n);
}

// The frames hand-holding draws for a step, in pixels: the target box's,
// and one per panel for the slots, which lay theirs C, then B, then A on
// that panel's one frame, so that the last one laid is the one seen.
QList<QRect> framesOf(const Step &s) {
    const ket::scene::StepRecord r = recordOf(s);
    if (hidesTypingFrame(s)) return {};
    QList<QRect> frames;
    if (targetFrameShows(r)) frames << place::pixelsOf(*s.target);
    std::map<ket::desktop::HintFrame, QRect> onPanel;
    const std::pair<QString, bool> laid[] = {{r.SlotC().text(), true}, {r.SlotB().text(), true}, {r.SlotA().text(), false}};
    for (const auto &[slot, preMarkCounts] : laid) {
        if (!ket::desktop::slotLaysFrame(slot, preMarkCounts)) continue;
        const QString id = slot.mid(1, 2);
        if (const auto at = slotFrameAt(r, id))
            onPanel.insert_or_assign(ket::desktop::framePlacement(ket::desktop::frameNumber(id)).frame, *at);
    }
    for (const auto &[panel, at] : onPanel) frames << at;
    return frames;
}

// Where a step is acted on, in pixels: its boxes, the spots its slots click
// and the frames hand-holding draws round them.
QList<QRect> actedOn(const Step &s) {
    const ket::scene::StepRecord r = recordOf(s);
    QList<QRect> places;
    if (s.target && waitsForAClick(s, r)) places << place::pixelsOf(*s.target);
    for (const std::optional<Box> &b : {s.source, s.input})
        if (b) places << place::pixelsOf(*b);
    for (int i = 0; i < 3; ++i) {
        const ket::scene::ActionSlot slot = slotsOf(s, i);
        if (!slot.isClickPath() && !slot.isDoubleClick()) continue;
        if (const auto spot = spotAt(r, ket::layout::spotOfId(slot.HotSpotId()))) places << *spot;
    }
    return places + framesOf(s);
}

// The question panel opens docked at the desktop's lower right corner: what
// lies under it cannot be seen, and a hint that sends the examinee there
// first tells them to minimise the panel.
bool saysMinimiseThePanel(const QString &hint) { return hint.contains(u"最小化"_s) && hint.contains(u"题目面板"_s); }

bool underThePanel(const QList<QRect> &places) {
    return std::any_of(places.begin(), places.end(), [](const QRect &p) { return p.intersects(hint::kQuestionPanel); });
}

// A blank area (空白处) is taken wherever the learner clicks on it, so its
// box may reach under the panel, which takes what falls on it: most of the
// box has to show beside or above the panel.
bool mostlyClearOfThePanel(const QRect &r) {
    const QRect &panel = hint::kQuestionPanel;
    const auto area = [](const QRect &a) { return qint64(a.width()) * a.height(); };
    const qint64 clear = std::max(area(r.intersected(QRect(0, 0, panel.left(), 600))),
                                  area(r.intersected(QRect(0, 0, 800, panel.top()))));
    return 2 * clear >= area(r);
}

void checkClearOfThePanel(const Step &s, int stepNo, QStringList &out) {
    QList<QRect> places = actedOn(s);
    if (s.target && s.hint.contains(u"空白处"_s)) {
        const QRect blank = place::pixelsOf(*s.target);
        places.removeIf([&](const QRect &p) { return p == blank && mostlyClearOfThePanel(p); });
    }
    if (underThePanel(places) && !saysMinimiseThePanel(s.hint))
        out << u"step %1 is acted on under the question panel where it opens, and its hint does not say to minimise the panel"_s.arg(stepNo);
}

// In hand-holding the hint stands beside what it frames: near the frame,
// not over it, and every frame of a step marks the one place it names.
constexpr int kHintReachPx = 150;

// Pixels between two rectangles' facing edges; 0 where they touch or meet.
int gapBetween(const QRect &a, const QRect &b) {
    const int dx = std::max({0, b.left() - (a.left() + a.width()), a.left() - (b.left() + b.width())});
    const int dy = std::max({0, b.top() - (a.top() + a.height()), a.top() - (b.top() + b.height())});
    return int(std::lround(std::hypot(dx, dy)));
}

void checkHintBesideFrames(const Step &s, int stepNo, QStringList &out) {
    const QList<QRect> frames = framesOf(s);
    if (frames.isEmpty() || s.hint.isEmpty()) return;
    for (const QRect &f : frames)
        if (!f.intersects(frames.first()))
            out << u"step %1 frames more than one place for one action"_s.arg(stepNo);
    if (underThePanel(frames)) return; // the hint stands where it is seen, and says to minimise the panel
    const QRect label(hintAtPixels(s, recordOf(s)), hint::labelSize(hint::caption(s)));
    for (const QRect &f : frames) {
        if (label.intersects(f)) out << u"step %1's hint covers its frame"_s.arg(stepNo);
        else if (const int gap = gapBetween(label, f); gap > kHintReachPx)
            out << u"step %1's hint stands %2 pixels from its frame"_s.arg(stepNo).arg(gap);
    }
}

// A hint that names a desktop icon aims the step at that icon: its target
// box or one of its slots.
struct DesktopIcon {
    int spot;
    QStringView name;
};
constexpr DesktopIcon kDesktopIcons[] = {{place::kDocumentsIcon, u"我的文档"}, {place::kComputerIcon, u"我的电脑"},
                                         {place::kNetworkIcon, u"网上邻居"},   {place::kRecycleBinIcon, u"回收站"},
                                         {place::kIeIcon, u"Internet Explorer"}};

bool aimsAt(const Step &s, int spot) {
    for (int i = 0; i < 3; ++i) {
        const ket::scene::ActionSlot slot = slotsOf(s, i);
        if ((slot.isClickPath() || slot.isDoubleClick()) && slot.HotSpotId() == ket::scene::nn(spot)) return true;
    }
    if (!s.target) return false;
    const QPoint centre((s.target->x + s.target->w / 2) / place::twips(1), (s.target->y + s.target->h / 2) / place::twips(1));
    return place::spot(spot).contains(centre);
}

void checkIconPlace(const Step &s, int stepNo, QStringList &out) {
    if (!s.hint.contains(u"图标"_s)) return;
    for (const QString &name : quoted(s.hint))
        for (const DesktopIcon &icon : kDesktopIcons)
            if (name == icon.name && !aimsAt(s, icon.spot))
                out << u"step %1 names the “%2” icon, which it does not aim at"_s.arg(stepNo).arg(name);
}

// The interface pictures a step's scene and clicks load: the chrome it
// shows and, along each click path, the spot's highlight and the menus the
// path opens.
void spotPictures(const ket::scene::ActionSlot &slot, QStringList &names) {
    using namespace ket::scene;
    const QString id = slot.HotSpotId();
    if (id.startsWith(u'S')) {
        // The extra picture: the bank's own, and the drop-down menus of S5-S9.
        if (id >= u"S5"_s && id <= u"S9"_s) names << firstLevelMenuPicture(id);
        return;
    }
    const int n = ket::layout::spotOfId(id);
    if ((n >= 1 && n <= 25) || (n >= 71 && n <= 91)) names << hoverPicture(n <= 10 ? id : nn(n));
    if ((n >= 11 && n <= 25) || (n >= 61 && n <= 66) || (n >= 92 && n <= 102)) names << pressedPicture(n >= 92 ? id : nn(n));
    if (slot.Idx1J() > 0) names << firstLevelMenuPicture(menuKeyOfSpot(n, id));
    const QString cascade = ket::layout::subMenuKey(id, slot.Idx1J());
    if (slot.Idx2J() > 0 && ket::layout::findCascade(cascade)) names << secondLevelMenuPicture(cascade);
    if (slot.Idx3J() > 0) names << thirdLevelMenuPicture(slot.Idx2J());
}

QStringList interfacePicturesOf(const Step &s) {
    using namespace ket::scene;
    const StepRecord r = recordOf(s);
    QStringList names{toolbarPicture(r.ObjectVariant())};
    if (r.hasWindowChrome() && r.WindowType() != u"O"_s) names << menuBarPicture(r.WindowType());
    if (r.hasWindowChrome() && r.paneNumber() / 2 != 0) names << taskPanePicture(r.paneNumber() / 2);
    if (r.ObjectType() == u"N"_s) names << controlPanelPicture(r.ObjectVariant());
    if (r.ObjectType() == u"P"_s && !drivePicture(r.ObjectVariant()).isEmpty()) names << drivePicture(r.ObjectVariant());
    for (int i = 0; i < 3; ++i) {
        const ActionSlot slot = slotsOf(s, i);
        if (slot.isClickPath() || (i == 1 && slot.isDoubleClick())) spotPictures(slot, names);
        // A pre-mark on no row only frames its spot in hand-holding: no row
        // is ever marked with its picture.
        if (i == 2 && slot.isPreMark() && slot.Idx1J() > 0) names << preMarkedRowPicture(slot.PictureCode());
    }
    return names;
}

// The question-bank pictures a question names: its question picture and,
// on each step, the background, the image slots and the extra picture.
QStringList bankPicturesOf(const Question &q) {
    QStringList names;
    if (!q.picture.isEmpty()) names << q.picture;
    for (const Step &s : q.steps) {
        const ket::scene::StepRecord r = recordOf(s);
        names << r.BackPicture();
        for (int slot = 1; slot <= ket::scene::Field::kImageSlots; ++slot)
            if (!r.imageSlotHidden(slot)) names << r.ImagePicture(slot);
        if (r.ObjectType() == u"S"_s) names << r.ExtraPicture();
    }
    names.removeAll(ket::scene::kKeepPicture.toString());
    names.removeAll(QString());
    return names;
}

void checkPictures(const Question &q, const WrittenPictures &written, QStringList &out) {
    const auto missing = [&](const QStringList &names, const std::set<QString> &folder, QStringView where) {
        for (const QString &name : names)
            if (!folder.count(name) && !written.absentOnPurpose.count(name))
                out << u"names the picture %1%2, which is not written"_s.arg(where).arg(name);
    };
    missing(bankPicturesOf(q), written.bank, u"");
    for (const Step &s : q.steps) missing(interfacePicturesOf(s), written.examData, u"examdata/");
}

// A typing step that changes a name goes on from it: no later scene of its
// question may show the old name again.  The old name is what the step's
// picture draws under its input box, where the step does not take that
// text as its answer; a later step's own input box covers what lies under
// it.
const QList<DrawnText> &textsOf(const WrittenPictures &written, const QString &picture) {
    static const QList<DrawnText> none;
    const auto texts = written.texts.find(picture);
    return texts == written.texts.end() ? none : texts->second;
}

// The picture a step shows: its own, or the last one where it names
// "888888" or a picture that is not there.
void followPicture(QString &shown, const Step &s, const WrittenPictures &written) {
    if (s.back != ket::scene::kKeepPicture && !written.absentOnPurpose.count(s.back)) shown = s.back;
}

bool underTheBox(const std::optional<Box> &input, const QRect &text) {
    return input && place::pixelsOf(*input).contains(text.center());
}

QStringList namesTypedOver(const Step &s, const QList<DrawnText> &picture) {
    if (!ket::scene::isTypingCode(s.action) || ket::scene::actionKind(s.action) == ActionKind::SelectText) return {};
    QStringList names;
    for (const DrawnText &t : picture) {
        const QString name = t.text.trimmed();
        if (underTheBox(s.input, t.at) && !name.isEmpty() && !takesAsTyped(s, name)) names << name;
    }
    return names;
}

// A text shows a name where the name stands in it whole, not as a part of
// a longer name or value ("报告.doc" in "年度报告.doc", "10" in "10:30").
bool showsName(const QString &text, const QString &name) {
    const auto inName = [](QChar c) { return c.isLetterOrNumber() || QStringView(u"._-:").contains(c); };
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if ((at == 0 || !inName(text[at - 1])) && (end == text.size() || !inName(text[end]))) return true;
    }
    return false;
}

void checkRenamedNamesGone(const Question &q, const WrittenPictures &written, QStringList &out) {
    std::vector<std::pair<QString, int>> renamed; // the old name, the step that changed it
    QString shown;
    for (std::size_t i = 0; i < q.steps.size(); ++i) {
        const Step &s = q.steps[i];
        const int stepNo = int(i) + 1;
        followPicture(shown, s, written);
        const QList<DrawnText> &picture = textsOf(written, shown);
        for (const DrawnText &t : readings(picture)) {
            if (underTheBox(s.input, t.at)) continue;
            for (const auto &[name, by] : renamed) {
                const QString found = u"step %1 shows “%2”, which step %3 renamed"_s.arg(stepNo).arg(name).arg(by);
                if (showsName(t.text, name) && !out.contains(found)) out << found;
            }
        }
        for (const QString &name : namesTypedOver(s, picture)) renamed.emplace_back(name, stepNo);
    }
}

// Where a step selects part of a name and the next one types over it, the
// learner keeps seeing the rest of the name round what is typed: the next
// box lies in the first one's place, and its picture draws the name's other
// parts in that place, clear of the box.
void checkReplacedPartInView(const Question &q, const WrittenPictures &written, QStringList &out) {
    QString shown;
    for (std::size_t i = 0; i < q.steps.size(); ++i) {
        const Step &s = q.steps[i];
        followPicture(shown, s, written);
        if (i == 0 || !s.input) continue;
        const Step &selecting = q.steps[i - 1];
        if (ket::scene::actionKind(selecting.action) != ActionKind::SelectText || !selecting.input) continue;
        const QRect place = place::pixelsOf(*selecting.input);
        const QRect box = place::pixelsOf(*s.input);
        const qsizetype at = selecting.initText.indexOf(selecting.answer);
        if (!place.contains(box) || at < 0) {
            out << u"step %1's box is not in the place of the part step %2 selects"_s.arg(i + 1).arg(i);
            continue;
        }
        const QList<DrawnText> &picture = textsOf(written, shown);
        for (const QString &part : {selecting.initText.left(at), selecting.initText.mid(at + selecting.answer.size())}) {
            const bool inView = part.isEmpty() || std::any_of(picture.begin(), picture.end(), [&](const DrawnText &t) {
                return t.text.trimmed() == part && place.contains(t.at.center()) && !box.intersects(t.at);
            });
            if (!inView) out << u"step %1 hides “%2”, the part of the name step %3 left"_s.arg(i + 1).arg(part).arg(i);
        }
    }
}

// A dialog is closed by the button that takes what was set, and nothing on
// the screen says that the course waits for it: a step that clicks 确定,
// 是 or 完成 is named by the question, unless Enter (the dialog's default
// button) is taken too.  A question shown as a picture is read by its
// picture's own checks.
bool takesEnter(const Step &s) {
    const ket::scene::StepRecord r = recordOf(s);
    for (int i = 1; i <= ket::scene::Field::kKeySlots; ++i)
        if (ket::scene::keySlot(r, i) == ket::scene::KeyStroke{0, 13}) return true;
    return false;
}

void checkClosingButtons(const Question &q, QStringList &out) {
    if (q.text.isEmpty()) return;
    static const QRegularExpression clicksAButton(u"单击“(确定|是|完成)”"_s);
    const QStringList named = quoted(q.text);
    for (std::size_t i = 0; i < q.steps.size(); ++i) {
        const Step &s = q.steps[i];
        const QRegularExpressionMatch m = clicksAButton.match(s.hint);
        if (m.hasMatch() && !named.contains(m.captured(1)) && !takesEnter(s))
            out << u"step %1 waits for “%2”, which the question does not name"_s.arg(i + 1).arg(m.captured(1));
    }
}

} // namespace

QStringList disagreements(const Question &q) {
    QStringList out;
    bool named = namesRightClick(q.text);
    bool taken = false;
    Clicks clicks;
    for (std::size_t i = 0; i < q.steps.size(); ++i) {
        const Step &s = q.steps[i];
        const int stepNo = int(i) + 1;
        named = named || namesRightClick(s.hint);
        const bool right = takesRightClick(s);
        taken = taken || right;
        if (right && !s.hint.contains(u"右键"_s) && !s.hint.contains(u"右击"_s))
            out << u"step %1 takes a right click that its hint does not name"_s.arg(stepNo);
        if (const auto code = popupCode(s)) {
            const QStringList names = contextMenuNames(*code);
            if (names.isEmpty()) out << u"step %1 expects code %2, no entry of the menu file"_s.arg(stepNo).arg(*code);
            checkNamesInHint(names, s, stepNo, out);
        }
        if (const auto path = pathOf(s)) checkNamesInHint(pathRowNames(*path), s, stepNo, out);
        // The box that opens without the keyboard takes a click before the typing.
        const bool clickFirst = opensWithoutTheKeyboard(s, i > 0 ? &q.steps[i - 1] : nullptr);
        Clicks c = clicksOf(s);
        c.single = c.single || clickFirst;
        clicks.single = clicks.single || c.single;
        clicks.twice = clicks.twice || c.twice;
        checkClicks(withoutInstructions(s.hint), c, u"step %1's hint"_s.arg(stepNo), out);
        checkDistance(s, stepNo, out);
        checkDropLine(s, stepNo, out);
        checkHintPlace(s, stepNo, out);
        checkIconPlace(s, stepNo, out);
        checkHandHolding(s, stepNo, out);
        checkTypedAsHinted(s, stepNo, out);
        if (clickFirst) checkClickBeforeTyping(q.text, s, stepNo, out);
        checkClearOfThePanel(s, stepNo, out);
        checkHintBesideFrames(s, stepNo, out);
    }
    if (named && !taken) out << u"names a right click, but no step takes one"_s;
    checkClosingButtons(q, out);
    // A paper shows the question alone, with no hint and no frame.  A
    // dialog called a prompt (提示对话框) is no hint.
    static const QRegularExpression toTheHints(
        u"手把手|操作演示|红框|红色[^，。；]{0,2}框|(?:按|根据|参照|参考|依|照|看)[^，。；]{0,8}?提示(?!对话框|框|窗|信息|符|音)"_s);
    if (q.text.contains(toTheHints)) out << u"its text sends the examinee to the hints, which a paper does not show"_s;
    checkClicks(q.text, clicks, u"its text"_s, out);
    return out;
}

void checkQuestions(const std::vector<Unit> &units, const WrittenPictures &written) {
    QStringList report;
    QStringList lastLineHints;
    for (std::size_t u = 0; u < units.size(); ++u) {
        for (std::size_t q = 0; q < units[u].questions.size(); ++q) {
            const Question &question = units[u].questions[q];
            QStringList found = disagreements(question);
            checkPictures(question, written, found);
            checkRenamedNamesGone(question, written, found);
            checkReplacedPartInView(question, written, found);
            for (const Step &s : question.steps)
                if (losesHintLine(s) && !s.hint.isEmpty() && !lastLineHints.contains(s.hint)) {
                    lastLineHints << s.hint;
                    if (lastLineHints.size() > 1)
                        found << u"cuts a record before its hint, whose text another cut record already shows"_s;
                }
            for (const QString &d : found)
                report << u"unit %1 question %2 (%3): %4"_s.arg(u + 1).arg(q + 1).arg(question.text, d);
        }
    }
    if (!report.isEmpty())
        throw std::runtime_error((u"the sample's questions disagree with their steps:\n"_s + report.join(u'\n')).toStdString());
}

} // namespace sample
