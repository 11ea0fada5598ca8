// The cover's handlers: icon pictures, panels, tile hover pictures, quit
// confirmation, links, update button and option, the tiles' starters.
#include "ModuleFixture.h"

#include "core/frontend/ExerciseBuilder.h"
#include "frontend/CoverLinks.h"
#include "frontend/FrmAbout.h"
#include "frontend/FrmFengmian.h"
#include "frontend/FrmLogon.h"

using namespace forms;
namespace input = ket::testsupport::input;

namespace ket::test {
namespace {

// Centres of controls in window pixels at 96 DPI.
const QPoint kUnitIcon(160 + 75, 168 + 75);
// The icons are 150 pixels square. The design's 6900 and 2520 twips are 460 and 168 pixels at 15
// twips each, and 75 more leads to the middle.
const QPoint kExamIcon(460 + 75, 168 + 75);
const QPoint kBackground(60, 400);
// The close button covers 48 by 20 pixels from (750, 0), so this is its middle.
const QPoint kClose(750 + 24, 10);

// Every test starts with the cover loaded and shown. f is a plain pointer to that form: it must be
// fetched again after discardAllForms(), and not used once the cover has closed itself.
class Cover : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        startedUp();
        dispatch([] { FrmFengmian_->Show(); });
        // A fatal failure here keeps the test body from running, so no test works with a null f.
        ASSERT_TRUE(FrmFengmian_.exists());
        f = FrmFengmian_.ifExists();
    }
    // Which picture of each icon shows: 0 normal, 1 hover, 2 pressed.
    std::pair<int, int> icons() const {
        // Exactly one of the three pictures may show. None or several at once give -1, which
        // matches no expected value.
        auto shown = [](const Image &a, const Image &b, const Image &c) {
            return a.Visible() + b.Visible() + c.Visible() != 1 ? -1 : a.Visible() ? 0 : b.Visible() ? 1 : 2;
        };
        return {shown(f->ImgTiKu, f->ImgTiKu1, f->ImgTiKu2), shown(f->ImgKaCH, f->ImgKaCH1, f->ImgKaCH2)};
    }
    // The mouse helpers take points in the form's window, so the control's middle is translated
    // from its own coordinates.
    static QPoint centre(const Control &c) {
        return c.widget()->mapTo(c.form()->widget(), c.widget()->rect().center());
    }

    // Hover over each tile's button in turn, press the last with the right
    // button, then move onto the panel's background.
    void buttonPicturesFollow(ControlArray<Label> &buttons, Image &hoverPic, Image &pressedPic, PictureBox &panel,
                              std::initializer_list<int> tiles) {
        for (int i : tiles) {
            hover(*f, centre(buttons.at(i)));
            EXPECT_TRUE(hoverPic.Visible() && !pressedPic.Visible()) << i;
            // There is one hover picture for all tiles; it must have moved onto the button under
            // the pointer.
            EXPECT_EQ(QPointF(hoverPic.Left(), hoverPic.Top()), QPointF(buttons.at(i).Left(), buttons.at(i).Top())) << i;
        }
        // Needs at least one tile in the list, since it steps back from the end.
        const int last = *std::prev(tiles.end());
        // The pressed picture shows for the right button too, and the cover stays for the checks
        // that follow. A left click on a tile would start a paper or unit.
        mouse(*f, QEvent::MouseButtonPress, centre(buttons.at(last)), Qt::RightButton);
        EXPECT_TRUE(pressedPic.Visible() && !hoverPic.Visible());
        EXPECT_EQ(QPointF(pressedPic.Left(), pressedPic.Top()), QPointF(buttons.at(last).Left(), buttons.at(last).Top()));
        mouse(*f, QEvent::MouseButtonRelease, centre(buttons.at(last)), Qt::RightButton);
        // 150 pixels below the panel's middle, on its bare background; crossing it hides both
        // pictures.
        hover(*f, centre(panel) + QPoint(0, 150));
        EXPECT_FALSE(hoverPic.Visible() || pressedPic.Visible());
    }

    FrmFengmian *f = nullptr;
};

TEST_F(Cover, IconsShowHoverAndPressedPicturesForAnyButton) {
    using Icons = std::pair<int, int>;
    EXPECT_EQ(icons(), Icons(0, 0));
    // The rows build on each other: the move to the exam icon must also clear the pressed picture
    // left on the unit icon. The left press stands last because the panel it opens covers the
    // icons.
    struct Step {
        QEvent::Type type;
        QPoint at;
        Qt::MouseButton button;
        Icons expect;
    } steps[] = {
        {QEvent::MouseMove, kUnitIcon, Qt::NoButton, {1, 0}},
        {QEvent::MouseButtonPress, kUnitIcon, Qt::RightButton, {2, 0}},
        {QEvent::MouseMove, kExamIcon, Qt::NoButton, {0, 1}},
        {QEvent::MouseMove, kBackground, Qt::NoButton, {0, 0}},
        {QEvent::MouseButtonPress, kExamIcon, Qt::LeftButton, {0, 2}},
    };
    // Each press is released where it was: the left one opens the panel.
    for (const Step &s : steps) {
        mouse(*f, s.type, s.at, s.button);
        // Checked before the release, while the button is still down.
        EXPECT_EQ(icons(), s.expect) << s.at.x();
        if (s.type == QEvent::MouseButtonPress) mouse(*f, QEvent::MouseButtonRelease, s.at, s.button);
    }
}

