#pragma once
#include "forms/Picture.h"

#include <QString>

#include <chrono>

// The scene's pictures, decoded once per version of their file.  A build
// names its background, overlays and chrome pictures anew on every step, and
// the desktop's hover reloads a picture on every pointer move; decoding them
// dominated both.  A file is decoded again when its version changes (its
// size, modification time or inode, common/FileVersion.h).  A file that is
// missing or undecodable throws as forms::LoadPicture does, so a guarded
// statement still keeps the control's previous picture.
//
// The cache holds the pictures used last, up to a number of bytes of decoded
// pixels: a bank has thousands of pictures, and a cache that kept them all
// grew for the life of the program.  The bound is a dozen 800 x 600 screens
// (1.9 MB each as decoded): enough for the steps of a question and the
// questions a paper repeats, while a whole mock exam stays under 80 MB.
namespace ket::scene {

forms::Picture loadScenePicture(const QString &path);

// The desktop's handlers ask for the same few pictures and pointers on every
// move of the pointer, a hundred times a second while it sweeps over a menu;
// comparing the file's version each time cost more than all the rest of a
// move.  A picture whose file was compared less than kPointerRecheck ago is
// served as it is; a file replaced in the meantime shows at the next check.
inline constexpr std::chrono::milliseconds kPointerRecheck{1000};
forms::Picture loadPointerPicture(const QString &path);
void clearPictureCache();

inline constexpr qint64 kPictureCacheBytes = 24LL * 1024 * 1024;
// Tests and the benchmark look inside and may lower the bound; a lower bound
// drops the least recently used pictures at once.
void setPictureCacheLimit(qint64 bytes);
qint64 pictureCacheBytes();
bool isPictureCached(const QString &path);

} // namespace ket::scene
