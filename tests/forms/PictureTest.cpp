/*
 * Checks how cursor and picture files are read, from bytes built in memory or written to a
 * temporary folder. Small helpers make an image, encode it and lay out a cursor file byte by byte;
 * the tests pass the results to the decoder, to the file readers or to an image control. Failures
 * fall into two kinds: the decoder returns nothing for bad bytes, while the functions that take a
 * path throw a runtime error, with code 53 for a missing file and 481 for a broken picture.
 */
#include "forms/CursorFile.h"
#include "forms/Detail.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Picture.h"
#include "testsupport/TestRig.h"
#include "tools/mksample/CursorWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace forms;

namespace {

// Transparent but for one block covering x 2 to 6 and y 3 to 6, so pixel 3,4 is coloured and 0,0
// is clear. It needs a width of at least 7 and a height of at least 7 to hold the whole block.
QImage sampleImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(2, 3, 5, 4, QColor(200, 30, 40));
    p.end();
    return img;
}

// A failed assertion here leaves only this helper, not the test that called it. The file closes
// when the helper returns, so its bytes can be read straight afterwards.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Encodes in memory by format name, which lets a test store the bytes under a file name with an
// unrelated extension.
QByteArray encoded(const QImage &img, const char *format) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

TEST(CursorFiles, RoundTripKeepsPixelsTransparencyAndHotSpot) {
    TestRig rig;
    QTemporaryDir dir;
    const QString path = dir.filePath("ico07.CUR");
    sample::writeCursorFile(path, sampleImage(32, 32), 5, 9);
    const CursorImage c = readCursorFile(path);
    EXPECT_EQ(c.hotSpot, QPoint(5, 9));
    EXPECT_EQ(c.image.size(), QSize(32, 32));
    EXPECT_EQ(c.image.pixel(3, 4), qRgba(200, 30, 40, 255));
    EXPECT_EQ(qAlpha(c.image.pixel(0, 0)), 0);
    const QCursor cursor = loadCursor(path);
    EXPECT_EQ(cursor.hotSpot(), QPoint(5, 9));
}

// A monochrome cursor as old drawing programs wrote them: 1 bit per pixel,
// two palette colours, the AND mask after the image.
QByteArray monochromeCursor() {
    // A row of 32 pixels at 1 bit each takes 4 bytes.
    const int w = 32, h = 32, rowBytes = 4;
    // Header of 40 bytes, palette of 2 * 4, then image and mask of 128 bytes each: 304 in all.
    // Filling with zeros also leaves colour 0 black and the header's colour count at 0.
    QByteArray dib(40 + 8 + 2 * rowBytes * h, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, dib.data() + at); };
    put32(0, 40);
    put32(4, w);
    // In a cursor file the header's height counts image and mask together, so 32 rows are given as
    // 64.
    put32(8, 2 * h);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(1, dib.data() + 14);
    dib[40 + 4] = dib[40 + 5] = dib[40 + 6] = char(0xFF);  // colour 1 white
    const int xorAt = 48, andAt = 48 + rowBytes * h;
    for (int row = 0; row < h; ++row)  // bottom-up rows
        for (int b = 0; b < rowBytes; ++b) dib[andAt + row * rowBytes + b] = char(0xFF);  // all see-through...
    // Rows run from the bottom up, so the last one, at 48 + 31 * 4 = 172, is the top of the
    // picture. The highest bit is the leftmost pixel.
    dib[xorAt + (h - 1) * rowBytes] = char(0x80);  // ...but the top-left pixel: white and opaque
    // Clearing the highest bit of the mask's top row makes that one pixel opaque and leaves its
    // neighbours see-through.
    dib[andAt + (h - 1) * rowBytes] = char(0x7F);
    // A 6-byte file header followed by one 16-byte directory entry.
    QByteArray file(6 + 16, '\0');
    qToLittleEndian<quint16>(2, file.data() + 2);
    qToLittleEndian<quint16>(1, file.data() + 4);
    file[6] = char(w);
    file[7] = char(h);
    // A cursor's entry holds the hot spot here, x and then y.
    qToLittleEndian<quint16>(3, file.data() + 10);
    qToLittleEndian<quint16>(4, file.data() + 12);
    qToLittleEndian<quint32>(dib.size(), file.data() + 14);
    // The image starts right after header and entry, at 6 + 16 = 22.
    qToLittleEndian<quint32>(22, file.data() + 18);
    return file + dib;
}

TEST(CursorFiles, MonochromeDibWithMaskAndBrokenFiles) {
    TestRig rig;
    const auto c = decodeCursorFile(monochromeCursor());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->hotSpot, QPoint(3, 4));
    EXPECT_EQ(c->image.pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(c->image.pixel(1, 0)), 0);

    QByteArray truncated = monochromeCursor();
    // The file has 326 bytes and keeps 126, but the image bits run from 70 to 198, so the cut
    // falls inside them.
    truncated.chop(200);  // the image runs past the end
    EXPECT_FALSE(decodeCursorFile(truncated));
    // The length is passed because the bytes contain zeros, at which a plain string would end.
    EXPECT_FALSE(decodeCursorFile(QByteArray("\0\0\2\0\1\0", 6)));  // an entry table that is not there
    QTemporaryDir dir;
    EXPECT_THROW(readCursorFile(dir.filePath("ico99.CUR")), ket::RuntimeError);
    writeBytes(dir.filePath("bad.CUR"), "garbage");
    EXPECT_THROW(readCursorFile(dir.filePath("bad.CUR")), ket::RuntimeError);
}

