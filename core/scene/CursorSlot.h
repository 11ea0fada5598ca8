#pragma once
#include <QString>
#include <QStringView>
#include <Qt>
#include <optional>

// The cursor slot (positions 101-105): CursorKind at 101, DragBranch at 102,
// CursorNo at 104-105.  "S" names a stock pointer by number, "M" a cursor
// file "ico" NN ".CUR" in the program folder.
namespace ket::scene {

enum class PointerKind { Default, Stock, CursorFile };

struct PointerChoice {
    PointerKind kind = PointerKind::Default;
    int stockNumber = 0;  // PointerKind::Stock
    QString cursorFile;   // PointerKind::CursorFile: file name in the program folder
    bool operator==(const PointerChoice &) const = default;
};

// The target box's pointer: "S" stock pointer CursorNo, "M" the cursor file,
// any other character (a digit of an input box or slot C) the default.
PointerChoice targetPointer(QStringView cursorSlot);
// The pointer shown while dragging from the source box: "S" the stock
// pointer, any other character the cursor file.
PointerChoice dragPointer(QStringView cursorSlot);
// The demonstration's drag picture: "ico00.CUR" for "S", the slot's cursor
// file otherwise.
QString demoDragPictureFile(QStringView cursorSlot);

// "ico" + the two characters of CursorNo unchanged + ".CUR".
QString cursorFileName(QStringView cursorNo);

// The toolkit shape of a stock pointer number 0-15; nullopt for any other
// number, which leaves the default pointer.  (No stock shape is a small
// square; 4 takes the cross as the nearest.)
std::optional<Qt::CursorShape> stockPointerShape(int number);

} // namespace ket::scene
