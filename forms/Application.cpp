#include "forms/Application.h"
#include "forms/Detail.h"
#include "forms/Stacking.h"

#include <QApplication>
#include <QFont>

namespace forms {

namespace {
// Font names the windows and the bank's step records use.
const char *const kChineseNames[] = {
    "宋体", "新宋体", "黑体", "楷体", "楷体_GB2312", "仿宋", "仿宋_GB2312", "华文行楷",
    "微软雅黑", "隶书", "幼圆", "SimSun", "NSimSun", "SimHei", "KaiTi", "FangSong",
};
QtMessageHandler nextHandler = nullptr;

// Qt itself raises a tool window or a popup menu as it shows it, and a
// platform without a stack of windows warns at each such raise: a headless
// run would print the warning for every panel and menu shown.
void dropRaiseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message == u"This plugin does not support raise()") return;
    nextHandler(type, context, message);
}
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
    if (!platformRaises() && !nextHandler) nextHandler = qInstallMessageHandler(dropRaiseWarning);
    watchHeldKeys();
}

} // namespace forms
