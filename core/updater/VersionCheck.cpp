/*
 * Builds the addresses for a module's version page and download page, and judges the texts
 * involved: whether an address is a web one, whether a text looks like a version, and whether two
 * versions match.
 */
#include "core/updater/VersionCheck.h"

#include <QUrl>
#include <cstdlib>

namespace ket::updater {
namespace {

constexpr int kYearDigits = 4;
constexpr int kFirstYear = 2000;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

QString versionPageAddress(const QString &base, int moduleNo) {
    // Keeps exactly two digits: 7 gives "07", -3 gives "03" and 112 gives "12".
    const QString digits = QString::number(std::abs(moduleNo)).rightJustified(2, u'0').right(2);
    return base + digits + QStringLiteral(".htm");
}

QString downloadAddress(const UpdaterSettings &settings, int moduleNo) {
    return settings.downloadPage + moduleKey(settings, moduleNo);
}

bool isWebAddress(const QString &address) { return isWebAddress(QUrl(address, QUrl::StrictMode)); }

bool isWebAddress(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool isVersionText(const QString &text) {
    const QString t = text.trimmed();
    if (t.size() < kYearDigits) return false;
    for (int i = 0; i < kYearDigits; ++i)
        if (!isAsciiDigit(t[i])) return false;
    // Only the leading year is judged: "2003-05" passes, "1999-12" does not, and whatever follows
    // the four digits is ignored.
    return t.left(kYearDigits).toInt() >= kFirstYear;
}

// Compares text, not order: "2004.1" and "2004.10" differ, and neither counts as newer.
bool sameVersion(const QString &installed, const QString &published) { return installed.trimmed() == published.trimmed(); }

} // namespace ket::updater
