#include "core/updater/PageResponse.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

namespace ket::updater {

// Undoes a gzip or deflate content coding as the bytes come, handing the
// page on in small pieces so that a small coded page that stands for a huge
// one is given up on once its first kilobytes are out.
class PageResponse::Decoder {
public:
    enum class Result { Fine, Corrupt };

    explicit Decoder(bool gzip) : gzip_(gzip) {}
    ~Decoder() {
        if (started_) inflateEnd(&stream_);
    }

    Result take(QByteArrayView bytes, QByteArray &page) {
        if (done_ || bytes.isEmpty()) return Result::Fine;
        if (!started_) {
            // A deflate coding is the zlib format, yet some servers send the
            // bare deflate data: its first two bytes tell which.
            head_ += bytes;
            if (!gzip_ && head_.size() < 2) return Result::Fine;
            const int bits = gzip_ ? 16 + MAX_WBITS : hasZlibHeader(head_) ? MAX_WBITS : -MAX_WBITS;
            if (inflateInit2(&stream_, bits) != Z_OK) return Result::Corrupt;
            started_ = true;
            const QByteArray first = std::exchange(head_, {});
            return inflateAll(first, page);
        }
        return inflateAll(bytes, page);
    }
    // The coded data ended where it should.
    bool complete() const { return done_ || (!started_ && head_.isEmpty()); }

private:
    static bool hasZlibHeader(const QByteArray &b) {
        const auto first = static_cast<unsigned char>(b[0]), second = static_cast<unsigned char>(b[1]);
        return (first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0;
    }
    Result inflateAll(QByteArrayView bytes, QByteArray &page) {
        stream_.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        char out[16 * 1024];
        do {
            stream_.next_out = reinterpret_cast<Bytef *>(out);
            stream_.avail_out = sizeof out;
            const int r = inflate(&stream_, Z_NO_FLUSH);
            page.append(out, qsizetype(sizeof out - stream_.avail_out));
            if (r == Z_STREAM_END) {
                done_ = true;  // what follows the coded data is not part of the page
                break;
            }
            if (r == Z_BUF_ERROR) break;  // nothing more to do until more comes
            if (r != Z_OK) return Result::Corrupt;
            if (page.size() > kMaxPageBytes) break;
        } while (stream_.avail_in > 0 || stream_.avail_out == 0);
        return Result::Fine;
    }

    bool gzip_;
    bool started_ = false;
    bool done_ = false;
    QByteArray head_;
    z_stream stream_{};
};

PageResponse::PageResponse() = default;
PageResponse::~PageResponse() = default;

QByteArray PageResponse::header(QByteArrayView name) const {
    for (const auto &[key, value] : fields_)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

// The first way the answer fails is how it ends: nothing read after it
// makes it another, least of all a complete one.
PageResponse::State PageResponse::fail(State why) {
    if (state_ == State::Reading) state_ = why;
    return state_;
}

// Moves the bytes up to the next line end into line_, counting them in
// `counted`; gives the position after them.  A line that passes `most` is
// dropped and never complete: what line_ holds then is not that line.
qsizetype PageResponse::readLine(QByteArrayView bytes, qsizetype at, qint64 &counted, qint64 most,
                                 bool *complete) {
    const qsizetype end = bytes.indexOf('\n', at);
    const qsizetype next = end >= 0 ? end + 1 : bytes.size();
    counted += next - at;
    *complete = false;
    if (counted > most) {
        fail(State::OverLong);
        return bytes.size();
    }
    *complete = end >= 0;
    line_ += bytes.sliced(at, next - at);
    if (*complete) {
        line_.chop(1);
        if (line_.endsWith('\r')) line_.chop(1);
    }
    return next;
}

PageResponse::State PageResponse::feed(QByteArrayView bytes) {
    qsizetype at = 0;
    while (state_ == State::Reading && at < bytes.size()) {
        bool complete = false;
        switch (stage_) {
        case Stage::Head:
        case Stage::Trailer:
            at = readLine(bytes, at, headBytes_, kMaxHeadBytes, &complete);
            if (complete) takeHeadLine(std::exchange(line_, {}));
            break;
        case Stage::ChunkLine:
        case Stage::ChunkEnd:
            at = readLine(bytes, at, wireBodyBytes_, kMaxWireBodyBytes, &complete);
            if (complete) takeChunkLine(std::exchange(line_, {}));
            break;
        case Stage::Body:
        case Stage::ChunkData: {
            const qsizetype n = left_ < 0 ? bytes.size() - at : qsizetype(std::min<qint64>(left_, bytes.size() - at));
            wireBodyBytes_ += n;
            if (wireBodyBytes_ > kMaxWireBodyBytes) return fail(State::OverLong);
            takeBody(bytes.sliced(at, n));
            at += n;
            if (left_ > 0) left_ -= n;
            if (state_ == State::Reading && left_ == 0) {
                if (stage_ == Stage::Body) finishBody();
                else stage_ = Stage::ChunkEnd;
            }
            break;
        }
        case Stage::Done:
            return state_;
        }
    }
    return state_;
}

PageResponse::State PageResponse::end() {
    if (state_ != State::Reading) return state_;
    if (stage_ == Stage::Body && left_ < 0) finishBody();
    else fail(State::Broken);  // cut short
    return state_;
}

void PageResponse::takeHeadLine(const QByteArray &line) {
    if (stage_ == Stage::Trailer) {
        if (line.isEmpty()) finishBody();
        return;
    }
    if (!statusSeen_) {
        takeStatusLine(line);
    } else if (line.isEmpty()) {
        // An interim answer (100 Continue, 103 Early Hints) is followed by the real one.
        if (status_ >= 100 && status_ < 200) {
            statusSeen_ = false;
            fields_.clear();
        } else {
            startBody();
        }
    } else if ((line[0] == ' ' || line[0] == '\t') && !fields_.isEmpty()) {
        fields_.last().second += ' ' + line.trimmed();  // a field folded onto the next line
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        fields_.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
}

// "HTTP/1.1 200 OK"; the reason may be missing.
void PageResponse::takeStatusLine(const QByteArray &line) {
    const QList<QByteArray> parts = line.split(' ');
    bool number = false;
    const int code = parts.value(1).size() == 3 ? parts.value(1).toInt(&number) : 0;
    if (!parts[0].startsWith("HTTP/1.") || !number || code < 100 || code == 101) {
        fail(State::Broken);  // no upgrade was asked for
        return;
    }
    status_ = code;
    statusSeen_ = true;
}

void PageResponse::startBody() {
    stage_ = Stage::Body;
    const QByteArray coding = header("content-encoding").toLower();
    if (coding == "gzip" || coding == "x-gzip" || coding == "deflate")
        decoder_ = std::make_unique<Decoder>(coding != "deflate");
    else if (!coding.isEmpty() && coding != "identity")
        return void(fail(State::Broken));  // not one the request offered to read

    if (status_ == 204 || status_ == 304) return finishBody();
    const QByteArray transfer = header("transfer-encoding").toLower();
    if (!transfer.isEmpty()) {
        if (transfer != "chunked") return void(fail(State::Broken));
        stage_ = Stage::ChunkLine;
        return;
    }
    const QByteArray length = header("content-length");
    if (length.isNull()) return;  // up to the hang-up
    for (const auto &[key, value] : fields_)
        if (key.compare("content-length", Qt::CaseInsensitive) == 0 && value != length)
            return void(fail(State::Broken));
    bool number = !length.isEmpty() && std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; });
    const qint64 size = number ? length.toLongLong(&number) : 0;
    if (!number) return void(fail(State::Broken));
    if (size > kMaxWireBodyBytes) return void(fail(State::OverLong));  // no need to read it to know
    left_ = size;
    if (left_ == 0) finishBody();
}

void PageResponse::takeChunkLine(const QByteArray &line) {
    if (stage_ == Stage::ChunkEnd) {
        if (!line.isEmpty()) return void(fail(State::Broken));
        stage_ = Stage::ChunkLine;
        return;
    }
    // The size in hex, perhaps followed by extensions after a ';'.
    const qsizetype extensions = line.indexOf(';');
    const QByteArray digits = (extensions < 0 ? line : line.first(extensions)).trimmed();
    bool number = !digits.isEmpty() && digits.size() <= 8;
    const qint64 size = number ? digits.toLongLong(&number, 16) : 0;
    if (!number || size < 0) return void(fail(State::Broken));
    if (wireBodyBytes_ + size > kMaxWireBodyBytes) return void(fail(State::OverLong));
    left_ = size;
    stage_ = size == 0 ? Stage::Trailer : Stage::ChunkData;
}

void PageResponse::takeBody(QByteArrayView bytes) {
    if (decoder_) {
        if (decoder_->take(bytes, page_) == Decoder::Result::Corrupt) return void(fail(State::Broken));
    } else {
        // One byte past the limit shows it is passed; a large read keeps no more.
        page_ += bytes.first(std::min<qsizetype>(bytes.size(), kMaxPageBytes + 1 - page_.size()));
    }
    if (page_.size() > kMaxPageBytes) fail(State::OverLong);
}

void PageResponse::finishBody() {
    if (state_ != State::Reading) return;
    if (decoder_ && !decoder_->complete()) return void(fail(State::Broken));
    stage_ = Stage::Done;
    state_ = State::Complete;
}

} // namespace ket::updater
