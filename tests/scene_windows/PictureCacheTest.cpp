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
    writePicture(path, 30, 5);
    EXPECT_EQ(loadScenePicture(path).pixelSize().width(), 30);

    ket::writeTextFile(path, QStringLiteral("not a picture"));
    EXPECT_THROW(loadScenePicture(path), ket::RuntimeError);
    EXPECT_TRUE(loadScenePicture(QString()).isNull());
}

} // namespace
