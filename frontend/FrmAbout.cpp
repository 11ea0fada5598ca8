#include "frontend/FrmAbout.h"

#include "core/frontend/DesktopShortcut.h"
#include "core/state/ModData.h"
#include "frontend/Art.h"
#include "frontend/HandPointer.h"
#include "platform/Services.h"

#include <QFontMetricsF>
#include <QWidget>

using namespace forms;

FormRef<FrmAbout> FrmAbout_;

namespace {

enum { kVersion = 0, kTitle = 1, kTitleLight = 2, kFolder = 3 };

constexpr OleColor kGrey = 0x808080, kWhite = 0xFFFFFF, kDarkBlue = 0x800000;

// The etched separators: a grey line with a white one beside it.
struct SeparatorRow {
    int index;
    int y;
    OleColor colour;
};
const SeparatorRow kSeparators[] = {
    {0, 1905, kGrey}, {1, 1920, kWhite}, {2, 2400, kGrey}, {3, 2400, kWhite},
    {4, 2385, kGrey}, {5, 3495, kWhite}, {6, 3480, kGrey},
};
constexpr int kSeparatorFrom = 360, kSeparatorTo = 6300;

QString versionText() {
    const platform::Program &p = *platform::services().program;
    return QStringLiteral("%1.%2.%3").arg(p.versionMajor()).arg(p.versionMinor()).arg(p.versionRevision());
}

// The folder as the line has room for it: a folder too long for the line
// loses letters from its middle, never its last part (the module's own
// folder, which tells modules apart), and is never broken onto a second
// line the label has no room for.
QString fittedFolder(const QWidget &line, const QString &prefix, const QString &folder) {
    const QFontMetricsF fm(line.font());
    const double room = line.width() - fm.horizontalAdvance(prefix);
    if (fm.horizontalAdvance(folder) <= room) return folder;
    const qsizetype lastPart = folder.lastIndexOf(u'/', folder.size() - 2) + 1;
    const QString tail = folder.mid(lastPart);
    const double headRoom = room - fm.horizontalAdvance(tail);
    // A last part too long for the line keeps its end.
    if (headRoom < fm.horizontalAdvance(QStringLiteral("/\u2026/"))) return fm.elidedText(folder, Qt::ElideLeft, room);
    return fm.elidedText(folder.left(lastPart), Qt::ElideMiddle, headRoom) + tail;
}

} // namespace

FrmAbout::FrmAbout() {
    setBorderStyle(vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    StartUpPosition = vbStartUpScreen;
    setCaption(QStringLiteral("VarnostSarvenic练习系统"));
    setClientSize(6675, 4365);
    setIcon(forms::Picture(art::programIcon().toImage()));

    Image1.setStretch(true);
    Image1.Move(120, 120, 480, 480);
    Image1.setPicture(forms::Picture(art::programIcon().toImage()));
    for (Label &l : Label1) {
        l.setBackStyle(vbTransparent);
        l.setAutoSize(true);
    }
    for (int i : {kTitle, kTitleLight}) {
        Label1[i].setFontName(QStringLiteral("宋体"));
        Label1[i].setFontSize(12);
        Label1[i].setFontBold(true);
    }
    Label1[kTitle].setForeColor(kDarkBlue);
    Label1[kTitleLight].setForeColor(kWhite);
    Label1[kVersion].Move(480, 1320);
    Label1[kFolder].setAutoSize(false);
    Label1[kFolder].Move(480, 1560, 5580, 180);
    Label1[kFolder].setMousePointer(vbCustom);
    Label1[kFolder].setMouseIcon(ket::handPointer());
    for (const SeparatorRow &r : kSeparators) {
        Line &l = Line1[r.index];
        l.setBorderColor(r.colour);
        l.setX1(kSeparatorFrom);
        l.setX2(kSeparatorTo);
        l.setY1(r.y);
        l.setY2(r.y);
    }
    Command1.Move(5160, 3690, 1005, 360);

    wire();
}

void FrmAbout::Form_Load() {
    Label1[kTitle].Move(735 * ModData.ScaleX, 135 * ModData.ScaleY);
    Label1[kTitleLight].Move(720 * ModData.ScaleX, 120 * ModData.ScaleY);
    const QString title = QStringLiteral("Sarvenic练习系统\r\n\r\n── ") + ModData.ModuleTitle;
    Label1[kTitle].setCaption(title);
    Label1[kTitleLight].setCaption(title);
    Label1[kVersion].setCaption(QStringLiteral("软件版本: V") + versionText());
    const QString prefix = QStringLiteral("系统工作目录: ");
    Label1[kFolder].setCaption(prefix + fittedFolder(*Label1[kFolder].widget(), prefix, platform::services().program->folder()));
}

void FrmAbout::Command1_Click() { Unload(); }

void FrmAbout::Form_Click() { Unload(); }

// The folder line: the program folder opened, and a launcher of the program
// on the desktop.  Each step on its own; nothing is reported.
void FrmAbout::Label1_Click(int Index) {
    if (Index != kFolder) return;
    const platform::Services &s = platform::services();
    const QString folder = s.program->folder();
    skip([&] { s.shell->openFolder(folder); });
    skip([&] {
        s.shell->createShortcut(ket::shortcutPath(s.program->userProfile(), ModData.ModuleName),
                                folder + QLatin1Char('/') + s.program->exeName(), QString(), folder);
    });
}
