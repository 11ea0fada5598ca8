#include "TestSupport.h"

#include "common/RuntimeError.h"
#include "fuzz/StepFields.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

using namespace ket;
using namespace ket::scene;

namespace {

// Mostly digits, as real records are, with the letters and marks that give
// fields other meanings, blanks, exponents, signs and wide characters.
const QString kAlphabet = QStringLiteral("0000000000123456789ABCDEFGHLMNOPQRSWXZaelr |.-+Ee宋体或");

QString randomText(QRandomGenerator &rng, int length) {
    QString s;
    for (int i = 0; i < length; ++i) s += kAlphabet[rng.bounded(static_cast<int>(kAlphabet.size()))];
    return s;
}

// Runs one read; only the 16-bit overflow a guarded statement skips may escape.
int overflows = 0;
void read(const std::function<void()> &f) {
    try {
        f();
    } catch (const RuntimeError &e) {
        ASSERT_EQ(e.code(), RuntimeError::kOverflow) << e.message().toStdString();
        ++overflows;
    }
}

void readEverything(const StepRecord &r) {
    try {
        readEveryField(r, read);
    } catch (const FieldWalkBroken &broken) {
        ADD_FAILURE() << broken.what << ": " << r.text().toStdString();
    }
}

} // namespace

TEST(Fuzz, RandomAndTruncatedRecordsThroughEveryReader) {
    QRandomGenerator rng(20240117);
    for (int round = 0; round < 3000; ++round) {
        const QString full = randomText(rng, kRecordLength + rng.bounded(20));
        readEverything(StepRecord(full));
        readEverything(StepRecord(full.left(rng.bounded(kRecordLength + 1))));
    }
    readEverything(StepRecord());
    EXPECT_GT(overflows, 0); // the alphabet does reach numbers that overflow
}

TEST(Fuzz, RandomTemplatesAndLines) {
    QRandomGenerator rng(7);
    for (int round = 0; round < 2000; ++round) {
        const QString t = randomText(rng, rng.bounded(kTemplateLength + 10));
        const int shown = static_cast<int>(rng.bounded(16)) - 1;
        TabDialogLayout d = layOutTabDialog(t, 1, 2, shown, {1, 1});
        doubleXXK(d.headers, d.tabCount, frontRowFor(shown), t, 2, {1, 1});
        (void)tabPicture(t, shown);
        const QString line = randomText(rng, rng.bounded(12));
        const AcceptedAnswers a = acceptedAnswers(line);
        const QString text = wholeText(line);
        EXPECT_EQ(text.contains(u'|') ? a.first + u'|' + a.second : a.first, text);
        EXPECT_EQ(listItems(line).join(u'|'), wholeText(line));
    }
}
