// The desktop's panel and menu layouts.  Least bodies: each places nothing
// yet, so a step shows its pictures without their hot spots in place.
#include "desktop/FrmMain.h"

void FrmMain::ToolCSH() {}
void FrmMain::MenuCSH() {}
void FrmMain::HuiRenwuCSH() {}
void FrmMain::CtrlCSH() {}
void FrmMain::Tool1JCSH() {}
void FrmMain::Tool2JCSH() {}
void FrmMain::Tool3JCSH() {}
