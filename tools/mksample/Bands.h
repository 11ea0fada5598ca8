#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Rubber bands over a folder's icons.  A band takes in every icon whose
// picture or name it touches; the program takes a band that starts in the
// step's start box and ends in its end box, so those boxes are as large as
// the places a learner may start and end a band that takes in what the
// question names, and nothing else.
namespace sample::band {

struct Item {
    QRect icon;
    QRect name;
    bool wanted = false;
};

// The icons "My Documents" draws in its grid, without the entry `removed`
// where it is one, the ones named in `wanted` marked.
std::vector<Item> docsItems(const QStringList &wanted, int removed = -1);

// Where the band starts: above and left of what it takes in, or below and
// right of it.
enum class From { UpperLeft, LowerRight };

struct Boxes {
    QRect start;
    QRect end;
};

// The start and end boxes, grown from the wanted items' corners a pixel at
// a time, each side in turn, for as long as every band between them still
// takes in what is wanted: the start on the folder's `content`, the end
// anywhere on the screen, where the pointer still draws the band.
Boxes boxesFor(const std::vector<Item> &items, const QRect &content, From from);

} // namespace sample::band
