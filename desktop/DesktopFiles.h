#pragma once
#include "common/RuntimeError.h"
#include "forms/Picture.h"
#include "core/scene/TextTable.h"

#include <QString>
#include <QStringView>
#include <optional>

// The files that the desktop's handlers read while the examinee works: the
// interface pictures, the cursor files, the text table and the menu text
// file.  Those handlers have no guard, and a missing file would end the
// program in the middle of an exercise; here a missing or broken file shows
// no picture, keeps the default pointer, matches no answer or opens no menu,
// and is logged once.  The pictures come through the scene's cache, checked
// against their files at most once in a while (scene::loadPointerPicture):
// the handlers ask for them on every move of the pointer.
namespace ket::desktop {

// ExamDataPath + name + ".rar"; an empty picture when it cannot be shown.
forms::Picture interfacePicture(const QString &examDataPath, QStringView name);
// Any picture file (a bank picture, a cursor file) through the scene's cache.
forms::Picture pictureOrEmpty(const QString &path);
// A cursor file "ico" NN ".CUR" of the program folder; nullopt when missing.
std::optional<forms::Picture> cursorPicture(const QString &cursorFile);

// The text table line a three-digit field names ("000": empty text without
// opening the file); nullopt when the table cannot be read.
std::optional<QString> textTableLine(QStringView lineField);
// The current step's accepted answers; nullopt when the table cannot be read.
std::optional<scene::AcceptedAnswers> stepAnswers();

// Logs a file that could not be read, once for each file.
void logUnreadable(const QString &path, const QString &why);

// What `read` returns from the file at `path`, or nullopt when it throws:
// the file is then logged once and the handler goes on without it.
template <typename Read>
auto readLogged(const QString &path, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const RuntimeError &e) {
        logUnreadable(path, e.message());
        return std::nullopt;
    }
}

} // namespace ket::desktop
