#pragma once
// Start of a program on the forms layer, right after the QApplication:
//   QApplication app(argc, argv);
//   forms::initApplication();
// The windows' Chinese font names ("宋体", "黑体", "楷体_GB2312", ...) are
// mapped onto an installed CJK font, the default font becomes 宋体 9 points
// as on the original system, and closing the last window does not quit
// (the program ends only through endProgram).
#include <QString>
#include <QStringList>

namespace forms {

void initApplication();

} // namespace forms
