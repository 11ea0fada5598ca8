#pragma once
// A web server on 127.0.0.1 with a thread of its own, for the page loader's
// limits: it writes as fast as the connection takes, whatever the test's
// thread does meanwhile.
#include <QByteArray>
#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ket::test {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Every connection gets one reply (the first one may get another): its head, then a piece of it over and
// over until the reader hangs up (or a minute or 256 MB have passed, so that
// a reader at fault cannot exhaust the machine).
class PageServer {
public:
    struct Reply {
        QByteArray head;
        QByteArray repeated;
        qint64 most = 0;  // bytes of `repeated` to send
    };
    static constexpr qint64 kMostSent = qint64(256) << 20;
    static Reply shortPage() {
        return {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found",
                {}, 0};
    }
    static Reply endlessPage() {
        return {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n", QByteArray(256 * 1024, 'x'), kMostSent};
    }

    explicit PageServer(Reply reply) : PageServer(reply, reply) {}
    // The first connection gets `first`, every later one `after`.
    PageServer(Reply first, Reply after) : first_(std::move(first)), after_(std::move(after)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~PageServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/tiku/ver12.htm").arg(port_); }
    int connections() const { return connections_; }
    // The target of each request line, in order, as it was sent.
    std::vector<std::string> requests() const {
        const std::lock_guard<std::mutex> lock(requestsLock_);
        return requests_;
    }
    qint64 sent() const { return sent_; }
    // The request has come; the reply waits for the test's word.
    bool requested() const { return requested_; }
    void reply() { go_ = true; }

private:
    void serve() {
        const auto until = SteadyClock::now() + 60s;
        while (!stop_ && SteadyClock::now() < until) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) continue;
            const Reply &reply = connections_++ == 0 ? first_ : after_;
            const bool asked = readRequest(connection, until);
            requested_ = true;
            while (asked && !go_ && !stop_ && SteadyClock::now() < until) std::this_thread::sleep_for(1ms);
            if (asked && sendAll(connection, reply.head, until) && !reply.repeated.isEmpty()) {
                while (sent_ < reply.most && sendAll(connection, reply.repeated, until))
                    sent_ += reply.repeated.size();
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
    bool readRequest(int connection, SteadyClock::time_point until) {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n") && ready(connection, POLLIN, until)) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            request.append(buffer, n);
        }
        if (!request.contains("\r\n\r\n")) return false;
        const std::lock_guard<std::mutex> lock(requestsLock_);
        requests_.push_back(request.split(' ').value(1).toStdString());
        return true;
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

    const Reply first_, after_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::atomic<qint64> sent_{0};
    std::atomic<bool> requested_{false}, go_{false};
    mutable std::mutex requestsLock_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace ket::test
