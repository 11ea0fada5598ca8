/*
 * Lays out the context menus as one flat list of text lines, a block of fifteen for each menu of
 * each set. A block is found by position alone, so menus without a table entry still get a full
 * block of placeholders. menuTextLines walks sets and menus in order and takes each block from
 * blockOf or unusedBlock, which must agree on the length.
 */
#include "MenuText.h"

#include <array>

namespace sample {
namespace {

using namespace Qt::StringLiterals;

// Four sets of nine menus at fifteen lines make 540 lines. Changing either count moves the blocks
// or the end of the list.
constexpr int kSets = 4;
constexpr int kMenusPerSet = 9;
// Stands for a missing caption as well as a missing entry list, so a row that is not there still
// fills its lines.
const QString kAbsent = u"0"_s;

// One menu: its name (block line 1, read by nobody), then the nine rows top
// to bottom.  Rows 1, 3, 5, 7 and 8 are cascades (a caption and the
// entries of its submenu); rows 2, 4, 6 and 9 are lists of entries.
// Entries are separated by "|"; "-" is a separator line.
struct Menu {
    int set;
    int menu;
    QString name;
    QString row1, row1Entries, row2, row3, row3Entries, row4, row5, row5Entries, row6, row7, row7Entries,
        row8, row8Entries, row9;
};

// The order here does not matter, as menus are found by set and number. The strings do depend on
// the order of Menu's fields: a cascade row takes two of them, a list row one.
const Menu kMenus[] = {
    {1, 1, u"桌面"_s,
     u"排列图标(I)"_s, u"名称(N)|大小(S)|类型(T)|修改时间(M)|-|按组排列(G)|自动排列(A)|对齐到网格(L)|-|显示桌面图标(D)"_s,
     u"刷新(E)|-|粘贴(P)|粘贴快捷方式(S)"_s,
     u"新建(W)"_s, u"文件夹(F)|快捷方式(S)|-|公文包|位图图像|Microsoft Word 文档|文本文档|压缩(zipped)文件夹"_s,
     u"属性(R)"_s, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent},
    {1, 2, u"文件和文件夹"_s,
     kAbsent, kAbsent,
     u"打开(O)|资源管理器(X)|搜索(E)...|-|共享和安全(H)..."_s,
     u"发送到(N)"_s, u"压缩(zipped)文件夹|桌面快捷方式|邮件接收者|我的文档|3.5 软盘 (A:)"_s,
     u"剪切(T)|复制(C)|-|创建快捷方式(S)|删除(D)|重命名(M)"_s,
     kAbsent, kAbsent, u"属性(R)"_s, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent},
    {1, 3, u"任务栏"_s,
     u"工具栏(T)"_s, u"地址|链接|语言栏|桌面|快速启动|-|新建工具栏(N)..."_s,
     u"层叠窗口(S)|横向平铺窗口(H)|纵向平铺窗口(E)|显示桌面(S)|-|任务管理器(K)"_s,
     kAbsent, kAbsent, u"锁定任务栏(L)"_s, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent,
     u"属性(R)"_s},
    {1, 4, u"回收站"_s,
     kAbsent, kAbsent, u"打开(O)|资源管理器(X)"_s, kAbsent, kAbsent, u"清空回收站(B)"_s,
     kAbsent, kAbsent, u"创建快捷方式(S)"_s, kAbsent, kAbsent, kAbsent, kAbsent, u"属性(R)"_s},
    {1, 5, u"我的电脑"_s,
     kAbsent, kAbsent, u"打开(O)|资源管理器(X)|搜索(E)...|管理(G)"_s, kAbsent, kAbsent,
     u"映射网络驱动器(N)...|断开网络驱动器(I)..."_s, kAbsent, kAbsent, u"创建快捷方式(S)|删除(D)|重命名(M)"_s,
     kAbsent, kAbsent, kAbsent, kAbsent, u"属性(R)"_s},
    {1, 6, u"文本文件"_s,
     kAbsent, kAbsent, u"打开(O)|打印(P)|编辑(E)"_s,
     u"打开方式(H)"_s, u"记事本|写字板|选择程序(C)..."_s,
     u"剪切(T)|复制(C)|-|创建快捷方式(S)|删除(D)|重命名(M)"_s,
     kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, u"属性(R)"_s},
    {1, 7, u"磁盘"_s,
     kAbsent, kAbsent, u"打开(O)|资源管理器(X)|搜索(E)...|-|共享和安全(H)..."_s, kAbsent, kAbsent,
     u"格式化(A)..."_s, kAbsent, kAbsent, u"复制(C)|-|创建快捷方式(S)|重命名(M)"_s,
     kAbsent, kAbsent, kAbsent, kAbsent, u"属性(R)"_s},
    {2, 1, u"文本框"_s,
     kAbsent, kAbsent, u"撤消(U)|-|剪切(T)|复制(C)|粘贴(P)|删除(D)|-|全选(A)"_s, kAbsent, kAbsent, kAbsent,
     kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, kAbsent},
    {4, 1, u"网页"_s,
     kAbsent, kAbsent, u"后退(B)|前进(O)|-|另存为背景(G)...|设置为背景(S)|复制背景(C)|-|全选(A)|粘贴(P)"_s,
     kAbsent, kAbsent, u"创建快捷方式(T)|添加到收藏夹(F)...|查看源文件(V)|-|编码(E)"_s, kAbsent, kAbsent,
     kAbsent, kAbsent, kAbsent, kAbsent, kAbsent, u"打印(I)...|刷新(R)|-|属性(P)"_s},
};

// The name, five cascades of two lines and four lists of one line give the fifteen lines.
QStringList blockOf(const Menu &m) {
    return {m.name,  m.row1, m.row1Entries, m.row2,        m.row3, m.row3Entries, m.row4, m.row5,
            m.row5Entries, m.row6, m.row7, m.row7Entries, m.row8, m.row8Entries, m.row9};
}

// For set 3, menu 1 this gives "3-1" followed by fourteen lines of "0".
QStringList unusedBlock(int set, int menu) {
    QStringList lines{u"%1-%2"_s.arg(set).arg(menu)};
    while (lines.size() < 15) lines << kAbsent;
    return lines;
}

} // namespace

QStringList menuTextLines() {
    QStringList out;
    for (int set = 1; set <= kSets; ++set) {
        for (int menu = 1; menu <= kMenusPerSet; ++menu) {
            // Starts as unused and is replaced when the table has this menu; of two entries with
            // the same numbers the later would win.
            QStringList block = unusedBlock(set, menu);
            for (const Menu &m : kMenus)
                if (m.set == set && m.menu == menu) block = blockOf(m);
            // Appends the block's lines one by one, not as a nested list. Set 2, menu 1 comes
            // after nine blocks, so it begins at index 135.
            out << block;
        }
    }
    return out;
}

} // namespace sample
