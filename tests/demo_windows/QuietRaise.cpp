// The offscreen platform cannot raise a window and says so at every step of
// the drawn pointer, which raises its window each time; that line is dropped.
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

void dropRaiseNotice(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message.contains(QStringLiteral("does not support raise()"))) return;
    if (previous) previous(type, context, message);
}

const bool installed = [] {
    previous = qInstallMessageHandler(dropRaiseNotice);
    return true;
}();

} // namespace
