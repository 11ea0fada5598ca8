#include "updater/PageLoader.h"

#include "core/updater/PageText.h"
#include "core/updater/VersionCheck.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace ket::updater {
namespace {

// A loop of redirections ends, as in a browser.
constexpr int kMostRedirects = 20;
// What the connection holds before this thread reads it: a server that
// writes without end then waits on us instead of filling memory while this
// thread is busy elsewhere.
constexpr qint64 kConnectionBufferBytes = 64 * 1024;

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSecure(const QUrl &url) { return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0; }

} // namespace

const QString PageLoader::kErrorPageText = QStringLiteral("无法显示网页");

PageLoader::PageLoader(QObject *parent) : QObject(parent) {}

PageLoader::~PageLoader() { drop(); }

// A load given up on says nothing more.
void PageLoader::drop() {
    response_.reset();
    if (!socket_) return;
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void PageLoader::navigate(const QString &address) {
    drop();
    body_.reset();
    redirects_ = 0;
    if (!isWebAddress(address)) return fail();
    request(QUrl(address, QUrl::StrictMode));
}

void PageLoader::request(const QUrl &url) {
    drop();
    url_ = url;
    response_ = std::make_unique<PageResponse>();
    const bool secure = isSecure(url);
    QAbstractSocket *socket = nullptr;
    if (secure) {
        auto *ssl = new QSslSocket(this);
        connect(ssl, &QSslSocket::encrypted, this, &PageLoader::sendRequest);
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        connect(socket, &QAbstractSocket::connected, this, &PageLoader::sendRequest);
    }
    socket_ = socket;
    socket->setReadBufferSize(kConnectionBufferBytes);
    connect(socket, &QIODevice::readyRead, this, &PageLoader::received);
    connect(socket, &QAbstractSocket::disconnected, this, &PageLoader::hungUp);
    connect(socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) hungUp();
        else fail();
    });
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (secure) static_cast<QSslSocket *>(socket)->connectToHostEncrypted(url.host(), port);
    else socket->connectToHost(url.host(), port);
}

void PageLoader::sendRequest() {
    QByteArray target = url_.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/')) target.prepend('/');
    QByteArray host = url_.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = '[' + host + ']';
    if (url_.port() != -1) host += ':' + QByteArray::number(url_.port());
    // Only the codings the page reader undoes are offered.
    socket_->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                   "\r\nAccept: text/html, */*\r\nAccept-Encoding: gzip, deflate\r\nUser-Agent: Mozilla/5.0\r\n"
                   "Connection: close\r\n\r\n");
}

void PageLoader::received() {
    while (socket_ && response_ && socket_->bytesAvailable() > 0) {
        response_->feed(socket_->read(kConnectionBufferBytes));
        decide();
    }
}

void PageLoader::hungUp() {
    received();  // what came before the hang-up
    if (!response_) return;
    response_->end();
    decide();
}

// Ends the load as soon as the answer shows how it ends: an error status or
// a redirection needs no body, an over-long page no more of it.
void PageLoader::decide() {
    if (!response_ || (response_->state() == PageResponse::State::Reading && !response_->headRead())) return;
    if (response_->state() == PageResponse::State::OverLong || response_->state() == PageResponse::State::Broken)
        return fail();
    const int status = response_->status();
    if (isRedirect(status)) {
        const QUrl next = url_.resolved(QUrl(QString::fromUtf8(response_->header("location"))));
        // The resolved address is checked as it is, not as text: its text
        // form decodes escapes ("%20") into characters a strict parse refuses.
        // Never from a secure page to an open one.
        if (response_->header("location").isEmpty() || ++redirects_ > kMostRedirects || !isWebAddress(next) ||
            (isSecure(url_) && !isSecure(next)))
            return fail();
        return request(next);
    }
    if (status < 200 || status >= 300) return fail();
    if (response_->state() != PageResponse::State::Complete) return;
    body_ = pageBodyText(response_->page(), response_->header("content-type"));
    drop();
    emit loaded();
}

void PageLoader::fail() {
    drop();
    body_ = kErrorPageText;
    emit loaded();
}

} // namespace ket::updater
