/*
 * Builds the cover in two stages: the constructor gives the controls their pictures, fixed
 * captions and event handlers, then Form_Load reads the screen scale and the bank's files to set
 * positions and texts. ModData is the shared state: the scales go in first, since the layout
 * multiplies by them, and the paper and unit counts must be in before surplus tiles are hidden and
 * the remaining ones filled. A bank whose check number is not the module's ends the program
 * partway through Form_Load. InitShiTI stands apart: it builds a review and either starts it or
 * shows a message.
 */
#include "frontend/FrmFengmian.h"

#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/frontend/CoverLayout.h"
#include "core/frontend/CoverTiles.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/frontend/UnitProgress.h"
#include "core/frontend/UpdaterLaunch.h"
#include "core/state/ModData.h"
#include "frontend/Art.h"
#include "frontend/HandPointer.h"
#include "frontend/ModuleInfoRead.h"
#include "frontend/StartExercise.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace forms;
using ket::cover::Item;
using ket::cover::TilePart;

FormRef<FrmFengmian> FrmFengmian_;

using platform::programFolder;

namespace {

// At 15 twips per pixel this is 800 x 600 pixels, the size of the background picture.
constexpr double kDesignWidth = 12000, kDesignHeight = 9000;

double sx(double twips) { return twips * ModData.ScaleX; }
double sy(double twips) { return twips * ModData.ScaleY; }

forms::Picture picture(const QPixmap &p) { return forms::Picture(p.toImage()); }

// The examinee sees nothing of a bank the program will not open; whoever
// installed it reads why on standard error and in the exit status.
constexpr int kBankRefused = 2;

// The tests run from the outside in, so the reason names the first thing missing: folder, then
// file, then the right content. A file that exists but could not be read falls in the last case,
// with nothing between the quotes.
[[noreturn]] void refuseTheBank(const QString &checkPath, const QString &check) {
    QString reason;
    if (!QDir(ModData.BankPath).exists())
        reason = QStringLiteral("data folder %1 not found").arg(QDir::toNativeSeparators(ModData.BankPath));
    else if (!QFileInfo::exists(checkPath))
        reason = QStringLiteral("data check file %1 not found").arg(QDir::toNativeSeparators(checkPath));
    else
        reason = QStringLiteral("data check file %1 holds \"%2\", not module number %3")
                     .arg(QDir::toNativeSeparators(checkPath), check)
                     .arg(ModData.ModuleNo);
    std::fprintf(stderr, "Ketrano: %s\n", reason.toLocal8Bit().constData());
    endProgram(kBankRefused);
}

void makeHotSpot(Label &l) {
    l.setBackStyle(vbTransparent);
    l.setMousePointer(vbCustom);
    l.setMouseIcon(ket::handPointer());
}

// With AutoSize on, the label's width follows its caption and font; centring LblExit in layOutPage
// relies on that.
void makeText(Label &l) {
    l.setBackStyle(vbTransparent);
    l.setAutoSize(true);
}

void style(Label &l, const ket::cover::TextStyle &s) {
    // A row without a font name or with zero points leaves the label's own name or size; weight
    // and colour are set in any case. With scaledFont, 10 points at a horizontal scale of 0.8
    // become 8.
    if (s.fontName) l.setFontName(QString::fromUtf8(s.fontName));
    if (s.points > 0) l.setFontSize(s.scaledFont ? sx(s.points) : s.points);
    l.setFontBold(s.bold);
    l.setForeColor(s.colour);
}

void place(Control &c, Item item) {
    using ket::cover::Size;
    const ket::cover::Row &r = ket::cover::row(item);
    c.Move(sx(r.left), sy(r.top));
    switch (r.size) {
    case Size::Scaled: c.Move(c.Left(), c.Top(), sx(r.width), sy(r.height)); break;
    // Both sides come from the width and the horizontal scale, so the control stays square even if
    // the two scales differ; the row's height is not used.
    case Size::Square: c.Move(c.Left(), c.Top(), sx(r.width), sx(r.width)); break;
    case Size::Unscaled: c.Move(c.Left(), c.Top(), r.width, r.height); break;
    case Size::Own:
    case Size::Picture: break;
    }
}

void placeText(Label &l, Item item) {
    style(l, ket::cover::row(item).text);
    place(l, item);
}

// A text or hot spot of a tile: the tile's corner plus its scaled offset.
void placeInTile(Control &c, const ket::TilePlace &tile, TilePart part) {
    const ket::cover::TileRow &r = ket::cover::tileRow(part);
    // The corner is used as it comes because the grid was computed with both scales; scaling it
    // here would apply them twice.
    c.Move(tile.left + sx(r.dx), tile.top + sy(r.dy));
    if (r.width > 0) c.Move(c.Left(), c.Top(), sx(r.width), sy(r.height));
    // A width of zero marks a text, which keeps its own size and takes the row's style. A hot spot
    // has a width, so it was sized above and gets no style.
    if (auto *l = dynamic_cast<Label *>(&c); l && r.width == 0) style(*l, r.text);
}

// A panel starts hidden, without hover or pressed button picture.
void preparePanel(PictureBox &panel, Image &hover, Image &pressed) {
    panel.setVisible(false);
    hover.setVisible(false);
    pressed.setVisible(false);
}

// Each tile picture on its grid, the tile's texts and hot spot at their
// offsets from it; a tile that fails is skipped alone.
struct TileLabels {
    ControlArray<Label> *labels;
    TilePart part;
};
void layOutTiles(ket::TileKind kind, ControlArray<Image> &tiles, std::initializer_list<TileLabels> parts) {
    const ket::TileGrid grid = ket::tileGrid(kind, ModData.ScaleX, ModData.ScaleY);
    for (int i = 0; i < ket::tileGridRow(kind).tiles; ++i)
        skip([&] {
            const ket::TilePlace tile = ket::tilePlace(grid, i);
            tiles.at(i).Move(tile.left, tile.top);
            for (const TileLabels &p : parts) placeInTile(p.labels->at(i), tile, p.part);
        });
}

// Tile i of each array hidden, each on its own.
template <class... Arrays>
void hideTile(int i, Arrays &...parts) {
    (skip([&] { parts.at(i).setVisible(false); }), ...);
}

} // namespace

