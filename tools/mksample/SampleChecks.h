#pragma once
#include "DrawnTexts.h"
#include "SampleTypes.h"

#include <QStringList>
#include <map>
#include <set>
#include <vector>

// The sample's questions must be answerable as they read: what a question
// and its hints tell the examinee to do is what its steps expect, in menus
// that hold the entries they name.
namespace sample {

// What disagrees in one question; empty when its text, hints, menus and
// steps agree:
// - a question or hint that names a right click (or a shortcut menu) has a
//   step that takes one, and a step that takes one says so in its hint;
// - the entry a context-menu step expects, and every menu row a click path
//   goes through, is a named entry of its menu and is quoted in the hint;
// - a hint that names a double click (双击) or a single click (单击) is on a
//   step that takes one, and a question text that names one has such a step;
// - a distance in pixels (像素) is named on a picture drag, in its direction,
//   beyond its drop line with room to spare and within the screen;
// - a hint stands on the screen, clear of the panels its step shows over the
//   window (the label lies under them), and a hint that names a desktop
//   icon is on a step aimed at that icon;
// - in hand-holding the whole hint stands clear of the question panel where
//   it opens, and a step that waits for a click frames where it goes (the
//   target box's frame, or a slot's frame round its spot);
// - a box that opens without the keyboard (the masked one, a multi-line one
//   the step before did not show) is one the hint and the question say to
//   click before typing;
// - the question's text stands on its own, as a paper shows it: it does not
//   send the examinee to the hints or the red frames, and it names the
//   button (确定, 是, 完成) that a step waits for, where Enter is not taken.
QStringList disagreements(const Question &question);

// The pictures the generator writes, by file name without ".rar": the
// bank's and the interface pictures of "examdata"; and the few that bank
// data names on purpose without a file, to show the program without it.
struct WrittenPictures {
    std::set<QString> bank;
    std::set<QString> examData;
    std::set<QString> absentOnPurpose;
    // What each bank picture draws as text, and where.
    std::map<QString, QList<DrawnText>> texts = {};
};

// Throws std::runtime_error listing every question that disagrees, names a
// picture that is not written, cuts its record short of a hint that the
// text table's last line cannot show (a short record reads that line), or
// shows a name again in a scene after a step of it typed a new one, or
// hides the rest of a name while the part a step selected is typed over.
void checkQuestions(const std::vector<Unit> &units, const WrittenPictures &written);

} // namespace sample
