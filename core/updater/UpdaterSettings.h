#pragma once
#include <QString>
#include <array>

namespace ket::updater {

// Where the updater looks for the published bank version and where it sends
// the examinee to download it.  The built-in values below serve unless the
// program folder holds a settings file that names others.
struct UpdaterSettings {
    static constexpr int kModules = 22;  // module numbers 0..21 have a key

    QString versionPageBase;  // + two digits of the module number + ".htm"
    QString downloadPage;     // ends in "km=": the module key follows
    QString webSite;          // shown when the download page cannot be opened
    std::array<QString, kModules> moduleKeys;
};

UpdaterSettings defaultUpdaterSettings();

// "fentor.ini" in the program folder: UTF-8, one "name = value" a line,
// lines beginning with '#' or ';' are comments.  Names:
//   version_page_base, download_page, web_site, module_key.N (N = 0..21)
QString updaterSettingsFile(const QString &programDir);

// The defaults with what the text sets over them.  Unknown names, module
// numbers outside 0..21 and module keys that are not made of lower-case
// letters and digits alone are ignored (a key ends up inside the download
// address, so nothing else may get there); an empty key is allowed.
UpdaterSettings parseUpdaterSettings(const QString &text);

// The settings file of the program folder; no file means the defaults.
UpdaterSettings readUpdaterSettings(const QString &programDir);

// The key of a module number; empty for a number without one.
QString moduleKey(const UpdaterSettings &settings, int moduleNo);

} // namespace ket::updater
