// The cover's load: data check, captions, layout, tiles by the bank's
// counts, records, unit progress and the update option.
#include "ModuleFixture.h"

#include "frontend/FrmFengmian.h"

using namespace forms;

namespace ket::test {
namespace {

// How many of tile i's parts are shown.
template <class... Arrays>
int partsShown(int i, const Arrays &...parts) {
    // Adds up the visible parts at index i over all arrays passed in. With five arrays, 5 is a
    // complete tile and 0 a hidden one; a half-shown tile gives a number between and fails both.
    return (int(parts.at(i).Visible()) + ...);
}

// A unit tile's question count and count of questions not done.
using Counts = std::pair<QString, QString>;
// Both numbers are compared as the captions shown, so they are texts and not integers.
Counts unitCounts(const FrmFengmian &f, int u) { return {f.LblUnintSL.at(u).Caption(), f.LblUnitWei.at(u).Caption()}; }

// The cover reads its files while it loads. A test therefore writes or removes them before show(),
// and a loop calls discardAllForms() so that the next row gets a new cover.
class CoverSetUp : public ModuleTest {
protected:
    FrmFengmian &show() {
        startedUp();
        dispatch([] { FrmFengmian_->Show(); });
        return *FrmFengmian_;
    }
    QString progressFile() const { return path("ksdata/288893.rar"); }
    // The file the cover writes: 25 lines and the closing empty line.
    static QString progressText(QStringList lines) {
        while (lines.size() < 25) lines << QString();
        // Three unit lines, for example, are followed by 22 empty ones to make 25, and the extra
        // line end gives the closing empty line.
        return crlf(lines) + "\r\n";
    }
};

TEST_F(CoverSetUp, CaptionsCarryModuleAndVersions) {
    FrmFengmian &f = show();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "VarnostBelmarq——计算机模块  题库版本：2024.06.01");
    EXPECT_EQ(f.LblKmMc.Caption(), "── Windows XP 操作系统");
    EXPECT_EQ(f.LblKmMc1.Caption(), "── Windows XP 操作系统");
    EXPECT_EQ(f.LblCaption.Caption(), "V2.0.1──计算机模块(题库版本：2024.06.01)");
    EXPECT_EQ(f.LblExit.Caption(), "题库升级");
    EXPECT_EQ(f.Label2.Caption(), "自动升级");
    EXPECT_EQ(f.LblErr.at(0).Caption(), "错题复习");
    EXPECT_EQ(f.LblJinRuXX.at(0).ToolTipText(), "第1单元 标题");
    // The title is set for tile 20 as well, although that tile is never shown.
    EXPECT_EQ(f.LblJinRuXX.at(20).ToolTipText(), "第21单元 标题");
}

TEST_F(CoverSetUp, MissingVersionFileLeavesTheVersionEmpty) {
    // Only the version is lost: the cover still opens, and its captions keep the text around the
    // gap.
    QFile::remove(bankFile(filenum::kBankVersion));
    FrmFengmian &f = show();
    EXPECT_EQ(f.Caption(), "VarnostBelmarq——计算机模块  题库版本：");
    EXPECT_EQ(f.LblCaption.Caption(), "V2.0.1──计算机模块(题库版本：)");
}

TEST_F(CoverSetUp, DataCheckDecidesWhetherTheCoverIsShown) {
    // A marker recognised by its address, not its text. The table has to use this same variable
    // for the comparison below to hold.
    const char *const noFolder = "(no data folder)";
    struct Case {
        const char *checkFile;
        bool shown;
        const char *reason;  // the line on standard error when the program ends
    } cases[] = {{"  5\r\n", true, ""},
                 {"5 apples\r\n", true, ""},
                 {"6\r\n", false, "Ketrano: data check file bank/288899.rar holds \"6\", not module number 5\n"},
                 {"", false, "Ketrano: data check file bank/288899.rar holds \"\", not module number 5\n"},
                 {nullptr, false, "Ketrano: data check file bank/288899.rar not found\n"},
                 {noFolder, false, "Ketrano: data folder bank/ not found\n"}};
    // A leading number is enough: blanks before it and words after it are accepted, as the first
    // two rows show. The other rows end the program, with a message of their own for a wrong
    // number, a missing file and a missing folder.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.checkFile ? c.checkFile : "(missing)");
        // Removes everything the fixture put into the bank folder, which is why this row stands
        // last.
        if (c.checkFile == noFolder) QDir(path("bank")).removeRecursively();
        else if (c.checkFile) bank(filenum::kDataCheck, c.checkFile);
        else QFile::remove(bankFile(filenum::kDataCheck));
        // End codes would add up over the rows, and a progress file left by an earlier row would
        // look as if this one had written it.
        rig.endCodes.clear();
        QFile::remove(progressFile());
        ::testing::internal::CaptureStderr();
        // The returned form is not used here, as the cover may have ended instead of opening.
        show();
        // Qt's own warnings go there too: only the program's lines count.
        QString said;
        for (const QString &line : QString::fromStdString(::testing::internal::GetCapturedStderr()).split(u'\n'))
            if (line.startsWith(u"Ketrano: ")) said += line + u'\n';
        // Silent for the examinee, but not for whoever runs the program.
        EXPECT_EQ(rig.endCodes, c.shown ? std::vector<int>{} : std::vector<int>{2});
        // The table writes the folder as "bank/"; the real message carries the full path in the
        // platform's spelling. An empty reason has nothing to replace and stays empty.
        EXPECT_EQ(said, QString::fromUtf8(c.reason).replace("bank/", QDir::toNativeSeparators(path("bank/"))));
        // exists() is asked first, so Visible() is only reached when there is a form.
        EXPECT_EQ(FrmFengmian_.exists() && FrmFengmian_->Visible(), c.shown);
        EXPECT_TRUE(rig.dialogs.calls.empty());
        // an ending cover has written nothing
        EXPECT_EQ(QFile::exists(progressFile()), c.shown);
        discardAllForms();
    }
}

