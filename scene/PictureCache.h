#pragma once
#include "forms/Picture.h"

#include <QString>

// The scene's pictures, decoded once per version of their file.  A build
// names its background, overlays and chrome pictures anew on every step, and
// decoding them dominated the build; a file is decoded again when its size
// or modification time changes.  A file that is missing or undecodable
// throws as forms::LoadPicture does, so a guarded statement still keeps the
// control's previous picture.
namespace ket::scene {

forms::Picture loadScenePicture(const QString &path);
void clearPictureCache();

} // namespace ket::scene
