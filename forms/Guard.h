#pragma once
// The two ways a routine meets a failure.
//  - Guarded: every statement on its own; a failing one is skipped:
//        skip([&]{ Image1.setPicture(LoadPicture(path)); });
//  - Unguarded: the failure leaves the routine and reaches the event that
//    started it; every event from Qt (and every timer tick) enters the
//    windows through dispatch(), which hands a RuntimeError to the fatal
//    handler: "运行时错误 'N':" with the message, then the program ends.
// Tests swap the fatal handler and the program end for recorders.
#include "common/RuntimeError.h"

#include <QString>
#include <functional>

namespace forms {

// Runs f; a RuntimeError or std::exception is swallowed.  Returns whether
// f ran to its end.
bool skip(const std::function<void()> &f);

// Entry from Qt into a handler.  Failures never escape into Qt.
void dispatch(const std::function<void()> &f);

// The program's end ("End"): at once, no window unloads one by one.
// Tests install a recorder; after it returns endProgram throws ProgramEnded
// so that nothing after the call runs, as in the program itself.
[[noreturn]] void endProgram(int code = 0);
struct ProgramEnded { int code; };

using FatalHandler = std::function<void(const ket::RuntimeError &)>;
using EndHandler = std::function<void(int code)>;
// Returns the previous handler so tests can put it back.
FatalHandler setFatalHandler(FatalHandler h);
EndHandler setEndHandler(EndHandler h);

// The text the fatal handler shows for an error.
QString runtimeErrorText(const ket::RuntimeError &e);

// Raising the classic errors from window code.
[[noreturn]] void raiseError(int code, const QString &message);
[[noreturn]] void subscriptOutOfRange(const QString &what = {});
[[noreturn]] void invalidPropertyValue(const QString &what = {});
// A property value from lo to hi, else error 380 naming the property.
int checked(int v, int lo, int hi, const char *property);

} // namespace forms
