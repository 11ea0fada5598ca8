#pragma once
#include "core/scene/StepRecord.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace ket::demo::test {

// A step record with the given characters at 1-based positions, blanks elsewhere.
inline scene::StepRecord record(std::initializer_list<std::pair<int, const char *>> fields) {
    QString r(212, u' ');
    for (const auto &[pos, text] : fields) {
        const QString t = QString::fromUtf8(text);
        r.replace(pos - 1, t.size(), t);
    }
    return scene::StepRecord(r);
}

} // namespace ket::demo::test
