// The floor of the start-up benchmark: a bare Qt Widgets program doing the
// visible work of the start-up - a 440 x 99 window, a 100 ms timer, then an
// 800 x 600 window showing a picture decoded from a file (argv[1]).  It
// reports when that window is shown, as Ketrano does.
#include "app/ShownReport.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app::reportFirstShownIfAsked();
    const QString picture = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QWidget splash(nullptr, Qt::FramelessWindowHint);
    splash.resize(440, 99);
    splash.show();
    QLabel cover(nullptr, Qt::FramelessWindowHint);
    QTimer::singleShot(100, [&] {
        splash.close();
        cover.setPixmap(QPixmap(picture));
        cover.resize(800, 600);
        cover.show();
    });
    return app.exec();
}
