/*
 * Builds the hint's caption in steps: typingHint applies the rule shared by the typing codes, then
 * wraps the result in the phrase kPhrases holds for that code and window. withLineBreaks has to
 * come after it, or the "|" between accepted answers would become line breaks instead of
 * separators.
 */
#include "core/scene/HintText.h"

#include "core/scene/ActionCode.h"
#include "core/scene/TextJoin.h"

#include <array>
#include <optional>

namespace ket::scene {

namespace {

enum class Windows { Both, MainOnly, DemoOnly };

struct Phrase {
    QStringView code;
    Windows on;
    QStringView before;
    QStringView after;
    FrameRule frame;
};

constexpr std::array<Phrase, 9> kPhrases{{
    {u"0020", Windows::Both, u"输入 ", u"", FrameRule::Hidden},
    {u"0021", Windows::Both, u"输入 ", u"", FrameRule::Hidden},
    {u"0025", Windows::MainOnly, u"输入 ", u"", FrameRule::Hidden},
    {u"0027", Windows::Both, u"输入 ", u"", FrameRule::Hidden},
    {u"0022", Windows::Both, u"输入 ", u" 并按回车键或点红色方框处", FrameRule::FollowHint},
    {u"0023", Windows::Both, u"请选中 ", u"", FrameRule::Hidden},
    {u"0024", Windows::Both, u"输入 ", u" 并按回车键", FrameRule::Hidden},
    {u"0026", Windows::Both, u"输入 ", u" 并点击红色方框处", FrameRule::FollowHint},
    {u"0028", Windows::DemoOnly, u"在单元格或编辑栏中输入 ", u" 并按回车键或点编辑区或点\u201C\u221A\u201D",
     FrameRule::FollowHint},
}};

bool appliesOn(Windows on, SceneWindow w) {
    // For a row tied to one window the two tests must agree: DemoOnly on FrmMain compares false
    // with true and is refused, while on another window it compares false with false and applies.
    return on == Windows::Both || (on == Windows::MainOnly) == (w == SceneWindow::FrmMain);
}

std::optional<Phrase> phraseFor(QStringView code, SceneWindow w) {
    for (const Phrase &p : kPhrases)
        if (p.code == code && appliesOn(p.on, w)) return p;
    return std::nullopt;
}

} // namespace

TypingHint typingHint(QStringView actionCode, const QString &caption, SceneWindow w) {
    TypingHint h{caption, false, FrameRule::Unchanged};
    if (isTypingCode(actionCode)) {
        h.frame = FrameRule::Hidden;
        h.caption.replace(u'|', kAnswerSeparator.toString());
    }
    // The phrase's frame rule replaces the Hidden set above, so "0026" ends as FollowHint. "0029"
    // has no row and keeps Hidden, with its selection left alone.
    if (const auto p = phraseFor(actionCode, w)) {
        h.caption = joined({p->before, h.caption, p->after});
        h.clearSelection = true;
        h.frame = p->frame;
    }
    return h;
}

QString withLineBreaks(QString caption) { return caption.replace(u'|', QStringLiteral("\r\n")); }

} // namespace ket::scene
