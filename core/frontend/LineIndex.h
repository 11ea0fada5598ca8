#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace ket {

// The lines of a file's bytes, located once so that later look-ups cost
// nothing.  CR LF, a lone CR or a lone LF ends a line; a break at the very
// end makes no further line.  Lines stay bytes: copying them on keeps the
// bank's text exactly as it was.
class LineIndex {
public:
    explicit LineIndex(QByteArray data);

    int count() const { return static_cast<int>(spans_.size()); }
    // Line n, 1-based; n must lie in 1..count().
    QByteArrayView line(int n) const;

private:
    struct Span {
        qsizetype start;
        qsizetype length;
    };
    QByteArray data_;
    std::vector<Span> spans_;
};

} // namespace ket
