#pragma once
#include "core/layout/Geometry.h"

#include <QString>
#include <QStringView>

// The hint's wording: the typing phrases wrapped around the hint text on
// typing steps and the line breaks that "|" becomes at the end of a build.
namespace ket::scene {

using layout::SceneWindow;

// What the typing-phrase stage does to the red target frame Shape1.
enum class FrameRule { Unchanged, Hidden, FollowHint };

struct TypingHint {
    QString caption;
    bool clearSelection = false; // Text1's selection length set to 0
    FrameRule frame = FrameRule::Unchanged;
    bool operator==(const TypingHint &) const = default;
};

// The caption after the typing phrases for `actionCode` on window `w`.
// Every code beginning "002" hides the frame and turns "|" into "或  " (the
// accepted answers side by side); the codes of the phrase table then wrap
// the caption.  "0025" is wrapped on the practice desktop only and "0028"
// (the cell hint) in the demonstration only; elsewhere those two get the
// first rule alone.
TypingHint typingHint(QStringView actionCode, const QString &caption, SceneWindow w);

// Every "|" still in the caption becomes a line break (CR LF).
QString withLineBreaks(QString caption);

inline constexpr QStringView kAnswerSeparator = u"或  ";

} // namespace ket::scene
