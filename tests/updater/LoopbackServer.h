#pragma once
// A web server on 127.0.0.1 at a free port, inside the test process: it
// answers every request with one fixed reply, or never answers at all.  It
// runs on the test's event loop, so a test waits for it with waitFor().
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <utility>

namespace ket::test {

// Runs the event loop until `done` holds or `ms` have passed; never longer.
inline bool waitFor(const std::function<bool()> &done, int ms = 5000) {
    QElapsedTimer since;
    since.start();
    while (!done() && since.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

class LoopbackServer {
public:
    LoopbackServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    }

    // Every request gets this reply from now on.
    void answer(int status, const QByteArray &body, const QByteArray &contentType = "text/html") {
        silent_ = false;
        reply_ = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: " + contentType +
                 "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    // Requests are read and held unanswered ...
    void silent() { silent_ = true; }
    // ... until the server answers them after all.
    void answerHeld(int status, const QByteArray &body) {
        answer(status, body);
        for (QTcpSocket *s : std::exchange(held_, {}))
            if (s) reply(s);
    }

    QString address(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    // The paths asked for, in order.
    const QStringList &requests() const { return requests_; }

    // A port on 127.0.0.1 where nothing listens: a connection is refused.
    static quint16 closedPort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return port;
    }

private:
    void accept() {
        while (QTcpSocket *s = server_.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { read(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    }
    void read(QTcpSocket *s) {
        QByteArray &request = pending_[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n")) return;
        requests_ << QString::fromLatin1(request.split(' ').value(1));
        pending_.remove(s);
        if (silent_) held_ << s;
        else reply(s);
    }
    void reply(QTcpSocket *s) {
        s->write(reply_);
        s->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QStringList requests_;
    QList<QPointer<QTcpSocket>> held_;
    QByteArray reply_;
    bool silent_ = false;
};

} // namespace ket::test