TEST_F(CoverSetUp, TilesFollowTheCountsOfThePaperIndex) {
    // Two digits for the papers, then two for the units: "0308" is 3 and 8. Blanks around them are
    // ignored, 21 units are held to 20, and an empty line gives none.
    struct Case {
        const char *line1;
        int papers, units;
    } cases[] = {{"0308", 3, 8}, {" 0521 ", 5, 20}, {"1407", 14, 7}, {"", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line1);
        // The second line holds two digits per unit, here 8 questions for each.
        bank(filenum::kPaperIndex, crlf({c.line1, "0808080808080808080808080808080808080808080808"}));
        FrmFengmian &f = show();
        // Runs over all 14 paper tiles, so the tiles past the count are checked to be hidden as
        // well.
        for (int p = 0; p <= 13; ++p)
            EXPECT_EQ(partsShown(p, f.ImgShiJuan, f.LblShiJuanNo, f.LblKSInFo, f.LblErr, f.LblStartKs), p < c.papers ? 5 : 0)
                << p;
        // Unit 20's list would be the text table: its tile is never offered.
        for (int u = 0; u <= 20; ++u)
            EXPECT_EQ(partsShown(u, f.ImgUnit, f.LblUnitNo, f.LblUnintSL, f.LblUnitWei, f.LblJinRuXX), u < c.units ? 5 : 0)
                << u;
        discardAllForms();
    }
    // The empty row comes last, after one with 14 and 7, so these zeros show that old counts are
    // not kept.
    EXPECT_EQ(ModData.PaperCount, 0);
    EXPECT_EQ(ModData.UnitCount, 0);
}

