/*
 * Holds the cover as one form, with two picture boxes as parents of the tiles of their panels.
 * Declaration order carries meaning, since a control declared later lies above an earlier one with
 * the same parent. The constructor ends by calling wire, which ties the controls' events to the
 * private handlers; Form_Load then lays out and fills what the constructor built.
 */
#pragma once
#include "forms/Forms.h"

// The cover: the program's main menu.  Its main page shows the module, the
// two icons (unit study, mock examination), the update button with its
// option, the close button and the links row; each icon opens a panel of
// tiles laid over the page.  Every showing builds it anew (Form_Load).
class FrmFengmian : public forms::Form {
public:
    // --- main page; each hot spot lies above the pictures it covers
    forms::Label LblCaption{this};
    forms::Label LblKmMc1{this}; // the title's shadow, below it
    forms::Label LblKmMc{this};
    // The three states of one icon share a corner, which layOutPage copies from LblTiKu.
    forms::Image ImgTiKu{this};
    forms::Image ImgTiKu1{this};
    forms::Image ImgTiKu2{this};
    forms::Image ImgKaCH{this};
    forms::Image ImgKaCH1{this};
    forms::Image ImgKaCH2{this};
    // Declared after the pictures so that it lies over them and gets the mouse events.
    forms::Label LblTiKu{this};
    forms::Label LblKaCH{this};
    // The update button in layers: frame, centred text, and CmdExit on top as the click target.
    forms::Shape Shape2{this};
    forms::Label LblExit{this};
    forms::Label CmdExit{this};
    forms::CheckBox Check1{this};
    forms::Label Label2{this};
    // A highlight that starts hidden under LblClose, which has the same rectangle.
    forms::Image ImgClose{this};
    forms::Label LblClose{this};
    forms::Label LblAbout{this};
    forms::Label LblWeb1{this};
    forms::Label LblQQ1{this};
    forms::Label LblQQ2{this};

    // --- unit panel: tile pictures, button pictures, texts, hot spots
    forms::PictureBox PicTiKu{this};
    // Bounds are inclusive: 21 tiles, 0 to 20. The arrays of this panel share them because one
    // index addresses a tile's picture, texts and hot spot; the hiding loop in Form_Load ends at
    // 20 and has to change with them.
    forms::ControlArray<forms::Image> ImgUnit{forms::Elements{0, 20}, &PicTiKu};
    // One hover and one pressed picture serve the whole panel. They come after the tile pictures
    // and before the texts, so they cover the former and not the latter.
    forms::Image ImgJinRuXXM{&PicTiKu};
    forms::Image ImgJinRuXXD{&PicTiKu};
    forms::ControlArray<forms::Label> LblUnitNo{forms::Elements{0, 20}, &PicTiKu};
    forms::ControlArray<forms::Label> LblUnintSL{forms::Elements{0, 20}, &PicTiKu};
    forms::ControlArray<forms::Label> LblUnitWei{forms::Elements{0, 20}, &PicTiKu};
    // Last of the tile's layers, so it gets the mouse ahead of the texts; its tooltip is the
    // unit's title.
    forms::ControlArray<forms::Label> LblJinRuXX{forms::Elements{0, 20}, &PicTiKu};
    forms::Label LblFanHui1{&PicTiKu};
    forms::Label LblExit1{&PicTiKu};

    // --- paper panel, in the same layers
    forms::PictureBox PicKaCH{this};
    // Fourteen tiles, 0 to 13, with the upper bound again repeated in Form_Load.
    forms::ControlArray<forms::Image> ImgShiJuan{forms::Elements{0, 13}, &PicKaCH};
    forms::Image ImgStartKsM{&PicKaCH};
    forms::Image ImgStartKsD{&PicKaCH};
    forms::ControlArray<forms::Label> LblShiJuanNo{forms::Elements{0, 13}, &PicKaCH};
    forms::ControlArray<forms::Label> LblKSInFo{forms::Elements{0, 13}, &PicKaCH};
    // Takes clicks itself, unlike the other two texts of a paper tile.
    forms::ControlArray<forms::Label> LblErr{forms::Elements{0, 13}, &PicKaCH};
    forms::ControlArray<forms::Label> LblStartKs{forms::Elements{0, 13}, &PicKaCH};
    forms::Label LblFanHui2{&PicKaCH};
    forms::Label LblExit2{&PicKaCH};

    FrmFengmian();

protected:
    // Needs ModData.BankPath and ModData.ModuleNo set beforehand; a mismatch with the bank ends
    // the program from here.
    void Form_Load() override;

private:
    // set-up (FrmFengmian.cpp)
    void readInfo();
    // The three layout methods need the scales that Form_Load sets first.
    void layOutPage();
    void layOutUnitPanel();
    void layOutPaperPanel();
    // This and showUnitCounts fill the offered tiles, so ModData must already hold the paper and
    // unit counts.
    void showRecords();
    void showUnitCounts();
    void InitShiTI();

