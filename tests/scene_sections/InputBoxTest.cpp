/*
 * Checks the text box a typing step opens: its style code, scaled place, initial text and caret,
 * on the desktop window and in the demonstration. Style codes are applied over the previous step's
 * settings, and some values mean that a setting is left alone, so the style rows depend on their
 * order. Steps without an input box hide the box but keep its text and font, while a typing step
 * that finds no text empties it.
 */
#include "SectionFixture.h"

#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "forms/Colors.h"

namespace {
namespace Field = ket::scene::Field;
using ket::scene::inputStyleText;

class InputBox : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        writeBankTable({QStringLiteral("001first|second"), QStringLiteral("002|x|hidden")});
    }
    static QString typingStep(const QString &style, QStringView initLine = u"001") {
        auto b = step(u"0024");
        withInputBox(b, 1500, 3000, 2400, 300).set(Field::InitTextLine, initLine).set(Field::InputStyle, style);
        return b.record();
    }
};

struct Style {
    const char *what;
    QString code;
    // Size expected on the window, after scaling by ScaleX.
    double points;
    int alignment;
    // Taken from one digit of the code: 3 gives bold and italic, 4 underline, 7 all three, 0 none,
    // and 8 leaves them as they were.
    bool bold, italic, underline;
    const char16_t *font;
    forms::OleColor fore, back;
};

// Steps in a row: a code that means "unchanged" keeps what the step before set.
TEST_F(InputBox, StyleCodesSetTextOneAndUnchangedCodesKeepTheLastStepsValue) {
    // The font size follows ScaleX: 105 stands for 10.5 pt and becomes 13.125, 120 becomes 15, and
    // both 90 and the default for 000 become 11.25.
    ModData.ScaleX = 1.25;
    // Keep the order when adding rows. Row 2 is bold, italic, 黑体 and blue just because row 1 set
    // that, and row 4 is red because row 3 was.
    const Style rows[] = {
        {"10.5 pt right, bold italic, 黑体, blue on pale yellow", inputStyleText(105, u'R', 3, 2, 1, 9), 13.125,
         forms::vbRightJustify, true, true, false, u"黑体", forms::RGB(0, 0, 255), forms::RGB(255, 255, 225)},
        {"000 is 9 pt; bits 8, font 5 and colour 4 unchanged", inputStyleText(0, u'r', 8, 5, 4, 0), 11.25,
         forms::vbRightJustify, true, true, false, u"黑体", forms::RGB(0, 0, 255), forms::RGB(255, 255, 255)},
        {"12 pt centred, underline, Fixedsys, red on grey", inputStyleText(120, u'm', 4, 9, 2, 3), 15, forms::vbCenter,
         false, false, true, u"Fixedsys", forms::RGB(255, 0, 0), forms::RGB(192, 192, 192)},
        {"letters read 0; colour 3 leaves the desktop's colour", QStringLiteral("0120x0003A"), 15,
         forms::vbLeftJustify, false, false, false, u"宋体", forms::RGB(255, 0, 0), forms::RGB(255, 255, 255)},
        {"Times New Roman, green background", inputStyleText(90, u'L', 7, 1, 0, 6), 11.25, forms::vbLeftJustify,
         true, true, true, u"Times New Roman", forms::RGB(0, 0, 0), forms::RGB(0, 128, 1)},
    };
    stepThrough(rows, [](const Style &r) { return typingStep(r.code); }, [](FrmMain &w, const Style &r) {
        EXPECT_DOUBLE_EQ(w.Text1.FontSize(), r.points) << r.what;
        EXPECT_EQ(w.Text1.Alignment(), r.alignment) << r.what;
        EXPECT_EQ(w.Text1.FontBold(), r.bold) << r.what;
        EXPECT_EQ(w.Text1.FontItalic(), r.italic) << r.what;
        EXPECT_EQ(w.Text1.FontUnderline(), r.underline) << r.what;
        EXPECT_EQ(w.Text1.FontName(), QString::fromUtf16(r.font)) << r.what;
        EXPECT_EQ(w.Text1.ForeColor(), r.fore) << r.what;
        EXPECT_EQ(w.Text1.BackColor(), r.back) << r.what;
    });
}

