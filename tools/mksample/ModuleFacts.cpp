/*
 * Holds the sample module's fixed facts and builds its descriptor, where a line's position gives
 * its meaning: four module lines, then unit titles.
 */
#include "ModuleFacts.h"

namespace sample {
namespace {

using namespace Qt::StringLiterals;

constexpr int kUnitTiles = 21;

const QStringList kLaterUnitTitles{
    u"开始菜单与任务栏"_s,   u"附件程序的使用"_s,   u"磁盘管理与维护"_s,     u"用户帐户与安全"_s,
    u"网络与共享"_s,         u"Internet Explorer"_s, u"打印机与硬件设置"_s,   u"输入法与区域设置"_s,
    u"字体与外观主题"_s,     u"系统工具"_s,         u"程序的安装与删除"_s,   u"多媒体与娱乐"_s,
    u"文件搜索"_s,           u"帮助和支持"_s,       u"资源管理器"_s,         u"回收站的使用"_s,
    u"综合练习（一）"_s,     u"综合练习（二）"_s,
};

} // namespace

const ModuleFacts &moduleFacts() {
    static const ModuleFacts facts{u"WinXP"_s, u"Windows XP 操作系统"_s, u"xpdata"_s, 12, u"2024.06.01"_s};
    return facts;
}

QStringList descriptorLines(const std::vector<Unit> &units) {
    const ModuleFacts &m = moduleFacts();
    QStringList lines{m.name, m.title, m.dataFolder, QString::number(m.number)};
    for (const Unit &u : units) lines << u.title;
    for (const QString &t : kLaterUnitTitles) {
        // Stops at 25 lines. Three units and the 18 later titles fill them exactly; with more
        // units, the last titles drop out.
        if (lines.size() >= 4 + kUnitTiles) break;
        lines << t;
    }
    return lines;
}

} // namespace sample
