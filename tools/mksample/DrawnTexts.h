#pragma once
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The texts a picture draws, read off its drawing rather than listed beside
// it: a picture's code stays the one place that says what the picture shows.
namespace sample {

// A line of text as the eye reads it, the pieces it is drawn in (a script
// or a font at a time) joined; `at` bounds it in the picture's pixels.
struct DrawnText {
    QString text;
    QRect at;
    bool operator==(const DrawnText &) const = default;
};

// Runs `draw` on a device of `size` that keeps no pixels, only the lines of
// text it draws, in their order and where a QImage of that size has them.
QList<DrawnText> drawnTexts(const QSize &size, const std::function<void(QPainter &)> &draw);

// The texts a reader may take for one label: each line alone, and each line
// with the lines drawn right under it, which a label that wraps breaks
// into.  Lines of a list read on as well: one reading too many is harmless
// where a text is looked for, one too few would miss a wrapped name.
QList<DrawnText> readings(const QList<DrawnText> &lines);

} // namespace sample
