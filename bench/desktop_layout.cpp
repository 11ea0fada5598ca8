// The desktop layout applied to the windows, each beside its floor: moving
// the same number of bare labels of a plain window to the same rectangles.
//  - The practice desktop's layout of a step, every table applied: panels,
//    menu bar, task pane, Control Panel, and menus at three levels with the
//    pre-marked row; two steps in turn, so that the rows really move.
//  - The demonstration window's set-up layout of its panels, at the scale 1
//    and 0.8 in turn (each demonstration loads the window afresh).
// Counters: the median layout and the median floor in microseconds, and
// their ratio; the target is a ratio within 1.5.
#include "common/TextFile.h"
#include "core/scene/StepRecordBuilder.h"
#include "core/state/ModData.h"
#include "demo/FrmYanShi.h"
#include "desktop/FrmMain.h"
#include "testsupport/ExerciseFolder.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Measure.h"
#include "WindowsMain.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using ket::bench::Clock;
using ket::bench::median;
using ket::layout::Rect;
namespace Field = ket::scene::Field;

template <class F>
double microseconds(F &&work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Where every control a layout places ended up.
template <class C>
void collect(std::vector<Rect> &out, const C &c) {
    out.push_back({c.Left(), c.Top(), c.Width(), c.Height()});
}
// A step's layout on the desktop: every spot and row, and the panels.
std::vector<Rect> desktopRects(FrmMain &w) {
    std::vector<Rect> out;
    for (const auto &spot : w.LblZHU) collect(out, spot);
    for (const auto &row : w.Lbl1J) collect(out, row);
    for (const auto &row : w.Lbl2J) collect(out, row);
    for (const auto &row : w.Lbl3J) collect(out, row);
    for (const auto *panel : {&w.PicMenu, &w.PicTool, &w.PicHui, &w.PicStart, &w.PicMyPc, &w.PicCtrl})
        collect(out, *panel);
    collect(out, w.StartMenu);
    return out;
}

// The set-up's panel layout: the toolbar, desktop, Start menu and My
// Computer spots with the two area spots, and four panels.
std::vector<Rect> demoSetUpRects(FrmYanShi &w) {
    std::vector<Rect> out;
    for (int n = 11; n <= 25; ++n) collect(out, w.LblZHU[n]);
    for (int n = 61; n <= 103; ++n) collect(out, w.LblZHU[n]);
    for (const auto *panel : {&w.PicTool, &w.PicHui, &w.PicStart, &w.PicMyPc}) collect(out, *panel);
    return out;
}

// The floor's window: bare labels and nothing else.
class BareWindow : public forms::Form {
public:
    forms::ControlArray<forms::Label> Spots{forms::Bounds{0, 999}, this};
    void place(const std::vector<Rect> &rects) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect &r = rects[i];
            Spots[static_cast<int>(i)].Move(r.left, r.top, r.width, r.height);
        }
    }
};
forms::FormRef<BareWindow> BareWindow_;

// A program folder with the pictures the layouts load, and the windows on it.
class Desk {
public:
    static Desk &get() {
        static Desk *d = new Desk;   // never destroyed: its windows must not outlive the application
        return *d;
    }

    std::vector<QString> records;

private:
    Desk() {
        picture(QStringLiteral("NN0000"), 800, 457);
        picture(QStringLiteral("NN0001"), 800, 457);
        picture(QStringLiteral("A3ZT77"), 146, 18);
        folder_.writeTextTable({QStringLiteral("001 text")});
        ket::scene::StepRecordBuilder explorer;
        explorer.set(Field::ActionCode, u"7000").set(Field::BackPicture, u"888888");
        explorer.set(Field::ObjectCode, u"N0").set(Field::ChromeCode, u"A3");
        explorer.set(Field::SlotC, ket::scene::preMarkSlotText(u"A3", 2, u"A3ZT"));
        ket::scene::StepRecordBuilder wordPad;
        wordPad.set(Field::ActionCode, u"7000").set(Field::BackPicture, u"888888");
        wordPad.set(Field::ObjectCode, u"N1").set(Field::ChromeCode, u"C7");
        records = {explorer.record(), wordPad.record()};
        folder_.writeSteps({explorer.record()});
        FrmMain_->Show();
        BareWindow_->Show();
    }

    void picture(const QString &name, int width, int height) { folder_.writeInterfacePicture(name, width, height); }

    ket::test::ExerciseFolder folder_;
};

// Menus opened on each of the two steps: the menu, its cascade row.
struct OpenMenu {
    const char16_t *menu;
    int row;
};
constexpr OpenMenu kMenus[] = {{u"A3", 1}, {u"C3", 13}};

void layOutStep(FrmMain &w, int step) {
    ModData.StepRecord = Desk::get().records[static_cast<std::size_t>(step)];
    w.ToolCSH();
    w.MenuCSH();
    w.HuiRenwuCSH();
    w.CtrlCSH();
    w.ZhuCode = QString::fromUtf16(kMenus[step].menu);
    w.Tool1JCSH();
    w.Idx1J = static_cast<std::int16_t>(kMenus[step].row);
    w.Tool2JCSH();
    w.Tool3JCSH();
}

void report(benchmark::State &state, const std::vector<double> &layouts, const std::vector<double> &floors,
            std::size_t controls) {
    state.counters["layout_median_us"] = median(layouts);
    state.counters["floor_median_us"] = median(floors);
    state.counters["layout_per_floor"] = median(layouts) / median(floors);
    state.counters["controls_placed"] = static_cast<double>(controls);
}

void BM_DesktopStepLayout(benchmark::State &state) {
    Desk::get();
    FrmMain &w = *FrmMain_;
    std::vector<Rect> placed[2];
    for (int step : {0, 1}) {
        layOutStep(w, step);
        placed[step] = desktopRects(w);
    }
    std::vector<double> layouts;
    std::vector<double> floors;
    int step = 0;
    for (auto _ : state) {
        layouts.push_back(microseconds([&] { layOutStep(w, step); }));
        floors.push_back(microseconds([&] { BareWindow_->place(placed[step]); }));
        step = 1 - step;
    }
    report(state, layouts, floors, placed[0].size());
}
BENCHMARK(BM_DesktopStepLayout)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_DemonstrationSetUpLayout(benchmark::State &state) {
    Desk::get();
    ModData.DemoRunning = -1;
    FrmYanShi &w = *FrmYanShi_;
    w.Show();
    const double scales[] = {1.0, 0.8};
    std::vector<Rect> placed[2];
    for (int k : {0, 1}) {
        ModData.ScaleX = ModData.ScaleY = scales[k];
        w.layOutPanels();
        placed[k] = demoSetUpRects(w);
    }
    std::vector<double> layouts;
    std::vector<double> floors;
    int k = 0;
    for (auto _ : state) {
        ModData.ScaleX = ModData.ScaleY = scales[k];
        layouts.push_back(microseconds([&] { w.layOutPanels(); }));
        floors.push_back(microseconds([&] { BareWindow_->place(placed[k]); }));
        k = 1 - k;
    }
    ModData.ScaleX = ModData.ScaleY = 1;
    report(state, layouts, floors, placed[0].size());
}
BENCHMARK(BM_DemonstrationSetUpLayout)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

KET_BENCHMARK_MAIN_KEEPING_WINDOWS()