FrmFengmian::FrmFengmian() {
    setBorderStyle(vbBSNone);
    setMinButton(false);
    setMaxButton(false);
    StartUpPosition = vbStartUpScreen;
    setPicture(picture(art::coverBackground()));
    setIcon(picture(art::programIcon()));

    for (Label *l : {&LblCaption, &LblKmMc1, &LblKmMc, &LblExit, &Label2}) makeText(*l);
    for (Label *l : {&LblTiKu, &LblKaCH, &CmdExit, &LblAbout, &LblWeb1, &LblQQ1, &LblQQ2, &LblFanHui1, &LblExit1,
                     &LblFanHui2, &LblExit2})
        makeHotSpot(*l);
    LblClose.setBackStyle(vbTransparent);
    LblExit.setCaption(QStringLiteral("题库升级"));
    Label2.setCaption(QStringLiteral("自动升级"));

    // The order in the array is the state number coverIcon takes, so the index serves for both:
    // icon[1] gets the hover picture.
    for (bool exam : {false, true}) {
        Image *icon[] = {exam ? &ImgKaCH : &ImgTiKu, exam ? &ImgKaCH1 : &ImgTiKu1, exam ? &ImgKaCH2 : &ImgTiKu2};
        for (int state = 0; state < 3; ++state) icon[state]->setPicture(picture(art::coverIcon(exam, state)));
    }
    ImgClose.setPicture(picture(art::closeHighlight()));
    // Colours are in blue, green, red order, so 0xFF8080 is a light blue. With the transparent
    // fill style the fill colour does not show until the style changes.
    Shape2.setBorderColor(0xFF8080);
    Shape2.setFillColor(0xFFC0C0);
    Shape2.setFillStyle(vbFSTransparent);

    for (PictureBox *panel : {&PicTiKu, &PicKaCH}) {
        panel->setBorderStyle(vbBSNone);
        panel->setPicture(picture(art::panelBackground(panel == &PicKaCH)));
    }
    ImgJinRuXXM.setPicture(picture(art::tileButton(false, 1)));
    ImgJinRuXXD.setPicture(picture(art::tileButton(false, 2)));
    ImgStartKsM.setPicture(picture(art::tileButton(true, 1)));
    ImgStartKsD.setPicture(picture(art::tileButton(true, 2)));
    // one picture shared by all tiles of a panel
    const forms::Picture unitTile = picture(art::unitTile()), paperTile = picture(art::paperTile());
    for (Image &tile : ImgUnit) tile.setPicture(unitTile);
    for (Image &tile : ImgShiJuan) tile.setPicture(paperTile);
    for (auto *texts : {&LblUnitNo, &LblUnintSL, &LblUnitWei, &LblShiJuanNo, &LblKSInFo, &LblErr})
        for (Label &l : *texts) makeText(l);
    // LblErr is text and click target in one, so after makeText it also gets the hand pointer; the
    // other tile texts leave clicks to a separate hot spot.
    for (Label &l : LblErr) {
        l.setCaption(QStringLiteral("错题复习"));
        l.setMousePointer(vbCustom);
        l.setMouseIcon(ket::handPointer());
    }
    for (auto *spots : {&LblJinRuXX, &LblStartKs})
        for (Label &l : *spots) makeHotSpot(l);

    wire();
}

