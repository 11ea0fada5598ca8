/*
 * Turns failures into one of two outcomes: skip reports false and carries on, while dispatch
 * passes the error to a replaceable fatal handler. The default one shows a message and calls
 * endProgram, whose default end handler leaves the process. If an end handler returns instead,
 * ProgramEnded unwinds to dispatch, which drops it.
 */
#include "forms/Guard.h"

#include "forms/Deferred.h"
#include "forms/Dialogs.h"
#include "platform/Services.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace forms {

namespace {
void productionEnd(int code) {
    platform::services().instance->release();
    // _Exit runs no destructors or atexit functions and may leave stdio buffers unwritten, hence
    // the explicit flush.
    std::fflush(nullptr);
    std::_Exit(code);
}

void productionFatal(const ket::RuntimeError &e) {
    MsgBox(runtimeErrorText(e), vbOKOnly | vbCritical);
    endProgram(1);
}

FatalHandler &fatalHandler() {
    static FatalHandler h = productionFatal;
    return h;
}
EndHandler &endHandler() {
    static EndHandler h = productionEnd;
    return h;
}
} // namespace

// ProgramEnded derives from neither caught type, so an endProgram inside f still gets out.
bool skip(const std::function<void()> &f) {
    try {
        f();
        return true;
    } catch (const ket::RuntimeError &) {
    } catch (const std::exception &) {
    }
    return false;
}

void dispatch(const std::function<void()> &f) {
    HandlerScope scope;
    try {
        try {
            f();
        } catch (const ProgramEnded &) {
            // Passed to the outer try; otherwise catch (...) would report a program end as an
            // internal error.
            throw;
        } catch (const ket::RuntimeError &e) {
            // What the handler throws, such as ProgramEnded from endProgram, bypasses the sibling
            // catches and reaches the outer try.
            fatalHandler()(e);
        } catch (const std::exception &e) {
            fatalHandler()(ket::RuntimeError(51, QString::fromLocal8Bit(e.what())));
        } catch (...) {
            fatalHandler()(ket::RuntimeError(51, QStringLiteral("Internal error")));
        }
    } catch (const ProgramEnded &) {
        // Only a test's end handler returns; the event simply stops here.
    }
}

void endProgram(int code) {
    endHandler()(code);
    throw ProgramEnded{code};
}

FatalHandler setFatalHandler(FatalHandler h) {
    FatalHandler old = std::move(fatalHandler());
    // An empty handler restores the default, so the stored function stays callable.
    fatalHandler() = h ? std::move(h) : FatalHandler(productionFatal);
    return old;
}

EndHandler setEndHandler(EndHandler h) {
    EndHandler old = std::move(endHandler());
    endHandler() = h ? std::move(h) : EndHandler(productionEnd);
    return old;
}

QString runtimeErrorText(const ket::RuntimeError &e) {
    return QStringLiteral("运行时错误 '%1':\n\n%2").arg(e.code()).arg(e.message());
}

void raiseError(int code, const QString &message) { throw ket::RuntimeError(code, message); }

void subscriptOutOfRange(const QString &what) {
    raiseError(ket::RuntimeError::kSubscript,
               what.isEmpty() ? QStringLiteral("Subscript out of range")
                              : QStringLiteral("Subscript out of range: %1").arg(what));
}

void invalidPropertyValue(const QString &what) {
    raiseError(380, what.isEmpty() ? QStringLiteral("Invalid property value")
                                   : QStringLiteral("Invalid property value: %1").arg(what));
}

int checked(int v, int lo, int hi, const char *property) {
    // Both bounds are valid: for 0 to 1, 1 is returned and 2 raises error 380.
    if (v < lo || v > hi) invalidPropertyValue(QString::fromLatin1(property));
    return v;
}

} // namespace forms
