#pragma once
#include <QString>
#include <QStringView>
#include <cstdint>

// An action slot: ten characters of a step record (SlotA 125-134, SlotB
// 86-95, SlotC 96-105) naming a click path, a double click or a pre-marked
// menu row.  Any other first character means the positions hold something
// else (an input box, a key or menu slot, a style or tab code).
namespace ket::scene {

class ActionSlot {
public:
    ActionSlot() = default;
    explicit ActionSlot(QString text) : text_(std::move(text)) {}

    const QString &text() const { return text_; }

    QString SlotType() const { return part(1, 1); }
    QString HotSpotId() const { return part(2, 2); }
    // Menu rows of the path, 0 for "00".  Two digits never overflow.
    std::int16_t Idx1J() const;
    std::int16_t Idx2J() const;
    std::int16_t Idx3J() const;
    QString JumpStep() const { return part(10, 1); }
    // A "D" slot's picture key: its last four characters.
    QString PictureCode() const { return part(7, 4); }

    bool isClickPath() const { return SlotType() == u"H"; }   // slots A, B, C
    bool isDoubleClick() const { return SlotType() == u"S"; } // slot B
    bool isPreMark() const { return SlotType() == u"D"; }     // C on the desktop, B in the demonstration
    bool isActionSlot() const { return isClickPath() || isDoubleClick() || isPreMark(); }

    // How many menu levels a click path goes down: the last of characters
    // 4-5, 6-7, 8-9 that is not "00" (0: a click on the hot spot itself).
    int pathDepth() const;

    // Characters `from`.. of the slot, 1-based; empty past the end.
    QString part(int from, int width) const;

private:
    QString text_;
};

// The path the demonstration clicks on a PathClick step: slot A when it
// begins with "H", otherwise slot B.
class StepRecord;
ActionSlot demoPathSlot(const StepRecord &rec);

} // namespace ket::scene
