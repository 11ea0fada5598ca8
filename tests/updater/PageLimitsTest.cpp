// The updater's page loader against pages that are over its size limit only
// once they are decoded or whose header or trailer never ends, beside the
// small coded pages it reads: each over-long one ends as an over-long page
// does, at once, without the reader taking more from the server or spinning
// on it.
#include "FentorFixture.h"

#include "PageServer.h"
#include "tests/updater_logic/CodedPage.h"
#include "updater/PageLoader.h"

#include <ctime>

namespace ket::test {
namespace {

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Case {
    const char *name;
    PageServer::Reply reply;
    QString body;
};

TEST(PageLoader, CodedAndOverLongPagesEndAtOnce) {
    forms::ensureApplication();
    const QByteArray small = "<body>2025.01.15</body>";
    const QByteArray gzipSmall = coded(small, 1);
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";
    QByteArray manyFields;
    for (int i = 0; manyFields.size() <= 256 * 1024; ++i)
        manyFields += "X-Field-" + QByteArray::number(i) + ": " + QByteArray(60, 'v') + "\r\n";
    // A whole page in chunks, then a trailer that never ends: 300 000 short
    // fields, about 4 MB.
    const QByteArray trailerField = "X-Trailer: v\r\n";
    const QByteArray trailerFields = trailerField.repeated(1000);
    const QString overLong = updater::PageLoader::kErrorPageText;
    const Case cases[] = {
        {"small gzip page", {head + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(gzipSmall.size()) +
                                 "\r\nConnection: close\r\n\r\n" + gzipSmall, {}, 0}, "2025.01.15"},
        {"small deflate page in chunks",
         {head + "Content-Encoding: deflate\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(coded(small, 1, Coding::Zlib), 5), {}, 0},
         "2025.01.15"},
        // 200 MB once decoded, about 200 KB as sent.
        {"huge gzip page", {head + "Content-Encoding: gzip\r\nConnection: close\r\n\r\n" +
                                coded(QByteArray(1 << 20, ' ') + small, 200), {}, 0}, overLong},
        {"header line without end", {head + "X-Note: ", QByteArray(256 * 1024, 'n'), PageServer::kMostSent}, overLong},
        {"header fields too many in all", {head + manyFields + "Content-Length: 23\r\n\r\n" + small, {}, 0}, overLong},
        {"trailer fields too many in all",
         {head + "Transfer-Encoding: chunked\r\n\r\n" + chunked(small, 64).chopped(2), trailerFields,
          300 * trailerFields.size()},
         overLong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageServer server(c.reply);
        server.reply();
        updater::PageLoader loader;
        const double before = processSeconds();
        loader.navigate(server.address());
        EXPECT_TRUE(waitFor([&] { return loader.bodyText().has_value(); }, 15000)) << "no end to the check";
        const double seconds = processSeconds() - before;
        std::printf("%s: %.2f s of processor time, %lld KB of the repeated part sent\n", c.name, seconds,
                    static_cast<long long>(server.sent() >> 10));
        EXPECT_EQ(loader.bodyText(), c.body);
        EXPECT_EQ(server.connections(), 1);
        // Given up on as soon as it is over the limit: the server is not
        // read on to its end, and reading what came took little work.
        EXPECT_LT(server.sent(), 16 << 20);
        EXPECT_LT(seconds, 2.0);
    }
}

// A page that has moved is read where it went, as a browser does, its new
// address sent as the server encoded it; one that moves in a circle is given
// up on.
TEST(PageLoader, RedirectionsAreFollowedUpToALimit) {
    forms::ensureApplication();
    const PageServer::Reply found = {"HTTP/1.1 200 OK\r\nContent-Length: 23\r\n\r\n<body>2025.01.15</body>", {}, 0};
    PageServer page(found);
    PageServer moved({"HTTP/1.1 301 Moved\r\nLocation: " + page.address().toUtf8() + "\r\nContent-Length: 0\r\n\r\n", {}, 0});
    PageServer circle({"HTTP/1.1 302 Found\r\nLocation: /tiku/ver12.htm\r\nContent-Length: 0\r\n\r\n", {}, 0});
    PageServer encoded({"HTTP/1.1 302 Found\r\nLocation: /a%20b/ver.htm\r\nContent-Length: 0\r\n\r\n", {}, 0}, found);
    const struct {
        const char *name;
        PageServer *server;
        QString body;
    } cases[] = {
        {"moved to another server", &moved, QStringLiteral("2025.01.15")},
        {"moved in a circle", &circle, updater::PageLoader::kErrorPageText},
        {"moved to an encoded path", &encoded, QStringLiteral("2025.01.15")},
    };
    for (PageServer *s : {&page, &moved, &circle, &encoded}) s->reply();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        updater::PageLoader loader;
        loader.navigate(c.server->address());
        EXPECT_TRUE(waitFor([&] { return loader.bodyText().has_value(); }, 15000));
        EXPECT_EQ(loader.bodyText(), c.body);
    }
    EXPECT_EQ(page.connections(), 1);
    EXPECT_EQ(circle.connections(), 21);
    EXPECT_EQ(encoded.requests(), (std::vector<std::string>{"/tiku/ver12.htm", "/a%20b/ver.htm"}));
}

} // namespace
} // namespace ket::test