// A colour count too big for the palette once made the decoder read before
// its buffer: every such file is a broken picture, for the cursor reader and
// for the picture loader that guarded statements skip.
TEST(CursorFiles, ColourCountBeyondThePaletteIsABrokenFile) {
    TestRig rig;
    QTemporaryDir dir;
    // The first three turn negative when taken as signed, and 0x80000000 * 4 wraps to 0 in 32
    // bits. The last is small, yet its 257 * 4 = 1028 bytes of palette exceed the whole file of
    // 326.
    for (const quint32 count : {0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFEu, 257u}) {
        SCOPED_TRACE(count);
        QByteArray bytes = monochromeCursor();
        // The colour count sits 32 bytes into the bitmap header, which itself starts at 22.
        qToLittleEndian<quint32>(count, bytes.data() + 22 + 32);
        EXPECT_FALSE(decodeCursorFile(bytes));
        writeBytes(dir.filePath("ico15.CUR"), bytes);
        try {
            LoadPicture(dir.filePath("ico15.CUR"));
            ADD_FAILURE() << "a broken cursor loaded";
        } catch (const ket::RuntimeError &e) {
            // The code tells a broken picture from a missing file, which gives 53.
            EXPECT_EQ(e.code(), 481);
        }
    }
}

struct FrmPics : Form {
    Image Image1{this};
};

TEST(Pictures, LoadedByContentWhateverTheName) {
    TestRig rig;
    QTemporaryDir dir;
    // Each name has an extension that disagrees with the content, so a loader going by the name
    // would fail.
    struct Case { const char *format; QString name; } cases[] = {
        {"PNG", dir.filePath("123456.rar")}, {"BMP", dir.filePath("234567.rar")}, {"JPG", dir.filePath("345678.png")},
    };
    for (const Case &c : cases) {
        writeBytes(c.name, encoded(sampleImage(20, 10), c.format));
        const Picture p = LoadPicture(c.name);
        EXPECT_EQ(p.pixelSize(), QSize(20, 10)) << c.format;
    }
    sample::writeCursorFile(dir.filePath("ico00.CUR"), sampleImage(32, 32), 1, 1);
    EXPECT_EQ(LoadPicture(dir.filePath("ico00.CUR")).pixelSize(), QSize(32, 32));  // a cursor file as a picture
}

TEST(Pictures, MissingOrBrokenFileKeepsThePreviousPictureOfAGuardedStatement) {
    TestRig rig;
    QTemporaryDir dir;
    FrmPics f;
    writeBytes(dir.filePath("good.rar"), encoded(sampleImage(20, 10), "PNG"));
    writeBytes(dir.filePath("broken.rar"), "not a picture at all");
    f.Image1.setPicture(LoadPicture(dir.filePath("good.rar")));
    EXPECT_EQ(f.Image1.Width(), 20 * 15);  // an image takes its picture's size

    try {
        LoadPicture(dir.filePath("missing.rar"));
        FAIL();
    } catch (const ket::RuntimeError &e) {
        EXPECT_EQ(e.code(), 53);
    }
    // The load throws before setPicture is called, so the control is never touched; skip swallows
    // the error and returns false.
    EXPECT_FALSE(skip([&] { f.Image1.setPicture(LoadPicture(dir.filePath("broken.rar"))); }));
    EXPECT_EQ(f.Image1.Picture().pixelSize(), QSize(20, 10));

    f.Image1.setPicture(LoadPicture(""));  // the empty name clears it, the size stays
    EXPECT_TRUE(f.Image1.Picture().isNull());
    EXPECT_EQ(f.Image1.Width(), 20 * 15);
}

// A picture or cursor file that is a named pipe or a folder is a missing
// file; the pipe's open must not wait for a writer.
TEST(Pictures, NoRegularFileIsAMissingPictureOrCursor) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("ico01.CUR");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath("123456.rar");
    ASSERT_TRUE(QDir(dir.path()).mkdir("123456.rar"));
    // Both readers are put behind one signature so that the loop below runs each of them on the
    // pipe and on the folder.
    const std::function<void(const QString &)> readers[] = {
        [](const QString &path) { (void)LoadPicture(path); },
        [](const QString &path) { (void)readCursorFile(path); },
    };
    for (const QString &path : {pipe, folder}) {
        for (const auto &read : readers) {
            // The read runs on its own thread so that a blocked open can be noticed by a timeout
            // instead of hanging the test run.
            auto code = std::async(std::launch::async, [&] {
                try {
                    read(path);
                } catch (const ket::RuntimeError &e) {
                    return e.code();
                }
                return 0;
            });
            if (code.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                // Opening the write end releases a reader stuck in its open, and closing it gives
                // that reader an end of file. Without this, the get below would wait for ever.
                // O_NONBLOCK keeps this open from blocking in turn; on a folder it fails, hence
                // the check of fd.
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
                ADD_FAILURE() << "the read waited on " << path.toStdString();
            }
            // A result of 0 would mean that the read raised no error at all.
            EXPECT_EQ(code.get(), 53) << path.toStdString();
        }
    }
}

} // namespace
