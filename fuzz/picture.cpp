// Bank and interface pictures and ".CUR" cursors: the picture loader picks
// the cursor decoder or Qt's readers by the first bytes, whatever the name.
#include "FuzzSupport.h"

#include "forms/CursorFile.h"
#include "forms/Detail.h"
#include "forms/Picture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    // A header that claims a huge picture only costs time here.
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    const QByteArray bytes = ket::fuzz::bytesOf(data, size);
    if (const auto cursor = forms::decodeCursorFile(bytes))
        if (cursor->image.isNull()) std::abort();
    const QString path = ket::fuzz::writeScratch(QStringLiteral("ico07.CUR"), bytes);
    ket::fuzz::expectOnlyRuntimeErrors([&] {
        const forms::Picture picture = forms::LoadPicture(path);
        (void)picture.cursor();
    });
    ket::fuzz::expectOnlyRuntimeErrors([&] { (void)forms::loadCursor(path); });
    return 0;
}