// Every step stands alone: a file or control that fails skips its step and
// the cover shows what it has.  Only the data check ends the program.
void FrmFengmian::Form_Load() {
    // Must stay first: sx and sy read these two values in the steps that follow.
    skip([&] {
        ModData.ScaleX = screen().TwipsPerPixelX / 15;
        ModData.ScaleY = screen().TwipsPerPixelY / 15;
    });
    skip([&] {
        ImgClose.Move(sx(ket::cover::row(Item::ImgClose).left), ket::cover::row(Item::ImgClose).top);
        ImgClose.setVisible(false);
        // Copies the rectangle of ImgClose, so it has to come after that Move.
        LblClose.Move(ImgClose.Left(), ImgClose.Top(), ImgClose.Width(), ImgClose.Height());
    });
    skip([&] { readInfo(); });
    skip([&] {
        setWidth(sx(kDesignWidth));
        setHeight(sy(kDesignHeight));
    });

    // Declared outside the skip so that a failed read leaves an empty version and the captions
    // below are still set.
    QString version;
    skip([&] { version = ket::readTextLine(ket::dataFilePath(ModData.BankPath, ket::filenum::kBankVersion), 1); });
    const QString checkPath = ket::dataFilePath(ModData.BankPath, ket::filenum::kDataCheck);
    // If the read fails, the text stays empty and is still compared with the module number below.
    QString check;
    skip([&] { check = ket::readTextLine(checkPath, 1); });
    // A bank of another module: leave before anything is written or shown.
    if (ket::val(check) != ModData.ModuleNo) refuseTheBank(checkPath, check);

    skip([&] {
        setCaption(QStringLiteral("VarnostBelmarq——") + ModData.ModuleName + QStringLiteral("模块  题库版本：") + version);
    });
    skip([&] {
        LblKmMc.setCaption(QStringLiteral("── ") + ModData.ModuleTitle);
        LblKmMc1.setCaption(LblKmMc.Caption());
    });
    skip([&] {
        placeText(LblCaption, Item::LblCaption);
        const platform::Program &program = *platform::services().program;
        LblCaption.setCaption(QStringLiteral("V%1.%2.%3──").arg(program.versionMajor()).arg(program.versionMinor())
                                  .arg(program.versionRevision()) +
                              ModData.ModuleName + QStringLiteral("模块(题库版本：") + version + QStringLiteral(")"));
    });
    skip([&] { showIcons(0, 0); });
    skip([&] { layOutPage(); });
    skip([&] { layOutUnitPanel(); });
    skip([&] { layOutPaperPanel(); });
    skip([&] {
        const ket::PaperIndexHead head =
            ket::paperIndexHead(ket::readTextLine(ket::dataFilePath(ModData.BankPath, ket::filenum::kPaperIndex), 1));
        // If the index cannot be read, ModData keeps the counts it had and the loops below work
        // with those.
        ModData.PaperCount = head.paperCount;
        ModData.UnitCount = head.unitCount;
    });
    // Indexes start at 0, so the number offered is also the first surplus tile: with 5 papers
    // offered, tiles 5 to 13 are hidden; with 14, the loop does nothing.
    for (int p = ket::offeredPapers(ModData.PaperCount); p <= 13; ++p)
        hideTile(p, ImgShiJuan, LblShiJuanNo, LblKSInFo, LblStartKs, LblErr);
    showRecords();
    for (int u = ket::offeredUnits(ModData.UnitCount); u <= 20; ++u)
        hideTile(u, ImgUnit, LblUnitNo, LblUnintSL, LblUnitWei, LblJinRuXX);
    showUnitCounts();
    skip([&] {
        if (ket::autoUpdateOn(programFolder())) Check1.setValue(vbChecked);
    });
}

void FrmFengmian::readInfo() {
    const ket::ModuleInfo info = ket::readModuleInfo();
    // The tooltip goes on the hot spot because that lies over the tile and receives the pointer.
    for (Label &enter : LblJinRuXX) enter.setToolTipText(info.unitTitle(enter.Index));
}

