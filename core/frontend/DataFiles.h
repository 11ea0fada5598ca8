#pragma once
#include <QString>

namespace ket {

// Every bank and exercise file of the data folder is "2888" + a two-digit
// number + the file extension.  The numbers, by kind of file:
namespace filenum {
constexpr int kPaperSteps = 0;        // + paper index (exercise slot 0..13)
constexpr int kReviewSlot = 19;       // slot of the wrong-question review
constexpr int kUnitSteps = 20;        // + unit index
constexpr int kQuestionListOffset = 50; // question list = step file number + 50
constexpr int kUnitQuestions = 70;    // + unit index
constexpr int kTextTable = 90;
constexpr int kPaperIndex = 91;
constexpr int kStartTime = 94;
constexpr int kBankVersion = 95;
constexpr int kStartCounter = 97;
constexpr int kDataCheck = 99;
// Unit n's question list would be file 70 + n, so unit 20 would read the
// text table: units run 0..19.
constexpr int kMaxUnits = 20;
} // namespace filenum

constexpr const char *kBankExt = ".rar";

// bankPath + "2888" + two digits of `number` + ext.
QString dataFilePath(const QString &bankPath, int number, const QString &ext = QString::fromLatin1(kBankExt));

// Shorthands over ModData.BankPath and ModData.FileExt.
QString dataFile(int number);
QString stepFileOfSlot(int slot);          // "2888" + slot
QString questionListOfSlot(int slot);      // "2888" + (slot + 50)
QString unitStepFile(int unit);            // "2888" + (20 + unit), always ".rar"
QString unitQuestionList(int unit);        // "2888" + (70 + unit), always ".rar"
// The running exercise's slot: FileBase + SetIndex (paper P, unit 20 + u,
// review 19).
int exerciseSlot();

// Files under the program folder.
QString ksdataPath(const QString &programDir, const QString &name);
QString examRecordFile(const QString &programDir);      // ksdata/288892.rar
QString unitProgressFile(const QString &programDir);    // ksdata/288893.rar
QString wrongQuestionFile(const QString &programDir, int paper); // ksdata/1824NN.rar
QString autoUpdateFlagFile(const QString &programDir);  // fentor.txt
QString updaterProgram(const QString &programDir);      // fentor

} // namespace ket
