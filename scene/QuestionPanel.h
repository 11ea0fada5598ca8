#pragma once
#include <QString>
#include <QStringList>

// The question panel as the scene build reaches it: raised above the desktop
// at the start and end of every build and after every step advance, and given
// its title and its list of unfinished questions at a question's end record;
// the desktop's load docks it.
// The panel window installs itself; until it does, the calls are recorded.
namespace ket::scene {

class QuestionPanel {
public:
    virtual ~QuestionPanel() = default;
    virtual void raise() = 0;                          // to the top, not moved or resized
    virtual void dock() = 0;                           // at the desktop's bottom-right corner
    virtual void setTitle(const QString &text) = 0;    // LblBiao
    virtual void setUnfinished(const QString &text) = 0; // LblUnit
};

// The panel in use (never null).
QuestionPanel &questionPanel();
// nullptr puts the recorder back.  Returns the previous panel.
QuestionPanel *setQuestionPanel(QuestionPanel *panel);

// Records every call as "raise", "dock", "LblBiao=..." or "LblUnit=...".
class RecordedPanel : public QuestionPanel {
public:
    void raise() override { calls << QStringLiteral("raise"); }
    void dock() override { calls << QStringLiteral("dock"); }
    void setTitle(const QString &text) override { calls << QStringLiteral("LblBiao=") + text; }
    void setUnfinished(const QString &text) override { calls << QStringLiteral("LblUnit=") + text; }
    QStringList calls;
};
RecordedPanel &recordedPanel();

} // namespace ket::scene
