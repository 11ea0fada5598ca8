/*
 * Feeds cut, random and recoded step records to both windows and requires that every build comes
 * through. Nothing is checked about the resulting scene, only that no fatal error was reported and
 * that no build is still counted as running. All three tests go through buildEverywhere, which
 * covers the plain build and the jump on the desktop as well as the demonstration window.
 */
#include "SceneFixture.h"

#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "scene/SceneBuild.h"

#include <random>

namespace {
namespace Field = ket::scene::Field;
using ket::scene::actionSlotText;

// Characters that mean something somewhere in a record, and some that mean
// nothing anywhere.
const QString kAlphabet = QStringLiteral("0123456789012345678900000ABCDEFGHLMNOPQRSWXZ  |-+.eE#汉字ａ");

// A record that exercises every section: chrome, slots, boxes, input box,
// hint, tab and back codes, list and pictures that do not exist.
QString fullRecord() {
    return step(u"0020")
        .set(Field::ObjectCode, u"PD")
        .set(Field::ChromeCode, u"C5")
        .set(Field::BackPicture, u"BG0001")
        .setNumber(Field::ImageX(1), 150).setNumber(Field::ImageY(1), 300).set(Field::ImagePicture(1), u"IM0001")
        .setNumber(Field::TargetX, 3000).setNumber(Field::TargetY, 2000)
        .setNumber(Field::TargetWidth, 600).setNumber(Field::TargetHeight, 300)
        .setNumber(Field::InputX, 3000).setNumber(Field::InputY, 4000)
        .setNumber(Field::InputWidth, 1200).setNumber(Field::InputHeight, 300)
        .set(Field::InitTextLine, u"001").set(Field::AnswerLine, u"001")
        .setNumber(Field::HintX, 600).setNumber(Field::HintY, 700).set(Field::HintLine, u"002")
        .set(Field::InputStyle, u"Q1053X3A21")
        .set(Field::ImagePicture(5), u"888888")
        .setNumber(Field::SourceX, 800).setNumber(Field::SourceY, 900)
        .setNumber(Field::SourceWidth, 100).setNumber(Field::SourceHeight, 50)
        .set(Field::ImagePicture(6), u"IM0006")
        .record();
}

class FuzzBuild : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        writeTextTable({QStringLiteral("001abc|abd"), QStringLiteral("002hint|two"), QStringLiteral("003x|y|z")});
        writeBankPicture(QStringLiteral("BG0001"), 80, 60);
        ModData.DemoRunning = kTrue;
    }

    // Builds the record on both windows, as step 1 and through a jump.
    void buildEverywhere(const QString &record) {
        // The record is written raw as the entire file, with no line end added, so a cut or random
        // string is read exactly as made.
        ket::writeTextFile(stepFile(), record);
        // A build or jump for the previous record may have moved the step, so it is set again each
        // time.
        ModData.StepNo = 1;
        FrmMain_->setData();
        FrmMain_->GoStep(QStringLiteral("1"));
        FrmYanShi_->setData();
        // A failed ASSERT leaves only this helper; the calling loop goes on with the next record.
        // The message prints the record so that it can be built alone.
        ASSERT_TRUE(rig.fatalErrors.empty()) << record.toStdString();
        // The counter has to return to 0 also when a build ends early or builds another step
        // inside itself; a leftover would make later builds look nested.
        ASSERT_EQ(ket::scene::runningBuilds(), 0);
    }
};

TEST_F(FuzzBuild, EveryCutOfAFullRecordBuilds) {
    const QString full = fullRecord();
    // The bound is inclusive: length 0 tests an empty file and the last round the uncut record.
    for (int length = 0; length <= full.size(); ++length) buildEverywhere(full.left(length));
    buildEverywhere(full + QStringLiteral("beyond 212 nothing is read"));
}

TEST_F(FuzzBuild, RandomRecordsBuild) {
    // The fixed seed gives the same engine sequence on every run, so a failure can be repeated
    // with the same standard library.
    std::mt19937 random(20240305);
    // Reaches from an empty record to one longer than the 212 positions that are read.
    std::uniform_int_distribution<int> length(0, 230);
    // The upper bound is inclusive, hence the - 1. 25 of the 56 characters are digits, 7 of them
    // zeros, so number fields often get a usable value.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kAlphabet.size()) - 1);
    for (int i = 0; i < 300; ++i) {
        QString record;
        for (int n = length(random); n > 0; --n) record += kAlphabet[pick(random)];
        buildEverywhere(record);
    }
}

TEST_F(FuzzBuild, RecordsOfEveryActionCodeBuild) {
    const QStringList codes{"0001", "0002", "0003", "0004", "0020", "0021", "0022", "0023", "0024",
                            "0025", "0026", "0027", "0028", "0030", "0041", "0053", "3121", "6213",
                            "7000", "8002", "8005", "8123", "8888", "9101", "9999", "L003", "L999", "9E99"};
    for (const QString &code : codes) {
        QString record = fullRecord();
        // Field positions count from 1 and QString indexes from 0. Every code has the four
        // characters of the field; another length would shift all fields behind it.
        record.replace(Field::ActionCode.pos - 1, Field::ActionCode.width, code);
        buildEverywhere(record);
        // The second round gives the same code a filled slot A, so that slot and code are also
        // tried together.
        record.replace(Field::SlotA.pos - 1, Field::SlotA.width, actionSlotText(u'H', u"A1", 4, 0, 0, u'0'));
        buildEverywhere(record);
    }
}

} // namespace
