/*
 * Exercises the cache of decoded scene pictures with real files in the fixture's temporary folder.
 * One test rewrites, deletes and corrupts a single path; the other fills the cache to a byte limit
 * and checks which entries stay. Cache and limit are shared state, so the second test empties the
 * cache first and ends by restoring the default limit.
 */
#include "SceneFixture.h"

#include "common/RuntimeError.h"
#include "scene/PictureCache.h"

#include <QFile>

namespace {
using ket::scene::loadScenePicture;

class PictureCache : public SceneFixture {};

TEST_F(PictureCache, ANewVersionOfTheFileIsDecodedAgainAndAMissingOneFails) {
    const QString path = ModData.BankPath + QStringLiteral("BG0001.rar");
    writePicture(path, 10, 5);
    EXPECT_EQ(loadScenePicture(path).pixelSize().width(), 10);
    EXPECT_EQ(loadScenePicture(path).pixelSize().width(), 10);

    writePicture(path, 20, 5); // another size on disk
    EXPECT_EQ(loadScenePicture(path).pixelSize().width(), 20);

    QFile::remove(path);
    EXPECT_THROW(loadScenePicture(path), ket::RuntimeError);
    // Neither the failed load nor the earlier 20-wide picture may stick to the path once a file is
    // there again.
    writePicture(path, 30, 5);
    EXPECT_EQ(loadScenePicture(path).pixelSize().width(), 30);

    ket::writeTextFile(path, QStringLiteral("not a picture"));
    EXPECT_THROW(loadScenePicture(path), ket::RuntimeError);
    EXPECT_TRUE(loadScenePicture(QString()).isNull());
}

TEST_F(PictureCache, KeepsTheLeastRecentlyUsedPicturesWithinItsBytes) {
    using namespace ket::scene;
    clearPictureCache();
    const auto path = [](const char *id) { return ModData.BankPath + QString::fromLatin1(id) + QStringLiteral(".rar"); };
    for (const char *id : {"PA0001", "PA0002", "PA0003", "PA0004"}) writePicture(path(id), 16, 16);
    // The four pictures have equal dimensions, so one decoded size serves as the unit and the
    // limit fits exactly three. This load also makes PA0001 the oldest entry until it is used
    // again below.
    const qint64 one = loadScenePicture(path("PA0001")).image().sizeInBytes();
    setPictureCacheLimit(3 * one);

    loadScenePicture(path("PA0002"));
    loadScenePicture(path("PA0003"));
    loadScenePicture(path("PA0001")); // used again: now the most recent
    loadScenePicture(path("PA0004")); // pushes out the least recent, PA0002
    EXPECT_TRUE(isPictureCached(path("PA0001")));
    EXPECT_FALSE(isPictureCached(path("PA0002")));
    EXPECT_TRUE(isPictureCached(path("PA0003")));
    EXPECT_TRUE(isPictureCached(path("PA0004")));
    EXPECT_EQ(pictureCacheBytes(), 3 * one);

    // A new version of a file replaces its entry without counting it twice.
    writePicture(path("PA0004"), 16, 16);
    // A stray byte after the picture data changes the file's length but not its pixels, so the
    // total must stay at three units.
    QFile f(path("PA0004"));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x"); // another size on disk
    f.close();
    loadScenePicture(path("PA0004"));
    EXPECT_EQ(pictureCacheBytes(), 3 * one);

    setPictureCacheLimit(one); // a lower bound drops at once
    EXPECT_EQ(pictureCacheBytes(), one);
    EXPECT_TRUE(isPictureCached(path("PA0004")));
    // Sixteen times the pixels of the single picture that fits; PA0004 must not be evicted for it.
    writePicture(path("PA0005"), 64, 64); // larger than the bound: shown, not kept
    EXPECT_EQ(loadScenePicture(path("PA0005")).pixelSize().width(), 64);
    EXPECT_FALSE(isPictureCached(path("PA0005")));
    EXPECT_TRUE(isPictureCached(path("PA0004")));
    setPictureCacheLimit(kPictureCacheBytes);
}

} // namespace
