/*
 * Looks up the caption of a menu row by the menu's key and the row number, counted from 1. Where
 * no real caption is listed, the lookups make up a numbered one, so a row always gets some text.
 * isStandInRowName recognises those made-up captions by their wording, which ties it to the two
 * formats used here.
 */
#include "MenuRowNames.h"

#include <QStringList>
#include <map>

namespace sample {
namespace {

using namespace Qt::StringLiterals;

// Names of the rows of the menus the sample's questions go through; the
// others show numbered commands.
const std::map<QString, QStringList> &rowNames() {
    // A caption's place in its list is its row number, so inserting one shifts all that follow.
    // Separators have no entry. The map is built on the first call and shared from then on.
    static const std::map<QString, QStringList> names{
        {u"A1"_s, {u"打开(O)"_s, u"资源管理器(X)"_s, u"搜索(E)..."_s, u"新建(W)"_s, u"创建快捷方式(S)"_s,
                   u"删除(D)"_s, u"重命名(M)"_s, u"属性(R)"_s, u"关闭(C)"_s, u"发送到(N)"_s, u"共享和安全(H)..."_s,
                   u"打印(P)"_s, u"剪切(T)"_s, u"复制(C)"_s, u"粘贴(P)"_s, u"全选(A)"_s, u"退出(X)"_s}},
        {u"A2"_s, {u"撤消(U)"_s, u"剪切(T)"_s, u"复制(C)"_s, u"粘贴(P)"_s, u"粘贴快捷方式(S)"_s,
                   u"复制到文件夹(F)..."_s, u"移动到文件夹(V)..."_s, u"全选(A)"_s, u"反向选择(I)"_s}},
        {u"A3"_s, {u"工具栏(T)"_s, u"状态栏(B)"_s, u"浏览器栏(E)"_s, u"缩略图(H)"_s, u"平铺(S)"_s, u"图标(N)"_s,
                   u"列表(L)"_s, u"详细信息(D)"_s, u"排列图标(I)"_s, u"选择详细信息(C)..."_s, u"转到(O)"_s,
                   u"刷新(R)"_s, u"自定义文件夹(F)..."_s}},
        {u"C1"_s, {u"新建(N)..."_s, u"打开(O)..."_s, u"保存(S)"_s, u"另存为(A)..."_s, u"打印(P)..."_s,
                   u"打印预览(V)"_s, u"页面设置(U)..."_s, u"最近的文件"_s, u"发送(D)..."_s, u"属性(I)"_s,
                   u"退出(X)"_s}},
        {u"84"_s, {u"Microsoft Office"_s, u"Windows Update"_s, u"设定程序访问和默认值"_s, u"Windows Messenger"_s,
                   u"Outlook Express"_s, u"Internet Explorer"_s, u"远程协助"_s, u"游戏"_s, u"启动"_s, u"附件"_s,
                   u"WinRAR"_s, u"暴风影音"_s, u"金山词霸"_s, u"Windows Media Player"_s, u"Windows Catalog"_s}},
        {u"8410"_s, {u"辅助工具"_s, u"通讯"_s, u"系统工具"_s, u"娱乐"_s, u"Windows 资源管理器"_s, u"程序兼容性向导"_s,
                     u"画图"_s, u"计算器"_s, u"记事本"_s, u"命令提示符"_s, u"漫游 Windows XP"_s, u"同步"_s,
                     u"写字板"_s, u"通讯簿"_s, u"录音机"_s}},
        // The context menu of a drive (My Computer's spots 95 to 99).
        {u"95"_s, {u"打开(O)"_s, u"资源管理器(X)"_s, u"搜索(E)..."_s, u"自动播放(Y)"_s, u"共享和安全(H)..."_s,
                   u"格式化(A)..."_s, u"复制(C)"_s, u"创建快捷方式(S)"_s, u"重命名(M)"_s, u"属性(R)"_s}},
        {u"23"_s, {u"缩略图(H)"_s, u"平铺(S)"_s, u"图标(N)"_s, u"列表(L)"_s, u"详细信息(D)"_s}},
        {u"A104"_s, {u"文件夹(F)"_s, u"快捷方式(S)"_s, u"公文包"_s, u"位图图像"_s, u"文本文档"_s, u"压缩文件夹"_s}},
    };
    return names;
}

} // namespace

QString menuRowName(const QString &menu, int row) {
    const auto it = rowNames().find(menu);
    // Row 2 of "A3" reads entry 1, 状态栏(B). That menu has 13 names, so row 14 falls through to "命令
    // 14", as does a row of an unlisted menu.
    if (it != rowNames().end() && row >= 1 && row <= it->second.size()) return it->second[row - 1];
    return u"命令 %1"_s.arg(row);
}

QString thirdLevelRowName(int secondRow, int row) {
    // The system tools are a question's path; the other third levels show
    // numbered programs.
    static const QStringList systemTools{u"备份"_s, u"磁盘清理"_s, u"磁盘碎片整理程序"_s, u"文件和设置转移向导"_s,
                                         u"系统还原"_s, u"系统信息"_s, u"计划任务"_s, u"字符映射表"_s, u"安全中心"_s};
    // Row 2 under second row 3 is 磁盘清理, while row 2 under second row 1 becomes "辅助工具 的程序 2". A
    // tenth row of the system tools would get a numbered name too.
    if (secondRow == 3 && row >= 1 && row <= systemTools.size()) return systemTools[row - 1];
    return u"%1 的程序 %2"_s.arg(menuRowName(u"8410"_s, secondRow)).arg(row);
}

bool isStandInRowName(const QString &name) { return name.startsWith(u"命令 "_s) || name.contains(u" 的程序 "_s); }

} // namespace sample
