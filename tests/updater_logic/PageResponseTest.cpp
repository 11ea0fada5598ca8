// The server's answer as the updater reads it: whole or a byte at a time
// the outcome is the same, the page is decoded as it was coded, and every
// answer over a limit ends as over-long however little of it has come.
#include "CodedPage.h"

#include "core/updater/PageResponse.h"

#include <gtest/gtest.h>

#include <vector>

namespace ket::test {
namespace {

using updater::PageResponse;
using State = PageResponse::State;

const char *name(State s) {
    switch (s) {
    case State::Reading: return "reading";
    case State::Complete: return "complete";
    case State::OverLong: return "over-long";
    case State::Broken: return "broken";
    }
    return "?";
}

struct Read {
    State state;
    QByteArray page;
};

Read hangUp(PageResponse &r) {
    const State beforeHangUp = r.state();
    r.end();
    return {beforeHangUp == State::Reading ? r.state() : beforeHangUp, r.page()};
}

// All of it at once, or a byte at a time; then the hang-up.
Read readAll(const QByteArray &answer, bool byByte) {
    PageResponse r;
    if (byByte) {
        for (qsizetype i = 0; i < answer.size() && r.state() == State::Reading; ++i) r.feed(answer.sliced(i, 1));
    } else {
        r.feed(answer);
    }
    return hangUp(r);
}

// In reads that end at each of `cuts`, then the last one and the hang-up.
Read readCut(const QByteArray &answer, const std::vector<qsizetype> &cuts) {
    PageResponse r;
    qsizetype from = 0;
    for (const qsizetype to : cuts) {
        r.feed(answer.sliced(from, to - from));
        from = to;
    }
    r.feed(answer.sliced(from));
    return hangUp(r);
}

TEST(PageResponse, ReadsTheAnswerWholeOrByteByByte) {
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray page = "<body>2025.01.15</body>";
    const QByteArray gzip = coded(page);
    // A run of empty stored blocks: any amount of input, no page.
    QByteArray emptyBlocks = coded({}, 1).left(10);
    while (emptyBlocks.size() <= PageResponse::kMaxWireBodyBytes) emptyBlocks += QByteArray("\0\0\0\xff\xff", 5);
    QByteArray manyFields;
    for (int i = 0; manyFields.size() <= PageResponse::kMaxHeadBytes; ++i)
        manyFields += "X-" + QByteArray::number(i) + ": v\r\n";
    const QByteArray overPage(PageResponse::kMaxPageBytes + 1, 'x');
    struct Case {
        const char *name;
        QByteArray answer;
        State state;
        QByteArray page;
    } cases[] = {
        {"by its length", ok + "Content-Length: 23\r\n\r\n" + page + "more", State::Complete, page},
        {"up to the hang-up, bare line ends", "HTTP/1.0 200 OK\n\n" + page, State::Complete, page},
        {"in chunks, extension and trailer", ok + "Transfer-Encoding: Chunked\r\n\r\n5;x=y\r\n<body\r\n" +
                                                 "12\r\n>2025.01.15</body>\r\n0\r\nX-Trailer: t\r\n\r\n",
         State::Complete, page},
        {"after an interim answer", "HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nab",
         State::Complete, "ab"},
        {"no content", "HTTP/1.1 204 No Content\r\n\r\n", State::Complete, ""},
        {"gzip", ok + "Content-Encoding: gzip\r\n\r\n" + gzip, State::Complete, page},
        {"deflate, zlib format", ok + "Content-Encoding: deflate\r\n\r\n" + coded(page, 1, Coding::Zlib),
         State::Complete, page},
        {"deflate, bare", ok + "Content-Encoding: deflate\r\n\r\n" + coded(page, 1, Coding::Bare), State::Complete,
         page},
        {"gzip in chunks", ok + "Content-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(gzip, 3),
         State::Complete, page},
        {"cut short of its length", ok + "Content-Length: 50\r\n\r\n" + page, State::Broken, page},
        {"gzip cut short", ok + "Content-Encoding: gzip\r\n\r\n" + gzip.chopped(4), State::Broken, page},
        {"corrupt gzip", ok + "Content-Encoding: gzip\r\n\r\n" + gzip.left(10) + "garbage", State::Broken, ""},
        {"a coding not offered", ok + "Content-Encoding: br\r\n\r\nxx", State::Broken, ""},
        {"a transfer coding not known", ok + "Transfer-Encoding: gzip, chunked\r\n\r\n", State::Broken, ""},
        {"two lengths", ok + "Content-Length: 2\r\nContent-Length: 3\r\n\r\nabc", State::Broken, ""},
        {"not a number of bytes", ok + "Content-Length: -1\r\n\r\n", State::Broken, ""},
        {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", State::Broken, ""},
        {"no head at all", "HTTP/1.1 200 OK\r\nServer:", State::Broken, ""},
        {"head over its limit", ok + manyFields + "\r\n" + page, State::OverLong, ""},
        {"a length over the limit", ok + "Content-Length: 999999999\r\n\r\n", State::OverLong, ""},
        {"a chunk over the limit", ok + "Transfer-Encoding: chunked\r\n\r\nfffffff\r\n", State::OverLong, ""},
        {"page over its limit", ok + "\r\n" + overPage, State::OverLong, {}},
        {"page far over its limit", ok + "\r\n" + overPage + overPage, State::OverLong, {}},
        {"coded page over its limit", ok + "Content-Encoding: gzip\r\n\r\n" + coded(overPage), State::OverLong, {}},
        {"coding without a page", ok + "Content-Encoding: gzip\r\n\r\n" + emptyBlocks, State::OverLong, ""},
    };
    for (const Case &c : cases) {
        for (const bool byByte : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byByte ? ", byte by byte" : ", whole"));
            const Read r = readAll(c.answer, byByte);
            EXPECT_STREQ(name(r.state), name(c.state));
            if (c.state != State::OverLong) {
                EXPECT_EQ(r.page, c.page);
            }
            EXPECT_LE(r.page.size(), PageResponse::kMaxPageBytes + 16 * 1024) << "the page kept is bounded";
        }
    }
}

// A limit passed by many short lines, or one long one: the line that passes
// it is dropped, and nothing left of it may end the head or the trailer,
// whichever read it ends in (the same read as it began, above all).
TEST(PageResponse, OverALimitStaysOverWhateverTheReads) {
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray lengthFirst = ok + "Content-Length: 0\r\n";
    const QByteArray chunkedHead = ok + "Transfer-Encoding: chunked\r\n\r\n";
    struct Case {
        const char *name;
        QByteArray before;  // the answer up to the lines that pass the limit
        qint64 counted;     // bytes of it that count towards the limit
        qint64 most;
        QByteArray line, after;
    } cases[] = {
        {"head, its length ahead", lengthFirst, lengthFirst.size(), PageResponse::kMaxHeadBytes, "X-Field: v\r\n",
         "\r\n"},
        {"trailer of a whole page", chunkedHead + "17\r\n<body>2025.01.15</body>\r\n0\r\n", chunkedHead.size(),
         PageResponse::kMaxHeadBytes, "X-Trailer: v\r\n", "X-Trailer: v\r\n\r\n"},
        {"chunk line", chunkedHead + "5\r\nabcde\r\n", 10, PageResponse::kMaxWireBodyBytes,
         "1;" + QByteArray(PageResponse::kMaxWireBodyBytes, 'e') + "\r\n", "x\r\n0\r\n\r\n"},
    };
    for (const Case &c : cases) {
        QByteArray answer = c.before;
        while (c.counted + (answer.size() - c.before.size()) + c.line.size() <= c.most) answer += c.line;
        const qsizetype passing = answer.size(), passed = passing + c.line.size();
        answer += c.line + c.after;
        const struct {
            const char *name;
            std::vector<qsizetype> cuts;
        } splits[] = {
            {"whole", {}},
            {"a read from where the passing line begins", {passing}},
            {"a read that ends inside it", {passing + 4}},
            {"a read that ends with it", {passed}},
        };
        for (const auto &split : splits) {
            SCOPED_TRACE(std::string(c.name) + ", " + split.name);
            EXPECT_STREQ(name(readCut(answer, split.cuts).state), name(State::OverLong));
        }
        SCOPED_TRACE(std::string(c.name) + ", byte by byte");
        EXPECT_STREQ(name(readAll(answer, true).state), name(State::OverLong));
    }
}

// The status and header fields can be read as soon as the head is in, so
// that an error status or a redirection ends the load without its body.
TEST(PageResponse, HeadIsReadBeforeTheBody) {
    PageResponse r;
    r.feed("HTTP/1.1 302 Found\r\nlocation: /elsewhere\r\nX-Folded: a\r\n  b\r\nContent-Length: 100\r\n");
    EXPECT_FALSE(r.headRead());
    r.feed("\r\nabc");
    ASSERT_TRUE(r.headRead());
    EXPECT_EQ(r.state(), State::Reading);
    EXPECT_EQ(r.status(), 302);
    EXPECT_EQ(r.header("Location"), "/elsewhere");
    EXPECT_EQ(r.header("x-folded"), "a b");
}

} // namespace
} // namespace ket::test
