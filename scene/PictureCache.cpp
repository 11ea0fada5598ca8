#include "scene/PictureCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace ket::scene {

namespace {
// Past this many bytes of decoded pixels the cache starts afresh: a module
// shows a few dozen full-screen pictures per unit.
constexpr qint64 kCacheBytes = 128LL * 1024 * 1024;

struct Entry {
    qint64 size = 0;
    QDateTime modified;
    forms::Picture picture;
};

struct Cache {
    QHash<QString, Entry> entries;
    qint64 bytes = 0;
};

Cache &cache() {
    static Cache c;
    return c;
}
} // namespace

forms::Picture loadScenePicture(const QString &path) {
    const QFileInfo info(path);
    Cache &c = cache();
    if (path.isEmpty() || !info.isFile()) {
        c.entries.remove(path);
        return forms::LoadPicture(path);
    }
    const auto it = c.entries.constFind(path);
    if (it != c.entries.constEnd() && it->size == info.size() && it->modified == info.lastModified())
        return it->picture;
    forms::Picture picture = forms::LoadPicture(path);
    const qint64 bytes = picture.image().sizeInBytes();
    if (c.bytes + bytes > kCacheBytes) clearPictureCache();
    c.entries.insert(path, Entry{info.size(), info.lastModified(), picture});
    c.bytes += bytes;
    return picture;
}

void clearPictureCache() {
    cache().entries.clear();
    cache().bytes = 0;
}

} // namespace ket::scene
