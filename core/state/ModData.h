#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The one process-wide record of the installed module and the running
// exercise.  Every window reads and writes its members directly.  Arrays are
// indexed from 1 as the rest of the program counts questions; element 0 is
// unused.
struct ModDataRecord {
    std::int16_t ReviewPaper = 0;
    std::int16_t FileBase = 0;                 // 0 mock paper, 20 unit or review
    std::array<QString, 41> DoneFlag{};        // "T" / "F" per question
    std::int16_t QuestionCount = 0;
    std::int16_t UnitCount = 0;
    QString ExamStartTime;                     // "yyyy-mm-dd hh:mm:ss", "-1" or empty
    double ScaleX = 0.0;
    double ScaleY = 0.0;
    std::int16_t PaperCount = 0;
    std::int16_t ModuleNo = 0;
    std::int16_t DemoRunning = 0;              // -1 true, 0 false
    std::int32_t ImeLayout = 0;
    QString ModuleTitle;
    QString ModuleName;
    std::int16_t ExerciseEnded = 0;            // -1 true, 0 false
    std::int16_t RunMode = 0;                  // 1 hand-holding, 2 practice, 3 exam
    QString BankPath;                          // data folder, ends with a separator
    QString StepFilePath;
    QString TextTablePath;
    QString QuestionListPath;
    QString QuestionLine;
    QString StepRecord;
    QString FileExt;
    std::int16_t QuestionNo = 0;
    std::int16_t StepNo = 0;
    std::int16_t SetIndex = 0;                 // paper or unit index, -1 in a review
    QString ExamineeName;
    QString SeatNo;
    QString BatchNo;
    QString ArchiveNo;
    QString IdCardNo;
    std::int16_t MinutesLeft = 0;
    std::array<std::int16_t, 41> QuestionStatus{}; // 0, 1 visited, 2 marked, 9 completed
    std::array<std::int16_t, 46> StepStart{};
};

extern ModDataRecord ModData;

// Truth values as the record stores them.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;
