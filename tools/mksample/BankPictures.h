#pragma once
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// Pictures of the sample, each with the name of its file (without the
// ".rar" every picture file carries), its size and how it is drawn.  The
// files hold PNG pictures; the program's loader tells the format from the
// content.
namespace sample {

struct Picture {
    QString name;
    QSize size;
    std::function<void(QPainter &)> draw;
    bool translucent = false; // drawn on a clear ground: a highlight over a panel
};

// The bank's pictures, named by their six-character ids.
std::vector<Picture> bankPictures();

// Writes each picture as dir + name + ".rar"; throws when one cannot be
// written.
void writePictures(const QString &dir, const std::vector<Picture> &pictures);

} // namespace sample
