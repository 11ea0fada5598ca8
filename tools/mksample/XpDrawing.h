#pragma once
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Pieces of an XP-era screen drawn with QPainter: wallpaper, taskbar, icons,
// window frames, menus, dialogs and their controls.  Every piece draws at
// the pixel rectangle it is given; where the pieces go is Places' business.
namespace sample::xp {

enum class Icon {
    Documents, Computer, Network, RecycleBin, Ie, Folder, TextFile, WordDoc, Bitmap, Sheet,
    Music, Pictures, Drive, Cdrom, Floppy, ControlPanel, Mouse, Display, Clock, Printer, Help,
    Users, Network2, Programs, Sound, Performance, Access, Security, Taskbar, Fonts,
};

QFont uiFont(int pixelSize, bool bold = false);
// The font's metrics on a picture as the pictures are written, at 96 dots
// an inch.
QFontMetrics pictureMetrics(const QFont &font);
// A closed outline through the points, for pointers, thumbs and bins.
QPainterPath outline(std::initializer_list<QPointF> points);

// Whole-screen pieces.
void wallpaper(QPainter &p);
// The wallpaper shrunk into `r`, as a preview or a photo shows it.
void wallpaperIn(QPainter &p, const QRect &r);
void taskbar(QPainter &p, const QRect &bar, const QRect &start, const QRect &tray,
             const QString &windowButton = {});
void tooltip(QPainter &p, const QRect &r, const QString &text);

// Icons: the picture alone (32 x 32 by default) or with its label under it,
// as on the desktop (white text) or in a folder (black text).
void icon(QPainter &p, const QRect &r, Icon kind);
void desktopIcon(QPainter &p, const QRect &cell, Icon kind, const QString &label, bool selected = false);
void folderIcon(QPainter &p, const QRect &cell, Icon kind, const QString &label, bool selected = false);
// Where those two draw the picture in their cell: centred at its top.
inline QRect iconPictureIn(const QRect &cell) { return QRect(cell.center().x() - 16, cell.top() + 2, 32, 32); }
// Where they draw the label's text under it, as many lines as it wraps into.
QRect iconLabelIn(const QRect &cell, const QString &label);

// Windows: the frame with its title bar; returns the client area.
QRect window(QPainter &p, const QRect &frame, const QString &title, Icon kind);
QRect dialog(QPainter &p, const QRect &frame, const QString &title);
void menuBar(QPainter &p, const QRect &bar, const QList<QRect> &titleRects, const QStringList &titles,
             int open = -1);
void toolbar(QPainter &p, const QRect &bar);
void toolButton(QPainter &p, const QRect &r, Icon kind, const QString &text);
void addressBar(QPainter &p, const QRect &r, const QString &path);
void taskPane(QPainter &p, const QRect &r);
// A box of the task pane: title strip and links; returns its height.
int taskBox(QPainter &p, const QRect &r, const QString &title, const QStringList &links);
// The title strip of such a box alone, at the rectangle given.
void taskBoxHead(QPainter &p, const QRect &head, const QString &title);
void dropDownMenu(QPainter &p, const QRect &r, const QStringList &rows, int rowHeight, int separatorHeight,
                  int highlighted = -1);

// Controls.
void button(QPainter &p, const QRect &r, const QString &text, bool isDefault = false);
void checkBox(QPainter &p, const QRect &box, const QString &label, bool checked);
void textBox(QPainter &p, const QRect &r, const QString &text, bool selected = false);
// The field under a step's input box: the box is drawn opaque over all of
// `input`, so the field's frame lies just outside it.
void inputField(QPainter &p, const QRect &input, const QString &text, bool selected = false);
void comboBox(QPainter &p, const QRect &r, const QString &text);
void listBox(QPainter &p, const QRect &r, const QStringList &items, int selected);
void tabStrip(QPainter &p, const QList<QRect> &tabs, const QStringList &titles, int current);
void groupBox(QPainter &p, const QRect &r, const QString &title);
void label(QPainter &p, const QRect &r, const QString &text, const QColor &ink = Qt::black,
           int flags = Qt::AlignLeft | Qt::AlignVCenter, int pixelSize = 12);

} // namespace sample::xp
