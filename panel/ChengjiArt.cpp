/*
 * Paints the fixed background of the score sheet into an image in memory, from the title band down
 * to the hint at the foot. Pen, brush and font stay set until changed, so the order of the calls
 * decides both colours and overlap. FrmChengji shows the image in Picture1 and lays its controls
 * over it, so places here and there must change together.
 */
#include "panel/ChengjiArt.h"

#include "frontend/Art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace ket::panel::art {

namespace {

using ::art::cjk;

const QColor kPage(0xF6, 0xF9, 0xFE);
const QColor kBandTop(0x3A, 0x8E, 0xE6);
const QColor kBandBottom(0x1F, 0x5F, 0xC0);
const QColor kBoxLine(0x8F, 0xB4, 0xE0);

// The text box is 20 high from y - 3, so its middle, y + 7, is that of the 14 pixel square.
void legendSwatch(QPainter &p, int x, int y, const QColor &colour, const QString &text) {
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawRect(x, y, 14, 14);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawText(QRect(x + 20, y - 3, 160, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace

QImage scoreSheetPage() {
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(kPage);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // the title band
    QLinearGradient band(0, 40, 0, 130);
    band.setColorAt(0, kBandTop);
    band.setColorAt(1, kBandBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRoundedRect(QRectF(60, 40, 680, 90), 12, 12);
    p.setPen(Qt::white);
    p.setFont(cjk(34, true));
    p.drawText(QRect(60, 46, 680, 50), Qt::AlignCenter, QStringLiteral("考 试 成 绩"));
    p.setFont(cjk(15));
    p.drawText(QRect(60, 94, 680, 26), Qt::AlignCenter, QStringLiteral("本次模拟考试已经交卷"));

    // the box behind the buttons, the score and the grid
    p.setPen(QPen(kBoxLine, 1));
    p.setBrush(Qt::white);
    // The half pixels put the one-pixel outline on pixel centres, so antialiasing does not spread
    // it over two.
    p.drawRoundedRect(QRectF(160.5, 170.5, 479, 360), 8, 8);
    p.setPen(QColor(0x1F, 0x4E, 0x9A));
    p.setFont(cjk(15, true));
    p.drawText(QRect(160, 190, 480, 24), Qt::AlignCenter, QStringLiteral("复习本次考试的试题"));
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setFont(cjk(13));
    p.drawText(QRect(180, 222, 440, 40), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("“本次错题复习”只练习未完成的题目，“本次考题复习”练习全部试题。"));

    // the legend under the grid
    p.setFont(cjk(13));
    // The colours repeat those of the grid's buttons. The grid starts at 5520 / 15 = 368 pixels
    // and its four rows of 430 twips end near 483, above these swatches.
    legendSwatch(p, 270, 500, QColor(0x00, 0xFF, 0x00), QStringLiteral("已完成的题目"));
    legendSwatch(p, 420, 500, QColor(0xFF, 0x00, 0x00), QStringLiteral("未完成的题目"));

    p.setPen(QColor(0x70, 0x70, 0x70));
    p.setFont(cjk(12));
    p.drawText(QRect(60, 556, 680, 20), Qt::AlignCenter,
               QStringLiteral("把鼠标停在题号上可以看到题目的内容"));
    return img;
}

} // namespace ket::panel::art
