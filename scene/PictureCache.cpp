/*
 * Keeps decoded pictures by path, with a hash for lookup and a list for the order of use. A scene
 * load compares the file's version, serves a match and otherwise decodes, evicting from the list's
 * tail to make room. The pointer load skips that comparison for a recently checked entry.
 */
#include "scene/PictureCache.h"

#include "common/FileVersion.h"

#include <QHash>

#include <chrono>
#include <list>
#include <optional>

namespace ket::scene {

namespace {
using ket::FileVersion;

qint64 steadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Entry {
    FileVersion version;
    forms::Picture picture;
    qint64 bytes = 0;
    std::list<QString>::iterator use; // place in the order of use
    qint64 checkedNs = 0;             // when the version was last compared with the file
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
        // When fitWithin calls, path refers to the very list node erased here, so the lookup comes
        // first and path is not read afterwards.
        used.erase(it->use);
        entries.erase(it);
    }
    void fitWithin(qint64 room) {
        while (!used.empty() && bytes > room) drop(used.back());
    }
    // splice moves the node without invalidating iterators, so the use stored in each entry stays
    // right.
    void touch(Entry &e) { used.splice(used.begin(), used, e.use); }
};

Cache &cache() {
    static Cache c;
    return c;
}
} // namespace

forms::Picture loadScenePicture(const QString &path) {
    const std::optional<FileVersion> version = ket::fileVersion(path);
    Cache &c = cache();
    if (!version) {
        c.drop(path);
        return forms::LoadPicture(path);
    }
    const auto it = c.entries.find(path);
    if (it != c.entries.end() && it->version == *version) {
        c.touch(*it);
        it->checkedNs = steadyNowNs();
        return it->picture;
    }
    // The stale entry goes before decoding, so if LoadPicture throws, no outdated picture remains
    // cached.
    c.drop(path);
    forms::Picture picture = forms::LoadPicture(path);
    const qint64 bytes = picture.image().sizeInBytes();
    if (bytes > c.limit) return picture; // would push out everything else
    // With the default limit of 25,165,824 bytes, a 1,920,000-byte picture first shrinks the rest
    // to at most 23,245,824.
    c.fitWithin(c.limit - bytes);
    c.used.push_front(path);
    c.entries.insert(path, Entry{*version, picture, bytes, c.used.begin(), steadyNowNs()});
    c.bytes += bytes;
    return picture;
}

forms::Picture loadPointerPicture(const QString &path) {
    Cache &c = cache();
    const auto it = c.entries.find(path);
    // A hit here leaves checkedNs alone, so constant pointer moves cannot postpone the next
    // comparison.
    if (it != c.entries.end() && steadyNowNs() - it->checkedNs < std::chrono::nanoseconds(kPointerRecheck).count()) {
        c.touch(*it);
        return it->picture;
    }
    return loadScenePicture(path);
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
