#include "DrawnTexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <climits>
#include <cmath>

namespace sample {
namespace {

// A paint engine that draws nothing and notes each text item with the
// rectangle it covers once the painter's transform is applied.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
    }
    void drawTextItem(const QPointF &baseline, const QTextItem &item) override {
        const QRectF box(baseline.x(), baseline.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        pieces.append({item.text(), transform_.mapRect(box).toAlignedRect()});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}

    QList<DrawnText> pieces;

private:
    QTransform transform_;
};

// Metrics of a QImage at the 96 dots an inch the pictures are written at,
// so that text is laid out as in the picture file.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size) : size_(size) {}
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        constexpr int kDpi = 96;
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return int(std::lround(size_.width() * 25.4 / kDpi));
        case PdmHeightMM: return int(std::lround(size_.height() * 25.4 / kDpi));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kDpi;
        case PdmDevicePixelRatio: return 1;
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize size_;
};

// A piece goes on the line before it where it follows on that line.
bool followsOn(const QRect &line, const QRect &piece) {
    constexpr int kSlack = 2;
    return std::abs(piece.top() - line.top()) <= kSlack && std::abs(piece.left() - (line.right() + 1)) <= kSlack;
}

// A line starts the next line of the label above it: right under it and
// within its width.
bool wrapsOnto(const QRect &above, const QRect &line) {
    constexpr int kSlack = 2;
    return line.top() >= above.bottom() - kSlack && line.top() <= above.bottom() + 2 * kSlack &&
           line.left() <= above.right() && line.right() >= above.left();
}

// Words of Latin letters wrap only at a blank, which is not drawn; Chinese
// text wraps between any two characters.
QString wrapped(const QString &first, const QString &next) {
    const auto latin = [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; };
    const bool blank = !first.isEmpty() && !next.isEmpty() && latin(first.back()) && latin(next.front());
    return first + (blank ? QStringLiteral(" ") : QString()) + next;
}

} // namespace

QList<DrawnText> drawnTexts(const QSize &size, const std::function<void(QPainter &)> &draw) {
    RecordingDevice device(size);
    {
        QPainter p(&device);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    QList<DrawnText> lines;
    for (const DrawnText &piece : device.engine.pieces) {
        if (!lines.isEmpty() && followsOn(lines.last().at, piece.at)) {
            lines.last().text += piece.text;
            lines.last().at |= piece.at;
        } else {
            lines.append(piece);
        }
    }
    return lines;
}

QList<DrawnText> readings(const QList<DrawnText> &lines) {
    QList<DrawnText> all;
    for (qsizetype first = 0; first < lines.size(); ++first) {
        DrawnText label = lines[first];
        all.append(label);
        for (qsizetype next = first + 1; next < lines.size() && wrapsOnto(lines[next - 1].at, lines[next].at); ++next) {
            label = {wrapped(label.text, lines[next].text), label.at | lines[next].at};
            all.append(label);
        }
    }
    return all;
}

} // namespace sample
