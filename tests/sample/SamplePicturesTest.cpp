// The sample's pictures as the examinee meets them step by step: a box to
// type into lies on a field its picture draws, a value entered stays in the
// picture of the step after, a check box's target takes in no other box,
// task-pane links stand whole, and in hand-holding the hint never covers
// what the step asks for.
#include "../exercise_start/SampleFixture.h"
#include "BankQuestions.h"

#include "core/frontend/ExerciseBuilder.h"
#include "core/layout/TaskPaneLayout.h"
#include "core/scene/InputStyle.h"
#include "core/scene/StepRecord.h"
#include "desktop/FrmMain.h"
#include "scene/SceneFrame.h"

#include <QImage>
#include <QRect>

namespace {

using ket::scene::StepRecord;

constexpr int kTwipsPerPixel = 15;

struct SampleStep {
    int unit;     // 0-based, as the step files number them
    int question; // 1-based
    int step;     // 1-based
    StepRecord record;
    QString background; // the picture on screen: "888888" and a missing file keep the last one
};

QString stepName(const SampleStep &s) {
    return QStringLiteral("unit %1 question %2 step %3").arg(s.unit + 1).arg(s.question).arg(s.step);
}

QRect inputRect(const StepRecord &r) {
    return QRect(r.InputX() / kTwipsPerPixel, r.InputY() / kTwipsPerPixel, r.InputWidth() / kTwipsPerPixel,
                 r.InputHeight() / kTwipsPerPixel);
}

bool isListStep(const StepRecord &r) { return r.ActionCode().startsWith(u'L'); }

class SamplePictures : public ket::test::SampleFixture {
protected:
    QString unitFile(int number) const { return ModData.BankPath + QStringLiteral("2888%1.rar").arg(number); }

    // Every step of every question, with the picture on screen at each.
    std::vector<std::vector<SampleStep>> questions() const {
        int units = 0;
        while (QFile::exists(unitFile(70 + units))) ++units;
        std::vector<std::vector<SampleStep>> out;
        for (const ket::test::BankQuestion &q : ket::test::bankQuestions(units, [this](int n) { return unitFile(n); })) {
            std::vector<SampleStep> steps;
            QString shown;
            for (int s = 0; s < q.records.size(); ++s) {
                const StepRecord r(q.records[s]);
                if (QFile::exists(picturePath(r.BackPicture()))) shown = r.BackPicture();
                steps.push_back({q.unit, q.number, s + 1, r, shown});
            }
            out.push_back(std::move(steps));
        }
        return out;
    }

    QString picturePath(const QString &id) const { return ModData.BankPath + id + QStringLiteral(".rar"); }
};

int luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// The share of the one-pixel ring just outside `box` that stands out from
// the box's own colour, on the side where it stands out least.  The input
// box is drawn opaque over its rectangle, so only a frame outside it shows.
double weakestSideOfFrame(const QImage &picture, const QRect &box, QRgb boxColor) {
    constexpr int kVisibleStep = 32;
    const QRect ring = box.adjusted(-1, -1, 1, 1);
    auto share = [&](QPoint from, QPoint step, int count) {
        int standing = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint at = from + step * i;
            standing += std::abs(luminance(picture.pixel(at)) - luminance(boxColor)) >= kVisibleStep ? 1 : 0;
        }
        return double(standing) / count;
    };
    return std::min({share(ring.topLeft(), {1, 0}, ring.width()), share(ring.bottomLeft(), {1, 0}, ring.width()),
                     share(ring.topLeft(), {0, 1}, ring.height()), share(ring.topRight(), {0, 1}, ring.height())});
}

TEST_F(SamplePictures, EveryBoxToTypeIntoLiesOnAFieldOfItsPicture) {
    int boxes = 0;
    for (const auto &question : questions())
        for (const SampleStep &s : question) {
            if (!s.record.hasInputBox() || isListStep(s.record)) continue; // a list draws its own frame
            ++boxes;
            const QImage picture(picturePath(s.background));
            ASSERT_FALSE(picture.isNull()) << stepName(s).toStdString();
            const ket::scene::Rgb c = ket::scene::decodeInputStyle(s.record.InputStyle()).backColor;
            EXPECT_GE(weakestSideOfFrame(picture, inputRect(s.record), qRgb(c.r, c.g, c.b)), 0.9)
                << stepName(s).toStdString() << ": nothing in " << s.background.toStdString()
                << " shows where the box is";
        }
    EXPECT_GE(boxes, 10);
}

TEST_F(SamplePictures, AValueEnteredStaysInThePictureOfTheNextStep) {
    for (const auto &question : questions())
        for (std::size_t i = 0; i + 1 < question.size(); ++i) {
            const SampleStep &entered = question[i];
            const SampleStep &next = question[i + 1];
            if (!entered.record.hasInputBox() || next.record.isQuestionEnd()) continue;
            const bool boxAgain = next.record.hasInputBox() && inputRect(next.record) == inputRect(entered.record);
            EXPECT_TRUE(next.background != entered.background || boxAgain)
                << stepName(next).toStdString() << " shows " << next.background.toStdString()
                << " again, with what was there before " << stepName(entered).toStdString();
        }
}