TEST_F(CoverSetUp, NumbersAndRecordsOfTheTiles) {
    // The first paper's last time and best score. The next lines are empty, so the second tile
    // shows the wording with nothing filled in.
    write(path("ksdata/288892.rar"), crlf({"2024-05-31 14:30:09", "85", "", "", "", ""}));
    FrmFengmian &f = show();
    EXPECT_EQ(f.LblShiJuanNo.at(0).Caption(), "1");
    EXPECT_EQ(f.LblShiJuanNo.at(13).Caption(), "14");
    // Unit numbers are padded to two characters with a blank; paper numbers are not.
    EXPECT_EQ(f.LblUnitNo.at(0).Caption(), " 1");
    EXPECT_EQ(f.LblUnitNo.at(9).Caption(), "10");
    EXPECT_EQ(f.LblUnitNo.at(20).Caption(), "21");
    EXPECT_EQ(f.LblKSInFo.at(0).Caption(), "最后考试时间 2024-05-31 14:30:09  最好成绩 85");
    EXPECT_EQ(f.LblKSInFo.at(1).Caption(), "最后考试时间   最好成绩 ");
}

TEST_F(CoverSetUp, UnitProgressIsCutOrPaddedToTheBankAndRewritten) {
    // Units of 12, 12 and 0 questions, against progress lines of 3, 14 and 2 flags.
    bank(filenum::kPaperIndex, crlf({"0203", "121200"}));
    write(progressFile(), crlf({"TTF", "TTTTTTTTTTTTTT", "TF"}));
    FrmFengmian &f = show();
    // The first line gets nine more F, the second loses two T, and the third is cut to nothing.
    // The result goes back to the file, not only to the tiles.
    EXPECT_EQ(read(progressFile()), progressText({"TTFFFFFFFFFF", "TTTTTTTTTTTT", ""}));
    // 12 flags with two T leave 10 not done, counted after the padding.
    EXPECT_EQ(unitCounts(f, 0), Counts("12", "10"));
    EXPECT_EQ(unitCounts(f, 1), Counts("12", "0"));
    EXPECT_EQ(unitCounts(f, 2), Counts("0", "0"));
}

TEST_F(CoverSetUp, MissingProgressFileStartsEveryUnitUndone) {
    FrmFengmian &f = show();
    // The fixture's index gives 8, 5 and 12 questions, so the new lines have that many F.
    EXPECT_EQ(read(progressFile()), progressText({"FFFFFFFF", "FFFFF", "FFFFFFFFFFFF"}));
    EXPECT_EQ(unitCounts(f, 2), Counts("12", "12"));
}

// Without unit counts the lines would all be cut to nothing: the examinee's
// progress is left as it is and shown as it stands.
TEST_F(CoverSetUp, IndexWithoutUnitCountsLeavesTheProgressFileAlone) {
    bank(filenum::kPaperIndex, crlf({"0203"}));
    const QString before = crlf({"TTF", "TFFT"});
    write(progressFile(), before);
    FrmFengmian &f = show();
    EXPECT_EQ(read(progressFile()), before);
    // The numbers come from the flags themselves: "TTF" is 3 questions with one F, "TFFT" is 4
    // with two.
    EXPECT_EQ(unitCounts(f, 0), Counts("3", "1"));
    EXPECT_EQ(unitCounts(f, 1), Counts("4", "2"));
}

TEST_F(CoverSetUp, UpdateOptionFromTheFlagFile) {
    // Opening the cover may tidy the flag, as " 1 " comes back as "1", but an empty file stays
    // empty and a missing one is not created. Both count as off.
    struct Case {
        const char *flag;
        bool checked;
        const char *after;
    } cases[] = {{" 1 \r\n", true, "1\r\n"}, {"1\r\n", true, "1\r\n"}, {"0\r\n", false, "0\r\n"},
                 {"", false, ""}, {nullptr, false, "<missing>"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flag ? c.flag : "(missing)");
        // A null entry removes the file that the row before may have left.
        if (c.flag) write(path("fentor.txt"), c.flag);
        else QFile::remove(path("fentor.txt"));
        FrmFengmian &f = show();
        EXPECT_EQ(f.Check1.Value(), c.checked ? vbChecked : vbUnchecked);
        EXPECT_EQ(read(path("fentor.txt")), c.after);
        discardAllForms();
    }
}

