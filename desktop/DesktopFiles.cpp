#include "desktop/DesktopFiles.h"

#include "common/RuntimeError.h"
#include "core/state/ModData.h"
#include "platform/Services.h"
#include "core/scene/CurrentStep.h"
#include "scene/PictureCache.h"
#include "core/scene/PictureNames.h"

#include <QSet>

namespace ket::desktop {

void logUnreadable(const QString &path, const QString &why) {
    static QSet<QString> logged;
    if (logged.contains(path)) return;
    logged.insert(path);
    qWarning("desktop: %s not read, the examinee goes on without it: %s", qPrintable(path), qPrintable(why));
}

forms::Picture pictureOrEmpty(const QString &path) {
    try {
        return scene::loadPointerPicture(path);
    } catch (const RuntimeError &e) {
        logUnreadable(path, e.message());
        return {};
    }
}

forms::Picture interfacePicture(const QString &examDataPath, QStringView name) {
    return pictureOrEmpty(scene::interfacePicturePath(examDataPath, name));
}

std::optional<forms::Picture> cursorPicture(const QString &cursorFile) {
    const QString path = platform::services().program->folder() + u'/' + cursorFile;
    try {
        return scene::loadPointerPicture(path);
    } catch (const RuntimeError &e) {
        logUnreadable(path, e.message());
        return std::nullopt;
    }
}

std::optional<QString> textTableLine(QStringView lineField) {
    try {
        return scene::fetchNumberedLine(ModData.TextTablePath, lineField).value_or(QString());
    } catch (const RuntimeError &e) {
        logUnreadable(ModData.TextTablePath, e.message());
        return std::nullopt;
    }
}

std::optional<scene::AcceptedAnswers> stepAnswers() {
    const std::optional<QString> line = textTableLine(scene::currentStep().AnswerLine());
    if (!line) return std::nullopt;
    return scene::acceptedAnswers(*line);
}

} // namespace ket::desktop