// A click on a check box's caption ticks it, so its target box takes the
// caption in; it must not take in the next check box as well.
TEST_F(SamplePictures, ACheckBoxTargetHoldsOneBox) {
    const QRgb frame = qRgb(0x1C, 0x51, 0x80); // the sample's check-box frame
    int checkBoxes = 0;
    for (const auto &question : questions())
        for (const SampleStep &s : question) {
            if (!s.record.hasTargetBox()) continue;
            const QImage picture = QImage(picturePath(s.background)).convertToFormat(QImage::Format_RGB32);
            const QRect target(s.record.TargetX() / kTwipsPerPixel, s.record.TargetY() / kTwipsPerPixel,
                               s.record.TargetWidth() / kTwipsPerPixel, s.record.TargetHeight() / kTwipsPerPixel);
            int framePixels = 0;
            for (int y = target.top(); y <= target.bottom(); ++y)
                for (int x = target.left(); x <= target.right(); ++x)
                    framePixels += picture.valid(x, y) && picture.pixel(x, y) == frame ? 1 : 0;
            if (framePixels < 40) continue; // no check box, or not all of one
            ++checkBoxes;
            EXPECT_LT(framePixels, 80) << stepName(s).toStdString() << ": the target takes in two check boxes";
        }
    EXPECT_GE(checkBoxes, 2);
}

// The task panes' links lie where the program's layout puts their spots; a
// name longer than its spot goes on past it rather than being cut at its
// edge, where the ink would stop dead.
TEST_F(SamplePictures, TaskPaneLinksAreNotCutAtTheirSpots) {
    auto inkAt = [](const QImage &pane, int x, const QRect &row) {
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (luminance(pane.pixel(x, y)) < 150) return true;
        return false;
    };
    int links = 0;
    for (int n = 1; n <= 4; ++n) {
        const QImage pane(programDir() + QStringLiteral("/examdata/41A00%1.rar").arg(n));
        ASSERT_FALSE(pane.isNull()) << "pane " << n;
        for (int spot = 26; spot <= 39; ++spot) {
            const ket::layout::Rect r = ket::layout::taskPaneSpotDesign(n, spot);
            if (r.top >= ket::layout::kTaskPaneOutTop) continue;
            const QRect row = QRectF(r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
                                     r.height / kTwipsPerPixel).toAlignedRect();
            if (row.right() + 3 >= pane.width()) continue;
            ++links;
            const bool stopsAtEdge = inkAt(pane, row.right() - 1, row) && !inkAt(pane, row.right() + 1, row) &&
                                     !inkAt(pane, row.right() + 2, row) && !inkAt(pane, row.right() + 3, row);
            EXPECT_FALSE(stopsAtEdge) << "pane " << n << " link " << spot;
        }
    }
    EXPECT_GE(links, 40);
}

// Each step built on the practice desktop in hand-holding, as the panel's
// question load and the step loader build it.
TEST_F(SamplePictures, HintsLeaveWhatTheyPointAtInSight) {
    ModData.RunMode = ket::state::kHandHolding;
    ModData.FileBase = ket::state::kUnitFileBase;
    ModData.QuestionCount = ket::state::kMaxQuestions;
    ModData.TextTablePath = unitFile(90);
    auto rect = [](const forms::Control &c) {
        return QRectF(c.Left(), c.Top(), c.Width(), c.Height());
    };
    int hints = 0;
    for (const auto &question : questions())
        for (const SampleStep &s : question) {
            if (s.record.isQuestionEnd()) continue;
            ModData.SetIndex = static_cast<std::int16_t>(s.unit);
            ket::scene::setExerciseFiles();
            ket::buildStepStart();
            ModData.QuestionNo = static_cast<std::int16_t>(s.question);
            ModData.StepNo = static_cast<std::int16_t>(s.step);
            FrmMain &w = *FrmMain_;
            w.Show();
            w.Timer2.setEnabled(true);
            rig.clock.advance(w.Timer2.Interval());
            ASSERT_EQ(ModData.StepNo, s.step) << stepName(s).toStdString() << " went on by itself";
            if (!w.LHelp.Visible() || w.LHelp.Caption().isEmpty()) continue;
            ++hints;
            const QRectF hint = rect(w.LHelp);
            const struct {
                const char *what;
                const forms::Control &control;
                bool asked;
            } aims[] = {
                {"target box", w.Label1, s.record.hasTargetBox()},
                {"source box", w.Label4, s.record.hasSourceBox()},
                {"input box", w.Text1, true},
                {"masked box", w.Text2, true},
                {"multi-line box", w.Text3, true},
                {"list", w.LstLA, true},
            };
            for (const auto &aim : aims) {
                if (!aim.asked || !aim.control.Visible()) continue;
                EXPECT_FALSE(hint.intersects(rect(aim.control)))
                    << stepName(s).toStdString() << ": the hint \"" << w.LHelp.Caption().toStdString()
                    << "\" covers the " << aim.what;
            }
        }
    EXPECT_GE(hints, 100);
}

} // namespace
