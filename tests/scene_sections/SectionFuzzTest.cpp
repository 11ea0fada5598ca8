// Questions of random records, rich in every section, built on both windows
// and worked on the way an examinee would: typing, pressing Enter, choosing
// from the list, clicking tab headers and the back button, jumping.  The
// builds may nest (a random step can be satisfied by its own initial text or
// choice); none may fail, and every nesting must unwind.
#include "SectionFixture.h"

#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "scene/SceneBuild.h"

#include <random>

namespace input = ket::testsupport::input;

namespace {
namespace Field = ket::scene::Field;
using ket::scene::StepRecordBuilder;

const QStringList kCodes{"0001", "0002", "0004", "0020", "0021", "0022", "0023", "0024", "0025", "0026", "0027",
                         "0028", "0030", "0041", "0053", "3121", "6213", "7000", "8001", "8006", "8888", "9101",
                         "9999", "L001", "L003", "L000", "L9"};
// Zeros are repeated to make them likelier, 7 of 32 characters, since an all-zero field often
// means that nothing is there.
const QString kNoise = QStringLiteral("0123456789000000ABCDMNSQWXLH |-汉");

class SectionFuzz : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        writeBankTable({QStringLiteral("001abc|abd"), QStringLiteral("002a||b|"), QStringLiteral("003x|y|z"),
                        QStringLiteral("004abc")});
        for (const char *id : {"PIC001", "610197", "610251", "610294"})
            writeBankPicture(QString::fromLatin1(id), 40, 30);
        ModData.DemoRunning = kTrue;
    }

    // Both ends are included. Used as a condition, roll(0, 3) is true three times in four and
    // roll(0, 1) half the time.
    int roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    // Needs a non-empty string; an empty one would ask for the range 0 to -1.
    QChar anyOf(QStringView s) { return s[roll(0, static_cast<int>(s.size()) - 1)]; }
    QString lineField() { return QStringLiteral("00%1").arg(roll(0, 5)); }

    // Fills the sections through the builder first, so that the record is plausible, and damages
    // the finished text afterwards. Sections that are left out keep the builder's defaults.
    QString richRecord() {
        StepRecordBuilder b;
        b.set(Field::ActionCode, kCodes[roll(0, static_cast<int>(kCodes.size()) - 1)]);
        b.set(Field::BackPicture, roll(0, 1) ? u"888888" : u"PIC001");
        b.set(Field::ObjectCode, QString(anyOf(u"0PNS")) + anyOf(u"0CDFW6"));
        for (int k = 1; k <= Field::kImageSlots; ++k)
            b.setNumber(Field::ImageX(k), roll(0, 9000)).setNumber(Field::ImageY(k), roll(0, 6000))
                .set(Field::ImagePicture(k), QStringList{"000000", "888888", "PIC001", "610197", "NOSUCH"}[roll(0, 4)]);
        if (roll(0, 3)) b.setNumber(Field::TargetX, roll(0, 9000)).setNumber(Field::TargetY, roll(0, 6000))
                            .setNumber(Field::TargetWidth, roll(0, 3000)).setNumber(Field::TargetHeight, roll(0, 20));
        // A record gets either an input box or a cursor slot. InputX starts at 1 so that its field
        // is not all zeros.
        if (roll(0, 1)) b.setNumber(Field::InputX, roll(1, 9000)).setNumber(Field::InputY, roll(0, 6000))
                            .setNumber(Field::InputWidth, roll(0, 3000)).setNumber(Field::InputHeight, roll(0, 900));
        else b.set(Field::CursorSlot, ket::scene::cursorSlotText(anyOf(u"SM0"), u'0', roll(0, 20)));
        b.set(Field::InitTextLine, lineField()).set(Field::AnswerLine, lineField());
        if (roll(0, 3)) b.setNumber(Field::HintX, roll(0, 9000)).setNumber(Field::HintY, roll(0, 6000))
                            .set(Field::HintLine, lineField());
        b.set(Field::InputStyle, ket::scene::inputStyleText(roll(0, 300), anyOf(u"LRMrmx"), roll(0, 9), roll(0, 9),
                                                           roll(0, 9), roll(0, 9)));
        if (roll(0, 1)) b.set(Field::TabCode, ket::scene::tabCodeText(anyOf(u"ACNZ"), anyOf(u"0123A"), anyOf(u"0123D"), roll(0, 6)));
        if (roll(0, 2) == 0) b.set(Field::BackCode, ket::scene::backCodeText(roll(0, 9)));
        b.setNumber(Field::DropX, roll(0, 9000)).setNumber(Field::DropY, roll(0, 6000));
        if (roll(0, 1)) b.setNumber(Field::SourceX, roll(0, 9000)).setNumber(Field::SourceWidth, roll(0, 900))
                            .setNumber(Field::SourceHeight, roll(0, 900));
        QString record = b.record();
        // Noise anywhere but in the action code, then maybe a cut.
        for (int n = roll(0, 6); n > 0; --n) {
            const int at = roll(0, ket::scene::kRecordLength - 1);
            // The index counts from 0 but field positions from 1, hence the - 1 on both bounds. A
            // hit inside the action code is dropped and not rolled again, so the chosen mix of
            // codes survives.
            if (at < Field::ActionCode.pos - 1 || at > Field::ActionCode.last() - 1) record[at] = anyOf(kNoise);
        }
        // One record in four is cut. The shortest cut still keeps the whole action code; the
        // longest removes nothing.
        if (roll(0, 3) == 0) record.truncate(roll(Field::ActionCode.last(), ket::scene::kRecordLength));
        return record;
    }

    // One thing an examinee (or the program) does; failures stay inside, as
    // for events that come from Qt.
    void act(FrmMain &w) {
        switch (roll(0, 8)) {
        // Goes up to 14 although a question has 12 records, so jumps past the end are tried too.
        case 0: ModData.StepNo = static_cast<std::int16_t>(roll(1, 14)); w.setData(); break;
        case 1: w.doNext(); break;
        case 2: w.GoStep(QString(anyOf(u"0123456789ABCa"))); break;
        case 3: input::click(*w.LblXXK[roll(0, 13)].widget()); break;
        case 4: w.Text1.setText(QStringList{"abc", "ABD ", "x", ""}[roll(0, 3)]); break;
        // Setting the text and pressing Enter are separate actions, so Enter also meets old, wrong
        // or empty text.
        case 5: w.Text1.raiseKeyUp(13, 0); break;
        case 6: w.Text2.setText(QStringList{"abc|abd", "abc"}[roll(0, 1)]); break;
        // With an empty list this is roll(-1, -1), a valid range that clears the selection.
        case 7: w.LstLA.setListIndex(roll(-1, w.LstLA.ListCount() - 1)); break;
        case 8: w.Text3.setText(QStringLiteral("abd")); break;
        }
    }

    // A fixed seed repeats the same run with the same standard library; how the distribution maps
    // the numbers is left to the library. Adding or removing a roll changes every record and
    // action after it.
    std::mt19937 random{20240611};
};

