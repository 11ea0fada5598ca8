#include "scene/PictureCache.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

#include <list>
#include <optional>

namespace ket::scene {

namespace {
// A file's version: its size and modification time.  Read with one stat
// call: the desktop's hover asks for a picture on every pointer move, and
// building the modification time as a date cost more than the rest of it.
struct Version {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const Version &) const = default;
};

std::optional<Version> versionOf(const QString &path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Version{static_cast<qint64>(st.st_size),
                   static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

struct Entry {
    Version version;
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
    const std::optional<Version> version = versionOf(path);
    Cache &c = cache();
    if (!version) {
        c.drop(path);
        return forms::LoadPicture(path);
    }
    const auto it = c.entries.find(path);
    if (it != c.entries.end() && it->version == *version) {
        c.touch(*it);
        return it->picture;
    }
    c.drop(path);
    forms::Picture picture = forms::LoadPicture(path);
    const qint64 bytes = picture.image().sizeInBytes();
    if (bytes > c.limit) return picture; // would push out everything else
    c.fitWithin(c.limit - bytes);
    c.used.push_front(path);
    c.entries.insert(path, Entry{*version, picture, bytes, c.used.begin()});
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
