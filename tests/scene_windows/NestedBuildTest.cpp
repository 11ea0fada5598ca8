#include "SceneFixture.h"

#include "core/scene/CurrentStep.h"
#include "desktop/FrmMain.h"
#include "scene/SceneBuild.h"

namespace {
namespace Field = ket::scene::Field;

// A panel that logs each raise with the step being built and the depth of
// nested builds, and lets the test complete the step at a chosen raise, as
// the desktop's checks do when a build sets a value that already satisfies
// its step.
class SatisfyingPanel : public ket::scene::QuestionPanel {
public:
    std::function<void(int raiseNo)> onRaise;
    QStringList log;
    int raises = 0;

    void raise() override {
        log << QStringLiteral("raise step %1 record %2 depth %3")
                   .arg(ModData.StepNo)
                   .arg(ket::scene::currentStep().ActionCode())
                   .arg(ket::scene::runningBuilds());
        if (onRaise) onRaise(++raises);
    }
    void dock() override {}
    void setTitle(const QString &t) override { log << QStringLiteral("title ") + t; }
    void setUnfinished(const QString &t) override { log << QStringLiteral("unfinished ") + t; }
};

class NestedBuild : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        previous = ket::scene::setQuestionPanel(&panel);
    }
    void TearDown() override {
        ket::scene::setQuestionPanel(previous);
        SceneFixture::TearDown();
    }
    SatisfyingPanel panel;
    ket::scene::QuestionPanel *previous = nullptr;
};

TEST_F(NestedBuild, StepCompletedDuringItsBuildBuildsTheNextInsideAndTheOuterGoesOnOverIt) {
    writeInterfacePicture(QStringLiteral("960099"), 17, 5);
    writeSteps({step(u"0020").record(), step(u"0001").set(Field::ObjectCode, u"PD").record()});
    FrmMain &w = *FrmMain_;
    // Step 1 is completed at its closing raise, before the build's own menu
    // reset and hint timer.
    panel.onRaise = [&](int n) {
        if (n == 2) w.doNext();
    };
    w.setData();
    EXPECT_EQ(panel.log, QStringList({
                             "raise step 1 record  depth 1",     // opening of step 1, before its record is read
                             "raise step 1 record 0020 depth 1", // closing of step 1: satisfied
                             "raise step 2 record 0020 depth 2", // the nested build of step 2
                             "raise step 2 record 0001 depth 2",
                             "raise step 2 record 0001 depth 1", // doNext's own raise
                         }));
    // The outer build's menu reset ran after the nested build, over the live
    // record of step 2: its My Computer drive stays marked.
    EXPECT_EQ(w.ImgMyPc.Picture().pixelSize().width(), 17);
    EXPECT_TRUE(w.TimerDisFK.Enabled());
    EXPECT_EQ(w.ActionNo, 1);
    EXPECT_EQ(ket::scene::runningBuilds(), 0);
}

TEST_F(NestedBuild, InitialTextThatAnswersTheStepCompletesItInsideTheBuild) {
    writeTextTable({QStringLiteral("001练习"), QStringLiteral("002第二步")});
    writeSteps({step(u"0020")
                    .setNumber(Field::InputX, 3000).setNumber(Field::InputY, 3000)
                    .setNumber(Field::InputWidth, 1500).setNumber(Field::InputHeight, 300)
                    .set(Field::InitTextLine, u"001").set(Field::AnswerLine, u"001")
                    .record(),
                step(u"0001")
                    .setNumber(Field::HintX, 600).setNumber(Field::HintY, 600).set(Field::HintLine, u"002")
                    .record()});
    FrmMain &w = *FrmMain_;
    // The desktop's check of a TypeAnswer step, logged.
    w.Text1.Change = [&] {
        panel.log << QStringLiteral("change step %1 text %2").arg(ModData.StepNo).arg(w.Text1.Text());
        if (ket::scene::currentStep().ActionCode() == u"0020" && w.Text1.Text() == u"练习") w.doNext();
    };
    w.setData();
    EXPECT_EQ(panel.log, QStringList({
                             "raise step 1 record  depth 1",
                             "change step 1 text 练习",           // the input box's initial text
                             "raise step 2 record 0020 depth 2", // the next step, built inside
                             "raise step 2 record 0001 depth 2",
                             "raise step 2 record 0001 depth 1", // doNext's raise
                             "raise step 2 record 0001 depth 1", // the outer build's closing
                         }));
    // The outer build went on over step 2's record.
    EXPECT_EQ(w.ActionNo, 1);
    EXPECT_FALSE(w.Text1.Visible());
    EXPECT_EQ(w.LHelp.Caption(), u"第二步");
    EXPECT_EQ(ket::scene::runningBuilds(), 0);
}

TEST_F(NestedBuild, RecordThatSatisfiesItselfForeverStopsAtTheNestingBound) {
    // One record; every step past it reads it again, and every build of it
    // completes it at once.
    ket::writeTextFile(stepFile(), step(u"0020").record());
    FrmMain &w = *FrmMain_;
    int deepest = 0;
    panel.onRaise = [&](int) {
        // The first raise of a build that is deeper than any before.
        if (ket::scene::runningBuilds() > deepest) {
            deepest = ket::scene::runningBuilds();
            w.doNext();
        }
    };
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
        if (type == QtWarningMsg) warnings << m;
    });
    w.setData();
    qInstallMessageHandler(old);
    EXPECT_EQ(deepest, ket::scene::kMaxNestedBuilds);
    EXPECT_EQ(ModData.StepNo, 1 + ket::scene::kMaxNestedBuilds);
    EXPECT_EQ(ket::scene::runningBuilds(), 0);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("refused")));
    EXPECT_TRUE(rig.fatalErrors.empty());

    // The next build is an ordinary one again.
    panel.onRaise = nullptr;
    w.setData();
    EXPECT_EQ(ket::scene::runningBuilds(), 0);
    EXPECT_EQ(warnings.size(), 1);
}

} // namespace
