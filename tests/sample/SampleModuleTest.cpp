// Runs the sample generator into a temporary folder and reads what it wrote
// back with the program's own readers: the folder is the fixture of the
// end-to-end tests, so it has to hang together.
#include "common/Descriptor.h"
#include "common/Gbk.h"
#include "common/Numbers.h"
#include "common/TextFile.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/scene/ActionCode.h"
#include "core/scene/PopupCode.h"
#include "core/scene/StepRecord.h"
#include "core/scene/TextTable.h"
#include "core/state/ModData.h"
#include "forms/CursorFile.h"
#include "tools/mksample/Places.h"
#include "tools/mksample/SampleChecks.h"
#include "core/scene/StepRecordBuilder.h"
#include "testsupport/TestRig.h"
#include "BankQuestions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace ket;
using namespace ket::scene;

namespace {

// The generator is looked for beside the running test binary. /proc/self/exe is a link to that
// binary and canonicalPath() resolves it to the real folder, so the result does not depend on the
// working directory or on how the test was started. The build has to put mksample and this test in
// the same folder.
QString generator() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/mksample");
}

// Exit code of `mksample dir`.
int runGenerator(const QString &dir) {
    // A start that fails, a run longer than 60 seconds and a crash all give -1, which no caller
    // can mistake for the 0 of a good run. The exit status has to be asked before the exit code,
    // since the code of a crashed process means nothing.
    QProcess p;
    p.start(generator(), {dir});
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A file that cannot be opened reads as empty, the same as a file of no bytes. Callers that need
// the difference check for emptiness first; where two files are compared, a missing twin shows up
// as a difference from a file that has content.
QByteArray bytesOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The scenes unit shows how the program reads bank data that is not as it
// should be: one record ends early, one background and one cursor file are
// named but never written.
const QString kMissingPicture = QStringLiteral("MISS01");
// Compared with a record's cursor number as text, so it has to keep the two-digit form that the
// record holds.
const QString kMissingCursor = QStringLiteral("99");
// Length alone decides, so a record cut by mistake would be passed over as well.
// EveryQuestionHasItsRecordsEndingWithTheEndRecord keeps this honest by demanding exactly one such
// record in the whole bank; a second deliberate one means changing that count too.
bool isDeliberatelyShort(const StepRecord &r) { return r.text().size() < kRecordLength; }

using Question = ket::test::BankQuestion;

// One generated module serves the whole suite. The tests on it read the folder and leave it as it
// is, so they can run in any order; a test that has to run the generator again or plant a file
// makes a temporary folder of its own.
class SampleModule : public ::testing::Test {
protected:
    // Runs once before the first test. The module goes into a subfolder that does not exist yet,
    // so the generator starts from nothing and has to create it. The check for the executable
    // comes first, so that a missing build is reported as such and not as a bare -1 from
    // runGenerator.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        module_ = dir_->filePath(QStringLiteral("module"));
        ASSERT_TRUE(QFileInfo(generator()).isExecutable()) << "build mksample first: " << qPrintable(generator());
        ASSERT_EQ(runGenerator(module_), 0);
    }
    // Destroying the QTemporaryDir removes the folder with everything generated in it. Without the
    // reset the static pointer would keep it until the program ends.
    static void TearDownTestSuite() { dir_.reset(); }

    // The path ends with a slash, as DescriptorReadsBackAndMatchesTheDataCheck demands, so file
    // names are appended to it directly. The descriptor is read anew on each call, which makes
    // every test that uses the bank depend on a readable descriptor.
    static QString bank() { return readDescriptor(module_).bankPath; }
    // Number 91 gives 288891.rar in the bank folder. The extension says nothing about the content:
    // these numbered files are read as lines of text, while the pictures beside them carry the
    // same extension and are loaded as images.
    static QString dataFile(int n) { return bank() + QStringLiteral("2888") + twoDigits(n) + QStringLiteral(".rar"); }
    static QStringList paperIndex() { return readLines(dataFile(91)); }
    // A first line that starts with 0205 means 2 papers and 5 units: the units are the two digits
    // from position 2. Indexing [0] needs a file with at least one line.
    static int unitCount() { return int(val(QStringView(paperIndex()[0]).mid(2, 2))); }

    // Every question of every unit with its own records.
    static std::vector<Question> questions() { return ket::test::bankQuestions(unitCount(), dataFile); }
    // Flattens the bank in the order unit, question, step. The borders between questions are lost
    // here, so checks that depend on what an earlier step of the same question did go through
    // questions() instead.
    static std::vector<StepRecord> allRecords() {
        std::vector<StepRecord> out;
        for (const Question &q : questions())
            for (const QString &r : q.records) out.emplace_back(r);
        return out;
    }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline QString module_;
};

// The module number stands in two places, the descriptor and data file 99, and both have to agree.
// Zero is ruled out separately, because two unreadable numbers that both came out as 0 would
// otherwise pass as a match.
TEST_F(SampleModule, DescriptorReadsBackAndMatchesTheDataCheck) {
    const ModuleInfo info = readDescriptor(module_);
    EXPECT_EQ(info.moduleName, QStringLiteral("WinXP"));
    EXPECT_EQ(info.moduleTitle, QStringLiteral("Windows XP 操作系统"));
    EXPECT_EQ(info.bankPath, module_ + QStringLiteral("/xpdata/"));
    EXPECT_TRUE(QFileInfo(info.bankPath).isDir());
    EXPECT_EQ(val(readTextLine(dataFile(99), 1)), info.moduleNo);
    EXPECT_NE(info.moduleNo, 0);
    // The 21 titles are asked for whatever the number of units in the bank: a tile without a unit
    // behind it still needs its caption.
    for (int u = 0; u < 21; ++u) EXPECT_FALSE(info.unitTitle(u).isEmpty()) << "unit tile " << u;
    EXPECT_FALSE(readTextLine(dataFile(95), 1).isEmpty()) << "bank version";
    EXPECT_EQ(readTextLine(module_ + QStringLiteral("/fentor.txt"), 1), QStringLiteral("0"));
}

// Ties three things together: the counts in the paper index, the lines really present in each
// unit's question list, and the codes on the papers. A question added to a list without raising
// its count, or a code pointing past a list, fails here.
TEST_F(SampleModule, PaperIndexCountsMatchTheUnitLists) {
    const QStringList index = paperIndex();
    const int papers = int(val(QStringView(index[0]).left(2)));
    const int units = unitCount();
    EXPECT_EQ(papers, 2);
    EXPECT_GE(units, 3);
    std::vector<int> counts;
    for (int u = 0; u < units; ++u) {
        // Unit u has its two digits at position 2 * u: in 100912 the counts are 10, 9 and 12, and
        // unit 2 is read from position 4.
        counts.push_back(int(val(QStringView(index[1]).mid(2 * u, 2))));
        int lines = 0;
        for (const QString &l : readLines(dataFile(70 + u))) lines += l.trimmed().isEmpty() ? 0 : 1;
        EXPECT_EQ(counts[u], lines) << "unit " << u;
        EXPECT_GE(counts[u], 8);
        EXPECT_LE(counts[u], 12);
    }
    for (int p = 0; p < papers; ++p) {
        // value() gives an empty string for a paper line that is not there, so a missing paper
        // fails the length check below instead of reading past the list. The length is 40
        // questions of 4 digits, 160 characters.
        const QString codes = index.value(p + 2);
        ASSERT_EQ(codes.size(), 160) << "paper " << p;
        for (int k = 0; k < 40; ++k) {
            const int code = int(val(QStringView(codes).mid(4 * k, 4)));
            // A code is the 0-based unit times 100 plus the 1-based question: 0205 is 205, so unit
            // 2 and question 5. This leaves two digits for the question, and 0 is no valid
            // question number.
            const int unit = code / 100, question = code % 100;
            // Has to stop the test and not just record a failure, since unit is used as an index
            // into counts two lines below.
            ASSERT_LT(unit, units) << "paper " << p << " code " << k;
            EXPECT_GE(question, 1);
            EXPECT_LE(question, counts[unit]) << "paper " << p << " code " << k;
        }
    }
}

