/*
 * Reads pictures and text lines through readLogged, which turns a RuntimeError into a log entry
 * and nullopt. Picture reads end in scene::loadPointerPicture, text reads in the table that
 * ModData names. A failure reaches the caller as an empty picture or as nullopt.
 */
#include "desktop/DesktopFiles.h"

#include "core/state/ModData.h"
#include "platform/Services.h"
#include "core/scene/CurrentStep.h"
#include "scene/PictureCache.h"
#include "core/scene/PictureNames.h"

#include <QSet>

namespace ket::desktop {

void logUnreadable(const QString &path, const QString &why) {
    // Keyed by path alone and kept for the whole run, so a later failure of the same file for
    // another reason adds no entry.
    static QSet<QString> logged;
    if (logged.contains(path)) return;
    logged.insert(path);
    qWarning("desktop: %s not read, the examinee goes on without it: %s", qPrintable(path), qPrintable(why));
}

forms::Picture pictureOrEmpty(const QString &path) {
    return readLogged(path, [&] { return scene::loadPointerPicture(path); }).value_or(forms::Picture());
}

forms::Picture interfacePicture(const QString &examDataPath, QStringView name) {
    return pictureOrEmpty(scene::interfacePicturePath(examDataPath, name));
}

std::optional<forms::Picture> cursorPicture(const QString &cursorFile) {
    const QString path = platform::services().program->folder() + u'/' + cursorFile;
    return readLogged(path, [&] { return scene::loadPointerPicture(path); });
}

std::optional<QString> textTableLine(QStringView lineField) {
    const QString &table = ModData.TextTablePath;
    // A fetch that yields no line becomes empty text, so nullopt is left to mean a failed read.
    return readLogged(table, [&] { return scene::fetchNumberedLine(table, lineField).value_or(QString()); });
}

std::optional<scene::AcceptedAnswers> stepAnswers() {
    const std::optional<QString> line = textTableLine(scene::currentStep().AnswerLine());
    if (!line) return std::nullopt;
    return scene::acceptedAnswers(*line);
}

} // namespace ket::desktop