TEST_F(Cover, IconsOpenTheirPanelsAndBackKeepsThePressedPicture) {
    click(*f, kExamIcon);
    EXPECT_TRUE(f->PicKaCH.Visible());
    EXPECT_FALSE(f->PicTiKu.Visible());
    click(*f, centre(f->LblFanHui2));
    EXPECT_FALSE(f->PicKaCH.Visible());
    // The panel was opened by a press on the exam icon, and going back does not move the pointer
    // over the background, so the pressed picture is still there.
    EXPECT_EQ(icons(), std::make_pair(0, 2));
    click(*f, kUnitIcon);
    EXPECT_TRUE(f->PicTiKu.Visible());
    EXPECT_FALSE(f->PicKaCH.Visible());
    click(*f, centre(f->LblFanHui1));
    EXPECT_FALSE(f->PicTiKu.Visible());
}

TEST_F(Cover, OneHoverPictureFollowsThePointerFromTileToTile) {
    // 14 papers and 3 units, so that paper tile 13 and unit tile 2 are shown. The index is read
    // when the cover loads, hence the new cover and the new f.
    bank(filenum::kPaperIndex, crlf({"1403", "080512"}));
    discardAllForms();
    dispatch([] { FrmFengmian_->Show(); });
    f = FrmFengmian_.ifExists();
    click(*f, kExamIcon);
    buttonPicturesFollow(f->LblStartKs, f->ImgStartKsM, f->ImgStartKsD, f->PicKaCH, {0, 4, 13});
    click(*f, centre(f->LblFanHui2));
    click(*f, kUnitIcon);
    // From tile 2 back to tile 1, so the picture is also followed towards a lower number.
    buttonPicturesFollow(f->LblJinRuXX, f->ImgJinRuXXM, f->ImgJinRuXXD, f->PicTiKu, {2, 1});
}

TEST_F(Cover, QuitConfirmationNoKeepsEverythingYesEnds) {
    hover(*f, kClose);
    EXPECT_TRUE(f->ImgClose.Visible());
    // The answer is queued before the click, because the question is asked and answered within it.
    rig.dialogs.answer(vbNo);
    click(*f, kClose);
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt, "确实要退出考试系统吗？");
    EXPECT_EQ(rig.dialogs.calls[0].title, "Qomv软件");
    // The second button is the default, so a hasty Enter means No.
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbYesNo + vbQuestion + vbDefaultButton2);
    EXPECT_FALSE(f->ImgClose.Visible());
    EXPECT_TRUE(rig.endCodes.empty());

    click(*f, kExamIcon);
    rig.dialogs.answer(vbNo);
    click(*f, centre(f->LblExit2));
    EXPECT_TRUE(f->PicKaCH.Visible());
    EXPECT_TRUE(rig.endCodes.empty());
    rig.dialogs.answer(vbYes);
    click(*f, centre(f->LblExit2));
    // A quit by the user ends with code 0; a failed data check ends with 2.
    EXPECT_EQ(rig.endCodes, std::vector<int>{0});
    EXPECT_EQ(rig.dialogs.calls.size(), 3u);
}

TEST_F(Cover, CloseHighlightStaysUntilTheBackgroundIsCrossed) {
    hover(*f, kClose);
    // 400 pixels straight down leads out of the button onto the background.
    hover(*f, kClose + QPoint(0, 400));  // over the background
    EXPECT_FALSE(f->ImgClose.Visible());
}

TEST_F(Cover, LinksOpenTheConfiguredWebAddresses) {
    for (Label *l : {&f->LblWeb1, &f->LblQQ1, &f->LblQQ2}) click(*f, centre(*l));
    const std::vector<QString> expected{coverLinkAddress(CoverLink::Web), coverLinkAddress(CoverLink::Chat1),
                                        coverLinkAddress(CoverLink::Chat2)};
    // Compares the whole list, so one address per click in the order of the clicks, and nothing
    // else.
    EXPECT_EQ(fake.shell.urlsOpened, expected);
    for (const QString &a : expected) EXPECT_TRUE(isWebAddress(a)) << a.toStdString();
    // Other schemes, a bare path and an empty text do not count as web addresses.
    for (const char *a : {"file:///etc/passwd", "mailto:x@y.example", "javascript:alert(1)", "/usr/bin/xterm", ""})
        EXPECT_FALSE(isWebAddress(QString::fromLatin1(a))) << a;
}

