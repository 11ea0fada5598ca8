/*
 * Decides from a hot spot's number and the step record what a click shows, and computes where the
 * menus stand. spotClick only fills in a description (pictures, a placement rule and a fit) and
 * moves nothing itself. titleFit and windowFit take a popup that already has its place and move it
 * back if it reaches too far. cascadePlace and thirdLevelPlace work from the rectangles of the
 * parent menu and the clicked row, the former through the desktop's own placement functions.
 */
#include "core/demo/SpotClick.h"

#include "core/desktop/MenuPlacement.h"
#include "core/scene/PictureNames.h"
#include "core/scene/StepRecord.h"

namespace ket::demo {

namespace {

// Design twips.
constexpr Point kStartButtonMenu{360, 6600};
constexpr Point kProgramsMenu{2160, 2565};   // Start-menu item 84
constexpr Point kSettingsMenu{5535, 2890};   // Start-menu item 80
constexpr double kTitleFitRight = 12300;
constexpr double kTitleFitBottom = 8820;
constexpr double kLevelOverlap = 15;

constexpr int kToolbarMenuSpot = 23;
constexpr int kProgramsSpot = 84;
constexpr int kSettingsSpot = 80;

// The extra picture's spots open their own menu; three of them also show a
// picture of the bank over the title.
bool showsExtraTitle(QStringView objectCode) {
    return objectCode == u"S1" || objectCode == u"S2" || objectCode == u"S3";
}

SpotClick menuBarTitle(int n, const scene::StepRecord &rec) {
    SpotClick c;
    const QString id = layout::hotSpotId(rec.WindowType(), n);
    c.highlight = Highlight::ImgMenu;
    c.highlightPicture = scene::hoverPicture(id);
    c.popupPicture = scene::firstLevelMenuPicture(id);
    c.place = PopupPlace::BelowSpot;
    // The pictures for the spot's id are set first and replaced here: an object of type S takes
    // its menu picture from its object code and has no hover picture.
    if (rec.ObjectType() == u"S") {
        c.highlightPicture.clear();
        c.popupPicture = scene::firstLevelMenuPicture(rec.ObjectCode());
    }
    if (showsExtraTitle(rec.ObjectCode())) {
        c.bankHighlight = rec.ExtraPicture();
        c.place = PopupPlace::SpotCentre;
    }
    c.fit = PopupFit::Title;
    c.showPopup = c.layOutRows = true;
    return c;
}

} // namespace

SpotClick spotClick(int n, QStringView zhuCode, const scene::StepRecord &rec) {
    SpotClick c;
    const QString id = layout::hotSpotId(rec.WindowType(), n);
    // Leaves fit and fixedPlace alone, so a branch that needs them sets them itself.
    const auto opensMenu = [&](PopupPlace place) {
        c.popupPicture = scene::firstLevelMenuPicture(scene::menuKeyOfSpot(n, id));
        c.place = place;
        c.showPopup = c.layOutRows = true;
    };
    // Title and toolbar numbers return early. The later tests are separate ranges; 26 to 60 match
    // none of them and get a default SpotClick.
    if (n <= 10) return menuBarTitle(n, rec);
    if (n <= 25) {
        c.highlight = Highlight::ImgTool;
        c.highlightPicture = scene::pressedPicture(id);
        if (n == kToolbarMenuSpot) opensMenu(PopupPlace::BelowSpot);
        // Only the views button shows its menu, but every toolbar button's
        // rows are laid out over Pic1J: it goes below the button all the
        // same, or the rows and the pointer follow wherever it was left.
        c.place = PopupPlace::BelowSpot;
        c.layOutRows = true;
        return c;
    }
    if (n >= 61 && n <= 69) opensMenu(PopupPlace::SpotCentre);
    if (n == 70) {
        opensMenu(PopupPlace::Fixed);
        c.fixedPlace = kStartButtonMenu;
    }
    if (n >= 71 && n <= 91) {
        c.highlight = Highlight::ImgStart;
        c.highlightPicture = scene::hoverPicture(id);
        if (n == kProgramsSpot || n == kSettingsSpot) {
            opensMenu(PopupPlace::Fixed);
            c.fixedPlace = n == kProgramsSpot ? kProgramsMenu : kSettingsMenu;
        }
    }
    if (n >= 92 && n <= 102) {
        c.highlight = Highlight::ImgMyPc;
        // The picture comes from zhuCode here, not from the spot's id as in the toolbar and
        // Start-menu branches.
        c.highlightPicture = scene::pressedPicture(zhuCode);
        // 101 and 102 get the highlight alone, with showPopup left false.
        if (n <= 100) opensMenu(PopupPlace::SpotCentre);
        c.fit = PopupFit::Window;
    }
    if (n == 103) {
        opensMenu(PopupPlace::SpotCentre);
        c.fit = PopupFit::Window;
    }
    return c;
}

Rect titleFit(Rect popup, const Rect &spot, Scale s) {
    // At scale 1 a popup at 11000 and 2000 wide ends at 13000, past 12300, so under a title at
    // 11000 it moves to 9000. Ending exactly on the limit moves it too, and each axis is tested by
    // itself.
    if (popup.left + popup.width >= kTitleFitRight * s.x) popup.left = spot.left - popup.width;
    if (popup.top + popup.height >= kTitleFitBottom * s.y) popup.top = spot.top - popup.height;
    return popup;
}

Rect windowFit(Rect popup, double windowWidth, double windowHeight) {
    // Touching the edge is allowed: in a window 12000 wide a popup 3000 wide stays at 9000, but at
    // 10000 it moves to 7000 and ends where it had opened.
    if (popup.left > windowWidth - popup.width) popup.left -= popup.width;
    if (popup.top > windowHeight - popup.height) popup.top -= popup.height;
    return popup;
}

Point cascadePlace(const layout::Cascade &cascade, const Rect &firstLevel, const Rect &row, double width,
                   double height, Scale s) {
    const desktop::MenuBox pic1J{firstLevel.left, firstLevel.top, firstLevel.width, firstLevel.height};
    // The demonstration's rows carry window coordinates; the desktop's lie in
    // the first-level menu.
    const double rowTop = row.top - firstLevel.top;
    const desktop::Place opened = desktop::cascadeOpening(pic1J, rowTop, cascade.overlap, s.x);
    // The correction starts from the opened corner, so that corner is passed with the cascade's
    // own size as the second box.
    const desktop::Place p = desktop::cascadeCorrected(cascade.key, pic1J, rowTop, row.height,
                                                       {opened.left, opened.top, width, height}, s.x, s.y);
    return {p.left, p.top};
}

Point thirdLevelPlace(const Rect &secondLevel, const Rect &row, Scale s) {
    return {secondLevel.left + secondLevel.width - kLevelOverlap * s.x, row.top};
}

} // namespace ket::demo
