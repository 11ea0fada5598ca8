// Where the panel's controls go, in design twips of the 800 x 600 screen:
// lefts and widths (and font sizes) times ScaleX, tops and heights times
// ScaleY.  A control placed "at another's" value carries the same design
// number here.
#include "core/state/ModData.h"
#include "panel/FrmTm.h"

using namespace forms;

namespace {

constexpr double kOwn = -1;  // left as it is, or taken from the control's content

struct Place {
    Control &control;
    double left, top, width, height, font;
};

void apply(const Place &p) {
    const double sx = ModData.ScaleX, sy = ModData.ScaleY;
    if (p.left != kOwn) p.control.setLeft(p.left * sx);
    if (p.top != kOwn) p.control.setTop(p.top * sy);
    if (p.width != kOwn) p.control.setWidth(p.width * sx);
    if (p.height != kOwn) p.control.setHeight(p.height * sy);
    if (p.font != kOwn) p.control.setFontSize(p.font * sx);
}

constexpr double kWindowWidth = 4980;
constexpr double kWindowHeight = 3630;
constexpr double kBodyTop = 450;
// The body's height is used as designed, unscaled.
constexpr double kBodyHeight = 3495;
constexpr double kFieldStep = 315;   // between the examinee data rows
constexpr double kGridLeft = 30, kGridTop = 150, kGridSpan = 10.15;
constexpr int kGridColumns = 10;
constexpr double kGridReturnGap = 240;

} // namespace

void FrmTm::placeControls() {
    const Place places[] = {
        {LblBiao, 510, 90, kOwn, kOwn, 10},
        {LblMove, 0, 0, 3900, 450, kOwn},
        {LblZXH, 3870, 30, 330, 330, kOwn},
        {ImgZXH, 3870, 30, kOwn, kOwn, kOwn},
        {FrmSelect, 0, kBodyTop, kWindowWidth, kWindowHeight, kOwn},
        {FrmKSXX, 0, kBodyTop, kWindowWidth, kWindowHeight, kOwn},
        {FrmZhuYa, 0, kBodyTop, kWindowWidth, kOwn, kOwn},
        {FrmZXH, 0, 0, kOwn, kOwn, kOwn},
        {Command2, kOwn, 270, 645, 540, kOwn},
        {CmdPre, 90, 0, 915, 375, 9},
        {CmdNext, 990, 0, 915, 375, 9},
        {CmdRedo, 1905, 0, 1065, 375, 9},
        {CmdBZBT, 2970, 0, 1065, 375, 9},
        {CmdSelect, 4050, 0, 840, 375, 9},
        {RtbTM, 60, 450, 4770, 1815, 11},
        {Image2, 90, 450 + 30, kOwn, kOwn, kOwn},
        {CmdEnd, 90, 2340, 1305, 375, 9},
        {CmdCZTS, 1830, 2340, 1305, 375, 9},
        {Command1, 3555, 2340, 1305, 375, 9},
        {LblTime, 90, 2760, 1215, 285, kOwn},
        {PTime, 1365, 2760, 2055, 285, kOwn},
        {LblName, 3450, 2760, 735, 285, kOwn},
        {LblIME, 4230, 2760, 615, 285, kOwn},
        {PicUnit, 90, 2760, 4080, 285, kOwn},
        {Image1, 120, 120, 1455, 1740, kOwn},
        {Label1(0), 1680, 120, kOwn, kOwn, 9},
        {CmdKSFH, 1680, 2400, kOwn, kOwn, kOwn},
    };
    for (const Place &p : places) skip([&] { apply(p); });
    skip([&] { FrmZhuYa.setHeight(kBodyHeight); });
    skip([&] { Command2.setLeft((FrmZXH.Width() - Command2.Width()) / 2); });

    // The examinee data: field names in a column, each value beside its name.
    Label *values[] = {&KsName1, &KsZWH1, &KsCC1, &KsDAH1, &KsKM1, &KsSFZ1};
    for (int k = 1; k <= 5; ++k)
        skip([&] {
            Label1(k).Move(Label1(0).Left(), Label1(k - 1).Top() + kFieldStep * ModData.ScaleY);
            Label1(k).setFontSize(Label1(0).FontSize());
        });
    skip([&] { KsName1.Move(2640 * ModData.ScaleX, Label1(0).Top()); });
    for (int k = 0; k <= 5; ++k)
        skip([&] {
            values[k]->Move(KsName1.Left(), Label1(k).Top());
            values[k]->setFontSize(Label1(k).FontSize());
        });
}

void FrmTm::placeGrid() {
    // Ten square buttons a row, four rows, their side a tenth of the page
    // and a little less.
    const double side = FrmSelect.Width() / kGridSpan;
    for (int i = 1; i <= 40; ++i)
        skip([&] {
            CommandButton &b = CmTNO(i);
            b.setCaption(QString::number(i));
            b.Move(kGridLeft * ModData.ScaleX + side * ((i - 1) % kGridColumns),
                   kGridTop * ModData.ScaleY + side * ((i - 1) / kGridColumns), side, side);
        });
    skip([&] {
        CmdSelFH.Move(CmTNO(34).Left() + CmTNO(34).Width() / 2,
                      CmTNO(35).Top() + CmTNO(35).Height() + kGridReturnGap * ModData.ScaleY);
    });
}
