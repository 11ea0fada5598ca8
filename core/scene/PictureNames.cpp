#include "core/scene/PictureNames.h"

#include "common/Numbers.h"
#include "core/layout/HotSpots.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/TextJoin.h"

#include <array>

namespace ket::scene {

namespace {

constexpr QStringView kDriveLetters = u"CDEFA";
constexpr int kDriveSpotBase = 94;

// A second-level menu shows the picture the cascade table gives its key (some
// share another menu's picture and rows); "Z308" shows the views menu "23" of
// the toolbar, whose rows are first-level rows.
constexpr QStringView kViewsCascade = u"Z308";
constexpr QStringView kViewsMenu = u"23";
constexpr QStringView kOpenMenuSuffix = u"77";

// The key whose picture and rows a second-level menu shows.
QString shownSubMenu(QStringView subMenuKey) {
    if (const layout::Cascade *c = layout::findCascade(subMenuKey)) return c->picture.chopped(kOpenMenuSuffix.size()).toString();
    return subMenuKey.toString();
}

// Parent keys of first-level rows, in the order they are tried.
struct ParentKey {
    QStringView from;
    QStringView to;
};
constexpr std::array<ParentKey, 10> kParentKeys{{
    {u"63", u"62"}, {u"92", u"S2"}, {u"93", u"S2"}, {u"94", u"S2"}, {u"95", u"95"},
    {u"96", u"95"}, {u"97", u"95"}, {u"98", u"95"}, {u"99", u"95"}, {u"Z0", u"95"},
}};
// My Computer's background menu shares the desktop's rows 1 to 7; its own
// rows go on from 8.
constexpr int kLastSharedMyPcRow = 7;

// Whether a "D" slot pre-marks this row of this menu: the slot names the
// menu as text, so a lettered key marks rows of its own menu only.
bool preMarks(const ActionSlot &slot, QStringView menuKey, int row) {
    return slot.isPreMark() && slot.HotSpotId() == menuKey && val(slot.part(4, 2)) == row;
}

} // namespace

QString interfacePicturePath(const QString &examDataPath, QStringView name) {
    return joined({examDataPath, name, u".rar"});
}

QString bankPicturePath(const QString &bankPath, QStringView id, const QString &fileExt) {
    return joined({bankPath, id, fileExt});
}

QString nn(int n) {
    if (n >= 0 && n < 10) {
        const QChar digits[] = {u'0', QChar(u'0' + n)};
        return QString(digits, 2);
    }
    return QString::number(n);
}

QString menuBarPicture(QStringView windowType) { return joined({windowType, u"00000"}); }

QString toolbarPicture(QStringView objectVariant) {
    return objectVariant == u"W" ? QStringLiteral("1100W2") : QStringLiteral("1100W1");
}

QString taskPanePicture(int pane) { return QStringLiteral("41A00") + QString::number(pane); }

QString controlPanelPicture(QStringView objectVariant) { return joined({u"NN000", objectVariant}); }

QString hoverPicture(QStringView hotSpotId) { return joined({hotSpotId, u"0088"}); }

QString pressedPicture(QStringView hotSpotId) { return joined({hotSpotId, u"0099"}); }

QString drivePicture(QStringView objectVariant) {
    if (objectVariant.size() != 1) return {};
    const qsizetype k = kDriveLetters.indexOf(objectVariant[0]);
    if (k < 0) return {};
    return pressedPicture(QString::number(kDriveSpotBase + 1 + k));
}

QString menuKeyOfSpot(int spot, QStringView hotSpotId) {
    if (spot == 63) return QStringLiteral("62");
    if (spot >= 92 && spot <= 94) return QStringLiteral("S2");
    if (spot >= 95 && spot <= 100) return QStringLiteral("95");
    return hotSpotId.toString();
}

QString firstLevelMenuPicture(QStringView menuKey) { return joined({menuKey, u"0077"}); }

QString preMarkedRowPicture(QStringView pictureCode) { return joined({pictureCode, kOpenMenuSuffix}); }

QString rowPictureKey(QStringView menuKey, int row, QStringView windowType) {
    if (menuKey.size() == 2 && menuKey[0] == u'0' && menuKey[1] >= u'1' && menuKey[1] <= u'9')
        return joined({windowType, menuKey.right(1)});
    for (const ParentKey &p : kParentKeys)
        if (p.from == menuKey) return p.to.toString();
    if (menuKey == u"Z3") return row <= kLastSharedMyPcRow ? QStringLiteral("69") : QStringLiteral("Z3");
    if (menuKey == u"S6") return QStringLiteral("S5");
    return menuKey.toString();
}

QString firstLevelRowPicture(QStringView menuKey, int row, QStringView windowType, QStringView slotC) {
    const ActionSlot slot(slotC.toString());
    if (preMarks(slot, menuKey, row)) return joined({slot.PictureCode(), u"00"});
    return joined({rowPictureKey(menuKey, row, windowType), nn(row), u"00"});
}

QString demoFirstLevelRowPicture(QStringView menuKey, int row, QStringView slotB) {
    const ActionSlot slot(slotB.toString());
    if (preMarks(slot, menuKey, row)) return joined({slot.PictureCode(), u"00"});
    return joined({menuKey, nn(row), u"00"});
}

QString secondLevelMenuPicture(QStringView subMenuKey) { return joined({shownSubMenu(subMenuKey), kOpenMenuSuffix}); }

QString secondLevelRowPicture(QStringView subMenuKey, int row) {
    if (subMenuKey == kViewsCascade) return joined({kViewsMenu, nn(row), u"00"});
    return joined({shownSubMenu(subMenuKey), nn(row)});
}

QString thirdLevelMenuPicture(int secondRow) {
    return joined({u"SS0", QString::number(secondRow), kOpenMenuSuffix});
}

QString thirdLevelRowPicture(int secondRow, int thirdRow) {
    return joined({u"SS0", QString::number(secondRow), u"0", QString::number(thirdRow)});
}

} // namespace ket::scene
