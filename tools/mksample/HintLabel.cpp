/*
 * Works out a step's hint caption and estimates its label's size from fixed character widths, so
 * no font or painter is needed.
 */
#include "HintLabel.h"

#include "core/scene/ActionCode.h"
#include "core/scene/HintText.h"

#include <algorithm>

namespace sample::hint {

namespace {

constexpr int kWideChar = 15;
constexpr int kNarrowChar = 8;
constexpr int kMargin = 8;
constexpr int kLineHeight = 20;

bool isWide(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

QString caption(const Step &s) {
    const QString text = s.hint.isEmpty() && ket::scene::isTypingCode(s.action) ? s.answer : s.hint;
    return ket::scene::typingHint(s.action, text, ket::layout::SceneWindow::FrmMain).caption;
}

// The widest line sets the width. "工具|OK" gives 8 + 30 = 38 and 8 + 16 = 24, so 38 x 40; an empty
// caption still counts as one line, 8 x 20.
QSize labelSize(const QString &caption) {
    const QStringList lines = caption.split(u'|');
    int width = 0;
    for (const QString &line : lines) {
        int w = kMargin;
        for (QChar c : line) w += isWide(c) ? kWideChar : kNarrowChar;
        width = std::max(width, w);
    }
    return QSize(width, int(lines.size()) * kLineHeight);
}

} // namespace sample::hint
