#include "forms/Label.h"

#include "forms/Canvas.h"
#include "forms/Guard.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

namespace {

// A caption's lines for a width, and where they go.
struct FittedCaption {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    double firstBaseline = 0, spacing = 0;
};

// How far a line's characters reach above and below its baseline, in whole
// pixel rows, as they are drawn: a glyph's box from the font reaches a row
// further where its edge only touches it.  A row counts from a quarter of
// ink on.
struct Ink {
    int above = 0, below = 0;
};
Ink measureInk(const QFont &font, const QString &text) {
    const QFontMetrics fm(font);
    const int em = QFontInfo(font).pixelSize(), baseline = 2 * em;
    QImage image(fm.horizontalAdvance(text) + 2 * em, 4 * em, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(em, baseline, text);
    p.end();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb px) { return qAlpha(px) >= 64; })) {
            if (first < 0) first = y;
            last = y;
        }
    }
    if (first < 0) return {};
    return {std::max(0, baseline - first), std::max(0, last + 1 - baseline)};
}

// Measured once for each font and line: a fitted caption is drawn again
// with every repaint of its label.
Ink inkOf(const QFont &font, const QString &text) {
    if (text.trimmed().isEmpty()) return {};
    static QHash<QString, Ink> measured;
    const QString key = font.key() + u'\n' + text;
    if (const auto it = measured.constFind(key); it != measured.constEnd()) return *it;
    if (measured.size() >= 512) measured.clear();
    return measured.insert(key, measureInk(font, text)).value();
}

// The caption in `font` inside `r`: its lines a font size to the font's
// spacing apart, the first one as low as the font puts it and as high as
// its characters' tops.  Nothing when the characters do not fit whole,
// unless `anyway`.
std::optional<FittedCaption> fitCaption(const QFont &font, const QRect &r, int flags, const QString &text,
                                        bool anyway) {
    FittedCaption c;
    QTextOption option(Qt::Alignment(flags & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WordWrap);
    QStringList lineTexts;
    for (const QString &para : text.split(u'\n')) {
        auto layout = std::make_unique<QTextLayout>(para, font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(r.width());
            lineTexts << para.mid(line.textStart(), line.textLength());
        }
        layout->endLayout();
        c.paragraphs.push_back(std::move(layout));
    }
    const QFontMetricsF fm(font);
    const double above = inkOf(font, lineTexts.front()).above;
    const double below = inkOf(font, lineTexts.back()).below;
    const double em = QFontInfo(font).pixelSize();
    const qsizetype gaps = lineTexts.size() - 1;
    const double h = r.height();
    c.spacing = gaps ? std::max(em, std::min((h - above - below) / double(gaps), fm.lineSpacing())) : 0;
    const double inkHeight = above + gaps * c.spacing + below;
    if (inkHeight > h && !anyway) return std::nullopt;
    c.firstBaseline = r.top() + std::max(above, std::min(h - below - gaps * c.spacing, fm.ascent()));
    return c;
}

// The Chinese fonts available here set their lines further apart, and
// their characters' feet lower, than the fonts the windows were designed
// with, whose line is as tall as their size: a caption that fits its label
// on the designer's screen can lose its last lines, or its characters'
// feet.  Such a caption is laid out as the designer's font has it, its
// lines closer together and its first line moved up as far as its
// characters' tops; where even so a character would be cut, the font is
// made smaller, a pixel at a time, down to four fifths of its size.  False
// when the caption fits as it is (or carries a mnemonic): it is drawn as
// usual.
bool drawFitted(QPainter &p, const QRect &r, int flags, const QString &text) {
    const QFontMetrics fm(p.font());
    if (fm.boundingRect(r, flags, text).height() <= r.height()) return false;
    if ((flags & Qt::TextShowMnemonic) && text.contains(u'&')) return false;
    std::optional<FittedCaption> fitted = fitCaption(p.font(), r, flags, text, false);
    const int size = QFontInfo(p.font()).pixelSize();
    for (int px = size - 1; !fitted && px * 5 >= size * 4; --px) {
        QFont smaller = p.font();
        smaller.setPixelSize(px);
        fitted = fitCaption(smaller, r, flags, text, false);
    }
    if (!fitted) fitted = fitCaption(p.font(), r, flags, text, true);
    p.save();
    p.setClipRect(r);
    double baseline = fitted->firstBaseline;
    for (const auto &layout : fitted->paragraphs)
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            line.draw(&p, QPointF(r.left(), baseline - line.ascent() - line.y()));
            baseline += fitted->spacing;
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
    if (!autoSize_ && drawFitted(p, inside, textFlags(), shownText())) return;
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
