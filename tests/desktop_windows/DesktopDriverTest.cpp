// A driver for looking at the practice desktop while the examinee acts, not
// a test of its own: with
//   KETRANO_HOME=<module folder> KETRANO_DESKTOP_DRIVER=unit,question,scene
// it builds step 1 of the unit's question and has the scripted examinee go
// part of the way, so a screen-shot tool can take the picture:
//   cascade  the Start menu's cascade down to the third level (a path of slot A)
//   menu     the context menu of the step's target box, left open
//   band     a rubber band pressed on the source box and dragged, not released
//   frames   hand-holding: the hint and its red frames
//   shot out.png -- env KETRANO_HOME=... KETRANO_DESKTOP_DRIVER=4,4,cascade test_desktop_windows --gtest_filter=DesktopDriver.*
// Without KETRANO_DESKTOP_DRIVER it is skipped.
#include "common/Descriptor.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/CurrentStep.h"
#include "core/state/ModData.h"
#include "desktop/FrmMain.h"
#include "forms/Application.h"
#include "forms/Units.h"
#include "platform/Services.h"
#include "testsupport/ScriptedExaminee.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Unit study of one unit of the module in the program folder, scaled to the
// screen, every question open.
void studyUnitOfInstalledModule(int unit) {
    const ket::ModuleInfo module = ket::readDescriptor(platform::services().program->folder());
    ModData.ModuleName = module.moduleName;
    ModData.BankPath = module.bankPath;
    ModData.FileExt = QStringLiteral(".rar");
    ModData.ScaleX = forms::screen().TwipsPerPixelX / 15;
    ModData.ScaleY = forms::screen().TwipsPerPixelY / 15;
    ModData.FileBase = 20;
    ModData.SetIndex = static_cast<std::int16_t>(unit);
    ModData.TextTablePath = ket::dataFilePath(ModData.BankPath, 90);
    ModData.QuestionListPath = ket::dataFilePath(ModData.BankPath, 70 + unit);
    ket::buildStepStart();
    ModData.QuestionCount = 40;
}

void openCascade(FrmMain &w, ket::testsupport::ScriptedExaminee &examinee) {
    const QString slot = ket::scene::currentStep().SlotA().text();
    examinee.click(w.StartMenu);
    examinee.click(w.LblZHU[84]);
    examinee.click(w.Lbl1J[slot.mid(3, 2).toInt()]);
    examinee.click(w.Lbl2J[slot.mid(5, 2).toInt()]);
    examinee.hover(w.Lbl3J[slot.mid(7, 2).toInt()]);
}

// Pressed on the source box and moved half way past the target, held.
void holdBand(FrmMain &w) {
    QWidget *top = w.widget();
    QWidget *source = w.Label4.widget();
    const QPoint from = source->mapTo(top, source->rect().center());
    const QPoint to = w.Label1.widget()->mapTo(top, w.Label1.widget()->rect().bottomRight()) + QPoint(20, 10);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(source->mapFrom(top, at)), QPointF(top->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(source, &e);
    };
    const int shift = ket::scene::currentStep().DragShift().toInt();
    if (shift != 0) return; // the driver's bands are drawn without a modifier
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 6; ++i) send(QEvent::MouseMove, from + (to - from) * i / 6, Qt::LeftButton);
}

TEST(DesktopDriver, ShowsTheExamineeHalfWay) {
    const QStringList args = qEnvironmentVariable("KETRANO_DESKTOP_DRIVER").split(u',');
    if (args.size() < 3) GTEST_SKIP() << "KETRANO_DESKTOP_DRIVER=unit,question,scene not set";
    static int argc = 1;
    static char name[] = "desktop-driver";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    forms::initApplication();

    studyUnitOfInstalledModule(args[0].toInt());
    ModData.QuestionNo = static_cast<std::int16_t>(args[1].toInt());
    ModData.StepNo = 1;
    ModData.RunMode = args[2] == u"frames" ? 1 : 2;

    FrmMain &w = *FrmMain_;
    w.Show();
    w.setData();
    ket::testsupport::ScriptedExaminee examinee(w, [](int) {});
    QTimer::singleShot(500, [&] {
        if (args[2] == u"cascade") openCascade(w, examinee);
        else if (args[2] == u"menu") examinee.click(w.Label1, forms::vbRightButton);
        else if (args[2] == u"band") holdBand(w);
    });
    app.exec(); // until the screen-shot tool ends the process
}

} // namespace
