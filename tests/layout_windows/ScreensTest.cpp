// Pictures of the desktop's panels and menus on the sample module, with the
// hot spots outlined, for a person to look at: set KET_LAYOUT_SHOTS to a
// folder to have them written there; KET_LAYOUT_SHOW_SECONDS keeps each
// window on the screen that long (to photograph it on a real display).
// Without KET_LAYOUT_SHOTS the tests are skipped.
#include "LayoutFixture.h"
#include "SpotOutlines.h"

#include "core/frontend/ExerciseBuilder.h"
#include "core/layout/HotSpots.h"
#include "core/scene/PictureNames.h"
#include "forms/Units.h"
#include "scene/SceneFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace {

using namespace Qt::StringLiterals;

QString shotsDir() { return qEnvironmentVariable("KET_LAYOUT_SHOTS"); }

// The sample module, made by the generator built beside this test.
QString sampleModule() {
    static const QString dir = [] {
        const QString out = shotsDir() + u"/sample"_s;
        const QString generator = QFileInfo(u"/proc/self/exe"_s).canonicalPath() + u"/mksample"_s;
        QProcess::execute(generator, {out});
        return out;
    }();
    return dir;
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        if (shotsDir().isEmpty()) GTEST_SKIP() << "KET_LAYOUT_SHOTS is not set";
        f.fake.program.folderPath = sampleModule();
        ModData.BankPath = sampleModule() + u"/xpdata/"_s;
        ModData.TextTablePath = ModData.BankPath + u"288890.rar"_s;
        ModData.SetIndex = 4;   // the unit of the desktop's panels and menus
        ket::scene::setExerciseFiles();
        ket::buildStepStart();
    }

    // Step 1 of a question of the unit, built on the desktop.
    FrmMain &desktop(int question) {
        ModData.QuestionNo = static_cast<std::int16_t>(question);
        ModData.StepNo = 1;
        FrmMain &w = *FrmMain_;
        w.Show();
        w.setData();
        return w;
    }
    // The demonstration of a question, as the panel starts it from the desktop.
    FrmYanShi &demonstration(int question) {
        (void)desktop(question);
        FrmMain_->Hide();
        ModData.DemoRunning = -1;
        FrmYanShi &w = *FrmYanShi_;
        w.Show();
        return w;
    }
    QString picture(const QString &name) const { return FrmMain_->ExamDataPath + name + u".rar"_s; }

    // The desktop's clicks on a title, a toolbar button or a Start menu entry
    // open a menu this way (their handlers are the next part of the desktop).
    void openFirstLevel(FrmMain &w, const QString &code, double left, double top) {
        w.ZhuCode = code;
        w.Pic1J.setPicture(forms::LoadPicture(picture(ket::scene::firstLevelMenuPicture(code))));
        w.Pic1J.Move(left, top);
        w.Pic1J.setVisible(true);
        w.Tool1JCSH();
    }
    void openCascade(FrmMain &w, int row) {
        w.Idx1J = static_cast<std::int16_t>(row);
        const QString key = ket::layout::subMenuKey(w.ZhuCode, row);
        w.Pic2J.setPicture(forms::LoadPicture(picture(ket::scene::secondLevelMenuPicture(key))));
        const double overlap = ket::layout::findCascade(key)->overlap;
        w.Pic2J.Move(w.Pic1J.Left() + w.Pic1J.Width() - overlap, onScreen(w, w.Pic2J, w.Pic1J.Top() + w.Lbl1J[row].Top()));
        w.Pic2J.setVisible(true);
        w.Tool2JCSH();
    }
    void openThirdLevel(FrmMain &w, int row) {
        w.Pic3J.setPicture(forms::LoadPicture(picture(ket::scene::thirdLevelMenuPicture(row))));
        w.Pic3J.Move(w.Pic2J.Left() + w.Pic2J.Width() - 15, onScreen(w, w.Pic3J, w.Pic2J.Top() + w.Lbl2J[row].Top()));
        w.Pic3J.setVisible(true);
        w.Tool3JCSH();
    }

    // A menu that would reach below the window moves up.
    static double onScreen(FrmMain &w, const forms::PictureBox &menu, double top) {
        return std::min(top, w.ScaleHeight() - menu.Height());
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
        ASSERT_TRUE(w.widget()->grab().save(shotsDir() + u"/"_s + name + u".png"_s));
        const int seconds = qEnvironmentVariableIntValue("KET_LAYOUT_SHOW_SECONDS");
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < seconds * 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    LayoutFixture f;
};

TEST_F(Screens, StartMenu) {
    FrmMain &w = desktop(4);
    w.PicStart.setVisible(true);
    photograph(w, u"start-menu"_s);
}

TEST_F(Screens, CascadeToTheThirdLevel) {
    FrmMain &w = desktop(4);
    w.PicStart.setVisible(true);
    openFirstLevel(w, u"84"_s, 2160, 2565);
    openCascade(w, 10);
    openThirdLevel(w, 3);
    photograph(w, u"cascade-level3"_s);
}

TEST_F(Screens, MenuBarAAndItsFileMenu) {
    FrmMain &w = desktop(1);
    openFirstLevel(w, u"A1"_s, w.PicMenu.Left() + w.LblZHU[1].Left(), w.PicMenu.Top() + w.PicMenu.Height());
    openCascade(w, 4);
    photograph(w, u"menu-bar-a"_s);
}

TEST_F(Screens, PreMarkedRow) {
    FrmMain &w = desktop(2);
    openFirstLevel(w, u"A3"_s, w.PicMenu.Left() + w.LblZHU[3].Left(), w.PicMenu.Top() + w.PicMenu.Height());
    photograph(w, u"pre-mark"_s);
}

TEST_F(Screens, ToolbarViewsMenu) {
    FrmMain &w = desktop(3);
    const forms::Label &views = w.LblZHU[23];
    openFirstLevel(w, u"23"_s, w.PicTool.Left() + views.Left(), w.PicTool.Top() + views.Top() + views.Height());
    photograph(w, u"toolbar-views"_s);
}

TEST_F(Screens, MenuBarCAtItsWPlace) {
    FrmMain &w = desktop(5);
    openFirstLevel(w, u"C1"_s, w.PicMenu.Left() + w.LblZHU[1].Left(), w.PicMenu.Top() + w.PicMenu.Height());
    photograph(w, u"menu-bar-c-w"_s);
}

TEST_F(Screens, ControlPanelCategoryView) { photograph(desktop(6), u"control-panel-category"_s); }
TEST_F(Screens, ControlPanelClassicView) { photograph(desktop(7), u"control-panel-classic"_s); }
TEST_F(Screens, MyComputer) { photograph(desktop(8), u"my-computer"_s); }
TEST_F(Screens, DesktopIcons) { photograph(desktop(9), u"desktop-icons"_s); }
TEST_F(Screens, TaskPaneWithoutMenuBar) { photograph(desktop(10), u"task-pane-4"_s); }

TEST_F(Screens, DemonstrationSetUp) { photograph(demonstration(1), u"demo-set-up"_s); }

TEST_F(Screens, DemonstrationAimsAtAMenuRow) {
    FrmYanShi &w = demonstration(1);
    w.ZhuCode = u"A1"_s;
    w.Idx1J = 4;
    w.Pic1J.setPicture(forms::LoadPicture(w.ExamDataPath + u"A10077.rar"_s));
    w.Pic1J.Move(w.LblZHU[1].Left(), w.PicMenu.Top() + 285);
    w.Pic1J.setVisible(true);
    w.Tool1JCSH();
    photograph(w, u"demo-menu-aim"_s);
}

} // namespace
