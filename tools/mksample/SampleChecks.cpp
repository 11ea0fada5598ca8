#include "SampleChecks.h"

#include "MenuRowNames.h"
#include "MenuText.h"

#include "core/layout/HotSpots.h"
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/PictureNames.h"
#include "core/scene/PopupCode.h"

#include <QRegularExpression>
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

} // namespace

QStringList disagreements(const Question &q) {
    QStringList out;
    bool named = namesRightClick(q.text);
    bool taken = false;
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
    }
    if (named && !taken) out << u"names a right click, but no step takes one"_s;
    return out;
}

void checkQuestions(const std::vector<Unit> &units) {
    QStringList report;
    for (std::size_t u = 0; u < units.size(); ++u) {
        for (std::size_t q = 0; q < units[u].questions.size(); ++q) {
            const Question &question = units[u].questions[q];
            for (const QString &d : disagreements(question))
                report << u"unit %1 question %2 (%3): %4"_s.arg(u + 1).arg(q + 1).arg(question.text, d);
        }
    }
    if (!report.isEmpty())
        throw std::runtime_error((u"the sample's questions disagree with their steps:\n"_s + report.join(u'\n')).toStdString());
}

} // namespace sample
