/*
 * Builds the paths of the data files from a folder, a number and an extension. The slot functions
 * read the global ModData at each call, so their results follow what is set there; the unit
 * functions take only its BankPath, and the program-folder functions none of it.
 */
#include "core/frontend/DataFiles.h"

#include "common/Numbers.h"
#include "core/state/ModData.h"

namespace ket {

// bankPath is joined as it stands, so a folder must already end in its separator. Number 5 with
// ".rar" adds "288805.rar".
QString dataFilePath(const QString &bankPath, int number, const QString &ext) {
    return bankPath + QStringLiteral("2888") + twoDigits(number) + ext;
}

QString dataFile(int number) { return dataFilePath(ModData.BankPath, number, ModData.FileExt); }

QString stepFileOfSlot(int slot) { return dataFile(slot); }

// Slot 24, unit 4, gives list 74, the same number as unitQuestionList(4), but here the extension
// comes from ModData.
QString questionListOfSlot(int slot) { return dataFile(slot + filenum::kQuestionListOffset); }

QString unitStepFile(int unit) { return dataFilePath(ModData.BankPath, filenum::kUnitSteps + unit); }

QString unitQuestionList(int unit) { return dataFilePath(ModData.BankPath, filenum::kUnitQuestions + unit); }

int exerciseSlot() { return ModData.FileBase + ModData.SetIndex; }

QString ksdataPath(const QString &programDir, const QString &name) {
    return programDir + QStringLiteral("/ksdata/") + name;
}

QString examRecordFile(const QString &programDir) { return ksdataPath(programDir, QStringLiteral("288892.rar")); }

QString unitProgressFile(const QString &programDir) { return ksdataPath(programDir, QStringLiteral("288893.rar")); }

// paper goes into the name as given, with no 1 added.
QString wrongQuestionFile(const QString &programDir, int paper) {
    return ksdataPath(programDir, QStringLiteral("1824") + twoDigits(paper) + QString::fromLatin1(kBankExt));
}

QString autoUpdateFlagFile(const QString &programDir) { return programDir + QStringLiteral("/fentor.txt"); }

// The updater is the `fentor` program built beside this one.
QString updaterProgram(const QString &programDir) { return programDir + QStringLiteral("/fentor"); }

} // namespace ket