TEST_F(InputBox, DemonstrationShowsColourThreeAsGreyGreen) {
    // Colour 3 is the code that leaves the colour alone on the desktop; here it has to set one.
    writeSteps({typingStep(inputStyleText(0, u'L', 0, 0, 3, 0))});
    ModData.DemoRunning = kFalse;
    FrmYanShi &demo = *FrmYanShi_; // its load builds step 1
    EXPECT_EQ(demo.Text1.ForeColor(), forms::RGB(85, 160, 153));
}

TEST_F(InputBox, PlaceTextAndCaretOnBothWindows) {
    // ScaleX is left alone, so just the vertical values change: top 3000 becomes 4500 and height
    // 300 becomes 450, while 1500 and 2400 stay.
    ModData.ScaleY = 1.5;
    writeSteps({typingStep(inputStyleText(0, u'L', 0, 0, 0, 0))});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_TRUE(w.Text1.Visible());
    EXPECT_EQ(rectOf(w.Text1), (ket::layout::Rect{1500, 4500, 2400, 450}));
    EXPECT_EQ(w.Text1.Text(), u"first") << "the initial text ends at the first |";
    EXPECT_EQ(w.Text1.SelStart(), 0);
    EXPECT_EQ(w.Text1.SelLength(), 0) << "the typing hint clears the whole-text selection of a typing step";

    ModData.DemoRunning = kFalse;
    FrmYanShi &demo = *FrmYanShi_;
    EXPECT_EQ(demo.Text1.Text(), u"first");
    // The caret stands behind the five letters of "first", where the demonstration goes on typing;
    // the desktop puts it at 0.
    EXPECT_EQ(demo.Text1.SelStart(), 5);
    EXPECT_EQ(demo.TypeText, u"001first|second") << "the whole line as read";
}

TEST_F(InputBox, NoInputBoxHidesTextOneAndTwoAndKeepsTheirText) {
    // Step 1 switches bold on so that the later steps have a font setting to keep. Steps 2 and 3
    // both lack an input box; step 3 differs in carrying a SlotB code.
    writeSteps({typingStep(inputStyleText(120, u'L', 1, 0, 0, 0), u"002"), step(u"0001").record(),
                step(u"0001").set(Field::SlotB, u"H610100000").record()});
    FrmMain &w = *FrmMain_;
    w.setData();
    EXPECT_EQ(w.Text1.Text(), QString()) << "a | among the first three characters empties the initial text";
    // Text that no table line contains, so finding it after each build proves the box was not
    // written to.
    w.Text1.setText(QStringLiteral("typed"));
    for (int s : {2, 3}) {
        ModData.StepNo = static_cast<std::int16_t>(s);
        w.setData();
        EXPECT_FALSE(w.Text1.Visible()) << s;
        EXPECT_FALSE(w.Text2.Visible()) << s;
        EXPECT_EQ(w.Text1.Text(), u"typed") << s;
        EXPECT_TRUE(w.Text1.FontBold()) << s;
    }
}

TEST_F(InputBox, MissingTextTableOrNoTextGivesAnEmptyBox) {
    writeSteps({typingStep(inputStyleText(0, u'L', 0, 0, 0, 0), u"000"), typingStep(inputStyleText(0, u'L', 0, 0, 0, 0))});
    FrmMain &w = *FrmMain_;
    // Filled before each of the two builds, so that an empty box afterwards was emptied by the
    // build and had not simply stayed empty.
    w.Text1.setText(QStringLiteral("old"));
    w.setData();
    EXPECT_EQ(w.Text1.Text(), QString());
    w.Text1.setText(QStringLiteral("old"));
    QFile::remove(ModData.TextTablePath);
    ModData.StepNo = 2;
    w.setData();
    EXPECT_EQ(w.Text1.Text(), QString());
    EXPECT_TRUE(rig.fatalErrors.empty()) << "the typing check's failure stays inside the build";
}

} // namespace
