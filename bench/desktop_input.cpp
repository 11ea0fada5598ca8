// The practice desktop's answers to the examinee's pointer and keys, each
// beside its floor:
//  - 1,000 pointer moves over the ten rows of an open menu, each loading the
//    row's highlight picture anew and moving it onto the row, against 1,000
//    pointer moves over ten bare labels, each moving one bare label onto the
//    row under the pointer (the highlight's move, without its picture);
//  - the typed-answer check of one keystroke against a 1,000-line text table
//    whose answer is line 999, against reading that one line.
// Counters: the medians in microseconds and their ratio; the target is a
// ratio within 1.5.
#include "common/TextFile.h"
#include "desktop/FrmMain.h"
#include "testsupport/Input.h"
#include "testsupport/TestRig.h"
#include "core/state/ModData.h"
#include "testsupport/FakeServices.h"
#include "core/scene/PictureNames.h"
#include "scene/PictureCache.h"
#include "core/scene/CurrentStep.h"
#include "core/scene/ActionSlot.h"
#include "core/scene/StepRecordBuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "WindowsMain.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace Field = ket::scene::Field;

constexpr int kRows = 10;
constexpr int kMoves = 1000;
constexpr int kTableLines = 1000;
constexpr int kAnswerLine = 999; // the last a three-digit field can name

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

template <class F>
double microseconds(F &&work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The floor's window: bare labels that take the pointer's moves, each
// moving one bare label onto itself.
class BareWindow : public forms::Form {
public:
    forms::Label Mark{this};
    forms::ControlArray<forms::Label> Rows{forms::Bounds{1, kRows}, this};
    BareWindow() {
        Mark.setBackStyle(forms::vbTransparent);
        for (int r = 1; r <= kRows; ++r) {
            Rows[r].setBackStyle(forms::vbTransparent);
            Rows[r].Move(0, r * 300.0, 3000, 270);
            Rows[r].MouseMove = [this, r](int, int, double, double) { Mark.Move(0, r * 300.0, 3000, 270); };
        }
    }
};
forms::FormRef<BareWindow> BareWindow_;

class Desk {
public:
    static Desk &get() {
        static Desk *d = new Desk; // never destroyed: its windows must not outlive the application
        return *d;
    }

    // Step 1 opens the menu of the toolbar's "View" button; step 2 types.
    QString typedAnswer;

private:
    Desk() {
        fake_.program.folderPath = dir_.path();
        QDir().mkpath(dir_.filePath(QStringLiteral("examdata")));
        ModData = ModDataRecord{};
        ModData.ScaleX = 1;
        ModData.ScaleY = 1;
        ModData.BankPath = dir_.path() + QStringLiteral("/");
        ModData.FileExt = QStringLiteral(".rar");
        ModData.FileBase = 20;
        ModData.QuestionNo = 1;
        ModData.StepNo = 1;
        ModData.StepStart[1] = 1;
        ModData.TextTablePath = ModData.BankPath + QStringLiteral("288890.rar");
        QStringList table;
        for (int n = 1; n <= kTableLines; ++n) table << QStringLiteral("%1文本 %2").arg(n % 1000, 3, 10, QChar(u'0')).arg(n);
        typedAnswer = QStringLiteral("文本 %1").arg(kAnswerLine);
        ket::writeLines(ModData.TextTablePath, table);
        installedLongAgo(ModData.TextTablePath);
        for (int row = 1; row <= kRows; ++row)
            picture(ket::scene::firstLevelRowPicture(u"A3", row, u"A", u""), 160, 18);
        ket::scene::StepRecordBuilder typing;
        typing.set(Field::ActionCode, u"0020").set(Field::BackPicture, u"888888");
        typing.setNumber(Field::InputX, 3000).setNumber(Field::InputY, 3000).setNumber(Field::InputWidth, 3000);
        typing.setNumber(Field::InputHeight, 300).setNumber(Field::AnswerLine, kAnswerLine);
        ket::writeLines(ModData.BankPath + QStringLiteral("288820.rar"), {typing.record()});
        FrmMain_->Show();
        FrmMain_->setData();
        BareWindow_->Show();
    }

    // A module's text table was installed long before the exercise; one
    // written this very second is read anew on every look-up.
    static void installedLongAgo(const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) ||
            !f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime))
            std::abort();
    }

    void picture(const QString &name, int width, int height) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(49, 106, 197, 110));
        image.save(dir_.filePath(QStringLiteral("examdata/") + name + QStringLiteral(".rar")), "PNG");
    }

    forms::TestRig rig_;
    platform::FakeServices fake_;
    platform::ScopedServices use_{fake_.all()};
    QTemporaryDir dir_;
};

// A bare move of the pointer over a widget, through the window system.
void pointerMove(QWidget *w) { ket::testsupport::input::moveTo(*w); }

void BM_MenuRowHover(benchmark::State &state) {
    Desk::get();
    FrmMain &w = *FrmMain_;
    w.ZhuCode = QStringLiteral("A3");
    w.Pic1J.Move(0, 0, 3000, 3000);
    w.Pic1J.setVisible(true);
    w.Tool1JCSH();
    BareWindow &bare = *BareWindow_;
    std::vector<double> hovers;
    std::vector<double> floors;
    for (auto _ : state) {
        // Paints and other posted work happen between the runs, as the
        // event loop would do them between the examinee's moves.
        QCoreApplication::processEvents();
        hovers.push_back(microseconds([&] {
            for (int i = 0; i < kMoves; ++i) pointerMove(w.Lbl1J[1 + i % kRows].widget());
        }));
        QCoreApplication::processEvents();
        floors.push_back(microseconds([&] {
            for (int i = 0; i < kMoves; ++i) pointerMove(bare.Rows[1 + i % kRows].widget());
        }));
    }
    state.counters["hover_median_us"] = median(hovers);
    state.counters["floor_median_us"] = median(floors);
    state.counters["hover_per_floor"] = median(hovers) / median(floors);
}
BENCHMARK(BM_MenuRowHover)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TypedCheckPerKeystroke(benchmark::State &state) {
    Desk &desk = Desk::get();
    FrmMain &w = *FrmMain_;
    w.Text1.setText(desk.typedAnswer.left(1));
    ket::testsupport::input::click(*w.Text1.widget(), QPoint(w.Text1.widget()->width() - 2, 2));
    std::vector<double> checks;
    std::vector<double> floors;
    bool grow = true;
    for (auto _ : state) {
        // One keystroke in the box: a character typed or taken back, never
        // the whole answer, so the step stays.
        checks.push_back(microseconds([&] { ket::testsupport::input::key(grow ? Qt::Key_X : Qt::Key_Backspace); }));
        floors.push_back(microseconds([&] { benchmark::DoNotOptimize(ket::readTextLine(ModData.TextTablePath, kAnswerLine)); }));
        grow = !grow;
    }
    state.counters["check_median_us"] = median(checks);
    state.counters["floor_median_us"] = median(floors);
    state.counters["check_per_floor"] = median(checks) / median(floors);
    state.counters["completed"] = ModData.StepNo > 1 ? 1 : 0;
}
BENCHMARK(BM_TypedCheckPerKeystroke)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

KET_BENCHMARK_MAIN_KEEPING_WINDOWS()
