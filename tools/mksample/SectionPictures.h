#pragma once
#include "BankPictures.h"

#include <QRect>
#include <QString>

#include <vector>

// The pictures of the scene-sections unit: the two pages of tab template A
// (whose ids the template fixes) and the dialog that hosts them, six small
// numbered tiles for the image slots, and a two-page wizard with a back
// button.  Places are pixels of the picture they belong to.
namespace sample::sections {

// Tab template A: page 1 and page 2 (the ids are the template's), the step's
// own picture of the host slot (page 2 with its option in focus) and page 2
// after the option is set.
inline const QString kTabPageGeneral = QStringLiteral("610197");
inline const QString kTabPageView = QStringLiteral("610251");
inline const QString kTabViewOwn = QStringLiteral("500001");
inline const QString kTabViewDone = QStringLiteral("500002");
inline constexpr QSize kTabDialogSize{330, 455};
inline constexpr QRect kShowAllOption{20, 160, 13, 13};   // the check box on page 2
inline constexpr QRect kTabDialogOk{162, 421, 72, 19};

// Numbered tiles for image slots 1 to 6.
QString tile(int n);
inline constexpr QSize kTileSize{64, 40};

// A wizard of two pages whose "上一步" button is the back button.
inline const QString kWizardFirst = QStringLiteral("500020");
inline const QString kWizardSecond = QStringLiteral("500021");
inline constexpr QSize kWizardSize{420, 300};
inline constexpr QRect kWizardBack{168, 262, 75, 23};
inline constexpr QRect kWizardNext{246, 262, 75, 23};

// A clear picture of one pixel: a slot that holds it shows nothing.
inline const QString kClearPixel = QStringLiteral("500030");

// A picture id no file is drawn for: the step that names it keeps the
// picture it had.
inline const QString kMissingPicture = QStringLiteral("MISS01");

std::vector<Picture> sectionPictures();

} // namespace sample::sections
