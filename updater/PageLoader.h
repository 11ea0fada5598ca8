#pragma once
// The updater's hidden browser: loads one page in the background and, once
// it has arrived, exposes the text of its body.  Linux has no browser
// control to embed, so a plain HTTP GET stands in for it, read by the
// updater itself so that it can stop at any size limit the moment the page
// passes it (Qt's own HTTP client reads header fields and coded bodies
// without a bound).
#include "core/updater/PageResponse.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QAbstractSocket;

namespace ket::updater {

class PageLoader : public QObject {
    Q_OBJECT
public:
    // What a failed load shows in place of the page, as a browser shows its
    // own error page: never a version.
    static const QString kErrorPageText;
    static constexpr qint64 kMaxPageBytes = PageResponse::kMaxPageBytes;

    explicit PageLoader(QObject *parent = nullptr);
    ~PageLoader() override;

    // Starts loading an http or https address; any other address fails at
    // once.  There is no time limit: a server that never answers leaves
    // the page unreadable.
    void navigate(const QString &address);

    // The body text of the loaded page (the error page's after a failure);
    // nothing while no page can be read (none asked for, or still loading).
    std::optional<QString> bodyText() const { return body_; }

signals:
    // The page (or the error page) can be read now.
    void loaded();

private:
    void drop();
    void request(const QUrl &url);
    void sendRequest();
    void received();
    void hungUp();
    void decide();
    void fail();

    QPointer<QAbstractSocket> socket_;
    QUrl url_;
    int redirects_ = 0;
    std::unique_ptr<PageResponse> response_;
    std::optional<QString> body_;
};

} // namespace ket::updater
