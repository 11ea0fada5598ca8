// The updater's page loader against a version page that never ends, beside
// the same load of a short page, in one run: the page is cut at its size
// limit, and the memory the load takes meanwhile stays near the short
// page's however fast the server writes, also while the program's thread is
// busy elsewhere (a slow machine, a window being painted) as the page
// streams in.
#include "FentorFixture.h"

#include "updater/PageLoader.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace ket::test {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A web server on 127.0.0.1 with a thread of its own, so that it writes as
// fast as the connection takes whatever the test does meanwhile.  Every
// connection gets one reply: a short page, or a body without end that goes
// on until the reader hangs up (or a minute or 256 MB have passed, so that
// a reader at fault cannot exhaust the machine).
class PageServer {
public:
    explicit PageServer(bool endless) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, endless] { serve(endless); });
    }
    ~PageServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    static constexpr qint64 kMostSent = qint64(256) << 20;

    QString address() const { return QStringLiteral("http://127.0.0.1:%1/tiku/ver12.htm").arg(port_); }
    int connections() const { return connections_; }
    qint64 sent() const { return sent_; }
    // The request has come; the reply waits for the test's word.
    bool requested() const { return requested_; }
    void reply() { go_ = true; }

private:
    void serve(bool endless) {
        const auto until = SteadyClock::now() + 60s;
        while (!stop_ && SteadyClock::now() < until) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) continue;
            ++connections_;
            const bool asked = readRequest(connection, until);
            requested_ = true;
            while (asked && !go_ && !stop_ && SteadyClock::now() < until) std::this_thread::sleep_for(1ms);
            if (asked) {
                if (!endless) {
                    sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 9\r\n"
                                        "Connection: close\r\n\r\nnot found", until);
                } else if (sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n", until)) {
                    const QByteArray chunk(256 * 1024, 'x');
                    while (sent_ < kMostSent && sendAll(connection, chunk, until)) sent_ += chunk.size();
                }
            }
            ::close(connection);
        }
    }
    // Waits for the connection to be ready, giving up when the server stops.
    bool ready(int connection, short events, SteadyClock::time_point until) const {
        while (!stop_ && SteadyClock::now() < until) {
            pollfd p{connection, events, 0};
            const int n = ::poll(&p, 1, 50);
            if (n > 0) return (p.revents & events) != 0;
            if (n < 0 && errno != EINTR) return false;
        }
        return false;
    }
    bool readRequest(int connection, SteadyClock::time_point until) const {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n") && ready(connection, POLLIN, until)) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            request.append(buffer, n);
        }
        return request.contains("\r\n\r\n");
    }
    bool sendAll(int connection, const QByteArray &bytes, SteadyClock::time_point until) const {
        qsizetype sent = 0;
        while (sent < bytes.size() && ready(connection, POLLOUT, until)) {
            const ssize_t n = ::send(connection, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
            if (n > 0) sent += n;
        }
        return sent == bytes.size();
    }

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<qint64> sent_{0};
    std::atomic<bool> requested_{false}, go_{false};
    std::thread thread_;
};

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

Load loadWhileBusy(bool endless) {
    PageServer server(endless);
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
    const Load floor = loadWhileBusy(false);
    const Load endless = loadWhileBusy(true);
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
