/*
 * Supplies the updater's addresses and per-module keys, starting from built-in values and laying a
 * text file's settings over them. Reading finds the file in the program folder and hands its
 * decoded text to the parser, which begins with a full set of defaults, so a file need name only
 * what it changes. Lookups by module number go through a range check and give an empty string
 * outside the table.
 */
#include "core/updater/UpdaterSettings.h"

#include "common/TextFile.h"


namespace ket::updater {
namespace {

using namespace Qt::StringLiterals;

// The maker's site of this build and its keys of the exam modules, by
// module number.
constexpr const char *kVersionPageBase = "http://www.varnostbelmarq.example/tiku/ver";
constexpr const char *kDownloadPage = "http://www.varnostbelmarq.example/download.asp?km=";
constexpr const char *kWebSite = "www.varnostbelmarq.example";
constexpr std::array<const char *, UpdaterSettings::kModules> kModuleKeys{
    "win98", "win2k",  "word97",  "word2k",   "excel97", "excel2k", "ppt97",  "ppt2k",
    "acc97", "acc2k",  "ie5",     "outlook",  "winxp",   "wordxp",  "excelxp", "pptxp",
    "wps",   "ps6",    "flash5",  "dw4",      "cad14",   "vb6",
};

const QString kModuleKeyName = u"module_key."_s;

// An empty key passes, since the loop finds no character to refuse.
bool isModuleKey(const QString &key) {
    for (QChar c : key)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

void setModuleKey(UpdaterSettings &s, const QString &number, const QString &key) {
    // A failed toInt gives 0, so without the ok test a name like "module_key.x" would overwrite
    // module 0's key. "module_key.07" sets entry 7, while 22 is refused because the array ends at
    // 21.
    bool ok = false;
    const int n = number.toInt(&ok);
    if (ok && n >= 0 && n < UpdaterSettings::kModules && isModuleKey(key)) s.moduleKeys[n] = key;
}

} // namespace

UpdaterSettings defaultUpdaterSettings() {
    UpdaterSettings s;
    s.versionPageBase = QString::fromLatin1(kVersionPageBase);
    s.downloadPage = QString::fromLatin1(kDownloadPage);
    s.webSite = QString::fromLatin1(kWebSite);
    for (int n = 0; n < UpdaterSettings::kModules; ++n) s.moduleKeys[n] = QString::fromLatin1(kModuleKeys[n]);
    return s;
}

QString updaterSettingsFile(const QString &programDir) { return programDir + u"/fentor.ini"_s; }

UpdaterSettings parseUpdaterSettings(const QString &text) {
    UpdaterSettings s = defaultUpdaterSettings();
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        // Trimming has already removed the '\r' of a CR LF file, so its blank lines count as empty
        // here.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) continue;
        // Only the first '=' splits the line, so a download page ending in "km=" keeps that ending
        // in its value.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // A repeated name takes its last value, and an empty value replaces the default.
        if (name == u"version_page_base"_s) s.versionPageBase = value;
        else if (name == u"download_page"_s) s.downloadPage = value;
        else if (name == u"web_site"_s) s.webSite = value;
        else if (name.startsWith(kModuleKeyName)) setModuleKey(s, name.mid(kModuleKeyName.size()), value);
    }
    return s;
}

UpdaterSettings readUpdaterSettings(const QString &programDir) {
    const std::optional<QByteArray> bytes = readRegularFile(updaterSettingsFile(programDir));
    if (!bytes) return defaultUpdaterSettings();
    return parseUpdaterSettings(QString::fromUtf8(*bytes));
}

QString moduleKey(const UpdaterSettings &settings, int moduleNo) {
    return moduleNo >= 0 && moduleNo < UpdaterSettings::kModules ? settings.moduleKeys[moduleNo] : QString();
}

} // namespace ket::updater
