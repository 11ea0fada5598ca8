#include "RecordComposer.h"

#include "HintLabel.h"
#include "Places.h"

#include "core/scene/StepRecordBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace sample {
namespace {

using ket::scene::FieldSpec;
using ket::scene::StepRecordBuilder;
namespace Field = ket::scene::Field;

// Hints stand just below their box, or above it near the foot of the
// screen, and never so far right that they run off it (design twips).
constexpr int kHintGap = 120;
constexpr int kHintHeight = 420;
constexpr int kHintLowest = 7800;
constexpr int kHintRightmost = 12000 - 3600;
constexpr QPoint kHintWithoutBox{4500, 4200};
constexpr int kTwips = 15;    // a pixel
constexpr int kHintGapPx = 4; // between a hint and the question panel

// Writes a text of its own length at `pos`, leaving the rest of the shared
// positions as they are.
void put(StepRecordBuilder &b, int pos, const QString &text) {
    if (!text.isEmpty()) b.set(FieldSpec{pos, int(text.size())}, text);
}

void putBox(StepRecordBuilder &b, FieldSpec x, FieldSpec branch, FieldSpec y, FieldSpec w, FieldSpec h, const Box &box) {
    b.setNumber(x, box.x).set(branch, QString(box.branch)).setNumber(y, box.y).setNumber(w, box.w).setNumber(h, box.h);
}

bool isTyping(const QString &action) { return action.startsWith(QStringLiteral("002")); }

// A place for the label that stands on the screen, clear of the question
// panel where it opens and of the step's own boxes.
bool leavesClear(const Step &s, const QRect &label) {
    if (!QRect(0, 0, 800, 600).contains(label) || label.intersects(hint::kQuestionPanel)) return false;
    for (const std::optional<Box> &b : {s.target, s.source, s.input})
        if (b && label.intersects(place::pixelsOf(*b))) return false;
    return true;
}

QPoint hintPlace(const Step &s) {
    if (s.hintAt) return *s.hintAt;
    const std::optional<Box> &box = s.target ? s.target : s.input ? s.input : s.source;
    if (!box) return kHintWithoutBox;
    // A drag's hint stands below both of its ends, so that it covers neither.
    const int bottom = s.target && s.source ? std::max(box->y + box->h, s.source->y + s.source->h) : box->y + box->h;
    const int x = std::min(box->x, kHintRightmost);
    const int below = bottom + kHintGap;
    const int above = std::max(0, box->y - kHintHeight);
    const int first = below > kHintLowest ? above : below;
    // Where the panel would hide it: the other side of the box, then the
    // same two rows ending just left of the panel.
    const QSize size = hint::labelSize(hint::caption(s));
    // A desktop icon of the left-hand column has its neighbours above and
    // below: its hint stands right of it.
    constexpr int kIconColumnRight = 100; // pixels
    const QRect px = place::pixelsOf(*box);
    if (!s.source && px.right() < kIconColumnRight) {
        const QPoint beside((px.right() + 1 + kHintGapPx) * kTwips, (px.center().y() - size.height() / 2) * kTwips);
        if (leavesClear(s, QRect(beside / kTwips, size))) return beside;
    }
    const int leftOfPanel = std::max(0, (hint::kQuestionPanel.left() - kHintGapPx - size.width()) * kTwips);
    const QPoint candidates[] = {{x, first}, {x, first == below ? above : below}, {leftOfPanel, first},
                                 {leftOfPanel, first == below ? above : below}};
    for (const QPoint &at : candidates)
        if (leavesClear(s, QRect(at / kTwips, size))) return at;
    return candidates[0];
}

} // namespace

bool losesHintLine(const Step &s) {
    return s.cutAfter > 0 && s.cutAfter < Field::HintLine.pos + Field::HintLine.width - 1;
}

QString composeRecord(const Step &s, int stepNo, TextTableWriter &texts) {
    StepRecordBuilder b;
    // Positions 1-3 are read by nobody; the step number helps whoever reads the file.
    b.setNumber(FieldSpec{1, 3}, stepNo);
    b.set(Field::ObjectCode, s.object).set(Field::ChromeCode, s.chrome);

    const bool list = !s.listItems.isEmpty();
    if (list) {
        b.set(Field::ActionCode, QStringLiteral("L") + QString::number(texts.lineOf(s.listItems.join(u'|'))).rightJustified(3, u'0'));
    } else {
        if (s.action.size() != Field::ActionCode.width) throw std::invalid_argument("step without an action code");
        b.set(Field::ActionCode, s.action);
    }
    b.set(Field::BackPicture, s.back);

    for (const Image &i : s.images)
        b.setNumber(Field::ImageX(i.slot), i.x)
            .set(Field::ImageBranch(i.slot), QString(i.branch))
            .setNumber(Field::ImageY(i.slot), i.y)
            .set(Field::ImagePicture(i.slot), i.picture);

    if (s.target)
        putBox(b, Field::TargetX, Field::TargetBranch, Field::TargetY, Field::TargetWidth, Field::TargetHeight, *s.target);
    if (s.source)
        putBox(b, Field::SourceX, Field::SourceBranch, Field::SourceY, Field::SourceWidth, Field::SourceHeight, *s.source);

    if (s.input) {
        if (!s.slotB.isEmpty() || !s.slotC.isEmpty() || !s.cursor.isEmpty())
            throw std::invalid_argument("an input box leaves no room for slots B, C or a cursor");
        b.setNumber(Field::InputX, s.input->x)
            .setNumber(Field::InputY, s.input->y)
            .setNumber(Field::InputWidth, s.input->w)
            .setNumber(Field::InputHeight, s.input->h);
    } else {
        if (!s.slotC.isEmpty() && !s.cursor.isEmpty()) throw std::invalid_argument("slot C and a cursor share positions");
        put(b, Field::SlotB.pos, s.slotB);
        put(b, Field::SlotC.pos, s.slotC);
        put(b, Field::CursorSlot.pos, s.cursor);
    }

    if (list) {
        b.setNumber(Field::InitTextLine, s.initIndex).setNumber(Field::AnswerLine, s.answerIndex);
    } else {
        if (!s.initText.isEmpty()) b.setNumber(Field::InitTextLine, texts.lineOf(s.initText));
        if (!s.answer.isEmpty()) b.setNumber(Field::AnswerLine, texts.lineOf(s.answer));
    }

    const QString hint = s.hint.isEmpty() && isTyping(s.action) ? s.answer : s.hint;
    if (!hint.isEmpty()) {
        const QPoint at = hintPlace(s);
        b.setNumber(Field::HintX, at.x()).setNumber(Field::HintY, at.y()).setNumber(Field::HintLine, texts.lineOf(hint));
    }

    if (!s.style.isEmpty() && !s.slotA.isEmpty()) throw std::invalid_argument("style and slot A share positions");
    put(b, Field::InputStyle.pos, s.style);
    put(b, Field::SlotA.pos, s.slotA);
    if (!s.menuBarPos.isEmpty()) {
        if (s.dropX != 0 || s.dropY != 0) throw std::invalid_argument("a menu bar place and a drop line share positions");
        b.set(Field::MenuBarPos, s.menuBarPos);
    } else {
        b.setNumber(Field::DropX, s.dropX).setNumber(Field::DropY, s.dropY);
    }
    if (s.cutAfter > 0) b.truncate(s.cutAfter);
    return b.record();
}

} // namespace sample
