#pragma once
// The updater's hidden browser: loads one page in the background and, once
// it has arrived, exposes the text of its body.  Linux has no browser
// control to embed, so a plain HTTP GET stands in for it.
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QNetworkReply;

namespace ket::updater {

class PageLoader : public QObject {
    Q_OBJECT
public:
    // What a failed load shows in place of the page, as a browser shows its
    // own error page: never a version.
    static const QString kErrorPageText;
    // A version page is a few bytes; anything far larger is not one.
    static constexpr qint64 kMaxPageBytes = 64 * 1024;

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
    void received();
    void finished();
    void fail();

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QByteArray page_;
    std::optional<QString> body_;
};

} // namespace ket::updater