// The step file of a unit has no marks between its questions except the end records; the borders
// come from adding up the step counts. One wrong count would shift the records of every later
// question in that unit, so the sums and the end records are both checked.
TEST_F(SampleModule, EveryQuestionHasItsRecordsEndingWithTheEndRecord) {
    const std::vector<Question> qs = questions();
    ASSERT_FALSE(qs.empty());
    for (int u = 0; u < unitCount(); ++u) {
        int total = 0;
        // Characters 4 and 5 of a question list line are its step count. The sum over the unit
        // must equal the number of lines in the step file, so no record is left over and none is
        // missing.
        for (const Question &q : qs) total += q.unit == u ? int(val(QStringView(q.line).mid(4, 2))) : 0;
        EXPECT_EQ(readLines(dataFile(20 + u)).size(), total) << "unit " << u << ": step file and step counts";
    }
    int shortRecords = 0;
    for (const Question &q : qs) {
        const int count = int(val(QStringView(q.line).mid(4, 2)));
        // The records were cut with mid(), which returns fewer when the file runs out. Stopping
        // here keeps the loop below from indexing past them.
        ASSERT_EQ(q.records.size(), count) << q.line.toStdString();
        // The first four characters repeat where the line stands: unit 1, question 3 starts with
        // 0103, the unit counted from 0 and the question from 1. After the two digits of the step
        // count the question's text or picture begins, which may not be blank.
        EXPECT_EQ(q.line.left(4), twoDigits(q.unit) + twoDigits(q.number));
        EXPECT_FALSE(q.line.mid(6).trimmed().isEmpty());
        for (int s = 0; s < count; ++s) {
            const StepRecord r(q.records[s]);
            if (isDeliberatelyShort(r)) ++shortRecords;
            // The comparison works both ways: the last record has to be an end record and no
            // earlier one may be, so a question can neither run on into the next nor stop halfway.
            EXPECT_EQ(r.isQuestionEnd(), s == count - 1) << q.line.toStdString() << " step " << s + 1;
            EXPECT_NE(actionKind(r.ActionCode()), ActionKind::Unknown) << r.ActionCode().toStdString();
        }
    }
    EXPECT_EQ(shortRecords, 1) << "every record is whole but the one that shows how a short record reads";
}

TEST_F(SampleModule, BankFilesEndWithTheirLastLineNotAnEmptyOne) {
    // Reading past the end gives the last line: a code beyond a unit's list
    // copies its last question, a step past the file its last record.
    QStringList files{dataFile(90), dataFile(91), module_ + QStringLiteral("/sMenu.sys")};
    // Each unit adds its step file and its question list to the three fixed files.
    for (int u = 0; u < unitCount(); ++u) files << dataFile(20 + u) << dataFile(70 + u);
    for (const QString &f : files) {
        const QStringList lines = readLines(f);
        ASSERT_FALSE(lines.isEmpty()) << f.toStdString();
        EXPECT_FALSE(lines.last().isEmpty()) << f.toStdString();
        // Asks for a line five past the end and expects the last one. With a trailing empty line
        // the reader would hand out that empty line instead, and the fallback described above
        // would give nothing.
        EXPECT_EQ(readTextLine(f, int(lines.size()) + 5), lines.last()) << f.toStdString();
    }
    // The menu file is read by computed line numbers, so its length is fixed: 135 lines to a set
    // and 15 to a menu give 9 menus in a set, and 540 lines hold 4 such sets.
    EXPECT_EQ(readLines(module_ + QStringLiteral("/sMenu.sys")).size(), 540);
}

// Asks for presence and not for number: the set drops repeats, so one record of a kind is enough.
// When an action kind is added that the end-to-end tests rely on, it belongs in this list, and the
// generator needs a question that uses it.
TEST_F(SampleModule, HasAQuestionOfEveryActionKindTheDesktopNeeds) {
    std::set<ActionKind> kinds;
    for (const StepRecord &r : allRecords()) kinds.insert(actionKind(r.ActionCode()));
    for (ActionKind k : {ActionKind::LeftClick, ActionKind::DoubleClick, ActionKind::PopupStep, ActionKind::TypeEnter,
                         ActionKind::TypeAnswer, ActionKind::ListPick, ActionKind::KeyStroke, ActionKind::AutoNext,
                         ActionKind::DragDrop, ActionKind::PictureDrag, ActionKind::RubberBand, ActionKind::Hover,
                         ActionKind::PathClick, ActionKind::RightClick, ActionKind::PlainClick,
                         ActionKind::ButtonClick})
        EXPECT_TRUE(kinds.count(k)) << actionKindName(k).toString().toStdString();
}

