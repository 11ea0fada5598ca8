/*
 * Fetches text-table lines for the build, each fetch inside skip(): a fetch that fails leaves the
 * line empty, while a no-text field returns nullopt before any fetch.
 */
#include "scene/BuildText.h"

#include "core/scene/TextTable.h"
#include "core/state/ModData.h"
#include "scene/SceneStatements.h"

namespace ket::scene {

std::optional<QString> tableLineForBuild(QStringView lineField) {
    if (isNoText(lineField)) return std::nullopt;
    QString line;
    skip([&] { line = *fetchNumberedLine(ModData.TextTablePath, lineField); });
    return line;
}

QString tableLineForBuild(int n) {
    QString line;
    skip([&] { line = fetchTableLine(ModData.TextTablePath, n); });
    return line;
}

} // namespace ket::scene
