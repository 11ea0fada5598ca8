#pragma once
#include <QByteArray>
#include <QString>

namespace ket::updater {

// The text a browser shows for a page's body: tags dropped (scripts, styles
// and comments with their content), character references decoded, runs of
// whitespace made one space, block elements and <br> on lines of their own
// (joined by CR LF), surrounding blank lines gone.  The bytes are read by
// their byte-order mark when they have one, else in the charset the
// Content-Type header names (any Qt knows, UTF-16 included) or a <meta> names
// when it is UTF-8 or a GBK one; otherwise as UTF-8 when they are valid
// UTF-8, else as GBK.
// A text/plain page is its text as it stands.
// The page comes from the network: nothing in it is ever followed or run.
QString pageBodyText(const QByteArray &page, const QByteArray &contentType = {});

} // namespace ket::updater
