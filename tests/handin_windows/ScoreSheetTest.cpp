// The score sheet after a hand-in: the score, the grid, the record files
// byte for byte, its review buttons and its way back to the cover.
#include "ExamFixture.h"

#include "core/frontend/ExerciseBuilder.h"
#include "desktop/FrmMain.h"
#include "frontend/FrmFengmian.h"
#include "panel/FrmChengji.h"
#include "panel/FrmEnd2.h"
#include "panel/FrmTm.h"
#include "testsupport/ScriptedExaminee.h"

#include <QFileInfo>
#include <QWindow>
#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace ket;
using namespace ket::test;
using namespace forms;

namespace {

class ScoreSheet : public ExamFixture {
protected:
    // The hand-in as the second confirmation makes it.
    FrmChengji &handIn(int completed) {
        completeFirst(completed);
        FrmEnd2_->Show();
        clickOn(FrmEnd2_->Command1);
        return *FrmChengji_;
    }
    static int green(FrmChengji &s) {
        int n = 0;
        for (int i = 1; i <= 40; ++i) n += s.CmTNO.at(i).BackColor() == 0x00FF00 ? 1 : 0;
        return n;
    }
    // The wrong-question review of a sheet without one: told, the sheet
    // stays; then the next examination of the paper.
    void nothingToReviewThenExamAgain(FrmChengji &sheet) {
        clickOn(sheet.Command3);
        ASSERT_EQ(rig.dialogs.calls.size(), 1u);
        EXPECT_EQ(rig.dialogs.calls[0].prompt, kNoWrongQuestionsMessage);
        EXPECT_TRUE(FrmChengji_.exists());
        EXPECT_FALSE(FrmTm_.exists());
        FrmChengji_.Unload();
        rig.dialogs.calls.clear();
        startExercise(StartForm::Exam);
        rig.clock.advance(100);
    }
    // The sample's record file with paper 1's best score line replaced.
    void bestScore(const QString &line) {
        write(examRecords(), QStringLiteral("2024-05-31 14:30:09\r\n") + line + QStringLiteral("\r\nkeep\r\n\r\n\r\n\r\n\r\n"));
    }
};

TEST_F(ScoreSheet, ScoresTheGridAndRecordsTheBestScore) {
    const struct {
        int completed;
        const char *best, *caption, *bestAfter;
    } cases[] = {
        {15, "30", "得分：37.5分", "37.5"},
        {15, "40", "得分：37.5分", "40"},
        {0, "", "得分：0分", ""},
        {40, "", "得分：100分", "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.completed);
        SCOPED_TRACE(c.best);
        bestScore(QString::fromUtf8(c.best));
        ModData.ExamStartTime = QStringLiteral("2025-06-01 13:00:00");
        FrmChengji &s = handIn(c.completed);
        EXPECT_EQ(s.Label1.Caption(), c.caption);
        EXPECT_EQ(green(s), c.completed);
        EXPECT_EQ(s.CmTNO.at(1).Caption(), "1");
        EXPECT_EQ(bytes(examRecords()),
                  QByteArray("2025-06-01 13:00:00\r\n") + c.bestAfter + "\r\nkeep\r\n\r\n\r\n\r\n\r\n");
        EXPECT_EQ(bytes(wrongList()), paperCodes().mid(4 * c.completed).toLatin1() + "\r\n");
        EXPECT_EQ(ModData.ExamStartTime, "-1");
        EXPECT_TRUE(s.Command3.Enabled());
        EXPECT_TRUE(rig.dialogs.calls.empty());
        FrmChengji_.Unload();
        // The next exam of the same paper.
        startExercise(StartForm::Exam);
        rig.clock.advance(100);
    }
}

TEST_F(ScoreSheet, PageIsCentredAndTheGridTellsEachQuestion) {
    FrmChengji &s = handIn(3);
    EXPECT_EQ(s.WindowState(), vbMaximized);
    // The caption is what a window list shows for the borderless sheet.
    ASSERT_NE(s.widget()->windowHandle(), nullptr);
    EXPECT_EQ(s.widget()->windowHandle()->title(), "成绩");
    rig.clock.advance(100);
    EXPECT_DOUBLE_EQ(s.Picture1.Left(), (s.Width() - s.Picture1.Width()) / 2);
    EXPECT_DOUBLE_EQ(s.Picture1.Top(), (s.Height() - s.Picture1.Height()) / 2);
    EXPECT_FALSE(s.Timer1.Enabled());
    const double sx = ModData.ScaleX, sy = ModData.ScaleY;
    EXPECT_DOUBLE_EQ(s.CmTNO.at(11).Left(), 0);
    EXPECT_DOUBLE_EQ(s.CmTNO.at(11).Top(), 430 * sy);
    EXPECT_DOUBLE_EQ(s.CmTNO.at(40).Left(), 9 * 430 * sx);
    EXPECT_DOUBLE_EQ(s.Frame1.Width(), 10 * 430 * sx + 30 * sx);
    EXPECT_DOUBLE_EQ(s.Frame1.Height(), 4 * 430 * sy + 30 * sy);
    EXPECT_EQ(s.CmTNO.at(2).ToolTipText(), "第2题： " + readTextLine(ModData.QuestionListPath, 2).mid(6));
}

TEST_F(ScoreSheet, SeatNumbersBeginningWithAGreyTheWrongQuestionReview) {
    const struct { const char16_t *seat; bool offered; } cases[] = {
        {u"a1", false}, {u"Ａ2", false}, {u"05", true},
    };
    for (const auto &c : cases) {
        ModData.SeatNo = QString::fromUtf16(c.seat);
        EXPECT_EQ(handIn(10).Command3.Enabled(), c.offered) << ModData.SeatNo.toStdString();
        FrmChengji_.Unload();
        startExercise(StartForm::Exam);
    }
}

TEST_F(ScoreSheet, MissingRecordFileIsToldAndNeverCreated) {
    QFile::remove(examRecords());
    const QByteArray list = bytes(wrongList());
    FrmChengji &s = handIn(15);
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_TRUE(rig.dialogs.calls[0].prompt.contains(QDir::toNativeSeparators(examRecords())));
    EXPECT_EQ(s.Label1.Caption(), "得分：37.5分");
    EXPECT_EQ(green(s), 15);
    EXPECT_FALSE(QFile::exists(examRecords()));
    EXPECT_EQ(bytes(wrongList()), list) << "nothing half-written";
    EXPECT_TRUE(s.Visible());
    EXPECT_TRUE(rig.fatalErrors.empty());
    EXPECT_TRUE(rig.endCodes.empty());
}

// A module unpacked from a download whose record is a link to a file of the
// user's: that record is refused as a read-only one would be, the user's
// file stays as it was, the other record is still written and the message
// names only what was lost.
TEST_F(ScoreSheet, RecordThatLinksOutOfTheModuleIsRefusedAloneAndTold) {
    const QByteArray newRecords = "2025-06-01 13:00:00\r\n37.5\r\nkeep\r\n\r\n\r\n\r\n\r\n";
    const QByteArray newList = paperCodes().mid(4 * 15).toLatin1() + "\r\n";
    const struct {
        bool listRefused, recordsRefused;
        const char *told;
    } cases[] = {
        {true, false, "本次考试的错题没有记录下来："},
        {false, true, "本次考试的成绩没有记录下来："},
        {true, true, "本次考试的成绩和错题没有记录下来："},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        bestScore(QStringLiteral("30"));
        ModData.ExamStartTime = QStringLiteral("2025-06-01 13:00:00");
        QTemporaryDir home;
        const struct { bool refused; QString record, userFile; const QByteArray &written; } records[] = {
            {c.listRefused, wrongList(), home.filePath("list.txt"), newList},
            {c.recordsRefused, examRecords(), home.filePath("records.txt"), newRecords},
        };
        for (const auto &r : records) {
            if (!r.refused) continue;
            write(r.userFile, QStringLiteral("user data"));
            QFile::remove(r.record);
            ASSERT_TRUE(QFile::link(r.userFile, r.record));
        }
        FrmChengji &s = handIn(15);
        EXPECT_EQ(s.Label1.Caption(), "得分：37.5分");
        ASSERT_EQ(rig.dialogs.calls.size(), 1u);
        const QStringList told = rig.dialogs.calls[0].prompt.split("\r\n");
        EXPECT_EQ(told.value(0), QString::fromUtf8(c.told));
        EXPECT_EQ(told.size(), 1 + int(c.listRefused) + int(c.recordsRefused)) << told.join('|').toStdString();
        for (const auto &r : records) {
            SCOPED_TRACE(r.record.toStdString());
            if (r.refused) {
                EXPECT_EQ(bytes(r.userFile), "user data");
                EXPECT_TRUE(QFileInfo(r.record).isSymLink());
                QFile::remove(r.record); // the next case lays its own
            } else {
                EXPECT_EQ(bytes(r.record), r.written);
            }
            EXPECT_EQ(told.filter(r.record).size(), r.refused ? 1 : 0);
        }
        EXPECT_TRUE(s.Visible());
        EXPECT_TRUE(rig.fatalErrors.empty());
        FrmChengji_.Unload();
        rig.dialogs.calls.clear();
        startExercise(StartForm::Exam);
        rig.clock.advance(100);
    }
}

TEST_F(ScoreSheet, WholePaperReviewStartsOnTheExamFilesAndLeavesTheList) {
    FrmChengji &s = handIn(15);
    const QByteArray list = bytes(wrongList());
    const QString questionList = ModData.QuestionListPath;
    clickOn(s.Command1);
    EXPECT_FALSE(FrmChengji_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    FrmTm &tm = *FrmTm_;
    EXPECT_EQ(tm.CmdCZTS.Caption(), "手把手教");
    EXPECT_EQ(tm.Command1.Caption(), "操作演示");
    EXPECT_EQ(tm.CmdEnd.Caption(), "结束复习");
    EXPECT_TRUE(tm.PicUnit.Visible());
    EXPECT_EQ(tm.LblBiao.Caption(), "考题复习-");
    EXPECT_FALSE(tm.TimeKS.Enabled());
    EXPECT_TRUE(tm.Visible());
    EXPECT_TRUE(FrmMain_->Visible());
    EXPECT_DOUBLE_EQ(tm.Left() + tm.Width(), FrmMain_->Left() + FrmMain_->Width());
    EXPECT_EQ(ModData.RunMode, state::kPractice);
    EXPECT_EQ(ModData.ExerciseEnded, kFalse);
    EXPECT_EQ(ModData.ReviewPaper, 0);
    EXPECT_EQ(ModData.QuestionStatus[2], state::kCompleted) << "the examination's statuses stay";
    rig.clock.advance(100);
    EXPECT_EQ(tm.LblBiao.Caption(), ModData.ModuleName + "-第1套 第1题");
    EXPECT_EQ(ModData.QuestionListPath, questionList);
    EXPECT_EQ(ModData.QuestionCount, 40);
    EXPECT_EQ(bytes(wrongList()), list);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(ScoreSheet, WrongQuestionReviewStartsOrTellsThatThereIsNone) {
    nothingToReviewThenExamAgain(handIn(40));
    clickOn(handIn(36).Command3);
    EXPECT_FALSE(FrmChengji_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_EQ(ModData.QuestionCount, 4);
    EXPECT_EQ(ModData.SetIndex, -1);
    EXPECT_EQ(ModData.ReviewPaper, 0);
    EXPECT_EQ(FrmTm_->CmdEnd.Caption(), "结束复习");
    EXPECT_FALSE(FrmTm_->TimeKS.Enabled());
    rig.clock.advance(100);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "错题复习  第1/4题");
}

// A review that cannot be built leaves the sheet on its paper: the review
// of the whole paper that follows runs on the paper's own files.
TEST_F(ScoreSheet, FailedWrongQuestionReviewLeavesTheWholePaperReview) {
    FrmChengji &s = handIn(36);
    const QString questionList = ModData.QuestionListPath;
    const QByteArray paperList = bytes(questionList);
    const QuestionCode wrong = questionCode(QStringView(paperCodes()).mid(4 * 36, 4));
    ASSERT_TRUE(QFile::remove(unitStepFile(wrong.unit)));
    clickOn(s.Command3);
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_TRUE(rig.dialogs.calls[0].prompt.contains(QFileInfo(unitStepFile(wrong.unit)).fileName()))
        << rig.dialogs.calls[0].prompt.toStdString();
    ASSERT_TRUE(FrmChengji_.exists());
    EXPECT_EQ(ModData.SetIndex, 0);
    EXPECT_EQ(ModData.QuestionCount, 40);
    EXPECT_EQ(ModData.QuestionListPath, questionList);

    clickOn(s.Command1);
    ASSERT_TRUE(FrmTm_.exists());
    rig.clock.advance(100);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), ModData.ModuleName + "-第1套 第1题");
    EXPECT_EQ(ModData.QuestionListPath, questionList);
    EXPECT_EQ(bytes(questionList), paperList);
    EXPECT_EQ(ModData.QuestionCount, 40);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

TEST_F(ScoreSheet, ExitGoesBackToTheCoverAndOnlyItsButtonsCloseIt) {
    FrmChengji &sheet = handIn(20);
    EXPECT_FALSE(userCloses(sheet)) << "no close box: Alt+F4 and the window manager are refused";
    ASSERT_TRUE(FrmChengji_.exists());
    clickOn(sheet.Command2);
    EXPECT_FALSE(FrmChengji_.exists());
    ASSERT_TRUE(FrmFengmian_.exists());
    EXPECT_TRUE(FrmFengmian_->Visible());
    EXPECT_FALSE(FrmMain_.exists());
    EXPECT_TRUE(FrmFengmian_->LblKSInFo(0).Caption().endsWith("最好成绩 85"));
}

// Every write of a file fails half-way while it lives, as on a full disk
// (the process's file size limit at 0): the files already there stay.
class NoRoomForWrites {
public:
    NoRoomForWrites() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        signalWas_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~NoRoomForWrites() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signalWas_);
    }
    NoRoomForWrites(const NoRoomForWrites &) = delete;
    NoRoomForWrites &operator=(const NoRoomForWrites &) = delete;

private:
    rlimit saved_{};
    void (*signalWas_)(int) = nullptr;
};

// Why the hand-in's wrong-question list did not go to its file, and what
// the file's place holds meanwhile: a link to a file of the user's that
// holds other codes, a folder, or the sample's older list on a disk
// without room.
enum class Refusal { LinkOut, Folder, NoRoom };
struct RefusedListCase {
    const char *name;
    Refusal refusal;
};
void PrintTo(const RefusedListCase &c, std::ostream *os) { *os << c.name; }

class RefusedList : public ScoreSheet, public ::testing::WithParamInterface<RefusedListCase> {
protected:
    void SetUp() override {
        ScoreSheet::SetUp();
        switch (GetParam().refusal) {
        case Refusal::LinkOut:
            write(userList(), QStringLiteral("000100020003\r\n"));
            QFile::remove(wrongList());
            ASSERT_TRUE(QFile::link(userList(), wrongList()));
            break;
        case Refusal::Folder:
            QFile::remove(wrongList());
            ASSERT_TRUE(QDir().mkpath(wrongList()));
            break;
        case Refusal::NoRoom:
            break;
        }
        placeHeld = placeOfTheList();
    }