// One control's expected place. The function pointer picks the control out of a form that exists
// only when the test runs, so the table can name controls without holding pointers to them.
struct Placed {
    const char *name;
    Control *(*control)(FrmFengmian &);
    double left, top, width, height; // design twips; width/height < 0: not checked
};

// Runs the layout test once per screen resolution; the parameter is the DPI handed to the base
// fixture.
class CoverLayoutAt : public ModuleTest, public ::testing::WithParamInterface<double> {
protected:
    CoverLayoutAt() : ModuleTest(GetParam()) {}
};

TEST_P(CoverLayoutAt, ControlsLieWhereTheDesignPutsThem) {
    startedUp();
    dispatch([] { FrmFengmian_->Show(); });
    FrmFengmian &f = *FrmFengmian_;
    // 1 at 96 DPI and 0.8 at 120 DPI. A left of 2400 twips becomes 1920, and as a pixel has 15
    // twips at 96 DPI but 12 at 120, both come to pixel 160.
    const double s = 96 / GetParam();
    // The same pixels at either resolution. The offsets are those of a window centred on a 1024 by
    // 768 screen: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    EXPECT_EQ(f.widget()->size(), QSize(800, 600));
    EXPECT_NEAR(f.widget()->x(), 112, 0.5);
    EXPECT_NEAR(f.widget()->y(), 84, 0.5);
    // Papers lie in two columns, units in three. Paper tile 3 is in column 3 % 2 = 1 and row 3 / 2
    // = 1, so its parts start from 6090; unit tile 4 is in column 4 % 3 = 1 and row 4 / 3 = 1. The
    // sums in the rows are the tile's corner plus the part's offset in it.
    const Placed rows[] = {
        {"LblTiKu", [](FrmFengmian &w) -> Control * { return &w.LblTiKu; }, 2400, 2520, 2250, 2250},
        {"ImgTiKu2", [](FrmFengmian &w) -> Control * { return &w.ImgTiKu2; }, 2400, 2520, -1, -1},
        {"LblKaCH", [](FrmFengmian &w) -> Control * { return &w.LblKaCH; }, 6900, 2520, 2250, 2250},
        {"ImgKaCH1", [](FrmFengmian &w) -> Control * { return &w.ImgKaCH1; }, 6900, 2520, -1, -1},
        {"LblCaption", [](FrmFengmian &w) -> Control * { return &w.LblCaption; }, 4665, 135, -1, -1},
        {"LblKmMc", [](FrmFengmian &w) -> Control * { return &w.LblKmMc; }, 3600, 1440, -1, -1},
        {"LblKmMc1", [](FrmFengmian &w) -> Control * { return &w.LblKmMc1; }, 3615, 1455, -1, -1},
        {"LblAbout", [](FrmFengmian &w) -> Control * { return &w.LblAbout; }, 450, 8610, 2055, 375},
        {"LblWeb1", [](FrmFengmian &w) -> Control * { return &w.LblWeb1; }, 2610, 8610, 2235, 330},
        {"LblQQ1", [](FrmFengmian &w) -> Control * { return &w.LblQQ1; }, 8490, 8610, 1755, 330},
        {"LblQQ2", [](FrmFengmian &w) -> Control * { return &w.LblQQ2; }, 10290, 8610, 1035, 330},
        {"PicTiKu", [](FrmFengmian &w) -> Control * { return &w.PicTiKu; }, 15, 420, 11970, 8175},
        {"PicKaCH", [](FrmFengmian &w) -> Control * { return &w.PicKaCH; }, 15, 420, 11970, 8175},
        {"LblFanHui1", [](FrmFengmian &w) -> Control * { return &w.LblFanHui1; }, 7320, 7650, 1620, 495},
        {"LblExit2", [](FrmFengmian &w) -> Control * { return &w.LblExit2; }, 9390, 7650, 1620, 495},
        {"Label2", [](FrmFengmian &w) -> Control * { return &w.Label2; }, 10335, 6420, -1, -1},
        // paper tile 2: first column, second row
        {"ImgShiJuan(2)", [](FrmFengmian &w) -> Control * { return &w.ImgShiJuan.at(2); }, 390, 1200, -1, -1},
        {"LblStartKs(3)", [](FrmFengmian &w) -> Control * { return &w.LblStartKs.at(3); }, 6090 + 3390, 1290, 1770, 375},
        {"LblErr(3)", [](FrmFengmian &w) -> Control * { return &w.LblErr.at(3); }, 6090 + 4680, 1200 + 690, -1, -1},
        // unit tile 4: second column, second row
        {"ImgUnit(4)", [](FrmFengmian &w) -> Control * { return &w.ImgUnit.at(4); }, 4200, 1200, -1, -1},
        {"LblUnitWei(4)", [](FrmFengmian &w) -> Control * { return &w.LblUnitWei.at(4); }, 4200 + 2190, 1200 + 645, -1, -1},
        {"LblJinRuXX(4)", [](FrmFengmian &w) -> Control * { return &w.LblJinRuXX.at(4); }, 4200 + 1635, 1275, 1770, 375},
    };
    for (const Placed &r : rows) {
        SCOPED_TRACE(r.name);
        // The control is looked up only now, in the form just loaded.
        Control &c = *r.control(f);
        EXPECT_DOUBLE_EQ(c.Left(), r.left * s);
        EXPECT_DOUBLE_EQ(c.Top(), r.top * s);
        // A negative size means the row checks the place only; pictures have their sizes checked
        // in pixels further down.
        if (r.width >= 0) {
            EXPECT_DOUBLE_EQ(c.Width(), r.width * s);
        }
        // the icons' hot spots are square on every screen
        if (r.height >= 0) {
            EXPECT_DOUBLE_EQ(c.Height(), r.height * s);
        }
    }
    // Sizes the design gives unscaled.
    EXPECT_DOUBLE_EQ(f.Shape2.Left(), 9600 * s);
    // Only the place is scaled. 1335 twips are 89 pixels at 96 DPI but 111.25 at 120, so the
    // button looks larger there.
    EXPECT_DOUBLE_EQ(f.Shape2.Width(), 1335);
    EXPECT_DOUBLE_EQ(f.Shape2.Height(), 495);
    EXPECT_DOUBLE_EQ(f.Check1.Width(), 210);
    // The clickable area must cover the drawn shape exactly, or clicks near its edge would miss.
    EXPECT_EQ(QRectF(f.CmdExit.Left(), f.CmdExit.Top(), f.CmdExit.Width(), f.CmdExit.Height()),
              QRectF(f.Shape2.Left(), f.Shape2.Top(), f.Shape2.Width(), f.Shape2.Height()));
    // Compares the middles, as the label's width depends on its text; the small tolerance allows
    // for rounding in the division.
    EXPECT_NEAR(f.LblExit.Left() + f.LblExit.Width() / 2, f.Shape2.Left() + f.Shape2.Width() / 2, 1e-9);
    // The close button and the pictures keep their pixels.
    EXPECT_FALSE(f.ImgClose.Visible());
    // Checked on the widgets in pixels, because the same size in twips would differ between the
    // two resolutions.
    EXPECT_EQ(f.ImgClose.widget()->geometry(), QRect(750, 0, 48, 20));
    EXPECT_EQ(f.LblClose.widget()->geometry(), QRect(750, 0, 48, 20));
    EXPECT_EQ(f.ImgTiKu.widget()->size(), QSize(150, 150));
    EXPECT_EQ(f.ImgShiJuan.at(0).widget()->size(), QSize(369, 64));
}

// 96 DPI is the design's own resolution, where the scale is 1; 120 shows whether the scaling is
// applied.
INSTANTIATE_TEST_SUITE_P(Dpi, CoverLayoutAt, ::testing::Values(96.0, 120.0));

} // namespace
} // namespace ket::test
