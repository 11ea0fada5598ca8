// shots OUTDIR: named pictures of the screens on the sample module, with the
// hot spots outlined, for a person to look at.  Each scene is reached the
// way the program reaches it: the desktop's step loader tick builds the
// step, a menu opens by the examinee's click on its spot; where the
// desktop's handler for that click is still to come, the picture shows what
// the click does today.  Runs offscreen at 96 DPI on a 1024 x 768 screen.
//   shots OUTDIR [UNIT,QUESTION,STEP ...]   (the steps also as scene-U-Q-S.png)
//   shots OUTDIR hand,UNIT,QUESTION,STEP   (in hand-holding, the panel up: hand-U-Q-S.png)
// UNIT counts from 0, QUESTION and STEP from 1.
#include "SpotOutlines.h"

#include "common/Descriptor.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/frontend/LoginRules.h"
#include "core/frontend/StartState.h"
#include "core/layout/HotSpots.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "forms/Units.h"
#include "frontend/StartExercise.h"
#include "panel/FrmCZTS.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd1.h"
#include "panel/FrmEnd2.h"
#include "panel/FrmTm.h"
#include "scene/SceneFrame.h"
#include "core/scene/ActionCode.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "forms/Dialogs.h"
#include "forms/Keys.h"
#include "testsupport/ExerciseFolder.h"
#include "testsupport/Input.h"
#include "testsupport/ScriptedExaminee.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// The unit of the sample whose questions show the desktop's panels and menus.
constexpr int kPanelUnit = 4;

// The mouse through the window system, on the control's centre.
void click(forms::Control &c) { ket::testsupport::input::click(*c.widget()); }

void hover(forms::Control &c) { ket::testsupport::input::moveTo(*c.widget()); }

class Shots {
public:
    explicit Shots(QString out) : out_(std::move(out)) {
        folder_.useSampleModule();
        ModData.SetIndex = kPanelUnit;
        ModData.QuestionCount = ket::state::kMaxQuestions;
        ket::scene::setExerciseFiles();
        ket::buildStepStart();
    }

    // Step `step` of question `question`, loaded as the desktop's step
    // loader does it.
    FrmMain &desktop(int question, int step = 1) {
        ModData.QuestionNo = static_cast<std::int16_t>(question);
        ModData.StepNo = static_cast<std::int16_t>(step);
        FrmMain &w = *FrmMain_;
        w.Show();
        w.Timer2.setEnabled(true);
        folder_.rig.clock.advance(w.Timer2.Interval());
        return w;
    }

    // The demonstration of a question: its load sets up and builds step 1.
    FrmYanShi &demonstration(int question) {
        (void)desktop(question);
        FrmMain_->Hide();
        ModData.DemoRunning = kTrue;
        FrmYanShi &w = *FrmYanShi_;
        w.Show();
        return w;
    }

    template <class W>
    void photograph(W &w, const QString &name) {
        SpotOutlines outlines(w, W::kSceneWindow == ket::layout::SceneWindow::FrmMain);
        outlines.add(w.LblZHU, Qt::red);
        outlines.add(w.Lbl1J, Qt::green);
        outlines.add(w.Lbl2J, Qt::blue);
        outlines.add(w.Lbl3J, Qt::magenta);
        if constexpr (requires { w.StartMenu.widget(); }) outlines.addOne(w.StartMenu, -1, Qt::yellow);
        if constexpr (requires { w.TgtX; }) outlines.addAim(QPoint(forms::pixelsX(w.TgtX), forms::pixelsY(w.TgtY)));
        outlines.raise();
        save(w, name);
    }

    // A window as it is, without outlines.
    void save(forms::Form &w, const QString &name) { save(w.widget()->grab(), name); }

    // A dialog just opened, as a person sees it: active, the focus on its
    // first button.
    void saveActive(forms::Form &w, const QString &name) {
        QCoreApplication::processEvents();
        save(w, name);
    }

    void save(const QPixmap &picture, const QString &name) {
        const QString file = out_ + u"/"_s + name + u".png"_s;
        if (!picture.save(file)) std::fprintf(stderr, "shots: cannot write %s\n", qPrintable(file));
        else std::printf("%s\n", qPrintable(file));
    }

    // The desktop with the popup menu that is open over it, as the screen
    // shows them.
    void saveWithPopup(FrmMain &w, const QString &name) {
        QPixmap picture = w.widget()->grab();
        if (QWidget *menu = QApplication::activePopupWidget()) {
            QPainter painter(&picture);
            painter.drawPixmap(w.widget()->mapFromGlobal(menu->mapToGlobal(QPoint())), menu->grab());
        }
        save(picture, name);
    }

