/*
 * Makes the sample's data in memory, has it checked, and then writes it out as a module folder.
 * The units and the three picture sets come first and go to checkQuestions, which throws when a
 * question disagrees, so a bad sample stops before prepareFolder and an existing module stays as
 * it was. After that the folder is emptied or created, and the bank files, menu text, pictures and
 * cursors are written into it.
 */
#include "SampleModule.h"

#include "BankFiles.h"
#include "BankPictures.h"
#include "Cursors.h"
#include "DrawnTexts.h"
#include "HighlightPictures.h"
#include "InterfacePictures.h"
#include "MenuText.h"
#include "ModuleFacts.h"
#include "Papers.h"
#include "Records.h"
#include "SampleChecks.h"
#include "SectionPictures.h"
#include "TextTableWriter.h"
#include "Units.h"

#include "common/Descriptor.h"
#include "common/RuntimeError.h"
#include "common/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace sample {
namespace {

using namespace Qt::StringLiterals;

ket::RuntimeError refused(const QString &why) { return ket::RuntimeError(ket::RuntimeError::kPermission, why); }

void prepareFolder(const QString &programDir) {
    const QFileInfo info(programDir);
    if (info.exists() && !info.isDir()) throw refused(u"%1 is not a folder"_s.arg(programDir));
    QDir dir(programDir);
    // Hidden and system entries count as content; without those flags a folder holding nothing
    // else would pass for empty and be written into.
    const bool empty = !info.exists() || dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!empty) {
        if (!QFileInfo(dir.filePath(u"ver.txt"_s)).isFile())
            throw refused(u"%1 is not empty and holds no module; nothing was written"_s.arg(programDir));
        if (!dir.removeRecursively()) throw refused(u"cannot empty %1"_s.arg(programDir));
    }
    // removeRecursively takes away the folder itself, so it has to be made again; mkpath also
    // succeeds when the folder already exists.
    if (!QDir().mkpath(programDir)) throw refused(u"cannot create %1"_s.arg(programDir));
}

std::set<QString> namesOf(const std::vector<std::vector<Picture>> &sets) {
    std::set<QString> names;
    for (const std::vector<Picture> &pictures : sets)
        for (const Picture &p : pictures) names.insert(p.name);
    return names;
}

std::map<QString, QList<DrawnText>> textsOf(const std::vector<Picture> &pictures) {
    std::map<QString, QList<DrawnText>> texts;
    for (const Picture &p : pictures) texts[p.name] = drawnTexts(p.size, p.draw);
    return texts;
}

} // namespace

void writeSampleModule(const QString &programDir) {
    const std::vector<Unit> units = sampleUnits();
    const std::vector<Picture> bank = bankPictures();
    const std::vector<Picture> interface = interfacePictures();
    const std::vector<Picture> highlights = highlightPictures();
    // kMissingPicture is handed over as absent on purpose, because no picture set holds it and a
    // step naming it would otherwise count as an error.
    checkQuestions(units, {namesOf({bank}), namesOf({interface, highlights}), {sections::kMissingPicture}, textsOf(bank)});
    prepareFolder(programDir);
    const std::vector<QStringList> papers = samplePapers(units);

    ket::writeDescriptor(programDir, descriptorLines(units));
    const QString bankPath = programDir + u'/' + moduleFacts().dataFolder + u'/';
    QDir().mkpath(bankPath);
    // One table is shared by the next two calls: writeUnitFiles gets it first and writeTextTable
    // writes it out, so their order must stay.
    TextTableWriter texts;
    writeUnitFiles(bankPath, units, texts);
    writeTextTable(bankPath, texts);
    writePaperIndex(bankPath, units, papers);
    writePictures(bankPath, bank);
    writeRecords(programDir, bankPath, units, papers);

    writeBankLines(programDir + u"/sMenu.sys"_s, menuTextLines());
    const QString examData = programDir + u"/examdata/"_s;
    QDir().mkpath(examData);
    writePictures(examData, interface);
    writePictures(examData, highlights);
    writeCursors(programDir);
}

} // namespace sample
