// The web server's answer to the updater's request (network input), read as
// it comes: whatever the pieces it arrives in, a complete page is the same
// page, and what is kept stays within the limits.
#include "FuzzSupport.h"

#include "core/updater/PageResponse.h"

namespace {

using ket::fuzz::check;
using ket::updater::PageResponse;

// The answer in pieces of `piece` bytes, then the hang-up.
PageResponse::State readIn(PageResponse &r, const QByteArray &answer, int piece) {
    for (qsizetype at = 0; at < answer.size() && r.state() == PageResponse::State::Reading; at += piece) {
        r.feed(QByteArrayView(answer).sliced(at, std::min<qsizetype>(piece, answer.size() - at)));
        check(r.page().size() <= PageResponse::kMaxPageBytes + 16 * 1024, "a page kept past its limit");
    }
    return r.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const QByteArray answer = ket::fuzz::bytesOf(data + 1, size - 1);
    // The first byte sets the size of the pieces the rest comes in.
    PageResponse whole, pieces;
    readIn(whole, answer, int(answer.size()) + 1);
    readIn(pieces, answer, 1 + data[0] % 17);
    const bool complete = whole.state() == PageResponse::State::Complete;
    check(complete == (pieces.state() == PageResponse::State::Complete), "the pieces changed the outcome");
    if (complete) {
        check(whole.page() == pieces.page(), "the pieces changed the page");
        check(whole.page().size() <= PageResponse::kMaxPageBytes, "a complete page over its limit");
        check(whole.headRead() && whole.status() >= 200, "complete without a final status");
    }
    return 0;
}
