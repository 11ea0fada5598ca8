/*
 * Runs the examination login from first display to the start of the exam. The constructor dresses
 * the controls, Form_Load places them and runs the login's own load step, and the first Timer1
 * tick centres the login page and reveals it. CmdLog_Click builds the paper, fills the hidden
 * page's labels from the result and swaps the pages. From then on Timer2 widens the bar tick by
 * tick until it is full and startExercise takes over. Leaving goes back to the cover instead.
 */
#include "frontend/FrmLogon.h"

#include "core/frontend/LoginRules.h"
#include "core/state/ModData.h"
#include "frontend/Art.h"
#include "frontend/FrmFengmian.h"
#include "frontend/HandPointer.h"
#include "frontend/StartExercise.h"
#include "platform/Services.h"

using namespace forms;

forms::FormRef<FrmLogon> FrmLogon_;

namespace {

constexpr OleColor kWindowColour = 0x00808040;
constexpr OleColor kPageColour = 0x00FEF9F6;
// OLE colours keep blue in the high byte and red in the low one, so 0x00FF0000 is pure blue.
constexpr OleColor kBarColour = 0x00FF0000;

const QString kEntryFont = QStringLiteral("宋体");
constexpr double kEntryFontSize = 12;

// Places in design twips, scaled at load; the sizes are used as they stand.
struct Place {
    Control &control;
    double left, top;
};

} // namespace

FrmLogon::FrmLogon() {
    wire();

    setBorderStyle(vbBSNone);
    setShowInTaskbar(false);
    setBackColor(kWindowColour);
    setWindowState(vbMaximized);

    // The module title goes into the login picture here, so ModData.ModuleTitle must be filled
    // before the form is constructed.
    const struct { PictureBox &page; QPixmap picture; } pages[] = {
        {Picture1, art::loginPage(ModData.ModuleTitle)},
        {Picture2, art::confirmPage()},
    };
    for (const auto &p : pages) {
        p.page.setBorderStyle(vbBSNone);
        p.page.setAutoSize(true);
        p.page.setBackColor(kPageColour);
        p.page.setPicture(forms::Picture(p.picture.toImage()));
    }

    const struct { TextBox &box; int maxLength; const QString &text; } entries[] = {
        {TxtZwh, ket::kSeatMaxLength, ket::kSeatSample},
        {TxtSFZ, ket::kIdCardLength, ket::kIdCardSample},
    };
    for (const auto &e : entries) {
        e.box.setFontName(kEntryFont);
        e.box.setFontSize(kEntryFontSize);
        e.box.setFontBold(true);
        e.box.setMaxLength(e.maxLength);
        e.box.setText(e.text);
        e.box.setWidth(3255);
        e.box.setHeight(360);
    }
    for (Label *button : {&CmdLog, &CmdExit}) {
        button->setBackStyle(vbTransparent);
        button->setMouseIcon(ket::handPointer());
        button->setMousePointer(vbCustom);
        button->setWidth(1335);
        button->setHeight(495);
    }

    for (Label *l : {&LblName, &LblZwh, &LblCC, &LblKm, &LblSfz, &LblDah, &LblDate}) {
        l->setBackStyle(vbTransparent);
        l->setAutoSize(true);
        l->setFontName(kEntryFont);
        l->setFontSize(kEntryFontSize);
        l->setFontBold(true);
    }
    P2.setBackColor(vbWindowBackground);
    P2.setHeight(180);
    LJD.setBackColor(kBarColour);
    // The bar is taller than its track (375 against 180), and the track clips it, so it fills the
    // track's full height. Its width here is where barTick starts counting.
    LJD.Move(0, 0, ket::kLoginBar.startWidth, 375);
}

void FrmLogon::Form_Load() {
    placeControls();
    ket::loginLoad();
}

// The page pictures are measured in pixels, so twips are scaled to stay on the same pixel. With
// ScaleX at 0.8 (12 twips to a pixel), 5070 becomes 4056, which is pixel 338, just as 5070 / 15 is
// at scale 1.
void FrmLogon::placeControls() {
    const double sx = ModData.ScaleX, sy = ModData.ScaleY;
    const Place places[] = {
        {TxtZwh, 5070, 4440}, {TxtSFZ, 5070, 4905}, {CmdLog, 4275, 5640}, {CmdExit, 6660, 5640},
        {LblName, 4080, 2610}, {LblZwh, 4080, 2940}, {LblCC, 4080, 3300},
        {LblKm, 2505, 4215},  {LblSfz, 2505, 4590}, {LblDah, 2505, 4950}, {LblDate, 2505, 5250},
        {P2, 1110, 7980},
    };
    for (const Place &p : places) p.control.Move(p.left * sx, p.top * sy);
    P2.setWidth(ket::kLoginBar.track * sx);
}

// Runs once, then switches itself off. The confirmation page is moved while still hidden, so
// CmdLog_Click only has to swap visibility.
void FrmLogon::Timer1_Timer() {
    centrePage(*this, Picture1);
    Picture2.Move(Picture1.Left(), Picture1.Top());
    Picture1.setVisible(true);
    Picture2.setVisible(false);
    Timer1.setEnabled(false);
}

void FrmLogon::TxtSFZ_KeyPress(int &KeyAscii) {
    KeyAscii = ket::filterIdCardKey(KeyAscii, static_cast<int>(TxtSFZ.Text().size()));
}

void FrmLogon::TxtZwh_KeyPress(int &KeyAscii) { KeyAscii = ket::filterSeatKey(KeyAscii); }

void FrmLogon::CmdLog_Click() {
    // Not guarded: a bank file that cannot be read ends the program here,
    // before the confirmation page shows anything.
    const ket::ConfirmationPage page =
        ket::logIn(TxtZwh.Text(), TxtSFZ.Text(), [] { return platform::services().clock->now(); });
    // The table holds references into page, which must therefore stay alive until the captions are
    // set.
    const struct { Label &label; const QString &text; } fields[] = {
        {LblName, page.name},  {LblZwh, page.seat},    {LblCC, page.batch}, {LblKm, page.module},
        {LblSfz, page.idCard}, {LblDah, page.archive}, {LblDate, page.date},
    };
    for (const auto &f : fields) f.label.setCaption(f.text);
    Picture1.setVisible(false);
    Picture2.setVisible(true);
    Timer2.setEnabled(true);
}

void FrmLogon::Timer2_Timer() {
    LJD.setWidth(ket::barTick(LJD.Width(), ModData.ScaleX));
    // The width is tested after it has grown, so the tick that fills the bar also starts the exam.
    // startExercise unloads this form, so nothing may follow it here.
    if (ket::barFull(LJD.Width(), ModData.ScaleX)) startExercise(StartForm::Exam);
}

void FrmLogon::CmdExit_Click() {
    // The second button, No, is the default, so a stray Enter stays on the login.
    if (MsgBox(ket::kLeaveQuestion, vbYesNo + vbQuestion + vbDefaultButton2, ket::kLeaveTitle) != vbYes) return;
    Unload();
    FrmFengmian_->Show();
}
