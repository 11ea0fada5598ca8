/*
 * Builds a disposable program folder and points the shared ModData, the module folder and the
 * faked services at it. The constructor saves the earlier state and sets a minimal one; a test may
 * then copy in the sample module or write the small one, and the file helpers add single files.
 * Those helpers derive most paths from the current ModData, so a layout or state method has to run
 * before them. A failed copy, GBK write or picture ends the process through qFatal rather than let
 * a test run on partial data.
 */
#include "testsupport/ExerciseFolder.h"

#include "common/Descriptor.h"
#include "common/TextFile.h"
#include "core/frontend/DataFiles.h"
#include "forms/Units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace ket::test {

QString sampleModule() {
    // The build writes it once; a test binary run without it makes its own.
    if (QFileInfo::exists(QStringLiteral(KET_TEST_SAMPLE "/ver.txt"))) return QStringLiteral(KET_TEST_SAMPLE);
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>();
        // The generator is looked up beside the running test binary, through its resolved path, so
        // the working directory does not matter.
        const QString generator = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/mksample");
        QProcess p;
        p.start(generator, {d->path()});
        // waitForFinished is also false when the program never started or runs past 60 seconds.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qFatal("the sample module could not be made by %s", qPrintable(generator));
        }
        return d;
    }();
    return dir->path();
}

void copyTree(const QString &from, const QString &to) {
    // The file system's own copy: Qt's copies each file through a temporary
    // file, which made the sample's copy the bulk of a test's time.
    namespace fs = std::filesystem;
    // With an error code fs::copy reports failure here instead of throwing, and the message can
    // name both folders.
    std::error_code ec;
    fs::copy(fs::path(from.toStdString()), fs::path(to.toStdString()),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) qFatal("cannot copy %s to %s: %s", qPrintable(from), qPrintable(to), ec.message().c_str());
}

ExerciseFolder::ExerciseFolder(double dpi, int widthPx, int heightPx)
    : rig(dpi, widthPx, heightPx), saved_(ModData), savedModuleFolder_(moduleFolder()) {
    if (!dir.isValid()) qFatal("no temporary folder");
    // The installed services hold pointers into fake, so a folder set after their installation
    // still reaches the code that asks for it.
    fake.program.folderPath = dir.path();
    // As the start-up sets it from the program folder.
    setModuleFolder(dir.path());
    ModData = ModDataRecord{};
    ModData.BankPath = dir.path() + QStringLiteral("/");
    ModData.FileExt = QStringLiteral(".rar");
    ModData.FileBase = state::kUnitFileBase;
    ModData.SetIndex = 0;
    ModData.QuestionNo = 1;
    ModData.StepNo = 1;
    ModData.RunMode = state::kPractice;
    ModData.ScaleX = 1;
    ModData.ScaleY = 1;
    ModData.StepStart[1] = 1;
    ModData.TextTablePath = ModData.BankPath + QStringLiteral("288890.rar");
}

// The body runs before the members go, so the shared state no longer points at dir when its folder
// is removed.
ExerciseFolder::~ExerciseFolder() {
    ModData = saved_;
    setModuleFolder(savedModuleFolder_);
}

void ExerciseFolder::useSampleModule() {
    copyTree(sampleModule(), dir.path());
    ModData.BankPath = readDescriptor(dir.path()).bankPath;
    ModData.TextTablePath = ModData.BankPath + QStringLiteral("288890.rar");
}

void ExerciseFolder::writeSmallModule() {
    QDir(dir.path()).mkpath(QStringLiteral("bank"));
    QDir(dir.path()).mkpath(QStringLiteral("ksdata"));
    QDir(dir.path()).mkpath(QStringLiteral("home"));
    // The reset also drops what the constructor set, such as TextTablePath; BankPath must follow
    // before bank(), which builds file names from it.
    ModData = ModDataRecord{};
    ModData.BankPath = path(QStringLiteral("bank/"));
    ModData.FileExt = QStringLiteral(".rar");
    fake.program.home = path(QStringLiteral("home"));
    fake.program.major = 2;
    fake.program.minor = 0;
    fake.program.revision = 1;
    QStringList descriptor{QStringLiteral("计算机"), QStringLiteral(" Windows XP 操作系统 "), QStringLiteral("bank"),
                           QStringLiteral("5")};
    // Four heading entries and 21 titles make 25.
    for (int u = 1; u <= 21; ++u) descriptor << QStringLiteral("第%1单元 标题").arg(u);
    writeDescriptor(dir.path(), descriptor);
    bank(filenum::kBankVersion, QStringLiteral("2024.06.01\r\n"));
    bank(filenum::kDataCheck, QStringLiteral("  5\r\n"));
    bank(filenum::kPaperIndex, crlf({QStringLiteral("0203"), QStringLiteral("080512")}));
}

void ExerciseFolder::startedUp() {
    const ModuleInfo info = readDescriptor(dir.path());
    ModData.ModuleName = info.moduleName;
    ModData.ModuleTitle = info.moduleTitle;
    ModData.BankPath = info.bankPath;
    ModData.ModuleNo = info.moduleNo;
    ModData.ScaleX = forms::screen().TwipsPerPixelX / 15;
    ModData.ScaleY = forms::screen().TwipsPerPixelY / 15;
}

// The reset comes first because it would wipe the descriptor's values that startedUp fills in.
void ExerciseFolder::coverState() {
    ModData = ModDataRecord{};
    startedUp();
    ModData.SetIndex = 0;
    ModData.DemoRunning = 0;
    ModData.FileExt = QStringLiteral(".rar");
    ModData.ExamineeName = QStringLiteral("Qomv1");
    ModData.PaperCount = 2;
    ModData.UnitCount = 3;
}

QString ExerciseFolder::bankFile(int number) const { return dataFilePath(ModData.BankPath, number); }

void ExerciseFolder::write(const QString &path, const QString &text) {
    if (!writeGbkFile(path, text)) qFatal("cannot write %s", qPrintable(path));
}

// The number is fixed: changing FileBase or SetIndex does not move this path, only BankPath does.
QString ExerciseFolder::stepFile() const { return ModData.BankPath + QStringLiteral("288820.rar"); }

void ExerciseFolder::writeSteps(const QStringList &records) const { writeLines(stepFile(), records); }

void ExerciseFolder::writeTextTable(const QStringList &lines) const { writeLines(ModData.TextTablePath, lines); }

void ExerciseFolder::writePicture(const QString &path, int widthPx, int heightPx) {
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The format is named because a .rar suffix would not tell Qt which one to write.
    if (!image.save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
}

void ExerciseFolder::writeBankPicture(const QString &id, int widthPx, int heightPx) const {
    writePicture(ModData.BankPath + id + ModData.FileExt, widthPx, heightPx);
}

QString ExerciseFolder::examData() const { return dir.path() + QStringLiteral("/examdata/"); }

void ExerciseFolder::writeInterfacePicture(const QString &name, int widthPx, int heightPx) const {
    QDir().mkpath(examData());
    writePicture(examData() + name + QStringLiteral(".rar"), widthPx, heightPx);
}

} // namespace ket::test