    // The first question of the sample's units whose step 1 `fits`, loaded
    // on the desktop; null when none does.
    FrmMain *firstDesktop(const std::function<bool(const ket::scene::StepRecord &)> &fits) {
        for (int unit = 0; unit <= kPanelUnit; ++unit) {
            useUnit(unit);
            for (int q = 1; q <= ket::state::kMaxQuestions; ++q) {
                FrmMain &w = desktop(q);
                if (fits(ket::scene::currentStep())) return &w;
            }
        }
        useUnit(kPanelUnit);
        return nullptr;
    }

    ket::testsupport::ScriptedExaminee examinee(FrmMain &w) {
        return ket::testsupport::ScriptedExaminee(w, [this](int ms) { advance(ms); });
    }

    // The state of a mock paper handed in: paper 1, the first `completed`
    // questions done, the examination's own start time.
    void handedIn(int completed) {
        ModData.FileBase = ket::state::kPaperFileBase;
        ModData.SetIndex = 0;
        ModData.PaperCount = 2;
        ModData.QuestionListPath = ket::unitQuestionList(0);
        ModData.SeatNo = u"05"_s;
        ModData.ExamStartTime = u"2025-06-01 13:00:00"_s;
        ModData.ExerciseEnded = kTrue;
        for (int q = 1; q <= ket::state::kMaxQuestions; ++q)
            ModData.QuestionStatus[q] = q <= completed ? ket::state::kCompleted : ket::state::kVisited;
        ModData.QuestionStatus[completed + 1] = ket::state::kNotVisited;
    }

    // The question panel of an exercise started as the login or the cover
    // starts it, question 1 loaded.
    FrmTm &panel(StartForm form) {
        // What the start-up and the login read.
        ModData.ModuleName = ket::readDescriptor(folder_.programDir()).moduleName;
        ModData.ExamineeName = u"Qomv1"_s;
        if (form == StartForm::Exam) {
            ket::paperStarter(0);
            ket::loginLoad();
            ket::logIn(u"5"_s, QString(), [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 0)); });
        } else {
            ket::unitStarter(0, folder_.programDir());
        }
        startExercise(form);
        advance(100);
        return *FrmTm_;
    }

    // A window as it stands.
    void photographWindow(forms::Form &w, const QString &name) {
        save(w, name);
        backToPanelUnit();
    }

    // Back to the unit the desktop's pictures are taken on, after an
    // exercise was started.
    void backToPanelUnit() {
        ModData.FileBase = ket::state::kUnitFileBase;
        ModData.RunMode = ket::state::kPractice;
        ModData.QuestionCount = ket::state::kMaxQuestions;
        useUnit(kPanelUnit);
    }

    void advance(int ms) { folder_.rig.clock.advance(ms); }

    void useUnit(int unit) {
        ModData.SetIndex = static_cast<std::int16_t>(unit);
        ket::scene::setExerciseFiles();
        ket::buildStepStart();
    }

    // Every window goes before the next picture.
    void reset() { forms::discardAllForms(); }

    // Step pictures of the sample's units, as the scene build shows them.
    void scene(int unit, int question, int step) {
        useUnit(unit);
        photograph(desktop(question, step), u"scene-%1-%2-%3"_s.arg(unit).arg(question).arg(step));
        useUnit(kPanelUnit);
    }

    // A step in hand-holding as the examinee sees it: the question chosen
    // on the panel's grid (a load ends hand-holding), the panel's
    // hand-holding button pressed, the hint and its frames laid, the panel
    // where it opens over the desktop.
    void handHolding(int unit, int question, int step) {
        ket::unitStarter(unit, folder_.programDir());
        startExercise(StartForm::Unit);
        advance(100);
        FrmTm &tm = *FrmTm_;
        click(tm.CmdSelect);
        click(tm.CmTNO[question]);
        advance(100);
        click(tm.CmdCZTS);
        // Each step in turn: a kept background is the one an earlier step showed.
        for (int s = 2; s <= step; ++s) (void)desktop(question, s);
        advance(100); // the frames are laid a tick after the build
        FrmMain &w = *FrmMain_;
        QPixmap picture = w.widget()->grab();
        QPainter painter(&picture);
        painter.drawPixmap(w.widget()->mapFromGlobal(tm.widget()->mapToGlobal(QPoint())), tm.widget()->grab());
        painter.end();
        save(picture, u"hand-%1-%2-%3"_s.arg(unit).arg(question).arg(step));
        backToPanelUnit();
    }

private:
    QString out_;
    ket::test::ExerciseFolder folder_;
};

struct Screen {
    const char16_t *name;
    std::function<void(Shots &)> take;
};

