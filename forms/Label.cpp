#include "forms/Label.h"

#include "forms/Canvas.h"
#include "forms/Guard.h"

#include <QFontInfo>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace forms {

namespace {

// The Chinese fonts available here set their lines further apart than the
// fonts the windows were designed with, so a caption that fits its label on
// the designer's screen can lose its last lines.  Such a caption is drawn
// with its lines closer together, never closer than the font's own size;
// false when it fits as it is (or carries a mnemonic), and it is drawn as
// usual.
bool drawCloser(QPainter &p, const QRect &r, int flags, const QString &text) {
    const QFontMetrics fm(p.font());
    if (fm.boundingRect(r, flags, text).height() <= r.height()) return false;
    if ((flags & Qt::TextShowMnemonic) && text.contains(u'&')) return false;
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WordWrap);
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    int lines = 0;
    for (const QString &para : text.split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(para, p.font());
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(r.width());
            ++lines;
        }
        layout->endLayout();
        paragraphs.push_back(std::move(layout));
    }
    if (lines < 2) return false;
    const double em = QFontInfo(p.font()).pixelSize();
    const double spacing =
        std::clamp((r.height() - fm.height()) / double(lines - 1), em, double(fm.lineSpacing()));
    p.save();
    p.setClipRect(r);
    double y = r.top();
    for (const auto &layout : paragraphs)
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            line.draw(&p, QPointF(r.left(), y - line.y()));
            y += spacing;
        }
    p.restore();
    return true;
}
} // namespace

Label::Label(Container *parent) : Control(parent) {
    attach(new Canvas(this, parentWidget(), [this](QPainter &p) { paint(p); }), true);
}

void Label::paint(QPainter &p) {
    QWidget *w = widget();
    if (backStyle_ == vbOpaque) p.fillRect(w->rect(), toQColor(back_));
    const int b = borderPixels();
    if (b) qDrawShadeRect(&p, w->rect(), w->palette(), true, b);
    if (caption_.isEmpty()) return;
    p.setPen(textColour());
    const QRect inside = w->rect().adjusted(b, b, -b, -b);
    if (!autoSize_ && drawCloser(p, inside, textFlags(), shownText())) return;
    p.drawText(inside, textFlags(), shownText());
}

QString Label::shownText() const {
    QString t = caption_;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // captions break lines with CR LF
    return t;
}

int Label::textFlags() const {
    return static_cast<int>(kQtAlignment[alignment_] | Qt::AlignTop) | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

void Label::changed() {
    fit();
    if (widget()) widget()->update();
}

void Label::setCaption(const QString &c) {
    if (c == caption_) return;
    caption_ = c;
    changed();
    raise(Change);
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    changed();
}

void Label::setAlignment(int a) {
    alignment_ = checked(a, vbLeftJustify, vbCenter, "Alignment");
    changed();
}

void Label::setBorderStyle(int s) {
    borderStyle_ = checked(s, 0, 1, "BorderStyle");
    changed();
}

void Label::setBackStyle(int s) {
    backStyle_ = checked(s, vbTransparent, vbOpaque, "BackStyle");
    changed();
}

void Label::fit() {
    if (!autoSize_ || !widget()) return;
    const QFontMetrics fm(widget()->font());
    const int b = 2 * borderPixels();
    // The caption keeps to its own lines.
    const int flags = textFlags() & ~Qt::TextWordWrap;
    QSize text = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), flags, caption_.isEmpty() ? QStringLiteral(" ") : shownText()).size();
    if (caption_.isEmpty()) text.setWidth(0);
    setPixelSize(text + QSize(b, b));
}

} // namespace forms
