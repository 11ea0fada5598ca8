#pragma once
#include "forms/Picture.h"

// The panel pictures the scene windows hold from their design: the Start
// menu, the desktop with its icons and the My Computer window.  Each entry is
// drawn under the hot spot the panel layout puts over it, so what the
// examinee sees and what takes the click agree.  Sizes are the panels'
// design sizes at 15 twips a pixel.
namespace ket::layout {

const forms::Picture &startMenuPicture();   // 378 x 479
const forms::Picture &desktopIconsPicture(); // 800 x 566
const forms::Picture &myComputerPicture();  // 590 x 458

} // namespace ket::layout
