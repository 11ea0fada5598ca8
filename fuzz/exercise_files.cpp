// The exercise and record files: paper index, unit question lists and step
// files, unit progress, exam records, wrong-question list and start times,
// through the cover's reads, the unit start, the paper and review builds and
// the score sheet's hand-in.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "core/frontend/CoverTiles.h"
#include "core/frontend/DataFiles.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/state/ModData.h"
#include "core/frontend/StartState.h"
#include "core/frontend/UnitProgress.h"
#include "core/panel/ScoreSheet.h"

#include <QDateTime>

namespace {

// Every failure the builders report to the examinee is a RuntimeError; the
// review builder of the cover turns any failure into its message.
template <class F>
void run(F &&f) {
    ket::fuzz::expectOnlyRuntimeErrors(std::forward<F>(f));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    using namespace ket;
    const std::vector<QByteArray> files = fuzz::parts(fuzz::bytesOf(data, size), 8);
    const QString programDir = fuzz::programFolder();
    const QString bank = fuzz::bankFolder();
    const auto put = fuzz::writeScratchPath;
    put(dataFilePath(bank, filenum::kPaperIndex), files[0]);
    put(dataFilePath(bank, filenum::kUnitQuestions), files[1]);
    put(dataFilePath(bank, filenum::kUnitSteps), files[2]);
    put(dataFilePath(bank, filenum::kUnitQuestions + 1), files[3]);
    put(unitProgressFile(programDir), files[4]);
    put(examRecordFile(programDir), files[5]);
    put(wrongQuestionFile(programDir, 0), files[6]);
    put(dataFilePath(bank, filenum::kStartTime), files[7]);
    // Unit 1's step file is missing on purpose: the builders meet that too.
    QFile::remove(dataFilePath(bank, filenum::kUnitSteps + 1));

    ModData = ModDataRecord{};
    ModData.BankPath = bank;
    ModData.FileExt = QStringLiteral(".rar");
    const QDateTime now(QDate(2024, 6, 1), QTime(9, 30));
    const Clock clock = [now] { return now; };

    run([&] {
        const PaperIndexHead head = paperIndexHead(readTextLine(dataFilePath(bank, filenum::kPaperIndex), 1));
        ModData.PaperCount = head.paperCount;
        ModData.UnitCount = head.unitCount;
        (void)offeredPapers(head.paperCount), (void)offeredUnits(head.unitCount);
        (void)unitQuestionCounts(readTextLine(dataFilePath(bank, filenum::kPaperIndex), 2));
    });
    run([&] {
        for (const QString &line : refreshUnitProgress(programDir, bank)) (void)unitTileCounts(line);
    });
    run([&] {
        const QStringList records = readExamRecords(programDir);
        for (int paper = 0; paper < 15; ++paper) (void)paperRecordText(records, paper);
    });
    for (int unit : {0, 1, 25}) run([&] { (void)unitStarter(unit, programDir); });
    for (int paper : {0, 1}) {
        run([&] {
            ModData.SetIndex = static_cast<std::int16_t>(paper);
            ModData.FileBase = 0;
            buildPaper(clock);
            setExercisePaths();
            buildStepStart();
        });
    }
    ModData.SetIndex = 0;
    (void)buildReview(ReviewSource::Cover, programDir);
    ModData.SetIndex = 0;
    run([&] { (void)buildReview(ReviewSource::ScoreSheet, programDir); });
    // The score sheet's hand-in of each paper, the last one beyond the
    // record table, half its questions completed, and its review of the
    // questions left undone.
    for (int paper : {0, 1, 14, 15}) {
        QString wrongCodes;
        run([&] {
            ModData.SetIndex = static_cast<std::int16_t>(paper);
            ModData.PaperCount = static_cast<std::int16_t>(paper + 1);
            ModData.QuestionListPath = dataFilePath(bank, filenum::kUnitQuestions);
            ModData.ExamStartTime = paper % 2 ? QStringLiteral("-1") : QStringLiteral("2024-06-01 09:00:00");
            for (int q = 1; q <= state::kMaxQuestions; ++q) ModData.QuestionStatus[q] = q % 2 ? state::kCompleted : 0;
            wrongCodes = panel::recordHandIn(programDir, now).wrongCodes;
        });
        run([&] { (void)buildReviewOf(ReviewSource::ScoreSheet, wrongCodes); });
    }
    return 0;
}
