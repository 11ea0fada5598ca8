/*
 * Picks the typing box by action code; "0027" and "0028" also depend on the window and otherwise
 * fall through to Text1.
 */
#include "core/scene/TypingVariants.h"

namespace ket::scene {

TypingBox typingBoxFor(QStringView actionCode, SceneWindow w) {
    if (actionCode == u"0021") return TypingBox::Text2;
    if (actionCode == u"0027" && w == SceneWindow::FrmMain) return TypingBox::Text3;
    if (actionCode == u"0028" && w == SceneWindow::FrmYanShi) return TypingBox::CellStrip;
    return TypingBox::Text1;
}

} // namespace ket::scene
