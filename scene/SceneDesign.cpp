/*
 * Sets the starting look of the controls both scene windows share, in one template run on a window
 * before its builds, and gives Text2 its first text without raising its change handler. Colours,
 * font and frame width come from shared constants, so the same values hold in both windows.
 */
#include "scene/SceneDesign.h"

#include "core/scene/TabLayout.h"
#include "scene/SceneWindows.h"

#include <utility>

namespace ket::scene {

namespace {
const QString kSongTi = QStringLiteral("宋体");
constexpr double kInputFontSize = 12;

// A text the box has from the window's design: no handler sees it arrive.
void setDesignText(forms::TextBox &box, const QString &text) {
    // The handler is moved out for the length of setText, then moved back so later edits reach it.
    auto change = std::exchange(box.Change, nullptr);
    box.setText(text);
    box.Change = std::move(change);
}

void frame(forms::Shape &s, forms::OleColor colour) {
    s.setBorderColor(colour);
    s.setBorderWidth(kFrameWidth);
}
} // namespace

template <class W>
void designSceneSet(W &w) {
    w.setBorderStyle(forms::vbBSNone);
    w.setControlBox(false);
    // OLE colours put blue first and red last: 0xF9D9C3 is red C3, green D9, blue F9.
    w.setBackColor(kDesktopBlue);
    // The bound is inclusive: LblXXK needs kTabHeaders + 1 elements, element 0 among them.
    for (int n = 0; n <= kTabHeaders; ++n) {
        w.LblXXK[n].setBackStyle(forms::vbTransparent);
        w.LblXXK[n].setCaption(QStringLiteral("选项卡"));
    }
    w.Label1.setBackStyle(forms::vbTransparent);
    w.Label4.setBackStyle(forms::vbTransparent);

    w.LHelp.setBackStyle(forms::vbOpaque);
    w.LHelp.setBackColor(kHintBack);
    w.LHelp.setForeColor(kRed);
    w.LHelp.setFontName(kSongTi);
    w.LHelp.setFontBold(true);
    w.LHelp.setAutoSize(true);

    w.Text1.setBorderStyle(forms::vbBSNone);
    w.Text1.setFontName(kSongTi);
    w.Text1.setFontSize(kInputFontSize);
    w.Text2.setBorderStyle(forms::vbBSNone);
    w.Text2.setPasswordChar(QStringLiteral("*"));
    setDesignText(w.Text2, QStringLiteral("新建文件夹"));
    for (forms::PictureBox *p : {&w.PicLeft, &w.PicRight, &w.PicTop, &w.PicBottom}) {
        p->setBorderStyle(forms::vbBSNone);
        p->setBackColor(kListFrame);
    }
    w.Image6.setBorderStyle(forms::vbBSNone);
    w.Image6.setAutoSize(true);
    w.ImgLogo.setStretch(true);

    frame(w.Shape1, kRed);
    frame(w.Shape4, kGreen);
    frame(w.Shape2, kYellow);
    w.Shape6.setBorderStyle(forms::vbBSDot);
}

KET_FOR_SCENE_WINDOWS(designSceneSet);

} // namespace ket::scene
