#pragma once
// The two scene windows, for the files that instantiate the build's
// templates for both of them.
#include "desktop/FrmMain.h"
#include "demo/FrmYanShi.h"

#define KET_FOR_SCENE_WINDOWS(fn)                  \
    template void fn<FrmMain>(FrmMain &);          \
    template void fn<FrmYanShi>(FrmYanShi &)
