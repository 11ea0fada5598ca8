#include "updater/PageLoader.h"

#include "core/updater/PageText.h"
#include "core/updater/VersionCheck.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace ket::updater {

const QString PageLoader::kErrorPageText = QStringLiteral("无法显示网页");

PageLoader::PageLoader(QObject *parent) : QObject(parent) {}

PageLoader::~PageLoader() { drop(); }

// A load given up on says nothing more.
void PageLoader::drop() {
    if (!reply_) return;
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
}

void PageLoader::navigate(const QString &address) {
    drop();
    page_.clear();
    body_.reset();
    if (!isWebAddress(address)) {
        fail();
        return;
    }
    QNetworkRequest request(QUrl(address, QUrl::StrictMode));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply_ = network_.get(request);
    // The reply holds no more than the page may have: a server that writes
    // without end then waits on us instead of filling memory while this
    // thread is busy elsewhere, and the page is cut at its limit.
    reply_->setReadBufferSize(kMaxPageBytes + 1);
    connect(reply_, &QNetworkReply::readyRead, this, &PageLoader::received);
    connect(reply_, &QNetworkReply::finished, this, &PageLoader::finished);
}

void PageLoader::received() {
    page_ += reply_->read(kMaxPageBytes + 1 - page_.size());
    if (page_.size() > kMaxPageBytes) reply_->abort();
}

void PageLoader::finished() {
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    const bool arrived = reply->error() == QNetworkReply::NoError;
    if (arrived) page_ += reply->read(kMaxPageBytes + 1 - page_.size());
    if (!arrived || page_.size() > kMaxPageBytes) {
        fail();
        return;
    }
    body_ = pageBodyText(page_, reply->header(QNetworkRequest::ContentTypeHeader).toString().toLatin1());
    emit loaded();
}

void PageLoader::fail() {
    body_ = kErrorPageText;
    emit loaded();
}

} // namespace ket::updater
