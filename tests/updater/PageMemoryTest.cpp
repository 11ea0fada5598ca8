// The updater's page loader against a version page that never ends, beside
// the same load of a short page, in one run: the page is cut at its size
// limit, and the memory the load takes meanwhile stays near the short
// page's however fast the server writes, also while the program's thread is
// busy elsewhere (a slow machine, a window being painted) as the page
// streams in.
#include "FentorFixture.h"

#include "PageServer.h"
#include "updater/PageLoader.h"

#include <chrono>
#include <optional>
#include <thread>

namespace ket::test {
namespace {

// This process's memory from /proc: the resident size and its peak (since
// the last reset), in kilobytes.
long statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

struct Load {
    long peakRiseKb = -1;  // the peak over the resident size at the start
    std::optional<QString> body;
    int connections = 0;
    qint64 sent = 0;
};

Load loadWhileBusy(const PageServer::Reply &reply) {
    PageServer server(reply);
    updater::PageLoader loader;
    Load out;
    if (!resetPeak()) return out;
    const long before = statusKb("VmRSS:");
    loader.navigate(server.address());
    // The page streams in while the program's thread is busy elsewhere.
    const auto until = SteadyClock::now() + 10s;
    while (!server.requested() && SteadyClock::now() < until) QCoreApplication::processEvents();
    server.reply();
    std::this_thread::sleep_for(300ms);
    waitFor([&] { return loader.bodyText().has_value(); }, 10000);
    out.peakRiseKb = statusKb("VmHWM:") - before;
    out.body = loader.bodyText();
    out.connections = server.connections();
    out.sent = server.sent();
    return out;
}

TEST(PageLoader, EndlessPageTakesNoMoreMemoryThanAShortOneWhileTheProgramIsBusy) {
    forms::ensureApplication();
    const Load floor = loadWhileBusy(PageServer::shortPage());
    const Load endless = loadWhileBusy(PageServer::endlessPage());
    std::printf("peak rise: short page %ld KB, endless page %ld KB (%lld KB sent)\n", floor.peakRiseKb,
                endless.peakRiseKb, static_cast<long long>(endless.sent >> 10));
    ASSERT_GE(floor.peakRiseKb, 0) << "no peak memory to read";
    EXPECT_EQ(floor.body, QStringLiteral("not found"));
    EXPECT_EQ(endless.body, updater::PageLoader::kErrorPageText) << "cut at the size limit";
    EXPECT_EQ(endless.connections, 1);
    EXPECT_LT(endless.peakRiseKb, floor.peakRiseKb + 20 * 1024);
}

} // namespace
} // namespace ket::test
