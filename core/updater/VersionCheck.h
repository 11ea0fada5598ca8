#pragma once
#include "core/updater/UpdaterSettings.h"

#include <QString>
#include <QUrl>

namespace ket::updater {

// The module's version page: the base, the last two digits of the module
// number (module 5 reads "05"), ".htm".
QString versionPageAddress(const QString &base, int moduleNo);

// The download page followed by the module's key.
QString downloadAddress(const UpdaterSettings &settings, int moduleNo);

// An http or https address with a host: the only kind the updater loads or
// hands to the shell.
bool isWebAddress(const QString &address);
// The same for an address already parsed (a redirection resolved against
// the page it came from), whose path may hold escapes its text form decodes.
bool isWebAddress(const QUrl &url);

// A page's text is a published version when, trimmed, it begins with a
// four-digit year from 2000 on; anything else (an error page, a missing
// page, a login page) is not.
bool isVersionText(const QString &text);

// Installed and published versions are the same when they are equal once
// surrounding whitespace (line breaks included) is gone.  Versions are not
// ordered: any other difference offers the download.
bool sameVersion(const QString &installed, const QString &published);

} // namespace ket::updater
