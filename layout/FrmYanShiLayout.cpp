// The demonstration window's panel and menu layouts.  Least bodies: each
// places nothing yet.
#include "layout/FrmYanShi.h"

void FrmYanShi::layOutPanels() {}
void FrmYanShi::ToolCSH() {}
void FrmYanShi::MenuCSH() {}
void FrmYanShi::HuiRenwuCSH() {}
void FrmYanShi::CtrlCSH() {}
void FrmYanShi::Tool1JCSH() {}
void FrmYanShi::Tool2JCSH() {}
void FrmYanShi::Tool3JCSH() {}