    // handlers (FrmFengmianEvents.cpp)
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void LblCaption_MouseDown(int Button, int Shift, double X, double Y);
    void LblTiKu_Click();
    void LblTiKu_MouseMove(int Button, int Shift, double X, double Y);
    void LblTiKu_MouseDown(int Button, int Shift, double X, double Y);
    void LblKaCH_Click();
    void LblKaCH_MouseMove(int Button, int Shift, double X, double Y);
    void LblKaCH_MouseDown(int Button, int Shift, double X, double Y);
    void LblFanHui1_Click();
    void LblFanHui2_Click();
    // Index is the tile's place in its array, counted from 0.
    void LblStartKs_Click(int Index);
    void LblStartKs_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void LblStartKs_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void PicKaCH_MouseMove(int Button, int Shift, double X, double Y);
    void LblJinRuXX_Click(int Index);
    void LblJinRuXX_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void LblJinRuXX_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void PicTiKu_MouseMove(int Button, int Shift, double X, double Y);
    void LblErr_Click(int Index);
    void LblClose_MouseMove(int Button, int Shift, double X, double Y);
    void LblClose_Click();
    void LblExit1_Click();
    void LblExit2_Click();
    void LblAbout_Click();
    void LblWeb1_Click();
    void LblQQ1_Click();
    void LblQQ2_Click();
    void CmdExit_Click();
    void CmdExit_MouseMove(int Button, int Shift, double X, double Y);
    void Check1_Click();
    // Runs at the end of the constructor, so setting the controls up there reaches no handler.
    void wire() {
        forms::on(MouseMove, this, &FrmFengmian::Form_MouseMove);
        forms::on(MouseDown, this, &FrmFengmian::Form_MouseDown);
        forms::on(LblCaption.MouseDown, this, &FrmFengmian::LblCaption_MouseDown);
        forms::on(LblTiKu.Click, this, &FrmFengmian::LblTiKu_Click);
        forms::on(LblTiKu.MouseMove, this, &FrmFengmian::LblTiKu_MouseMove);
        forms::on(LblTiKu.MouseDown, this, &FrmFengmian::LblTiKu_MouseDown);
        forms::on(LblKaCH.Click, this, &FrmFengmian::LblKaCH_Click);
        forms::on(LblKaCH.MouseMove, this, &FrmFengmian::LblKaCH_MouseMove);
        forms::on(LblKaCH.MouseDown, this, &FrmFengmian::LblKaCH_MouseDown);
        forms::on(LblFanHui1.Click, this, &FrmFengmian::LblFanHui1_Click);
        forms::on(LblFanHui2.Click, this, &FrmFengmian::LblFanHui2_Click);
        forms::on(PicKaCH.MouseMove, this, &FrmFengmian::PicKaCH_MouseMove);
        forms::on(PicTiKu.MouseMove, this, &FrmFengmian::PicTiKu_MouseMove);
        // The index is bound at connection, so one method serves the whole array: a click on tile
        // 3 arrives as LblStartKs_Click(3).
        for (forms::Label &l : LblStartKs) {
            forms::on(l.Click, l.Index, this, &FrmFengmian::LblStartKs_Click);
            forms::on(l.MouseMove, l.Index, this, &FrmFengmian::LblStartKs_MouseMove);
            forms::on(l.MouseDown, l.Index, this, &FrmFengmian::LblStartKs_MouseDown);
        }
        for (forms::Label &l : LblJinRuXX) {
            forms::on(l.Click, l.Index, this, &FrmFengmian::LblJinRuXX_Click);
            forms::on(l.MouseMove, l.Index, this, &FrmFengmian::LblJinRuXX_MouseMove);
            forms::on(l.MouseDown, l.Index, this, &FrmFengmian::LblJinRuXX_MouseDown);
        }
        // These labels get a click handler and no hover or press handler.
        for (forms::Label &l : LblErr) forms::on(l.Click, l.Index, this, &FrmFengmian::LblErr_Click);
        forms::on(LblClose.MouseMove, this, &FrmFengmian::LblClose_MouseMove);
        forms::on(LblClose.Click, this, &FrmFengmian::LblClose_Click);
        forms::on(LblExit1.Click, this, &FrmFengmian::LblExit1_Click);
        forms::on(LblExit2.Click, this, &FrmFengmian::LblExit2_Click);
        forms::on(LblAbout.Click, this, &FrmFengmian::LblAbout_Click);
        forms::on(LblWeb1.Click, this, &FrmFengmian::LblWeb1_Click);
        forms::on(LblQQ1.Click, this, &FrmFengmian::LblQQ1_Click);
        forms::on(LblQQ2.Click, this, &FrmFengmian::LblQQ2_Click);
        forms::on(CmdExit.Click, this, &FrmFengmian::CmdExit_Click);
        forms::on(CmdExit.MouseMove, this, &FrmFengmian::CmdExit_MouseMove);
        forms::on(Check1.Click, this, &FrmFengmian::Check1_Click);
    }

    // which of an icon's three pictures shows: 0 normal, 1 hover, 2 pressed
    void showIcons(int tiKu, int kaCH);
    void showPanel(bool units, bool papers);
    bool quitConfirmed();
};

// The shared reference to the cover, defined in FrmFengmian.cpp.
extern forms::FormRef<FrmFengmian> FrmFengmian_;