// The windows are not recreated between questions, so each question is built over whatever the one
// before it left.
TEST_F(SectionFuzz, RandomQuestionsBuildAndTakeTheExamineesActions) {
    for (int question = 0; question < 12; ++question) {
        QStringList records;
        for (int s = 0; s < 12; ++s) records << richRecord();
        writeSteps(records);
        // The previous question ended on a random step, so the number is set back before the
        // build.
        ModData.StepNo = 1;
        FrmMain &w = *FrmMain_;
        ModData.RunMode = static_cast<std::int16_t>(roll(1, 3));
        w.setData();
        for (int n = 0; n < 40; ++n) {
            forms::dispatch([&] { act(w); });
            // Checked after each action, so a failure points at the action that caused it. A count
            // above 0 would mean that a nested build did not unwind; the printed records allow the
            // question to be rebuilt.
            ASSERT_EQ(ket::scene::runningBuilds(), 0);
            ASSERT_TRUE(rig.fatalErrors.empty()) << records.join(u'\n').toStdString();
        }
        ModData.StepNo = static_cast<std::int16_t>(roll(1, 12));
        // Called without forms::dispatch, so an exception from the demonstration reaches the test
        // directly.
        FrmYanShi_->setData();
        FrmYanShi_->doNext();
        ASSERT_TRUE(rig.fatalErrors.empty()) << records.join(u'\n').toStdString();
        ASSERT_EQ(ket::scene::runningBuilds(), 0);
    }
}

} // namespace
