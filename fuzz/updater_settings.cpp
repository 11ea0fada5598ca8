// The updater's settings file "fentor.ini" and the addresses made from it:
// the version page of a module and the download page the shell is handed.
#include "FuzzSupport.h"

#include "core/updater/UpdaterSettings.h"
#include "core/updater/VersionCheck.h"

namespace {

using namespace ket::updater;
using ket::fuzz::check;

bool isKeyText(const QString &key) {
    for (QChar c : key)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    using namespace ket;
    // Two bytes of module number (the descriptor's 16-bit value), then the file.
    const QByteArray input = fuzz::bytesOf(data, size);
    const int moduleNo = fuzz::int16At(input, 0);
    fuzz::writeScratch(QStringLiteral("fentor.ini"), input.mid(2));
    const UpdaterSettings s = readUpdaterSettings(fuzz::scratch());
    // A key ends up inside the download address: only letters and digits.
    for (const QString &key : s.moduleKeys) check(isKeyText(key), "a module key of other characters");
    check(moduleKey(s, UpdaterSettings::kModules).isEmpty() && moduleKey(s, -1).isEmpty(),
          "a key for a module number that has none");
    const QString download = downloadAddress(s, moduleNo);
    check(download.startsWith(s.downloadPage) && isKeyText(download.mid(s.downloadPage.size())),
          "download address is not the page and a key");
    (void)isWebAddress(download);
    const QString page = versionPageAddress(s.versionPageBase, moduleNo);
    check(page.size() == s.versionPageBase.size() + 6 && page.startsWith(s.versionPageBase) &&
              page.endsWith(QStringLiteral(".htm")) && page[page.size() - 6].isDigit() && page[page.size() - 5].isDigit(),
          "version page is not the base, two digits and .htm");
    (void)isWebAddress(page);
    // The file read as it stands equals the text parsed; no file, the defaults.
    const UpdaterSettings parsed = parseUpdaterSettings(QString::fromUtf8(input.mid(2)));
    check(parsed.versionPageBase == s.versionPageBase && parsed.downloadPage == s.downloadPage &&
              parsed.webSite == s.webSite && parsed.moduleKeys == s.moduleKeys,
          "the file reads otherwise than its text");
    return 0;
}
