#pragma once
// An examinee for tests: it reads the practice desktop's current step record
// as it stands and answers it with real input through the window system
// (testsupport/Input.h) - clicks, moves and drags on the window under the
// pointer, keys to the active window, typing, menu choices in the real popup
// menu - never by calling a handler.
//
//   ScriptedExaminee examinee(*FrmMain_, [&](int ms) { rig.clock.advance(ms); });
//   ASSERT_TRUE(examinee.answerQuestion());      // QuestionStatus(QuestionNo) is 9
//   examinee.click(FrmMain_->LblZHU[62]);        // a single action of the test's own
#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>
#include <optional>

class FrmMain;
class QWidget;

namespace forms {
class Control;
class TextBox;
} // namespace forms

namespace ket::testsupport {

class ScriptedExaminee {
public:
    // `wait` lets the program's time pass (the test rig's virtual clock).
    using Wait = std::function<void(int ms)>;
    ScriptedExaminee(FrmMain &desk, Wait wait);

    // Answers the step shown; false when its record asks for nothing the
    // examinee knows how to give (the question's end record included).
    bool answerStep();
    // Answers steps until the question is completed; false when a step is
    // still shown after its answer, or after `maxSteps` steps.
    bool answerQuestion(int maxSteps = 40);
    // What the last answerStep did, for messages.
    const QString &lastAction() const { return last_; }

    // Single actions, on the desktop's controls or on another window's (the
    // question panel's buttons, a dialog's).  Buttons and Shift states as
    // the program's handlers see them: 1 left, 2 right, 4 middle; 1 Shift,
    // 2 Ctrl, 4 Alt.  `at` is a point of the control in twips from its
    // corner; its middle by default.
    void click(const forms::Control &c, int button = 1, int shift = 0, std::optional<QPointF> at = {});
    void doubleClick(const forms::Control &c);
    void hover(const forms::Control &c, std::optional<QPointF> at = {});
    // Press on `from`, moves towards `to`'s middle, release there; the
    // window system's capture gives the moves and the release to the
    // pressed control.
    void drag(const forms::Control &from, const forms::Control &to, int shift = 0);
    // A key press and release (virtual-key code) to the active window, as the
    // X server sends keys to the focused window.
    void key(int keyCode, int shift = 0);
    void type(forms::TextBox &box, const QString &text);

private:
    void uncover(const forms::Control &c, std::optional<QPointF> at);
    void restorePanel();
    bool followPath(const QString &slot);
    bool targetCovered() const;
    bool openPathStart(const QString &id, bool hasRows);
    void clickSpot(int n, int button);
    bool chooseContextMenuEntry(int popupCode);
    bool typeAnswer(const QString &code);
    bool pickListEntry();
    bool dragPicture(int code);
    bool selectHint();
    void clickBareBackground(const forms::Control &panel, int button);


    FrmMain &desk_;
    Wait wait_;
    QString last_;
    bool shrankPanel_ = false;
};

} // namespace ket::testsupport