void FrmFengmian::layOutPage() {
    placeText(LblKmMc1, Item::LblKmMc1);
    placeText(LblKmMc, Item::LblKmMc);
    place(LblTiKu, Item::LblTiKu);
    place(LblKaCH, Item::LblKaCH);
    // The pictures take their corner from the hot spot, so both hot spots must be placed before
    // these two loops.
    for (Image *icon : {&ImgTiKu, &ImgTiKu1, &ImgTiKu2}) icon->Move(LblTiKu.Left(), LblTiKu.Top());
    for (Image *icon : {&ImgKaCH, &ImgKaCH1, &ImgKaCH2}) icon->Move(LblKaCH.Left(), LblKaCH.Top());
    place(Shape2, Item::Shape2);
    // The style goes first because the font changes the label's width, which the centring uses: in
    // a shape 1500 wide, a text 900 wide starts 300 from the left edge.
    style(LblExit, ket::cover::row(Item::LblExit).text);
    LblExit.Move(Shape2.Left() + (Shape2.Width() - LblExit.Width()) / 2, Shape2.Top() + (Shape2.Height() - LblExit.Height()) / 2);
    // Covers the whole shape, so a click beside the text counts too.
    CmdExit.Move(Shape2.Left(), Shape2.Top(), Shape2.Width(), Shape2.Height());
    place(Check1, Item::Check1);
    placeText(Label2, Item::Label2);
    place(LblAbout, Item::LblAbout);
    place(LblWeb1, Item::LblWeb1);
    place(LblQQ1, Item::LblQQ1);
    place(LblQQ2, Item::LblQQ2);
    // Both panels take the same row, so either one covers the same part of the page.
    place(PicTiKu, Item::Panel);
    place(PicKaCH, Item::Panel);
}

void FrmFengmian::layOutUnitPanel() {
    preparePanel(PicTiKu, ImgJinRuXXM, ImgJinRuXXD);
    layOutTiles(ket::TileKind::Unit, ImgUnit,
                {{&LblUnitNo, TilePart::LblUnitNo}, {&LblUnintSL, TilePart::LblUnintSL},
                 {&LblUnitWei, TilePart::LblUnitWei}, {&LblJinRuXX, TilePart::LblJinRuXX}});
    for (Label &number : LblUnitNo) number.setCaption(ket::unitNumberText(number.Index));
    place(LblFanHui1, Item::LblFanHui);
    place(LblExit1, Item::LblExitPanel);
}

void FrmFengmian::layOutPaperPanel() {
    preparePanel(PicKaCH, ImgStartKsM, ImgStartKsD);
    layOutTiles(ket::TileKind::Paper, ImgShiJuan,
                {{&LblShiJuanNo, TilePart::LblShiJuanNo}, {&LblKSInFo, TilePart::LblKSInFo},
                 {&LblErr, TilePart::LblErr}, {&LblStartKs, TilePart::LblStartKs}});
    for (Label &number : LblShiJuanNo) number.setCaption(ket::paperNumberText(number.Index));
    place(LblFanHui2, Item::LblFanHui);
    place(LblExit2, Item::LblExitPanel);
}

void FrmFengmian::showRecords() {
    const QStringList records = ket::readExamRecords(programFolder());
    // Tiles from this count up were hidden by Form_Load, so they get no text.
    for (int p = 0; p < ket::offeredPapers(ModData.PaperCount); ++p)
        skip([&] { LblKSInFo.at(p).setCaption(ket::paperRecordText(records, p)); });
}

void FrmFengmian::showUnitCounts() {
    QStringList progress;
    // A failure leaves the list empty; value(u) then gives an empty string instead of failing, and
    // the tiles show the counts unitTileCounts makes of that.
    skip([&] { progress = ket::refreshUnitProgress(programFolder(), ModData.BankPath); });
    for (int u = 0; u < ket::offeredUnits(ModData.UnitCount); ++u)
        skip([&] {
            const ket::UnitTileCounts counts = ket::unitTileCounts(progress.value(u));
            LblUnintSL.at(u).setCaption(counts.questions);
            LblUnitWei.at(u).setCaption(counts.notDone);
        });
}

// The cover's review builder: a paper's wrong-question list into the review
// slot, then the review starts; any failure is one message, and the cover
// stays.
void FrmFengmian::InitShiTI() {
    const ket::ReviewOutcome outcome = ket::buildReview(ket::ReviewSource::Cover, programFolder());
    if (outcome.start) startExercise(StartForm::ReviewFromCover);
    else MsgBox(outcome.message, vbOKOnly);
}
