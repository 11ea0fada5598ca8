// The cover's handlers: icons and panels, hover and pressed pictures, the
// quit confirmation, the links row, the update button and option, and the
// tiles' starters.
#include "core/frontend/StartState.h"
#include "core/frontend/UpdaterLaunch.h"
#include "core/state/ModData.h"
#include "frontend/CoverLinks.h"
#include "frontend/FrmAbout.h"
#include "frontend/FrmFengmian.h"
#include "frontend/FrmLogon.h"
#include "frontend/StartExercise.h"
#include "frontend/UpdaterStart.h"
#include "platform/Services.h"

using namespace forms;

using platform::programFolder;

namespace {

void showButtonPicture(Image &shown, Image &other, const Control &button) {
    shown.Move(button.Left(), button.Top());
    shown.setVisible(true);
    other.setVisible(false);
}

void hideButtonPictures(Image &hover, Image &pressed) {
    hover.setVisible(false);
    pressed.setVisible(false);
}

} // namespace

// --- main page ---------------------------------------------------------------

void FrmFengmian::showIcons(int tiKu, int kaCH) {
    ImgTiKu.setVisible(tiKu == 0);
    ImgTiKu1.setVisible(tiKu == 1);
    ImgTiKu2.setVisible(tiKu == 2);
    ImgKaCH.setVisible(kaCH == 0);
    ImgKaCH1.setVisible(kaCH == 1);
    ImgKaCH2.setVisible(kaCH == 2);
}

void FrmFengmian::showPanel(bool units, bool papers) {
    PicTiKu.setVisible(units);
    PicKaCH.setVisible(papers);
}

void FrmFengmian::Form_MouseMove(int, int, double, double) {
    showIcons(0, 0);
    ImgClose.setVisible(false);
    Shape2.setFillStyle(vbFSTransparent);
}

void FrmFengmian::Form_MouseDown(int Button, int, double, double) { dragWindow(*this, Button); }

void FrmFengmian::LblCaption_MouseDown(int Button, int, double, double) { dragWindow(*this, Button); }

void FrmFengmian::LblTiKu_Click() { showPanel(true, false); }

void FrmFengmian::LblTiKu_MouseMove(int, int, double, double) { showIcons(1, 0); }

void FrmFengmian::LblTiKu_MouseDown(int, int, double, double) { showIcons(2, 0); }

void FrmFengmian::LblKaCH_Click() { showPanel(false, true); }

void FrmFengmian::LblKaCH_MouseMove(int, int, double, double) { showIcons(0, 1); }

void FrmFengmian::LblKaCH_MouseDown(int, int, double, double) { showIcons(0, 2); }

void FrmFengmian::LblFanHui1_Click() { showPanel(false, false); }

void FrmFengmian::LblFanHui2_Click() { showPanel(false, false); }

// --- tile buttons: one hover and one pressed picture each, moved to the tile

void FrmFengmian::LblStartKs_MouseMove(int Index, int, int, double, double) {
    showButtonPicture(ImgStartKsM, ImgStartKsD, LblStartKs.at(Index));
}

void FrmFengmian::LblStartKs_MouseDown(int Index, int, int, double, double) {
    showButtonPicture(ImgStartKsD, ImgStartKsM, LblStartKs.at(Index));
}

void FrmFengmian::PicKaCH_MouseMove(int, int, double, double) { hideButtonPictures(ImgStartKsM, ImgStartKsD); }

void FrmFengmian::LblJinRuXX_MouseMove(int Index, int, int, double, double) {
    showButtonPicture(ImgJinRuXXM, ImgJinRuXXD, LblJinRuXX.at(Index));
}

void FrmFengmian::LblJinRuXX_MouseDown(int Index, int, int, double, double) {
    showButtonPicture(ImgJinRuXXD, ImgJinRuXXM, LblJinRuXX.at(Index));
}

void FrmFengmian::PicTiKu_MouseMove(int, int, double, double) { hideButtonPictures(ImgJinRuXXM, ImgJinRuXXD); }

// --- the tiles' starters -------------------------------------------------------

void FrmFengmian::LblStartKs_Click(int Index) {
    ket::paperStarter(Index);
    Unload();
    FrmLogon_->Show();
}

// Not guarded: a unit whose files are missing ends the program with the
// run-time error naming the file.  A unit without questions is not started.
void FrmFengmian::LblJinRuXX_Click(int Index) {
    if (ket::unitStarter(Index, programFolder()) != ket::UnitStart::Started) return;
    startExercise(StartForm::Unit);
}

void FrmFengmian::LblErr_Click(int Index) {
    ket::reviewStarter(Index);
    InitShiTI();
}

// --- quitting ---------------------------------------------------------------

bool FrmFengmian::quitConfirmed() {
    if (MsgBox(QStringLiteral("确实要退出考试系统吗？"), vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Qomv软件")) != vbYes)
        return false;
    endProgram(0);
}

void FrmFengmian::LblClose_MouseMove(int, int, double, double) { ImgClose.setVisible(true); }

void FrmFengmian::LblClose_Click() {
    if (!quitConfirmed()) ImgClose.setVisible(false);
}

void FrmFengmian::LblExit1_Click() { quitConfirmed(); }

void FrmFengmian::LblExit2_Click() { quitConfirmed(); }

// --- links row -----------------------------------------------------------------

void FrmFengmian::LblAbout_Click() { FrmAbout_->Show(vbModal); }

void FrmFengmian::LblWeb1_Click() { ket::openCoverLink(ket::CoverLink::Web); }

void FrmFengmian::LblQQ1_Click() { ket::openCoverLink(ket::CoverLink::Chat1); }

void FrmFengmian::LblQQ2_Click() { ket::openCoverLink(ket::CoverLink::Chat2); }

// --- update button and option ------------------------------------------------

void FrmFengmian::CmdExit_Click() { ket::startUpdater(); }

void FrmFengmian::CmdExit_MouseMove(int, int, double, double) { Shape2.setFillStyle(vbFSSolid); }

// The option's own write has no failure handling: an unwritable flag file
// leaves the stored option as it was.
void FrmFengmian::Check1_Click() { ket::writeAutoUpdateFlag(programFolder(), Check1.Value() == vbChecked); }
