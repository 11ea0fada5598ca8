/*
 * Indexes a buffer's lines as offsets and lengths; line() returns views into that buffer, not
 * copies.
 */
#include "core/frontend/LineIndex.h"

#include "common/Lines.h"


namespace ket {

LineIndex::LineIndex(QByteArray data) : data_(std::move(data)) {
    const char *base = data_.constData();
    forEachLine(data_, [&](QByteArrayView raw) {
        spans_.push_back({raw.data() - base, raw.size()});
        return true;
    });
}

QByteArrayView LineIndex::line(int n) const {
    // at() throws std::out_of_range for n outside 1..count().
    const Span &s = spans_.at(static_cast<size_t>(n - 1));
    return QByteArrayView(data_.constData() + s.start, s.length);
}

} // namespace ket