TEST_F(Cover, UpdateButtonStartsTheUpdaterAndLightsUp) {
    hover(*f, centre(f->CmdExit));
    EXPECT_EQ(f->Shape2.FillStyle(), vbFSSolid);
    click(*f, centre(f->CmdExit));
    // CmdExit is the update button in spite of its name: it starts the updater and the cover stays
    // open. Quitting goes through the close button and LblExit2.
    EXPECT_EQ(fake.shell.programsStarted, std::vector<QString>{path("fentor")});
    EXPECT_TRUE(f->Visible());
    hover(*f, kBackground);
    EXPECT_EQ(f->Shape2.FillStyle(), vbFSTransparent);
}

TEST_F(Cover, OptionClickStoresTheFlag) {
    // Setting the value from code is enough to run the click handler, which writes the flag file
    // at once.
    f->Check1.setValue(vbChecked);
    EXPECT_EQ(read(path("fentor.txt")), "1\r\n");
    f->Check1.setValue(vbUnchecked);
    EXPECT_EQ(read(path("fentor.txt")), "0\r\n");
}

TEST_F(Cover, OnlyTheLeftButtonDragsTheWindow) {
    // The right button comes first, while the count is still 0, so a drag it started could not be
    // mistaken for the left one's.
    click(*f, kBackground, Qt::RightButton);
    EXPECT_EQ(rig.drag.runs, 0);
    click(*f, kBackground, Qt::LeftButton);
    EXPECT_EQ(rig.drag.runs, 1);
    click(*f, centre(f->LblCaption), Qt::LeftButton);
    EXPECT_EQ(rig.drag.runs, 2);
}

TEST_F(Cover, AboutLinkShowsTheAboutBoxModally) {
    bool shown = false;
    // Runs while the modal call is active. Its click on Command1 closes the box and lets that call
    // return, so the checks on the box have to be made in here.
    rig.dialogs.modals.push_back([&](Form &box) {
        shown = &box == FrmAbout_.ifExists() && box.Visible();
        EXPECT_EQ(FrmAbout_->Label1.at(0).Caption(), "软件版本: V2.0.1");
        input::click(*FrmAbout_->Command1.widget());
    });
    click(*f, centre(f->LblAbout));
    // Also proves that the handler ran; without a modal box the flag would still be false.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(FrmAbout_.exists());
    EXPECT_TRUE(f->Visible());
}

TEST_F(Cover, ReviewWithoutAWrongQuestionListGivesTheMessageAndStays) {
    click(*f, kExamIcon);
    click(*f, centre(f->LblErr.at(1)));
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_EQ(rig.dialogs.calls[0].prompt, kNoWrongQuestionsMessage);
    EXPECT_EQ(rig.dialogs.calls[0].title, fake.program.appTitle);
    EXPECT_EQ(rig.dialogs.calls[0].buttons, vbOKOnly);
    // The paper is noted before the missing list is found, so ReviewPaper is set although no
    // review starts.
    EXPECT_EQ(ModData.ReviewPaper, 1);
    EXPECT_TRUE(FrmFengmian_.exists());
    EXPECT_TRUE(f->PicKaCH.Visible());
}

TEST_F(Cover, PaperTileOpensTheLoginInPlaceOfTheCover) {
    click(*f, kExamIcon);
    click(*f, centre(f->LblStartKs.at(1)));
    // Tiles count from 0, so this is the tile with the number 2 on it.
    EXPECT_EQ(ModData.SetIndex, 1);
    EXPECT_EQ(ModData.FileBase, 0);
    EXPECT_EQ(ModData.RunMode, 3);
    EXPECT_EQ(ModData.QuestionCount, 40);
    // The cover is gone now and f points to nothing usable; the checks go through the form holders
    // instead.
    EXPECT_FALSE(FrmFengmian_.exists());
    ASSERT_TRUE(FrmLogon_.exists());
    EXPECT_TRUE(FrmLogon_->Visible());
}

TEST_F(Cover, UnitWithoutQuestionsIsNotStarted) {
    // The second line belongs to unit 1 and is empty, which means no questions.
    write(path("ksdata/288893.rar"), crlf({"TF", "", "F"}));
    bank(filenum::kPaperIndex, crlf({"0203"}));  // no counts: the progress file stays as written
    discardAllForms();
    dispatch([] { FrmFengmian_->Show(); });
    f = FrmFengmian_.ifExists();
    // Gives the unit its question list, so that a missing list cannot be what stops it; the test
    // below shows how that case ends.
    bank(filenum::kUnitQuestions + 1, crlf({"0101040第1题"}));
    click(*f, kUnitIcon);
    click(*f, centre(f->LblJinRuXX.at(1)));
    EXPECT_TRUE(FrmFengmian_.exists());
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(Cover, UnitWithoutItsQuestionListEndsWithTheFileNamed) {
    click(*f, kUnitIcon);
    click(*f, centre(f->LblJinRuXX.at(0)));
    // Unit 0 looks for its list at 20 + 0 + 50 = 70, the number at the end of the file name in the
    // message.
    ASSERT_EQ(rig.fatalErrors.size(), 1u);
    EXPECT_TRUE(rig.fatalErrors[0].message().contains("288870.rar")) << rig.fatalErrors[0].message().toStdString();
}

} // namespace
} // namespace ket::test
