#pragma once
// The two scene windows, for the files that instantiate the build's
// templates for both of them.
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"

#define KET_FOR_SCENE_WINDOWS(fn)                  \
    template void fn<FrmMain>(FrmMain &);          \
    template void fn<FrmYanShi>(FrmYanShi &)
