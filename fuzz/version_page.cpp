// The downloaded version page (network input): its body text as the
// updater reads it under any Content-Type, and the version check and
// comparison on that text.
#include "FuzzSupport.h"

#include "core/updater/PageText.h"
#include "core/updater/VersionCheck.h"

namespace {

using ket::fuzz::check;

// A page's text has no blank at either end of a line and no two blanks
// running: whitespace is laid out as a browser does.
void checkLaidOut(const QString &text) {
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (!line[i].isSpace()) continue;
            check(i > 0 && i + 1 < line.size() && !line[i + 1].isSpace(), "whitespace not laid out");
            check(line[i] == u' ', "a line break or tab left inside a line");
        }
    }
    check(!text.startsWith(QStringLiteral("\r\n")) && !text.endsWith(QStringLiteral("\r\n")),
          "blank lines around the text");
}

void checkVersion(const QString &text) {
    const bool accepted = ket::updater::isVersionText(text);
    const QString t = text.trimmed();
    bool year = t.size() >= 4;
    for (int i = 0; year && i < 4; ++i) year = t[i] >= u'0' && t[i] <= u'9';
    check(accepted == (year && t.left(4).toInt() >= 2000), "a version accepted that is not a year from 2000 on");
    check(ket::updater::sameVersion(text, t) && ket::updater::sameVersion(QStringLiteral("\r\n") + t, text),
          "a version not the same as itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    // The Content-Type header line, then the page.
    const std::vector<QByteArray> parts = ket::fuzz::parts(ket::fuzz::bytesOf(data, size), 2);
    const QByteArray &contentType = parts[0];
    const QByteArray &page = parts[1];
    const QString text = ket::updater::pageBodyText(page, contentType);
    if (!contentType.trimmed().toLower().startsWith("text/plain")) checkLaidOut(text);
    checkVersion(text);
    // The header as it is most often: none, and HTML.
    checkLaidOut(ket::updater::pageBodyText(page));
    checkVersion(ket::updater::pageBodyText(page, "text/html"));
    return 0;
}
