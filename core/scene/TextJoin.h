#pragma once
#include <QString>
#include <QStringView>
#include <initializer_list>

namespace ket::scene {

// Texts run together, for names and captions built from literals and fields.
inline QString joined(std::initializer_list<QStringView> parts) {
    QString s;
    for (QStringView p : parts) s += p;
    return s;
}

} // namespace ket::scene
