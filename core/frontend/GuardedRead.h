#pragma once
#include <QString>
#include <QStringList>

namespace ket {

// Reads for the steps that skip a failure: a file that cannot be read
// gives nothing instead of an error.
QStringList readLinesOrNone(const QString &path, int maxLines);
// Line 1 by a plain read: empty when the file is missing or empty.
QString firstLineOrEmpty(const QString &path);

} // namespace ket