const Screen kScreens[] = {
    {u"start-menu", [](Shots &s) {
         FrmMain &w = s.desktop(4);
         click(w.StartMenu);
         s.photograph(w, u"start-menu"_s);
     }},
    {u"cascade-level3", [](Shots &s) {
         FrmMain &w = s.desktop(4);
         click(w.StartMenu);
         click(w.LblZHU[84]);
         click(w.Lbl1J[10]);
         click(w.Lbl2J[3]);
         s.photograph(w, u"cascade-level3"_s);
     }},
    // The examinee part of the way through a step, as a person sees it
    // mid-action: down the Start menu's cascades to the third level along
    // the step's click path, the pointer resting on the last row.
    {u"examinee-cascade", [](Shots &s) {
         FrmMain &w = s.desktop(4);
         const QString slot = ket::scene::currentStep().SlotA().text();
         ket::testsupport::ScriptedExaminee examinee = s.examinee(w);
         examinee.click(w.StartMenu);
         examinee.click(w.LblZHU[84]);
         examinee.click(w.Lbl1J[slot.mid(3, 2).toInt()]);
         examinee.click(w.Lbl2J[slot.mid(5, 2).toInt()]);
         examinee.hover(w.Lbl3J[slot.mid(7, 2).toInt()]);
         s.photograph(w, u"examinee-cascade"_s);
     }},
    // The context menu of the step's target, open.
    {u"examinee-menu", [](Shots &s) {
         FrmMain *w = s.firstDesktop([](const ket::scene::StepRecord &r) {
             return r.MenuSlot().startsWith(u'R') ||
                    ket::scene::actionKind(r.ActionCode()) == ket::scene::ActionKind::PopupStep;
         });
         if (!w) return;
         forms::DialogService *scripted = forms::setDialogs(nullptr);  // the real popup menu
         QTimer watch;
         QObject::connect(&watch, &QTimer::timeout, [&] {
             if (!QApplication::activePopupWidget()) return;
             watch.stop();
             s.saveWithPopup(*w, u"examinee-menu"_s);
             while (QApplication::activePopupWidget()) ket::testsupport::input::key(Qt::Key_Escape);
         });
         watch.start(0);
         s.examinee(*w).click(w->Label1, forms::vbRightButton);
         watch.stop();
         forms::setDialogs(scripted);
         s.useUnit(kPanelUnit);
     }},
    // A rubber band pressed on its source box and dragged past the target,
    // the button still held.
    {u"examinee-band", [](Shots &s) {
         FrmMain *w = s.firstDesktop([](const ket::scene::StepRecord &r) {
             return ket::scene::actionKind(r.ActionCode()) == ket::scene::ActionKind::RubberBand &&
                    r.DragShift().toInt() == 0;
         });
         if (!w) return;
         QWidget &source = *w->Label4.widget();
         QWidget &target = *w->Label1.widget();
         const QPoint from = target.mapFromGlobal(source.mapToGlobal(source.rect().center()));
         const QPoint beyond = target.rect().bottomRight() + QPoint(20, 10);
         ket::testsupport::input::press(source);
         for (int i = 1; i <= 6; ++i) ket::testsupport::input::moveTo(target, from + (beyond - from) * i / 6);
         s.photograph(*w, u"examinee-band"_s);
         ket::testsupport::input::release(target, beyond);
         s.useUnit(kPanelUnit);
     }},
    // Hand-holding: the step's hint and its red frames.
    {u"examinee-frames", [](Shots &s) {
         const std::int16_t mode = std::exchange(ModData.RunMode, ket::state::kHandHolding);
         s.photograph(s.desktop(4), u"examinee-frames"_s);
         ModData.RunMode = mode;
     }},
    {u"menu-bar-a", [](Shots &s) {
         FrmMain &w = s.desktop(1);
         click(w.LblZHU[1]);
         hover(w.Lbl1J[4]);
         s.photograph(w, u"menu-bar-a"_s);
     }},
    {u"pre-mark", [](Shots &s) {
         FrmMain &w = s.desktop(2);
         click(w.LblZHU[3]);
         s.photograph(w, u"pre-mark"_s);
     }},
    {u"toolbar-views", [](Shots &s) {
         FrmMain &w = s.desktop(3);
         click(w.LblZHU[23]);
         s.photograph(w, u"toolbar-views"_s);
     }},
    {u"menu-bar-c-w", [](Shots &s) {
         FrmMain &w = s.desktop(5);
         click(w.LblZHU[1]);
         s.photograph(w, u"menu-bar-c-w"_s);
     }},
    {u"control-panel-category", [](Shots &s) { s.photograph(s.desktop(6), u"control-panel-category"_s); }},
    {u"control-panel-classic", [](Shots &s) { s.photograph(s.desktop(7), u"control-panel-classic"_s); }},
    {u"my-computer", [](Shots &s) { s.photograph(s.desktop(8), u"my-computer"_s); }},
    {u"desktop-icons", [](Shots &s) { s.photograph(s.desktop(9), u"desktop-icons"_s); }},
    {u"task-pane-4", [](Shots &s) { s.photograph(s.desktop(10), u"task-pane-4"_s); }},
    {u"demo-set-up", [](Shots &s) { s.photograph(s.demonstration(1), u"demo-set-up"_s); }},
    // The player's timers open the first step's menu and aim at its row.
    {u"demo-menu-aim", [](Shots &s) {
         FrmYanShi &w = s.demonstration(1);
         s.advance(2000);
         s.photograph(w, u"demo-menu-aim"_s);
     }},
    // The pointer on its way to the Start button, then down the Start
    // menu's cascades to the third level.
    {u"demo-pointer-moving", [](Shots &s) {
         FrmYanShi &w = s.demonstration(4);
         s.advance(500);
         s.photograph(w, u"demo-pointer-moving"_s);
     }},
    {u"demo-cascade", [](Shots &s) {
         FrmYanShi &w = s.demonstration(4);
         s.advance(4600);
         s.photograph(w, u"demo-cascade"_s);
     }},
    // Unit 1, question 3: the drawn context menu and the submenu of its
    // cascade row, the pointer on its way to the entry.
    {u"demo-context-submenu", [](Shots &s) {
         s.useUnit(0);
         FrmYanShi &w = s.demonstration(3);
         for (int ms = 0; ms < 10000 && !w.TimerRS.Enabled(); ms += 100) s.advance(100);
         s.advance(300);
         s.photograph(w, u"demo-context-submenu"_s);
         s.useUnit(kPanelUnit);
     }},
    // The examination's dialogs and the score sheet of a paper handed in
    // with 15 questions completed.
    {u"tips-dialog", [](Shots &s) {
         FrmCZTS_->Show();
         s.saveActive(*FrmCZTS_, u"tips-dialog"_s);
     }},
    {u"hand-in-first", [](Shots &s) {
         s.handedIn(15);
         FrmEnd1_->Show();
         s.saveActive(*FrmEnd1_, u"hand-in-first"_s);
     }},
    {u"hand-in-second", [](Shots &s) {
         FrmEnd2_->Show();
         s.saveActive(*FrmEnd2_, u"hand-in-second"_s);
     }},
    {u"score-sheet", [](Shots &s) {
         s.handedIn(15);
         FrmChengji_->Show();
         s.advance(100);
         s.save(*FrmChengji_, u"score-sheet"_s);
         ModData.FileBase = ket::state::kUnitFileBase;
         s.useUnit(kPanelUnit);
     }},
    {u"panel-exam", [](Shots &s) { s.photographWindow(s.panel(StartForm::Exam), u"panel-exam"_s); }},
    {u"panel-unit", [](Shots &s) { s.photographWindow(s.panel(StartForm::Unit), u"panel-unit"_s); }},
    // The grid after question 1 was visited, question 2 marked, question 3 completed.
    {u"panel-grid", [](Shots &s) {
         FrmTm &tm = s.panel(StartForm::Unit);
         click(tm.CmdNext);
         click(tm.CmdBZBT);
         ModData.QuestionStatus[3] = ket::state::kCompleted;
         click(tm.CmdSelect);
         s.photographWindow(tm, u"panel-grid"_s);
     }},
    {u"panel-examinee", [](Shots &s) {
         FrmTm &tm = s.panel(StartForm::Exam);
         click(tm.CmdCZTS);
         s.photographWindow(tm, u"panel-examinee"_s);
     }},
    {u"panel-icon", [](Shots &s) {
         FrmTm &tm = s.panel(StartForm::Unit);
         click(tm.LblZXH);
         s.photographWindow(tm, u"panel-icon"_s);
     }},
};

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shots OUTDIR [[hand,]UNIT,QUESTION,STEP ...]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "shots: cannot make %s\n", argv[1]);
        return 1;
    }
    Shots shots(out);
    for (const Screen &screen : kScreens) {
        screen.take(shots);
        shots.reset();
    }
    for (int i = 2; i < argc; ++i) {
        QString arg = QString::fromLocal8Bit(argv[i]);
        const bool hand = arg.startsWith(u"hand,"_s);
        if (hand) arg.remove(0, 5);
        const QStringList at = arg.split(u',');
        if (at.size() != 3) {
            std::fprintf(stderr, "shots: %s is not [hand,]UNIT,QUESTION,STEP\n", argv[i]);
            return 2;
        }
        if (hand) shots.handHolding(at[0].toInt(), at[1].toInt(), at[2].toInt());
        else shots.scene(at[0].toInt(), at[1].toInt(), at[2].toInt());
        shots.reset();
    }
    return 0;
}
