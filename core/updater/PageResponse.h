#pragma once
// The web server's answer to the updater's one GET, read as it arrives: the
// status line and header fields, then the body (by its length, in chunks or
// up to the hang-up), decoded from gzip or deflate when the server sent it
// so.  Everything it keeps is bounded, whatever the server sends: a page
// larger than a version page can be is given up on as soon as that shows.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <memory>

namespace ket::updater {

class PageResponse {
public:
    // A version page is a few bytes; anything far larger is not one.  This
    // counts the page as it is read, after its coding is undone.
    static constexpr qint64 kMaxPageBytes = 64 * 1024;
    // The status line and header fields together (those of interim answers
    // and a chunked body's trailer included).
    static constexpr qint64 kMaxHeadBytes = 64 * 1024;
    // The body as it comes over the wire, chunk lines included: a coding
    // can take any amount of input to give no page at all.
    static constexpr qint64 kMaxWireBodyBytes = 1024 * 1024;

    enum class State {
        Reading,   // more is to come
        Complete,  // the whole answer has arrived; more bytes are ignored
        OverLong,  // over one of the limits above
        Broken,    // not an answer the updater can read
    };

    PageResponse();
    ~PageResponse();
    PageResponse(const PageResponse &) = delete;
    PageResponse &operator=(const PageResponse &) = delete;

    // The next bytes from the connection.
    State feed(QByteArrayView bytes);
    // The server has hung up.
    State end();
    State state() const { return state_; }

    // Once the header fields are in (see headRead()): the status code and
    // the first field of a name, matched without regard to case.
    bool headRead() const { return stage_ > Stage::Head; }
    int status() const { return status_; }
    QByteArray header(QByteArrayView name) const;

    // The page so far, decoded; all of it once Complete.
    const QByteArray &page() const { return page_; }

private:
    enum class Stage { Head, Body, ChunkLine, ChunkData, ChunkEnd, Trailer, Done };
    class Decoder;

    State fail(State why);
    qsizetype readLine(QByteArrayView bytes, qsizetype at, qint64 &counted, qint64 most, bool *complete);
    void takeHeadLine(const QByteArray &line);
    void takeStatusLine(const QByteArray &line);
    void startBody();
    void takeBody(QByteArrayView bytes);
    void takeChunkLine(const QByteArray &line);
    void finishBody();

    State state_ = State::Reading;
    Stage stage_ = Stage::Head;
    int status_ = 0;
    bool statusSeen_ = false;
    qint64 headBytes_ = 0;
    qint64 wireBodyBytes_ = 0;
    qint64 left_ = -1;  // of the body or the current chunk; -1 up to the hang-up
    QByteArray line_;
    QList<QPair<QByteArray, QByteArray>> fields_;
    std::unique_ptr<Decoder> decoder_;
    QByteArray page_;
};

} // namespace ket::updater
