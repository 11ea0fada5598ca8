#pragma once
#include <QtGlobal>
#include <cstdint>

// The demonstration's drawn pointer: how it is aimed at a target, how far it
// goes each tick and when it counts as arrived.  All values are twips of the
// demonstration window, already scaled.
namespace ket::demo {

// The motion towards a target, set again at every aim.
struct PointerAim {
    double stepLen = 0;     // StepLen: a fifteenth of the distance
    std::int16_t stepX = 0; // StepX, StepY: signed advance per tick
    std::int16_t stepY = 0;
    bool operator==(const PointerAim &) const = default;
};

// From (ptX, ptY) to (tgtX, tgtY): the longer axis advances the whole
// StepLen a tick, the shorter one in proportion, halves rounded to even.  A
// pointer already on its target gets steps 0, 0 and arrives on the mover's
// first tick, so a step whose target is where the pointer stands never
// stalls.  Throws an overflow RuntimeError when a step does not fit 16 bits.
PointerAim aimPointer(std::int32_t ptX, std::int32_t ptY, std::int32_t tgtX, std::int32_t tgtY);

// Whether the pointer counts as arrived: within 1.2 steps on both axes, or
// closer than 1.5 steps, or closer than 120 design twips.  The pointer is
// never snapped onto the target: it stops up to a step short of it.
bool pointerArrived(std::int32_t ptX, std::int32_t ptY, std::int32_t tgtX, std::int32_t tgtY, double stepLen,
                    double scaleX);

// One coordinate of a control's centre (start + extent / 2) as the whole
// twips a target is stored in, halves to even.
std::int32_t centreCoordinate(double start, double extent);

} // namespace ket::demo
