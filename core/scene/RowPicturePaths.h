#pragma once
#include <QString>
#include <QStringView>

#include <vector>

// The file of the highlight under the pointer in an open first-level menu.
// The hover asks for it on every move of the pointer, and naming it anew
// (the menu's key, the row, the step's window type and the row its "D" slot
// pre-marks) cost more than finding the decoded picture.  The path is kept
// per row with what it was made of, and made again when any of that changed:
// another menu, step, window type or data folder names the row afresh.
namespace ket::scene {

class FirstLevelRowPicturePaths {
public:
    // row: a row of the menu, numbered from 1 as the rows' control array.
    const QString &path(const QString &examDataPath, QStringView menuKey, int row, QStringView windowType,
                        QStringView slotC);

private:
    struct Named {
        QString examDataPath;
        QString menuKey;
        QString windowType;
        QString slotC;
        QString path;
    };
    std::vector<Named> rows_; // by row number; an empty path is not named yet
};

} // namespace ket::scene
