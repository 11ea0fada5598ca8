#pragma once
#include <QByteArray>
#include <QString>

namespace ket {

// The module's text files are in the Chinese system code page (GBK).
QString fromGbk(const QByteArray &bytes);
// Characters GBK cannot hold become '?', as the system conversion does.
QByteArray toGbk(const QString &text);

} // namespace ket
