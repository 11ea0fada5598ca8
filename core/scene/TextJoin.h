#pragma once
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace ket::scene {

// Texts run together, for names and captions built from literals and fields.
// One allocation: the desktop names a picture this way on every pointer move.
inline QString joined(std::initializer_list<QStringView> parts) {
    qsizetype size = 0;
    for (QStringView p : parts) size += p.size();
    QString s;
    s.reserve(size);
    for (QStringView p : parts) s += p;
    return s;
}

} // namespace ket::scene
