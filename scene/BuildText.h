#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// The text table as the scene build reads it.  Inside a build a table that
// cannot be read gives the empty line, so the input box, the hint and the
// list go on empty; the desktop's typing checks read the table unguarded.
namespace ket::scene {

// The line a three-digit field names: nullopt for "000" (the file is not
// opened), otherwise the line, the last one when the table is shorter.
std::optional<QString> tableLineForBuild(QStringView lineField);
// Line n of the table.
QString tableLineForBuild(int n);

} // namespace ket::scene
