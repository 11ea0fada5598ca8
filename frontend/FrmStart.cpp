/*
 * Prepares the shared state behind the splash, then gives way to the cover. Form_Load checks for a
 * running copy before it touches anything else, and fills ModData before the timer can tick,
 * because the cover and the updater launch read it.
 */
#include "frontend/FrmStart.h"

#include "core/state/ModData.h"
#include "frontend/Art.h"
#include "frontend/FrmFengmian.h"
#include "frontend/ModuleInfoRead.h"
#include "frontend/UpdaterStart.h"
#include "platform/Services.h"

using namespace forms;

FormRef<FrmStart> FrmStart_;

namespace {

constexpr double kSplashWidth = 6600, kSplashHeight = 1485;

const QString kAlreadyRunning = QStringLiteral(
    "考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，或者注销或重启。");

} // namespace

FrmStart::FrmStart() {
    setBorderStyle(vbBSNone);
    setShowInTaskbar(false);
    StartUpPosition = vbStartUpScreen;
    setPicture(forms::Picture(art::splash().toImage()));
    wire();
}

void FrmStart::Form_Load() {
    if (platform::services().instance->previousInstance()) {
        MsgBox(kAlreadyRunning, vbOKOnly + vbInformation, QStringLiteral("系统提示"));
        endProgram(0);
    }
    // A pixel is 15 twips at 96 dpi, which gives scale 1. The scales must be set before the splash
    // is sized below.
    ModData.ScaleX = screen().TwipsPerPixelX / 15;
    ModData.ScaleY = screen().TwipsPerPixelY / 15;
    readInfo();
    setWidth(kSplashWidth * ModData.ScaleX);
    setHeight(kSplashHeight * ModData.ScaleY);
    ModData.SetIndex = 0;
    ModData.DemoRunning = kFalse;
    ModData.FileExt = QStringLiteral(".rar");
    ModData.ExamineeName = QStringLiteral("Qomv1");
    handOverPending_ = kTrue;
    Timer1.setEnabled(true);
}

// Not guarded: without its descriptor the program cannot run at all.
void FrmStart::readInfo() {
    ket::readModuleInfo();
    setAppTitle(QStringLiteral("VarnostBelmarq ") + ModData.ModuleName + QStringLiteral("模块"));
}

void FrmStart::Timer1_Timer() {
    if (handOverPending_ == kFalse) return;
    // Flag and timer are cleared before the cover loads, so a further tick arriving meanwhile
    // cannot hand over twice.
    handOverPending_ = kFalse;
    Timer1.setEnabled(false);
    Unload();
    // The cover's load may end the program (a bank of another module); the
    // start is then not counted.
    FrmFengmian_->Show();
    ket::FentorExe();
}