    // The hand-in with the list refused, the refusal told and acknowledged.
    FrmChengji &handInRefused(int completed) {
        std::optional<NoRoomForWrites> noRoom;
        if (GetParam().refusal == Refusal::NoRoom) noRoom.emplace();
        FrmChengji &s = handIn(completed);
        noRoom.reset();
        EXPECT_EQ(rig.dialogs.calls.size(), 1u);
        EXPECT_TRUE(!rig.dialogs.calls.empty() && rig.dialogs.calls[0].prompt.contains(wrongList()));
        rig.dialogs.calls.clear();
        return s;
    }

    // What the list's place holds: the user's file behind the link, the
    // folder, the older list.
    QByteArray placeOfTheList() const {
        if (QFileInfo(wrongList()).isDir()) return "<folder>";
        return (QFileInfo(wrongList()).isSymLink() ? "link to " : "") + bytes(wrongList());
    }
    QString userList() const { return home.filePath("list.txt"); }

    QTemporaryDir home;
    QByteArray placeHeld;
};

// The review of the wrong questions is of this hand-in's, whatever the
// list's file holds; none left to review is told as for an empty list.
TEST_P(RefusedList, WrongQuestionReviewIsOfTheQuestionsNotCompleted) {
    nothingToReviewThenExamAgain(handInRefused(40));
    FrmChengji &s = handInRefused(15);
    const QStringList paperQuestions = readLines(ModData.QuestionListPath);
    ASSERT_EQ(paperQuestions.size(), 40);
    clickOn(s.Command3);
    EXPECT_TRUE(rig.dialogs.calls.empty()) << rig.dialogs.calls.front().prompt.toStdString();
    EXPECT_FALSE(FrmChengji_.exists());
    ASSERT_TRUE(FrmTm_.exists());
    EXPECT_EQ(ModData.QuestionCount, 25);
    EXPECT_EQ(readLines(ModData.QuestionListPath), paperQuestions.mid(15)) << "questions 16 to 40, in order";
    rig.clock.advance(100);
    EXPECT_EQ(FrmTm_->LblBiao.Caption(), "错题复习  第1/25题");
    EXPECT_EQ(FrmTm_->RtbTM.Text(), paperQuestions[15].mid(6));
    EXPECT_EQ(placeOfTheList(), placeHeld);
    EXPECT_TRUE(rig.fatalErrors.empty());
}

// "结束复习" with Yes takes the questions completed in the review off this
// hand-in's wrong questions, once their file can be written; a link out of
// the module and a folder stay as they are.
TEST_P(RefusedList, EndOfTheReviewPrunesTheQuestionsItReviewed) {
    clickOn(handInRefused(36).Command3);
    rig.clock.advance(100);
    ASSERT_TRUE(FrmTm_.exists());
    ASSERT_EQ(ModData.QuestionCount, 4);
    testsupport::ScriptedExaminee examinee(*FrmMain_, [this](int ms) { rig.clock.advance(ms); });
    ASSERT_TRUE(examinee.answerQuestion()) << examinee.lastAction().toStdString();
    rig.dialogs.answer(vbYes);
    clickOn(FrmTm_->CmdEnd);
    ASSERT_EQ(rig.dialogs.calls.size(), 1u);
    EXPECT_FALSE(FrmTm_.exists());
    EXPECT_TRUE(FrmFengmian_.exists());
    if (GetParam().refusal == Refusal::NoRoom) {
        EXPECT_EQ(bytes(wrongList()), paperCodes().mid(4 * 37).toLatin1() + "\r\n") << "questions 38 to 40";
    } else {
        EXPECT_EQ(placeOfTheList(), placeHeld);
    }
    EXPECT_TRUE(rig.fatalErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    HandIns, RefusedList,
    ::testing::Values(RefusedListCase{"ListLinksOutOfTheModule", Refusal::LinkOut},
                      RefusedListCase{"FolderInTheListsPlace", Refusal::Folder},
                      RefusedListCase{"NoRoomForTheListBesideAnOlderOne", Refusal::NoRoom}),
    [](const auto &tested) { return std::string(tested.param.name); });

} // namespace
