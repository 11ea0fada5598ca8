#pragma once
#include <QString>

// The question panel as the scene build reaches it: raised above the desktop
// at the start and end of every build and after every step advance, and given
// its title and its list of unfinished questions at a question's end record;
// the desktop's load docks it.
// The calls go to the panel window while it is open and are dropped while it
// is not; a test may put a panel of its own in its place.
namespace ket::scene {

class QuestionPanel {
public:
    virtual ~QuestionPanel() = default;
    virtual void raise() = 0;                          // to the top, not moved or resized
    virtual void dock() = 0;                           // at the desktop's bottom-right corner
    virtual void setTitle(const QString &text) = 0;    // LblBiao
    virtual void setUnfinished(const QString &text) = 0; // LblUnit
};

// The panel in use: the one a test put in place, or else the panel window.
QuestionPanel &questionPanel();
// Puts `panel` in place of the panel window (nullptr: the window again).
// Returns the panel it replaces.
QuestionPanel *setQuestionPanel(QuestionPanel *panel);

} // namespace ket::scene
