#include "Bands.h"

#include "Places.h"
#include "Scenes.h"
#include "XpDrawing.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace sample::band {
namespace {

// The pictures and names of the items, one rectangle each: bit 2i is item
// i's picture, bit 2i + 1 its name.
std::vector<QRect> partsOf(const std::vector<Item> &items) {
    std::vector<QRect> parts;
    for (const Item &i : items) parts.insert(parts.end(), {i.icon, i.name});
    return parts;
}

using Mask = std::uint64_t;

// What a band's span along one axis overlaps, part by part.
template <typename Low, typename High>
Mask overlapped(int lo, int hi, const std::vector<QRect> &parts, Low low, High high) {
    Mask m = 0;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (lo <= high(parts[i]) && hi >= low(parts[i])) m |= Mask(1) << i;
    return m;
}

// The spans along one axis of every band from [a0, a1] to [b0, b1] differ in
// what they overlap only where an end crosses a part's edge: one point of
// each stretch between edges stands for all of it.
template <typename Low, typename High>
std::set<Mask> spansBetween(int a0, int a1, int b0, int b1, const std::vector<QRect> &parts, Low low, High high) {
    std::set<int> edges;
    for (const QRect &r : parts) edges.insert({low(r), high(r) + 1});
    const auto standIns = [&](int from, int to) {
        std::vector<int> points{from};
        for (auto e = edges.upper_bound(from); e != edges.end() && *e <= to; ++e) points.push_back(*e);
        return points;
    };
    std::set<Mask> masks;
    for (int a : standIns(a0, a1))
        for (int b : standIns(b0, b1)) masks.insert(overlapped(std::min(a, b), std::max(a, b), parts, low, high));
    return masks;
}

bool touchesJustTheWanted(Mask touched, const std::vector<Item> &items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (bool((touched >> (2 * i)) & 3) != items[i].wanted) return false;
    return true;
}

// Every band from a point of `start` to a point of `end` takes in what is
// wanted and nothing else.
bool everyBandTakesInWhatIsWanted(const Boxes &b, const std::vector<Item> &items) {
    if (items.size() > 32) throw std::invalid_argument("more items than a band's mask holds");
    const std::vector<QRect> parts = partsOf(items);
    const auto left = [](const QRect &r) { return r.left(); };
    const auto right = [](const QRect &r) { return r.right(); };
    const auto top = [](const QRect &r) { return r.top(); };
    const auto bottom = [](const QRect &r) { return r.bottom(); };
    const std::set<Mask> across = spansBetween(b.start.left(), b.start.right(), b.end.left(), b.end.right(), parts, left, right);
    const std::set<Mask> down = spansBetween(b.start.top(), b.start.bottom(), b.end.top(), b.end.bottom(), parts, top, bottom);
    for (Mask x : across)
        for (Mask y : down)
            if (!touchesJustTheWanted(x & y, items)) return false;
    return true;
}

} // namespace

std::vector<Item> docsItems(const QStringList &wanted, int removed) {
    QStringList names;
    for (const scene::DocsEntry &e : scene::docsEntries()) names << e.name;
    if (removed >= 0) names.removeAt(removed);
    std::vector<Item> items;
    for (int i = 0; i < names.size(); ++i) {
        const QRect cell = place::folderItem(i);
        items.push_back({xp::iconPictureIn(cell), xp::iconLabelIn(cell, names[i]), wanted.contains(names[i])});
    }
    return items;
}

Boxes boxesFor(const std::vector<Item> &items, const QRect &content, From from) {
    QRect wanted;
    for (const Item &i : items)
        if (i.wanted) wanted |= i.icon | i.name;
    const QPoint upperLeft = wanted.topLeft() - QPoint(1, 1);
    const QPoint lowerRight = wanted.bottomRight() + QPoint(1, 1);
    Boxes b = from == From::UpperLeft ? Boxes{QRect(upperLeft, upperLeft), QRect(lowerRight, lowerRight)}
                                      : Boxes{QRect(lowerRight, lowerRight), QRect(upperLeft, upperLeft)};
    if (!everyBandTakesInWhatIsWanted(b, items))
        throw std::runtime_error("no band from corner to corner takes in just the wanted items");
    // The end box grows first, as far as it goes: the question names the
    // side a band starts from, not where it ends, and a band may end over an
    // icon.  Then both grow in turn.
    const QMargins sides[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const auto grow = [&](std::initializer_list<std::pair<QRect Boxes::*, QRect>> boxes) {
        for (bool grown = true; grown;) {
            grown = false;
            for (const auto &[box, area] : boxes) {
                for (const QMargins &side : sides) {
                    Boxes wider = b;
                    wider.*box = (b.*box).marginsAdded(side);
                    if (!area.contains(wider.*box) || !everyBandTakesInWhatIsWanted(wider, items)) continue;
                    b = wider;
                    grown = true;
                }
            }
        }
    };
    grow({{&Boxes::end, place::kScreen}});
    grow({{&Boxes::end, place::kScreen}, {&Boxes::start, content}});
    return b;
}

} // namespace sample::band
