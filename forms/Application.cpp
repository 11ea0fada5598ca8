#include "forms/Application.h"
#include "forms/Detail.h"

#include <QApplication>
#include <QFont>

namespace forms {

namespace {
// Font names the windows and the bank's step records use.
const char *const kChineseNames[] = {
    "宋体", "新宋体", "黑体", "楷体", "楷体_GB2312", "仿宋", "仿宋_GB2312", "华文行楷",
    "微软雅黑", "隶书", "幼圆", "SimSun", "NSimSun", "SimHei", "KaiTi", "FangSong",
};
} // namespace

QStringList cjkFonts() {
    return {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Droid Sans Fallback")};
}

void initApplication() {
    for (const char *name : kChineseNames) QFont::insertSubstitutions(QString::fromUtf8(name), cjkFonts());
    QFont base(QStringLiteral("宋体"));
    base.setPointSizeF(9);
    QApplication::setFont(base);
    QApplication::setQuitOnLastWindowClosed(false);
    watchHeldKeys();
}

} // namespace forms
