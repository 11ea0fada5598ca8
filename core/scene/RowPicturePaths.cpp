/*
 * Keeps one named path per menu row and rebuilds it only when an input differs from those stored
 * with it.
 */
#include "core/scene/RowPicturePaths.h"

#include "core/scene/PictureNames.h"

namespace ket::scene {

const QString &FirstLevelRowPicturePaths::path(const QString &examDataPath, QStringView menuKey, int row,
                                               QStringView windowType, QStringView slotC) {
    // Growing the vector can move its elements, so a reference returned earlier must not be kept
    // across another call.
    if (static_cast<std::size_t>(row) >= rows_.size()) rows_.resize(row + 1);
    Named &n = rows_[row];
    if (n.path.isEmpty() || n.examDataPath != examDataPath || n.menuKey != menuKey || n.windowType != windowType ||
        n.slotC != slotC)
        n = Named{examDataPath, menuKey.toString(), windowType.toString(), slotC.toString(),
                  interfacePicturePath(examDataPath, firstLevelRowPicture(menuKey, row, windowType, slotC))};
    return n.path;
}

} // namespace ket::scene