// copy() is given codes and a count but no path; the bank's place reaches it through the global
// ModData. Both fields keep these values after the test, so another test that depends on them has
// to set its own.
TEST_F(SampleModule, PapersAndTheReviewBuildIntoWholeQuestions) {
    // What the program's own builder copies out of the bank: every question
    // it copies has its own records, closed by the end record.
    ModData.BankPath = bank();
    ModData.FileExt = QStringLiteral(".rar");
    const QString wrong = readTextLine(module_ + QStringLiteral("/ksdata/182400.rar"), 1);
    // Two full papers of 40 codes and the list of wrong answers, whose length varies. That list
    // has 4 digits per question and no separators, so 32 characters are 8 questions.
    struct Build { QString codes; int count; } builds[] = {
        {paperIndex()[2], 40}, {paperIndex()[3], 40}, {wrong, int(wrong.size() / 4)}};
    for (const Build &b : builds) {
        ExerciseCopy copy;
        copy.copy(b.codes, b.count);
        // Each line in the copied buffer ends with CR LF, so splitting leaves an empty piece
        // behind the last one. Skipping empty parts keeps it from being counted as a question or a
        // step.
        const QStringList list = fromGbk(copy.questions()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        const QStringList steps = fromGbk(copy.steps()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(list.size(), b.count) << b.codes.toStdString();
        // Walks the copied steps with the step counts of the copied lines, as the bank itself is
        // cut: with counts 3 and 4 the first question owns steps 0 to 2 and the second 3 to 6.
        // value() returns an empty string past the end, so a copy that lacks steps fails a check
        // and does not crash.
        int next = 0;
        for (const QString &line : list) {
            const int count = int(val(QStringView(line).mid(4, 2)));
            for (int s = 0; s < count; ++s)
                EXPECT_EQ(StepRecord(steps.value(next + s)).isQuestionEnd(), s == count - 1) << line.toStdString();
            next += count;
        }
        // Everything copied has to be used up; a remainder would mean that steps were copied which
        // no question in the list owns.
        EXPECT_EQ(next, steps.size());
    }
}

TEST_F(SampleModule, EveryPictureAndCursorARecordNamesExists) {
    // Loading the picture proves more than that the file exists: a damaged or empty file gives a
    // null QImage as well. The files end in .rar, so Qt has to tell the format from their content.
    auto expectPicture = [](const QString &path, const std::string &what) {
        EXPECT_FALSE(QImage(path).isNull()) << what << ": " << path.toStdString();
    };
    // A question is either text or a picture. For a picture, characters 6 to 12 of its line read
    // "picture" and the six after them are the id, so the file name starts at position 13.
    for (const Question &q : questions())
        if (q.line.mid(6, 7) == QStringLiteral("picture"))
            expectPicture(bank() + q.line.mid(13, 6) + QStringLiteral(".rar"), "question picture");
    for (const StepRecord &r : allRecords()) {
        const std::string rec = r.text().left(20).toStdString();
        if (isDeliberatelyShort(r)) continue; // its missing fields name no picture
        // The id 888888 stands for no file of its own, and the one deliberately missing background
        // is let through by name. Another id without a file fails, so a new deliberate gap has to
        // be added here.
        if (r.BackPicture() != QStringLiteral("888888") && r.BackPicture() != kMissingPicture)
            expectPicture(bank() + r.BackPicture() + QStringLiteral(".rar"), rec + " background");
        // Slots are numbered from 1 to kImageSlots. A hidden slot is not checked, since its
        // picture id is not put on the screen.
        for (int slot = 1; slot <= Field::kImageSlots; ++slot)
            if (!r.imageSlotHidden(slot) && r.ImagePicture(slot) != QStringLiteral("888888"))
                expectPicture(bank() + r.ImagePicture(slot) + QStringLiteral(".rar"), rec + " image slot");
        // A cursor file is looked for just where the record uses one: without an input box, and
        // with the cursor kind M. The number is put between ico and .CUR, so number 05 needs
        // ico05.CUR in the module folder and not in the bank.
        if (!r.hasInputBox() && r.CursorKind() == QStringLiteral("M") && r.CursorNo() != kMissingCursor) {
            const QString cursor = module_ + QStringLiteral("/ico") + r.CursorNo() + QStringLiteral(".CUR");
            EXPECT_NO_THROW(forms::readCursorFile(cursor)) << cursor.toStdString();
        }
    }
    // The demonstration drags with ico00 when a step names a standard pointer.
    EXPECT_NO_THROW(forms::readCursorFile(module_ + QStringLiteral("/ico00.CUR")));
}

// A question picture lies in the panel's question box (318 pixels wide at
// 96 DPI, shown from 2 pixels inside its left edge), left of its scroll bar:
// the line it draws never runs out of the box or the panel.
// A record cut before its hint line shows the text table's last line: that
// line names the click the record takes.
TEST_F(SampleModule, AShortRecordsHintIsTheTextTablesLastLineAndNamesItsClick) {
    const QStringList table = readLines(dataFile(90));
    ASSERT_FALSE(table.isEmpty());
    // The first three characters of a table line come before its text and are dropped, so that
    // only the words a learner sees are searched.
    const QString lastLine = table.last().mid(3);
    int shortRecords = 0;
    for (const StepRecord &r : allRecords()) {
        // Field positions count from 1, so a field at position 10 with width 3 ends at character
        // 12, and a record of 12 characters or more still holds all of it. Records that kept their
        // hint line are passed over, since they name a line of their own.
        if (!isDeliberatelyShort(r) || r.text().size() >= Field::HintLine.pos + Field::HintLine.width - 1) continue;
        ++shortRecords;
        // Exactly one of the two words for a click may appear. For action 0002 the line has to say
        // double click and must not say single click; for another action it is the other way
        // round.
        const bool doubleClick = r.ActionCode() == QStringLiteral("0002");
        EXPECT_EQ(lastLine.contains(QStringLiteral("双击")), doubleClick) << lastLine.toStdString();
        EXPECT_EQ(lastLine.contains(QStringLiteral("单击")), !doubleClick) << lastLine.toStdString();
    }
    // Without this the test would pass unseen once the sample no longer held such a record.
    EXPECT_GT(shortRecords, 0);
}

// A record cut before a slot's picture id shows that slot at the corner with
// the picture it holds: an earlier step of the same question loads a clear
// one into it, so no picture of another question shows there.
TEST_F(SampleModule, AShortRecordShowsOnlyClearPicturesItsQuestionLoaded) {
    int shownSlots = 0;
    for (const Question &q : questions()) {
        // Starts empty for each question, because a learner can open a question directly: a
        // picture loaded by the question before cannot be counted on.
        std::map<int, QString> held; // slot -> the picture the question last loaded into it
        for (const QString &text : q.records) {
            const StepRecord r(text);
            for (int slot = 1; slot <= Field::kImageSlots; ++slot) {
                const QString id = r.ImagePicture(slot);
                if (!id.isEmpty()) {
                    // A picture counts as loaded when the slot is shown and names a real id. With
                    // 888888, or while hidden, the slot's entry stays as it was, so held keeps the
                    // picture named by an earlier step.
                    if (!r.imageSlotHidden(slot) && id != QStringLiteral("888888")) held[slot] = id;
                    continue;
                }
                // Here the id is cut off. If the slot nevertheless shows, it shows what held
                // remembers for it, which is what the rest of the loop examines.
                if (r.imageSlotHidden(slot)) continue; // slot 6 hides when its id is cut off
                ++shownSlots;
                const std::string where = q.line.left(4).toStdString() + " slot " + std::to_string(slot);
                // Stops before the lookup below, since operator[] on the map would quietly add an
                // empty id for this slot and the failure would then look like a missing file.
                ASSERT_TRUE(held.count(slot)) << where << " shows a picture another question left";
                const QImage picture(bank() + held[slot] + QStringLiteral(".rar"));
                ASSERT_FALSE(picture.isNull()) << where;
                // Every pixel has to be fully transparent, alpha 0. One faint pixel would be
                // visible at the corner where the slot ends up.
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        EXPECT_EQ(qAlpha(picture.pixel(x, y)), 0) << where << " at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(shownSlots, 0); // the short record's slots 4 and 5
}

TEST_F(SampleModule, QuestionPicturesFitThePanelsQuestionBox) {
    // Comes to 296 pixels. When the panel's question box or its scroll bar changes width, this sum
    // has to follow, or pictures that run under the bar would pass.
    constexpr int kRoomPx = 318 - 2 - 2 - 2 - 16;  // borders, the picture's offset, the scroll bar
    int pictures = 0;
    for (const Question &q : questions())
        if (q.line.mid(6, 7) == QStringLiteral("picture")) {
            const QImage picture(bank() + q.line.mid(13, 6) + QStringLiteral(".rar"));
            EXPECT_LE(picture.width(), kRoomPx) << q.line.mid(13, 6).toStdString();
            ++pictures;
        }
    EXPECT_GT(pictures, 0);
}

// Coordinates in a record are twips, 15 to a pixel, so the limits of 12000 and 9000 are a screen
// of 800 by 600 pixels. A box may touch the right or bottom edge exactly but may not reach beyond
// it.
TEST_F(SampleModule, BoxesLieOnTheScreenAndTextLinesInTheTable) {
    const int tableLines = int(readLines(dataFile(90)).size());
    const QString table = dataFile(90);
    for (const StepRecord &r : allRecords()) {
        const std::string rec = r.text().left(20).toStdString();
        // Fields behind the cut have no value of their own, so the range checks below would judge
        // something the record does not say.
        if (isDeliberatelyShort(r)) continue;
        if (r.hasTargetBox()) {
            EXPECT_GE(r.TargetX(), 0) << rec;
            EXPECT_LE(r.TargetX() + r.TargetWidth(), 12000) << rec;
            EXPECT_LE(r.TargetY() + r.TargetHeight(), 9000) << rec;
        }
        if (r.hasSourceBox()) {
            EXPECT_LE(r.SourceX() + r.SourceWidth(), 12000) << rec;
        }
        // List picks are handled apart because their fields mean something else: the code itself
        // carries the text table line after its first character, and the initial and answer fields
        // are positions in that line's list, counted from 0.
        if (isListPick(r.ActionCode())) {
            ASSERT_TRUE(r.hasInputBox()) << rec << ": the list takes the input box's place";
            const int line = int(val(QStringView(r.ActionCode()).mid(1)));
            ASSERT_GE(line, 1);
            ASSERT_LE(line, tableLines);
            const QStringList items = listItems(fetchTableLine(table, line));
            const int init = int(val(r.InitTextLine())), answer = int(val(r.AnswerLine()));
            // With four items the answer may be 0 to 3. An answer of 4 would leave a step that no
            // choice in the list completes.
            EXPECT_LT(answer, items.size()) << rec;
            // The same index would complete the step inside its own build.
            EXPECT_NE(init, answer) << rec;
            // The checks below take the fields for table lines, where the lowest number is 1. A
            // list position of 0 is right here and would be refused there.
            continue;
        }
        for (const QString &field : {r.InitTextLine(), r.AnswerLine(), r.HintLine()}) {
            // A field that stands for no text names no line and is left out. Others count from 1
            // up to the length of the table, so 0 is as wrong as a line past the end.
            if (isNoText(field)) continue;
            EXPECT_GE(val(field), 1) << rec;
            EXPECT_LE(val(field), tableLines) << rec;
        }
        // A typing step needs both a box to type in and an answer to compare with; lacking either,
        // the learner could not finish it. The missing box stops the test, the missing answer is
        // just recorded.
        if (isTypingCode(r.ActionCode())) {
            ASSERT_TRUE(r.hasInputBox()) << rec;
            EXPECT_FALSE(isNoText(r.AnswerLine())) << rec;
        }
        if (!r.isQuestionEnd() && r.ActionCode() != kAutoNextCode) {
            EXPECT_FALSE(isNoText(r.HintLine())) << rec << ": every step a hint for hand-holding";
        }
    }
}

TEST_F(SampleModule, ContextMenuCodesNameEntriesOfTheMenuFile) {
    const QStringList menu = readLines(module_ + QStringLiteral("/sMenu.sys"));
    ASSERT_EQ(menu.size(), 540);
    // Block lines of rows 1..9: the row's entries (cascade rows: their submenu).
    const int entryLine[] = {0, 3, 4, 6, 7, 9, 10, 12, 14, 15};
    const int captionLine[] = {0, 2, 4, 5, 7, 8, 10, 11, 13, 15};
    int popups = 0;
    for (const StepRecord &r : allRecords()) {
        if (actionKind(r.ActionCode()) != ActionKind::PopupStep) continue;
        ++popups;
        const PopupCode c = decodePopupCode(popupCodeOf(r));
        ASSERT_GE(c.set, 1);
        // Set 2, menu 3 starts after 135 + 30 = 165 lines. For row 4 the entry line is 7, which
        // gives index 165 + 7 - 1 = 171 in the list, since lines count from 1 and the list from 0.
        const int first = (c.set - 1) * 135 + (c.menu - 1) * 15; // lines before the block
        EXPECT_NE(menu[first + captionLine[c.row] - 1], QStringLiteral("0")) << c.code << ": row absent";
        // The entries of a row share one line, separated by bars, and the code's item counts them
        // from 0, separators included. The length check has to stop the test before
        // entries[c.item] is read.
        const QStringList entries = menu[first + entryLine[c.row] - 1].split(u'|');
        ASSERT_LT(c.item, entries.size()) << c.code;
        EXPECT_NE(entries[c.item], QStringLiteral("-")) << c.code << ": a separator cannot be chosen";
    }
    EXPECT_GE(popups, 3);
}

// The exam record and the list of wrong answers are written separately, yet the program shows them
// together, so the score must follow from the list and the listed questions must come from the
// paper that was sat.
TEST_F(SampleModule, RecordsTellOneExamOnPaperOneAndSomeUnitProgress) {
    const QString ks = module_ + QStringLiteral("/ksdata/");
    const QStringList exams = readLines(ks + QStringLiteral("288892.rar"));
    ASSERT_GE(exams.size(), 2);
    EXPECT_EQ(exams[0].size(), 19) << "yyyy-mm-dd hh:mm:ss";
    const QString wrong = readTextLine(ks + QStringLiteral("182400.rar"), 1);
    ASSERT_GT(wrong.size(), 0);
    ASSERT_EQ(wrong.size() % 4, 0);
    // Forty questions at 2.5 points make 100. With 8 codes in the list, 32 characters, the score
    // is (40 - 8) * 2.5 = 80. Multiples of 2.5 in this range are exact in a double, so plain
    // equality is enough. The division is exact too, as the length was checked to be a multiple of
    // 4.
    EXPECT_EQ(val(exams[1]), (40 - wrong.size() / 4) * 2.5) << "score of the uncompleted list";
    const QString paperOne = paperIndex()[2];
    for (qsizetype k = 0; k < wrong.size(); k += 4)
        EXPECT_TRUE(paperOne.contains(wrong.mid(k, 4))) << wrong.mid(k, 4).toStdString();

    const QStringList progress = readLines(ks + QStringLiteral("288893.rar"));
    ASSERT_GE(progress.size(), 25);
    bool anyDone = false;
    // The progress file has 25 lines whatever the bank holds. A unit that exists has one letter
    // per question, T or F; the lines beyond the last unit are empty, which is why their expected
    // count is 0.
    for (int u = 0; u < 25; ++u) {
        const int count = u < unitCount() ? int(val(QStringView(paperIndex()[1]).mid(2 * u, 2))) : 0;
        EXPECT_EQ(progress[u].size(), count) << "unit " << u;
        for (QChar c : progress[u]) EXPECT_TRUE(c == u'T' || c == u'F');
        anyDone = anyDone || progress[u].contains(u'T');
    }
    EXPECT_TRUE(anyDone);
    EXPECT_EQ(readLines(dataFile(94)).size(), 3) << "a start time line per paper, then the empty line";
}

// Collects the files by folder and pattern, so a new text file in either place is checked without
// being named here. In the bank the pattern 2888* is needed because the pictures end in .rar as
// well and are no text.
TEST_F(SampleModule, TextFilesAreGbkWithCrLfLineEnds) {
    QStringList files{module_ + QStringLiteral("/ver.txt"), module_ + QStringLiteral("/sMenu.sys"),
                      module_ + QStringLiteral("/fentor.txt")};
    for (QDirIterator it(module_ + QStringLiteral("/ksdata"), QDir::Files); it.hasNext();) files << it.next();
    for (QDirIterator it(bank(), {QStringLiteral("2888*.rar")}, QDir::Files); it.hasNext();) files << it.next();
    ASSERT_GE(files.size(), 17);
    for (const QString &f : files) {
        const QByteArray bytes = bytesOf(f);
        ASSERT_FALSE(bytes.isEmpty()) << f.toStdString();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << f.toStdString();
        // Every line feed has to be part of a CR LF pair: when both counts are equal there is no
        // lone LF anywhere in the file.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << f.toStdString() << ": a bare LF";
        // Decoding and encoding again has to give the same bytes. UTF-8 text written by mistake or
        // a broken double byte is meant to show up as a difference.
        EXPECT_EQ(toGbk(fromGbk(bytes)), bytes) << f.toStdString() << ": not GBK";
    }
    // Chinese text really is in there, two bytes a character.
    EXPECT_TRUE(fromGbk(bytesOf(dataFile(70))).contains(QStringLiteral("我的电脑")));
}

// The sample has to be the same on every run, so nothing that changes between runs, such as the
// time or a random number, may reach its files. The comparison is made after two runs into one
// folder, which also proves that leftovers of the first run do not alter the second.
TEST_F(SampleModule, SecondRunRewritesTheSameBytes) {
    QTemporaryDir other;
    const QString again = other.filePath(QStringLiteral("m"));
    ASSERT_EQ(runGenerator(again), 0);
    ASSERT_EQ(runGenerator(again), 0) << "a module folder is overwritten";
    int compared = 0;
    for (QDirIterator it(module_, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++compared) {
        const QString path = it.next();
        // Cuts the first module's folder off the path and puts the rest, its leading slash
        // included, behind the other folder. A file the second run did not write reads as empty
        // there and differs.
        const QString twin = again + path.mid(module_.size());
        EXPECT_EQ(bytesOf(path), bytesOf(twin)) << path.toStdString();
    }
    EXPECT_GT(compared, 50);
}

// The generator overwrites its own module folder but must keep its hands off a stranger's. A
// refusal has to come before anything is written: the foreign file keeps its bytes and ver.txt is
// not there.
TEST_F(SampleModule, RefusesAFolderThatHoldsSomethingElse) {
    QTemporaryDir other;
    QFile keep(other.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("mine");
    // Closed before the generator runs, so that the bytes are on disk and not in this process's
    // buffer when the file is read again.
    keep.close();
    EXPECT_NE(runGenerator(other.path()), 0);
    EXPECT_EQ(bytesOf(keep.fileName()), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo(other.filePath(QStringLiteral("ver.txt"))).exists());
}

// What checkQuestions refuses the units for; empty when it lets them pass.
std::string refusal(const std::vector<sample::Unit> &units, const sample::WrittenPictures &written = {}) {
    // The reason travels as the text of a std::runtime_error. Another type of exception is not
    // caught and fails the test, so a crash inside the checks is not taken for a refusal.
    try {
        sample::checkQuestions(units, written);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return {};
}

sample::Step withSlotB(const char *action, const QString &slotB, const QString &hint) {
    // The hint's position and the frames stay at their defaults; tests that depend on those set
    // them afterwards or pass the step through hintAt.
    sample::Step s;
    s.action = QString::fromLatin1(action);
    s.slotB = slotB;
    s.hint = hint;
    return s;
}

// Picture 5 at x 230 px, dragged by code 8002 to a line `line` pixels on.
sample::Step pictureDrag(int line, const QString &hint, const char *action = "8002") {
    sample::Step s;
    s.action = QString::fromLatin1(action);
    s.images = {{5, 230 * 15, 300 * 15, QStringLiteral("100001")}};
    s.hint = hint;
    s.hintAt = QPoint(230 * 15, 360 * 15);
    s.dropX = (230 + line) * 15;
    s.dropY = 300 * 15;
    return s;
}

sample::Step hintAt(sample::Step s, QPoint pixels, const QString &object = QStringLiteral("00"),
                    const QString &chrome = QStringLiteral("00")) {
    // The step came in by value, so the one a test passes keeps its own hint position. Object and
    // chrome are overwritten even when left out, both falling back to 00.
    s.hintAt = pixels * 15;
    s.object = object;
    s.chrome = chrome;
    return s;
}

} // namespace

// The generator refuses a question that its examinee could not answer as
// it reads: a right click named but not taken, an entry named that its menu
// does not hold, or a click, a distance or a place that its step does not
// take (the examinee who does what the hint says finds the step stuck).
TEST(SampleChecks, QuestionsThatContradictThemselvesAreRefused) {
    const auto step = [](const char *action, const QString &slotA, const QString &hint) {
        sample::Step s;
        s.action = QString::fromLatin1(action);
        s.slotA = slotA;
        s.hint = hint;
        return s;
    };
    // The three rows are the levels of a menu path, and 0 ends it: 10, 0, 0 picks row 10 of the
    // first menu, while 10, 3, 2 goes on through two submenus. All zeros is a click on the spot
    // itself with no menu behind it.
    const auto path = [&](QStringView spot, int row1, int row2, int row3, const QString &hint) {
        return step("7000", actionSlotText(u'H', spot, row1, row2, row3, u'0'), hint);
    };
    // Puts an end record behind the step under test, because a question is closed by one and the
    // checks are to find nothing else to object to.
    const auto question = [](const QString &text, const sample::Step &s) {
        return sample::Question{text, {}, {s, sample::end(QStringLiteral("100001"))}};
    };
    const QString open = QStringLiteral("打开它。");
    // The first letter of the slot text tells the kind of click: H takes a single click here, and
    // S in openIcon below takes a double click. Most cases on wording change the hint and keep one
    // of these two.
    const sample::Step clickIcon = withSlotB("7000", actionSlotText(u'H', u"63", 0, 0, 0, u'0'), QStringLiteral("单击“网上邻居”"));
    // A double click on a spot, the spot framed in hand-holding.
    const auto openIcon = [](QStringView spot, const QString &hint) {
        sample::Step s = withSlotB("7000", actionSlotText(u'S', spot, 0, 0, 0, u'0'), hint);
        s.slotC = actionSlotText(u'D', spot, 0, 0, 0, u'0');
        return s;
    };
    const sample::Step doubleClickIcon = openIcon(u"63", QStringLiteral("双击“网上邻居”"));
    // Cases come in near pairs that differ in one thing, so a failure points at the rule. For the
    // distances, a hint of 300 pixels passes with the line at 240, which leaves 60 to spare, and
    // fails with 290, which leaves 10. A hint of 600 from x 230 would end at 830, past the
    // screen's 800.
    struct Case {
        const char *what;
        sample::Question question;
        bool agrees;
    } cases[] = {
        {"right click named, left click expected",
         question(QStringLiteral("查看本地磁盘 (C:) 的属性。"),
                  path(u"95", 0, 0, 0, QStringLiteral("右键单击“本地磁盘 (C:)”，选择“属性”"))),
         false},
        {"right click into the drive's menu",
         question(QStringLiteral("查看本地磁盘 (C:) 的属性。"),
                  path(u"95", 10, 0, 0, QStringLiteral("右键单击“本地磁盘 (C:)”，选择“属性”"))),
         true},
        {"a menu row the hint does not name",
         question(QStringLiteral("查看属性。"), path(u"95", 9, 0, 0, QStringLiteral("右键单击“本地磁盘 (C:)”，选择“属性”"))),
         false},
        {"a right click the hint keeps quiet about",
         question(QStringLiteral("查看属性。"), path(u"95", 10, 0, 0, QStringLiteral("选择“属性”"))), false},
        {"a menu without named rows",
         question(QStringLiteral("在窗口中关闭。"), path(u"D1", 14, 0, 0, QStringLiteral("单击“文件”→“退出”"))), false},
        {"a third level whose row is named",
         question(QStringLiteral("启动“磁盘清理”。"),
                  hintAt(path(u"84", 10, 3, 2, QStringLiteral("单击“开始”→“所有程序”→“附件”→“系统工具”→“磁盘清理”")), {40, 520})),
         true},
        {"a context menu entry as the hint names it",
         question(QStringLiteral("利用快捷菜单删除文件夹。"), step("3244", {}, QStringLiteral("右击“备份”文件夹，选择“删除”"))),
         true},
        {"a context menu entry the hint names wrongly",
         question(QStringLiteral("利用快捷菜单删除文件夹。"), step("3245", {}, QStringLiteral("右击“备份”文件夹，选择“删除”"))),
         false},
        {"a shortcut menu named, a left click taken",
         question(QStringLiteral("利用快捷菜单打开。"), step("0001", {}, QStringLiteral("单击“打开”"))), false},
        {"a double click named, a single click taken",
         question(open, withSlotB("7000", actionSlotText(u'H', u"63", 0, 0, 0, u'0'), QStringLiteral("双击“网上邻居”"))), false},
        {"a double click named and taken by slot B", question(open, doubleClickIcon), true},
        {"a single click named, only a double click taken", question(open, withSlotB("0002", {}, QStringLiteral("单击“报告.doc”"))),
         false},
        {"a single click named and taken", question(open, clickIcon), true},
        {"a right click is a single click", question(open, withSlotB("0003", {}, QStringLiteral("右键单击“回收站”"))), true},
        {"the text names a double click no step takes", question(QStringLiteral("双击打开“网上邻居”。"), clickIcon), false},
        {"the text names a single click no step takes", question(QStringLiteral("单击“网上邻居”。"), doubleClickIcon), false},
        {"the double-click speed names no click", question(QStringLiteral("将双击速度调到最快。"), clickIcon), true},
        {"a distance short of the drop line", question(open, pictureDrag(336, QStringLiteral("向右拖动约 300 像素"))), false},
        {"a distance just at the drop line", question(open, pictureDrag(290, QStringLiteral("向右拖动约 300 像素"))), false},
        {"a distance well past the drop line", question(open, pictureDrag(240, QStringLiteral("向右拖动约 300 像素"))), true},
        {"a distance the other way", question(open, pictureDrag(240, QStringLiteral("向左拖动约 300 像素"))), false},
        {"a distance off the screen", question(open, pictureDrag(500, QStringLiteral("向右拖动约 600 像素"))), false},
        {"a distance on a drag that goes down", question(open, pictureDrag(240, QStringLiteral("向右拖动约 300 像素"), "8004")),
         false},
        {"a distance on a click", question(open, withSlotB("0001", {}, QStringLiteral("单击后向右移动 300 像素"))), false},
        {"a drag to the right whose line lies ahead", question(open, pictureDrag(100, QStringLiteral("将图片拖到右端"))), true},
        {"a drag to the left whose line lies to the right", question(open, pictureDrag(100, QStringLiteral("将图片拖到右端"), "8001")),
         false},
        {"a drag whose line the picture already passed", question(open, pictureDrag(-20, QStringLiteral("将图片拖到右端"))), false},
        {"a hint under the desktop icons",
         question(open, hintAt(doubleClickIcon, {300, 520}, QStringLiteral("00"), QStringLiteral("M0"))), false},
        {"a hint on the taskbar, far below the desktop icon it frames",
         question(open, hintAt(doubleClickIcon, {100, 572}, QStringLiteral("00"), QStringLiteral("M0"))), false},
        {"a hint under My Computer", question(open, hintAt(doubleClickIcon, {300, 380}, QStringLiteral("PD"))), false},
        {"a hint under the Control Panel", question(open, hintAt(doubleClickIcon, {40, 300}, QStringLiteral("N1"))), false},
        {"a hint under the task pane",
         question(open, hintAt(clickIcon, {40, 300}, QStringLiteral("00"), QStringLiteral("O8"))), false},
        {"a hint beside the task pane",
         question(open, hintAt(clickIcon, {300, 300}, QStringLiteral("00"), QStringLiteral("O8"))), true},
        {"a hint off the screen", question(open, hintAt(clickIcon, {790, 300})), false},
        {"a desktop icon the step does not aim at",
         question(open, openIcon(u"61", QStringLiteral("双击“回收站”图标"))),
         false},
        {"the desktop icon the step aims at",
         question(open, openIcon(u"64", QStringLiteral("双击“回收站”图标"))),
         true},
    };
    // Both directions matter: a contradiction that slips through and a sound question that is
    // refused each fail. The second is the costlier one in daily use, as it would stop the
    // generator on good data.
    for (const Case &c : cases)
        EXPECT_EQ(sample::disagreements(c.question).isEmpty(), c.agrees)
            << c.what << ": " << sample::disagreements(c.question).join(u"; ").toStdString();
    // The generator refuses the whole sample for one such question, and
    // names the unit, the question and what is wrong with it.
    const sample::WrittenPictures written{
        {QStringLiteral("100001")}, {QStringLiteral("1100W1"), QStringLiteral("630099")}, {}};
    // A sound question stands first and a bad one second, so the message has to count correctly
    // and must not accuse the first. The pictures both need are listed as written, which keeps a
    // missing picture from being the reason.
    const std::string why =
        refusal({{QStringLiteral("u"), {question(open, doubleClickIcon), cases[0].question}}}, written);
    EXPECT_NE(why.find("unit 1 question 2 (查看本地磁盘 (C:) 的属性。)"), std::string::npos) << why;
    EXPECT_NE(why.find("right click"), std::string::npos) << why;
    EXPECT_EQ(why.find("question 1 "), std::string::npos) << why;
}



TEST(SampleChecks, PicturesAStepNamesAreWrittenOrAbsentOnPurpose) {
    // The Start menu's Control Panel entry: its hover picture shows on the
    // way; the desktop's background and the toolbar's come with every step.
    sample::Step start = withSlotB("7000", {}, QStringLiteral("单击“开始”按钮，再单击“控制面板”"));
    // Spot 76 in a click slot needs the exam data picture 760088, although the step does not name
    // that file anywhere. Such derived names are what the test is after.
    start.slotA = actionSlotText(u'H', u"76", 0, 0, 0, u'0');
    start.back = QStringLiteral("100001");
    start.hintAt = QPoint(40, 520) * 15; // right above the Start button, its frame
    const std::vector<sample::Unit> units{
        {QStringLiteral("u"), {{QStringLiteral("打开控制面板。"), {}, {start, sample::end(QStringLiteral("100002"))}}}}};
    const sample::WrittenPictures all{{QStringLiteral("100001"), QStringLiteral("100002")}, {QStringLiteral("1100W1"), QStringLiteral("760088")}, {}};
    EXPECT_EQ(refusal(units, all), "");
    // Each variant is a copy of the complete list with one picture taken out, so the refusal can
    // have just that one cause. The complete list has to pass first, or the later failures would
    // prove nothing.
    sample::WrittenPictures noHover = all;
    noHover.examData.erase(QStringLiteral("760088"));
    EXPECT_NE(refusal(units, noHover).find("unit 1 question 1 (打开控制面板。): names the picture examdata/760088"),
              std::string::npos)
        << refusal(units, noHover);
    sample::WrittenPictures noBackground = all;
    noBackground.bank.erase(QStringLiteral("100001"));
    EXPECT_NE(refusal(units, noBackground).find("names the picture 100001"), std::string::npos);
    // The same gap is now declared as intended and passes. The picture is still missing from the
    // bank set; the declaration alone makes the difference.
    noBackground.absentOnPurpose.insert(QStringLiteral("100001"));
    EXPECT_EQ(refusal(units, noBackground), "");
}

namespace {

// A box in pixels, as a record's twips.
sample::Box px(int x, int y, int w, int h) { return sample::Box{x * 15, y * 15, w * 15, h * 15}; }

// A click on `target` whose hint stands at `hintAt` (pixels).
sample::Step clickWithHint(const QString &hint, QPoint hintAt, sample::Box target = px(300, 100, 80, 40)) {
    // With the default target at (300, 100), 80 by 40, the frame ends at y 140. A hint at (300,
    // 150) then stands 10 pixels below it, which the cases use as a good place.
    sample::Step s;
    s.action = QStringLiteral("0001");
    s.target = target;
    s.hint = hint;
    s.hintAt = hintAt * 15;
    return s;
}

// A step the generator's checks let pass, or refuse for a reason they name.
struct CheckCase {
    const char *what;
    sample::Step step;
    const char *refusedFor; // nullptr: agrees
};

} // namespace

// In hand-holding the question panel opens docked at the desktop's lower
// right corner, above the desktop: a hint under it is not seen.  And a step
// that waits for a click frames where it goes.  The generator refuses a
// question whose hint runs under the panel or whose click has no frame.
TEST(SampleChecks, HandHoldingHintsStandClearOfThePanelAndFrameTheirClick) {
    const QString shortHint = QStringLiteral("单击“确定”按钮");
    const QString longHint = QStringLiteral("单击“文件”菜单，再单击“页面设置”");
    const QString openDrive = QStringLiteral("双击“本地磁盘 (D:)”");
    // Carries no hint of its own: the phrase shown is made from the answer and the click, and it
    // is that generated text whose length has to stay clear of the panel.
    sample::Step typeAndClick;
    typeAndClick.action = QStringLiteral("0026");
    typeAndClick.target = px(300, 100, 80, 40);
    typeAndClick.input = px(300, 200, 40, 20);
    typeAndClick.answer = QStringLiteral("5");
    typeAndClick.hintAt = QPoint(380, 420) * 15;
    // The slot takes the double click but draws no frame, so by itself it leaves the learner
    // without a mark. The framed variant below adds a slot with D on the same spot 96 and passes.
    sample::Step iconPanel = withSlotB("7000", actionSlotText(u'S', u"96", 0, 0, 0, u'0'), openDrive);
    iconPanel.object = QStringLiteral("PD");
    iconPanel.hintAt = sample::place::hintOverAddressBar(sample::place::spot(96));
    sample::Step iconPanelFramed = iconPanel;
    iconPanelFramed.slotC = actionSlotText(u'D', u"96", 0, 0, 0, u'0');
    // Image slot 6 is a window of its own, above the target's frame.
    sample::Step underPicture = clickWithHint(shortHint, {300, 160});
    // The picture starts at the target's own corner, (300, 100), and so hides its frame. In
    // beyondPicture the target begins 3 pixels further out on each side, from 297 to 383 across,
    // and the rim that sticks out is enough to see.
    underPicture.images = {{6, 300 * 15, 100 * 15, QStringLiteral("100001")}};
    sample::Step beyondPicture = underPicture;
    beyondPicture.target = px(297, 97, 86, 46);
    sample::Step underMyComputer = clickWithHint(shortHint, {300, 90});
    underMyComputer.object = QStringLiteral("PD");
    underMyComputer.target = px(400, 250, 130, 25);
    sample::Step myComputerSpot = underMyComputer;
    // The target stays hidden under the panel, but a single click slot on spot 96 gives the step a
    // frame that shows. One visible frame is enough.
    myComputerSpot.slotA = actionSlotText(u'H', u"96", 0, 0, 0, u'0');
    const CheckCase cases[] = {
        {"a hint above the panel", clickWithHint(longHint, {200, 300}, px(200, 240, 80, 40)), nullptr},
        {"a hint left of the panel", clickWithHint(shortHint, {300, 520}, px(300, 440, 80, 40)), nullptr},
        {"a hint under the panel", clickWithHint(shortHint, {560, 540}), "under the question panel"},
        {"a hint that runs under the panel's edge", clickWithHint(longHint, {300, 458}), "under the question panel"},
        {"a hint above the panel's top that reaches down into it", clickWithHint(shortHint, {600, 345}), "under the question panel"},
        {"a hint that runs off the screen's right edge", clickWithHint(longHint, {560, 40}), "runs off the screen"},
        {"a typing hint whose phrases run under the panel", typeAndClick, "“输入 5 并点击红色方框处” lies under"},
        {"a double click on a My Computer item, nothing framed", iconPanel, "frames nothing"},
        {"a double click on a My Computer item with its spot framed", iconPanelFramed, nullptr},
        {"a target under image slot 6's picture", underPicture, "frames nothing"},
        {"a target a little beyond image slot 6's picture", beyondPicture, nullptr},
        {"a target under My Computer's panel", underMyComputer, "frames nothing"},
        {"a target under My Computer's panel, its spot framed", myComputerSpot, nullptr},
    };
    for (const CheckCase &c : cases) {
        // The text names 确定 because several of the hints click that button, and a question that
        // leaves out such a button is refused for that reason alone.
        const sample::Question question{QStringLiteral("完成本题，最后按“确定”。"), {}, {c.step, sample::end(QStringLiteral("100001"))}};
        // Sound cases are put to disagreements() directly. Through refusal() they would be turned
        // down for picture 100001, which the empty list of written pictures does not contain.
        if (!c.refusedFor) {
            EXPECT_TRUE(sample::disagreements(question).isEmpty())
                << c.what << ": " << sample::disagreements(question).join(u"; ").toStdString();
            continue;
        }
        // The refusal names the unit, the question and the hint as shown.
        const std::string why = refusal({{QStringLiteral("u"), {question}}});
        EXPECT_NE(why.find("unit 1 question 1 (完成本题，最后按“确定”。): step 1's hint “"), std::string::npos) << c.what << ": " << why;
        EXPECT_NE(why.find(c.refusedFor), std::string::npos) << c.what << ": " << why;
    }
}

// What a hint says works where the examinee meets it.  A typing box opens
// with its initial text, the caret before it and nothing selected, so the
// text the hint asks for, typed as the box opens, has to be taken; a target
// under the question panel's docked place is reached only when the hint
// says to minimise the panel first; and the hint stands beside the one
// place its frames mark.
TEST(SampleChecks, HintsWorkWhereTheExamineeMeetsThem) {
    const auto typing = [&](const char *action, const QString &init, const QString &answer, sample::Box box = {1500, 1500, 1800, 300}) {
        // The default box is in twips: 1500, 1500, 1800, 300 is a box at (100, 100) of 120 by 20
        // pixels. The hint goes 150 twips, 10 pixels, below it, near enough to belong to it and
        // without covering it.
        sample::Step s;
        s.action = QString::fromLatin1(action);
        s.input = box;
        s.initText = init;
        s.answer = answer;
        s.hintAt = QPoint(box.x, box.y + box.h + 150);
        return s;
    };
    // Action 0023 selects instead of typing: the words are already in the box's initial text and
    // nothing is inserted before it. That is why this case passes while typing into a filled box
    // is refused.
    sample::Step selectText = typing("0023", QStringLiteral("年度工作报告.doc"), QStringLiteral("工作报告"));
    selectText.hint = QStringLiteral("工作报告");
    const QString ok = QStringLiteral("单击“确定”按钮");
    // The target runs from (712, 568) to (800, 600), the lower right corner of the screen, which
    // the docked panel covers. The two steps differ in their hint alone; the bar in the second
    // separates two phrases, the first of which clears the panel away.
    sample::Step clock = clickWithHint(QStringLiteral("将鼠标指向任务栏右侧的时钟"), {210, 520}, px(712, 568, 88, 32));
    clock.action = QStringLiteral("0030");
    sample::Step clockAfterMinimising = clock;
    clockAfterMinimising.hint = QStringLiteral("先单击题目面板右上角的最小化按钮|再将鼠标指向任务栏右侧的时钟");
    // The target's frame left of My Computer and a slot's frame on its drive.
    sample::Step twoPlaces = clickWithHint(ok, {20, 350}, px(20, 300, 60, 40));
    twoPlaces.object = QStringLiteral("PC");
    twoPlaces.slotC = actionSlotText(u'D', u"95", 0, 0, 0, u'0');
    // The distance is measured from the frame's near edge: a frame from y 100 to 140 with its hint
    // at 300 gives the 160 pixels in the message, and at 150 it is 10. For blank areas it counts
    // how much lies under the panel, while a button or a box is refused when it is partly covered.
    const CheckCase cases[] = {
        {"a new name typed before the box's initial text", typing("0024", QStringLiteral("新建文件夹"), QStringLiteral("练习")),
         "step 1's box opens with “新建文件夹”: “练习” typed as its hint asks is refused"},
        {"a new name typed into an empty box", typing("0024", {}, QStringLiteral("练习")), nullptr},
        {"either answer typed before the old name",
         typing("0020", QStringLiteral("报告.doc"), QStringLiteral("年度报告.doc|年度报告")), "“年度报告” typed as its hint asks"},
        {"a value typed before the old one", typing("0026", QStringLiteral("10"), QStringLiteral("5")), "“5” typed"},
        {"a selection in a box that opens with text", selectText, nullptr},
        {"a target under the panel", clock, "step 1 is acted on under the question panel"},
        {"a target under the panel, the hint says to minimise it", clockAfterMinimising, nullptr},
        {"a box cut by the panel's left edge", typing("0020", {}, QStringLiteral("5"), px(460, 382, 36, 21)),
         "step 1 is acted on under the question panel"},
        {"a hint beside its frame", clickWithHint(ok, {300, 150}, px(300, 100, 80, 40)), nullptr},
        {"a hint far below its frame", clickWithHint(ok, {300, 300}, px(300, 100, 80, 40)),
         "step 1's hint stands 160 pixels from its frame"},
        {"a hint over its frame", clickWithHint(ok, {310, 110}, px(300, 100, 80, 40)), "step 1's hint covers its frame"},
        {"two places framed for one click", twoPlaces, "step 1 frames more than one place for one action"},
        // A blank area is taken wherever it shows; the panel takes the rest.
        {"the desktop's blank, partly under the panel",
         clickWithHint(QStringLiteral("单击桌面空白处"), {105, 574}, px(0, 0, 800, 568)), nullptr},
        {"a blank mostly under the panel", clickWithHint(QStringLiteral("单击桌面空白处"), {300, 250}, px(400, 300, 400, 268)),
         "step 1 is acted on under the question panel"},
        {"a button partly under the panel", clickWithHint(ok, {300, 330}, px(440, 380, 80, 30)),
         "step 1 is acted on under the question panel"},
    };
    for (const CheckCase &c : cases) {
        const sample::Question question{QStringLiteral("完成本题，最后按“确定”。"), {}, {c.step, sample::end(QStringLiteral("100001"))}};
        const QStringList found = sample::disagreements(question);
        // All reasons are joined into one text and searched for the expected one, so a case may
        // have further faults without failing. A sound case has to have no reason at all.
        if (!c.refusedFor) EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.join(u"; ").toStdString();
        else EXPECT_NE(found.join(u"; ").toStdString().find(c.refusedFor), std::string::npos) << c.what << ": " << found.join(u"; ").toStdString();
    }
}

// What the screen does not show, the texts say.  The masked box never has
// the keyboard as it opens, nor has a multi-line box that the step before
// did not show: the hint and the question tell the learner to click it.
// And a paper shows the question alone, so its text cannot send the
// examinee to the hints or the red frames.
TEST(SampleChecks, TheTextsSayWhatTheScreenDoesNotShow) {
    // The hint stands at y 170, 10 pixels below the box that ends at 160, so its place gives no
    // cause for refusal and the wording alone decides.
    const auto typing = [](const char *action, const QString &answer, const QString &hint) {
        sample::Step s;
        s.action = QString::fromLatin1(action);
        s.input = px(100, 100, 160, 60);
        s.answer = answer;
        s.hint = hint;
        s.hintAt = QPoint(100, 170) * 15;
        return s;
    };
    // A typing hint starts with the text to type; the note in brackets after it is the part that
    // tells the learner to click the box first. Without that note the same step is refused.
    const sample::Step password = typing("0021", QStringLiteral("123456"), QStringLiteral("123456（先单击密码框）"));
    const sample::Step notes = typing("0027", QStringLiteral("第一行"), QStringLiteral("第一行（先单击备注框）"));
    // Has no such note on purpose. It passes right after notes, whose box is already on the screen
    // and keeps the keyboard.
    const sample::Step moreNotes = typing("0027", QStringLiteral("第二行"), {});
    const sample::Step click = clickWithHint(QStringLiteral("单击“报告.doc”"), {300, 150});
    const sample::Step ok = clickWithHint(QStringLiteral("单击“确定”按钮"), {300, 150});
    sample::Step yesOrEnter = clickWithHint(QStringLiteral("单击“是”按钮"), {300, 150});
    // Two key slots side by side, the letter Y and key code 13, Enter. As the step also takes
    // Enter, the question need not name the button 是; the plain click on the same button, without
    // these keys, has to be named.
    yesOrEnter.slotB = ket::scene::keySlotText(0, 'Y') + ket::scene::keySlotText(0, 13);
    struct Case {
        const char *what;
        const char16_t *text;
        std::vector<sample::Step> steps;
        const char *refusedFor; // nullptr: agrees
    } cases[] = {
        {"the masked box clicked as both texts say", u"单击出现的密码框，输入密码 123456。", {password}, nullptr},
        {"the masked box, the hint silent", u"单击出现的密码框，输入密码 123456。",
         {typing("0021", QStringLiteral("123456"), {})}, "step 1's box opens without the keyboard, and its hint does not say to click it"},
        {"the masked box, the question silent", u"输入密码 123456。", {password},
         "the question does not say to click the 密码框"},
        {"a multi-line box, the hint silent", u"单击备注框，输入“第一行”。",
         {typing("0027", QStringLiteral("第一行"), {})}, "its hint does not say to click it"},
        {"a multi-line box after a click, clicked as both texts say", u"单击“报告.doc”，再单击备注框，输入“第一行”。",
         {click, notes}, nullptr},
        {"a multi-line box the step before showed keeps the keyboard", u"单击备注框，输入“第一行”，再输入“第二行”。",
         {notes, moreNotes}, nullptr},
        {"a question that sends the examinee to the hand-holding hints", u"按“手把手教”的提示单击其中的文件。", {click},
         "its text sends the examinee to the hints"},
        {"a question that sends the examinee to the red frame", u"单击红框所示的位置。", {click}, "sends the examinee to the hints"},
        {"a question that sends the examinee to the red box", u"依次单击红色方框中的图片。", {click}, "sends the examinee to the hints"},
        {"a question that sends the examinee to the demonstration", u"按“操作演示”的演示单击其中的文件。", {click},
         "sends the examinee to the hints"},
        {"a question that names the prompt program", u"单击“命令提示符”。", {click}, nullptr},
        {"a question about tooltips", u"单击“报告.doc”，看看有没有提示信息。", {click}, nullptr},
        {"a question that follows the hints", u"根据提示单击其中的文件。", {click}, "sends the examinee to the hints"},
        {"... as they say", u"参照提示单击其中的文件。", {click}, "sends the examinee to the hints"},
        {"... after a look", u"看提示单击文件。", {click}, "sends the examinee to the hints"},
        {"... by them", u"依提示完成操作。", {click}, "sends the examinee to the hints"},
        {"a question that sends the examinee to the red box", u"单击红色框中的文件。", {click}, "sends the examinee to the hints"},
        {"... to the red frame", u"单击红色边框内的文件。", {click}, "sends the examinee to the hints"},
        {"a question that closes a dialog called a prompt", u"单击“报告.doc”，再按回车键关闭提示对话框。", {click}, nullptr},
        {"a dialog closed by 确定, which the question names", u"设置“只读”，并单击“确定”按钮。", {click, ok}, nullptr},
        {"a dialog closed by 确定, which the question leaves out", u"单击“报告.doc”，设置“只读”。", {click, ok},
         "step 2 waits for “确定”, which the question does not name"},
        {"a message that Enter closes as well", u"单击“报告.doc”，删除它。", {click, yesOrEnter}, nullptr},
        {"a message that Enter does not close", u"单击“报告.doc”，删除它。", {click, clickWithHint(QStringLiteral("单击“是”按钮"), {300, 150})},
         "step 2 waits for “是”"},
    };
    for (const Case &c : cases) {
        sample::Question question{QString::fromUtf16(c.text), {}, c.steps};
        // Added here so that the table lists just the steps that matter. The end record comes
        // last, after the case's own steps, and the step numbers in the messages therefore count
        // from the table's first entry.
        question.steps.push_back(sample::end(QStringLiteral("100001")));
        const QString found = sample::disagreements(question).join(u"; ");
        if (!c.refusedFor) EXPECT_TRUE(found.isEmpty()) << c.what << ": " << found.toStdString();
        else EXPECT_NE(found.toStdString().find(c.refusedFor), std::string::npos) << c.what << ": " << found.toStdString();
    }
}

// A record cut before its hint line shows the text table's last line as its
// hint; two such records with different hints cannot both be right.
TEST(SampleChecks, OnlyOneHintCanStandOnTheTextTablesLastLine) {
    // Cuts the record after 105 characters, which loses its hint line. The hint set here is then
    // shown through the table's last line, of which there is one for the whole bank.
    const auto cut = [](const QString &hint) {
        sample::Step s = withSlotB("0002", {}, hint);
        s.back = QStringLiteral("100001");
        s.cutAfter = 105;
        return sample::Question{QStringLiteral("打开。"), {}, {s, sample::end(QStringLiteral("100001"))}};
    };
    const sample::WrittenPictures written{{QStringLiteral("100001")}, {QStringLiteral("1100W1")}, {}};
    // Two records with the same hint can share that line, so equality passes. In the second check
    // the first question has claimed the line with its own hint and the second, which wants
    // another, is the one named.
    EXPECT_EQ(refusal({{QStringLiteral("u"), {cut(QStringLiteral("双击“报告.doc”")), cut(QStringLiteral("双击“报告.doc”"))}}},
                      written),
              "");
    EXPECT_NE(refusal({{QStringLiteral("u"), {cut(QStringLiteral("双击“报告.doc”")), cut(QStringLiteral("双击“计划.txt”"))}}},
                      written)
                  .find("unit 1 question 2"),
              std::string::npos);
}


// Bank pictures 100000, 100001, ... drawn by `pictures`, their texts read
// off the drawing as the generator reads them.
sample::WrittenPictures numberedPictures(const std::vector<std::function<void(QPainter &)>> &pictures) {
    // The id is 100000 plus the index, so the order of the list is part of each case: pictures[2]
    // becomes 100002. The font is needed to read the texts off a drawing, so the application has
    // to exist before this is called.
    sample::WrittenPictures written{{}, {QStringLiteral("1100W1")}, {}};
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const QString id = QString::number(100000 + n);
        written.bank.insert(id);
        written.texts[id] = sample::drawnTexts({800, 600}, pictures[n]);
    }
    return written;
}

// A step with an input box over `box` (pixels) on bank picture `back`.
sample::Step boxStep(const char *action, int back, QRect box) {
    sample::Step s;
    // The picture is given as an index into the test's own list and turned into the same id that
    // numberedPictures gave it: 2 becomes 100002. The box is given in pixels and stored in twips.
    s.action = QString::fromLatin1(action);
    s.back = QString::number(100000 + back);
    s.input = px(box.x(), box.y(), box.width(), box.height());
    return s;
}

// A typing step whose box stands over a name its picture draws, and which
// does not take that name as its answer, renames: the scenes after it show
// the new name.  What a picture shows is read off its drawing, so the cases
// draw their pictures.
TEST(SampleChecks, ScenesAfterARenameNoLongerShowTheOldName) {
    forms::ensureApplication();
    // Used both for drawing the old name and as the typing box, so that the box stands exactly
    // over the name; that is how a step is recognised as a rename. The second rectangle lies 40
    // pixels lower, clear of the box, and holds what the later scenes show.
    const QRect nameBox(200, 200, 100, 18);
    const QRect below(200, 240, 100, 18);
    // The inner function copies the rectangle, text and flags. It runs later, when the pictures
    // are drawn, and by then the arguments of this call are gone.
    const auto drawn = [](QRect at, const QString &text, int flags = Qt::AlignLeft) {
        return [=](QPainter &p) { p.drawText(at, flags, text); };
    };
    const std::vector<std::function<void(QPainter &)>> pictures = {
        drawn(nameBox, QStringLiteral("报告.doc")),                            // 100000: the name in its box
        drawn(below, QStringLiteral("报告.doc")),                              // 100001: the old name
        drawn(below, QStringLiteral("年度报告.doc")),                          // 100002: the new name
        drawn(below, QStringLiteral("确实要把“报告.doc”放入回收站吗？")),      // 100003: quoted in a message
        drawn(QRect(200, 240, 30, 40), QStringLiteral("报告.doc"), Qt::TextWordWrap), // 100004: wrapped
    };
    const sample::WrittenPictures written = numberedPictures(pictures);
    // The box covers 报告.doc and neither answer is that name, which makes this a rename. Once the
    // old name is among the answers, as in keepingTheName, the file may have kept it and showing
    // it later is allowed.
    sample::Step rename = boxStep("0020", 0, nameBox);
    rename.answer = QStringLiteral("年度报告.doc|年度报告");
    sample::Step keepingTheName = rename;
    keepingTheName.answer = QStringLiteral("报告.doc|年度报告.doc");
    sample::Step typingAgain = rename;
    // Keeps the picture of the step before and lays a box over the same place, so the old name in
    // that picture stays covered. In goingOn the picture remains but the box is gone, and the old
    // name comes into view again.
    typingAgain.back = QStringLiteral("888888");
    typingAgain.answer = QStringLiteral("计划.doc");
    sample::Step goingOn;
    goingOn.action = QStringLiteral("8888");
    const auto end = [](int picture) { return sample::end(QString::number(100000 + picture)); };
    struct Case {
        const char *what;
        std::vector<sample::Step> steps;
        const char *refusedFor; // nullptr: passes
    } cases[] = {
        {"the folder shows the new name", {rename, end(2)}, nullptr},
        {"the folder shows the old name", {rename, end(1)}, "step 2 shows “报告.doc”, which step 1 renamed"},
        {"a message quotes the old name", {rename, end(3)}, "step 2 shows “报告.doc”"},
        {"the old name wraps onto two lines", {rename, end(4)}, "step 2 shows “报告.doc”"},
        {"the picture kept, its box gone", {rename, goingOn, end(2)}, "step 2 shows “报告.doc”, which step 1 renamed"},
        {"the picture kept under a box that covers the name", {rename, typingAgain, end(2)}, nullptr},
        {"the old name is an answer the step takes", {keepingTheName, end(1)}, nullptr},
    };
    // Each case is a single question, so the message has to start with unit 1 question 1. The step
    // number after it tells which scene still shows the old name: in the case with goingOn that is
    // step 2, not the end record.
    for (const Case &c : cases) {
        const std::vector<sample::Unit> units{{QStringLiteral("u"), {{QStringLiteral("改名。"), {}, c.steps}}}};
        const std::string why = refusal(units, written);
        if (!c.refusedFor) EXPECT_EQ(why, "") << c.what;
        else EXPECT_NE(why.find(std::string("unit 1 question 1 (改名。): ") + c.refusedFor), std::string::npos)
            << c.what << ": " << why;
    }
}

// While the part of a name that a step selected is typed over, the rest of
// the name stays in view round the box that takes the typing.
TEST(SampleChecks, TheRestOfANameStaysInViewWhileAPartIsTypedOver) {
    forms::ensureApplication();
    // The whole name spans x 200 to 330 and the selected part 240 to 280. Picture 100001 draws the
    // two remaining pieces at 200 to 238 and 282 to 330, which leaves the part's place free for
    // the box.
    const QRect nameBox(200, 200, 130, 18);
    const QRect part(240, 200, 40, 18); // where "工作报告" stands
    const auto drawn = [](std::vector<std::pair<QRect, QString>> texts) {
        return [=](QPainter &p) {
            for (const auto &[at, text] : texts) p.drawText(at, Qt::AlignLeft, text);
        };
    };
    const std::vector<std::function<void(QPainter &)>> pictures = {
        drawn({{nameBox, QStringLiteral("年度工作报告.doc")}}),                                           // 100000
        drawn({{QRect(200, 200, 38, 18), QStringLiteral("年度")}, {QRect(282, 200, 48, 18), QStringLiteral(".doc")}}), // 100001
        drawn({{QRect(282, 200, 48, 18), QStringLiteral(".doc")}}),                                       // 100002
    };
    const sample::WrittenPictures written = numberedPictures(pictures);
    // Selects the middle of the name in a box over the whole of it. Initial text minus answer
    // gives what must stay visible in the next step: 年度 before the part and .doc after it.
    sample::Step select = boxStep("0023", 0, nameBox);
    select.initText = QStringLiteral("年度工作报告.doc");
    select.answer = select.hint = QStringLiteral("工作报告");
    const auto typing = [](QRect box, int picture) {
        sample::Step s = boxStep("0024", picture, box);
        s.answer = QStringLiteral("练习");
        return s;
    };
    // A piece is lost in two ways: the box covers it, as nameBox does with both pieces, or the
    // picture does not draw it, as 100002 does with 年度. The last case moves the box 40 pixels down
    // to y 240, off the name, which is a fault of place and has a message of its own.
    struct Case {
        const char *what;
        sample::Step then;
        const char *refusedFor; // nullptr: passes
    } cases[] = {
        {"the box in the part's place, the rest drawn round it", typing(part, 1), nullptr},
        {"the box over the whole name", typing(nameBox, 1), "step 2 hides “年度”, the part of the name step 1 left"},
        {"the box over the name still drawn whole", typing(nameBox, 0), "step 2 hides “.doc”"},
        {"a picture that leaves out the name's start", typing(part, 2), "step 2 hides “年度”"},
        {"a box outside the name", typing(part.translated(0, 40), 1), "step 2's box is not in the place of the part step 1 selects"},
    };
    // The selecting step is always step 1 and the case's typing step 2, as the expected messages
    // count them.
    for (const Case &c : cases) {
        const std::vector<sample::Unit> units{
            {QStringLiteral("u"), {{QStringLiteral("改名。"), {}, {select, c.then, sample::end(QStringLiteral("100000"))}}}}};
        const std::string why = refusal(units, written);
        if (!c.refusedFor) EXPECT_EQ(why, "") << c.what;
        else EXPECT_NE(why.find(std::string("unit 1 question 1 (改名。): ") + c.refusedFor), std::string::npos)
            << c.what << ": " << why;
    }
}
