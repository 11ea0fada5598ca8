#pragma once
#include "XpDrawing.h"

#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>

// The screens of the sample bank, each drawn whole onto an 800 x 600
// picture.  A scene takes the few facts that set it apart from its
// neighbours (what is selected, which tab is open), so the pictures of one
// question differ only where the question changes something.
namespace sample::scene {

// The desktop with the program's five icons and the questions' own column.
struct Desk {
    bool dataFolder = true;   // "资料"
    bool notice = true;       // "通知.txt"
    bool practice = false;    // "练习", made by a question
    bool newFolder = false;   // a new folder whose name is being typed
    int selectedRow = -1;     // a selected icon of the questions' column
    QString taskButton;       // a window button on the taskbar
};
void desktop(QPainter &p, const Desk &d = {});
void clockTip(QPainter &p);
void messageBox(QPainter &p, const QString &title, xp::Icon kind, const QStringList &lines);
// A small dialog holding the field a step types into, its caption left of
// it; the frame ends a few pixels below the field, where the hint stands.
void fieldDialog(QPainter &p, const QRect &frame, const QString &title, const QRect &field,
                 const QString &caption = {});
// Notepad over the desktop, its text where the desktop's blank was.
void notepad(QPainter &p, bool allSelected);

// Explorer-style windows.
enum class Pane { None, Folder, Computer, ControlPanel, ControlPanelClassic, Search };
struct DocsEntry {
    xp::Icon kind;
    QString name;
};
QList<DocsEntry> docsEntries(); // what "My Documents" holds at first
struct Docs {
    QList<DocsEntry> entries = docsEntries();
    QList<int> selected;
    int editing = -1;          // the entry whose name is being typed
    bool details = false;      // details view instead of icons
    bool viewMenu = false;     // the "View" menu dropped down
    bool statusBar = false;    // the status bar at the window's foot
    Pane pane = Pane::Folder;
};
QRect explorer(QPainter &p, const QString &title, xp::Icon kind, const QString &address, Pane pane);
void docs(QPainter &p, const Docs &d = {});
void searchResults(QPainter &p);
void myComputer(QPainter &p);
void controlPanel(QPainter &p, bool classic);
void printersHardware(QPainter &p);
void helpCenter(QPainter &p);
void ieWindow(QPainter &p, bool loading, bool withPicture = false);
// A WordPad window whose menu bar row is left to the program's own picture.
void wordPad(QPainter &p);

// Property sheets over the desktop, showing what a question set in them.
struct Display {
    int tab = 1;
    QString saver = QStringLiteral("Windows XP");
    QString wait = QStringLiteral("10"); // minutes before the saver starts
    int wallpaper = 3;                   // the row selected in the wallpaper list
};
void displaySheet(QPainter &p, const Display &d);
void mouseSheet(QPainter &p);
void dateTimeSheet(QPainter &p, int month = 6);
void taskbarSheet(QPainter &p, bool autoHide);
void fileSheet(QPainter &p, bool readOnly);

// Small pictures.
void sliderThumb(QPainter &p);
void questionPicture(QPainter &p, const QSize &size, const QString &text);

} // namespace sample::scene
