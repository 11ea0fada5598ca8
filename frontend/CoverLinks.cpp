/*
 * A fixed table turns a link of the cover into its address, and the opener passes that address to
 * the desktop shell once the web check has accepted it.
 */
#include "frontend/CoverLinks.h"

#include "platform/Services.h"

#include <QUrl>

namespace ket {
namespace {

struct LinkRow {
    CoverLink link;
    const char *address;
};

const LinkRow kLinks[] = {
    {CoverLink::Web, "https://www.varnostbelmarq.example/"},
    {CoverLink::Chat1, "https://www.varnostbelmarq.example/chat?contact=1"},
    {CoverLink::Chat2, "https://www.varnostbelmarq.example/chat?contact=2"},
};

} // namespace

QString coverLinkAddress(CoverLink link) {
    for (const LinkRow &r : kLinks)
        if (r.link == link) return QString::fromLatin1(r.address);
    // A link without a row gives an empty address, which has no host, so isWebAddress refuses it
    // and nothing opens.
    return {};
}

bool isWebAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void openCoverLink(CoverLink link) {
    const QString address = coverLinkAddress(link);
    if (isWebAddress(address)) platform::services().shell->openUrl(address);
}

} // namespace ket
