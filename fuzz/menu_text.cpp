// The menu text file "sMenu.sys": the block a context-menu code names, the
// entries of its rows, and the demonstration's drawn menu and submenu laid
// out from it.  The practice desktop's popup reads the same block and
// entries.
#include "FuzzSupport.h"

#include "common/TextFile.h"
#include "core/demo/DrawnMenus.h"
#include "core/desktop/MenuText.h"

#include <algorithm>

namespace {

using namespace ket;

// Labels measured the way the window's font roughly does: wide characters
// twice as wide as the others.
QSizeF measure(const QString &text) {
    double w = 0;
    for (QChar c : text) w += c.unicode() > 0xFF ? 180 : 90;
    return {w, 180};
}

void checkEntries(const QString &line) {
    const QStringList entries = desktop::menuEntries(line);
    fuzz::check(!entries.isEmpty() && entries.size() <= desktop::kMaxMenuEntries, "entry count out of 1..10");
    const QString joined = entries.join(u'|');
    fuzz::check(line.startsWith(joined), "entries are not the line's text");
    fuzz::check(entries.size() == desktop::kMaxMenuEntries || joined == line, "entries lost a part of the line");
}

bool inside(const demo::Box &inner, const demo::Box &outer) {
    return inner.left >= outer.left && inner.left + inner.width <= outer.left + outer.width &&
           inner.top >= outer.top && inner.top + inner.height <= outer.top + outer.height;
}

// The drawn menus of one block, as the demonstration reuses them from step
// to step.
void draw(const QStringList &block, const QByteArray &controls) {
    static demo::ContextMenu menu;
    static demo::SubMenu sub;
    demo::takeDown(menu);
    demo::takeDown(sub);
    const demo::MenuDigits expected{fuzz::byteAt(controls, 6) % 10, fuzz::byteAt(controls, 7) % 10};
    const demo::MenuPlace at{fuzz::int16At(controls, 8), fuzz::int16At(controls, 10), 12000, 9000, 1.25, expected,
                             -7, -9};
    const demo::MenuAim aim = demo::drawContextMenu(menu, block, at, measure, desktop::menuEntries);
    fuzz::check(aim.frame.left == menu.face.left && aim.frame.width == menu.face.width, "frame off the menu");
    for (const auto &list : menu.lists)
        for (const demo::MenuLabel &l : list)
            if (l.visible) fuzz::check(inside(l.box, menu.face), "a menu entry outside the menu");
    // A cascade caption is not measured into the face's width: only its
    // height is bound.
    for (const demo::CascadeRow &c : menu.cascades)
        if (c.caption.visible)
            fuzz::check(c.caption.box.top >= menu.face.top &&
                            c.caption.box.top + c.caption.box.height <= menu.face.top + menu.face.height,
                        "a cascade caption outside the menu");
    (void)demo::drawSubMenu(sub, menu, block, expected, measure, desktop::menuEntries);
    for (const demo::MenuLabel &l : sub.entries)
        if (l.visible) fuzz::check(inside(l.box, sub.face), "a submenu entry outside the submenu");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size) {
    // Control bytes (16-bit context-menu code, set and menu number; expected
    // row and item; 16-bit pointer place), then the file.
    const std::vector<QByteArray> parts = fuzz::parts(fuzz::bytesOf(data, size), 2);
    const QByteArray &controls = parts[0];
    const QString path = fuzz::writeScratch(QStringLiteral("sMenu.sys"), parts[1]);
    const int code = fuzz::int16At(controls, 0);
    // The set and menu a context-menu code names, and any pair at all.
    const std::pair<int, int> blocks[] = {{desktop::menuSetOfCode(code), code / 100 % 10},
                                          {fuzz::int16At(controls, 2), fuzz::int16At(controls, 4)}};
    const QStringList lines = readLines(path);
    for (const auto &[set, menuNo] : blocks) {
        const desktop::MenuBlock block = desktop::readMenuBlock(path, set, menuNo);
        fuzz::check(block.lines.size() == desktop::kMenuBlockLines, "a block of other than 15 lines");
        const qint64 skipped = std::max<qint64>(0, qint64(set - 1) * 135 + qint64(menuNo - 1) * 15);
        for (int i = 0; i < desktop::kMenuBlockLines; ++i)
            fuzz::check(block.lines[i] == (skipped + i < lines.size() ? lines[qsizetype(skipped + i)] : QString()),
                        "a block line is not the file's line");
        for (const QString &line : block.lines) {
            checkEntries(line);
            (void)desktop::menuRowAbsent(line);
        }
        draw(block.lines, controls);
    }
    return 0;
}
