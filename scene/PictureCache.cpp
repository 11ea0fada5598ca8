#include "scene/PictureCache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <list>

namespace ket::scene {

namespace {
struct Entry {
    qint64 size = 0;
    QDateTime modified;
    forms::Picture picture;
    qint64 bytes = 0;
    std::list<QString>::iterator use; // place in the order of use
};

struct Cache {
    QHash<QString, Entry> entries;
    std::list<QString> used; // most recently used first
    qint64 bytes = 0;
    qint64 limit = kPictureCacheBytes;

    void drop(const QString &path) {
        const auto it = entries.find(path);
        if (it == entries.end()) return;
        bytes -= it->bytes;
        used.erase(it->use);
        entries.erase(it);
    }
    void fitWithin(qint64 room) {
        while (!used.empty() && bytes > room) drop(used.back());
    }
    void touch(Entry &e) { used.splice(used.begin(), used, e.use); }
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
        c.drop(path);
        return forms::LoadPicture(path);
    }
    const auto it = c.entries.find(path);
    if (it != c.entries.end() && it->size == info.size() && it->modified == info.lastModified()) {
        c.touch(*it);
        return it->picture;
    }
    c.drop(path);
    forms::Picture picture = forms::LoadPicture(path);
    const qint64 bytes = picture.image().sizeInBytes();
    if (bytes > c.limit) return picture; // would push out everything else
    c.fitWithin(c.limit - bytes);
    c.used.push_front(path);
    c.entries.insert(path, Entry{info.size(), info.lastModified(), picture, bytes, c.used.begin()});
    c.bytes += bytes;
    return picture;
}

void clearPictureCache() {
    Cache &c = cache();
    c.entries.clear();
    c.used.clear();
    c.bytes = 0;
}

void setPictureCacheLimit(qint64 bytes) {
    cache().limit = bytes;
    cache().fitWithin(bytes);
}

qint64 pictureCacheBytes() { return cache().bytes; }

bool isPictureCached(const QString &path) { return cache().entries.contains(path); }

} // namespace ket::scene
