#pragma once
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The sample bank as data: units of questions, questions of steps.  Each step
// names its fields the way the step record does; the writer turns a step into
// one record line and the texts into text-table lines.  Places and sizes are
// design twips of the 800 x 600 desktop (15 twips a pixel).
namespace sample {

// A rectangle on the desktop, with the branch code that goes with it in the
// record (TargetBranch, SourceBranch; "0" = go on to the next step).
struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QChar branch = u'0';
};

// One of the six overlay picture slots.
struct Image {
    int slot = 1;        // 1 to 6
    int x = 0;
    int y = 0;
    QString picture;     // six-character picture id
    QChar branch = u'0'; // ImageBranch
};

struct Step {
    QString action;                  // ActionCode; ListPick steps leave it empty
    QString back = QStringLiteral("888888"); // BackPicture: "888888" keeps the last one
    QString object = QStringLiteral("00");   // ObjectType, ObjectVariant (4-5)
    QString chrome = QStringLiteral("00");   // WindowType, PaneCode (6-7)
    std::optional<Box> target;
    std::optional<Box> source;
    std::optional<Box> input;        // the input box; a list step's list takes its place
    std::vector<Image> images;
    QString slotA;                   // 125-134: action slot A (ten characters)
    QString slotB;                   // 86-95: action slot B, a menu slot or key slots
    QString slotC;                   // 96-105: action slot C
    QString cursor;                  // CursorSlot (101-105), steps without an input box
    QString style;                   // InputStyle (125-134), steps with an input box
    QString initText;                // text table: the input box's initial text
    QString answer;                  // text table: expected answer(s), "a|b"
    QStringList listItems;           // ListPick: the list's entries
    int initIndex = 0;               // ListPick: selected at first (0-based)
    int answerIndex = 0;             // ListPick: the expected entry
    QString hint;                    // text table: the hint; typing steps default to the answer
    std::optional<QPoint> hintAt;    // HintX, HintY; by default near the target
    int dropX = 0;                   // DropX, DropY (PictureDrag)
    int dropY = 0;
    QString menuBarPos;              // or, in the same positions, "W" and the menu bar's place
    int cutAfter = 0;                // a short record: cut after this many characters (0: whole)
};

struct Question {
    QString text;        // what the panel shows
    QString picture;     // or, when set, the id of a picture that shows the question
    std::vector<Step> steps; // the last one is the closing "9999" record
};

struct Unit {
    QString title;
    std::vector<Question> questions;
};

// The closing record of a question: reaching it completes the question.
inline Step end(const QString &back) {
    Step s;
    s.action = QStringLiteral("9999");
    s.back = back;
    return s;
}

} // namespace sample
