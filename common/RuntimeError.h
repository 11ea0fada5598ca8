#pragma once
#include <QString>
#include <stdexcept>

namespace ket {

// A failure that, in a routine without a guard, ends the program with a
// run-time error message; guarded routines catch it and skip the statement.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int code, const QString &message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}
    int code() const { return code_; }
    const QString &message() const { return message_; }

    // The classic run-time error numbers, kept so messages read familiar.
    static constexpr int kOverflow = 6;
    static constexpr int kSubscript = 9;
    static constexpr int kFileNotFound = 53;
    static constexpr int kInputPastEnd = 62;
    static constexpr int kPathNotFound = 76;
    static constexpr int kBadFileName = 52;
    static constexpr int kPermission = 70;
    static constexpr int kDiskFull = 61;
    static constexpr int kPathFileAccess = 75;

    static RuntimeError fileNotFound(const QString &path) {
        return RuntimeError(kFileNotFound, QStringLiteral("File not found: %1").arg(path));
    }
    static RuntimeError overflow(const QString &what = {}) {
        return RuntimeError(kOverflow, what.isEmpty() ? QStringLiteral("Overflow") : QStringLiteral("Overflow: %1").arg(what));
    }

private:
    int code_;
    QString message_;
};

} // namespace ket
