/*
 * Turns the login page's seat and identity-card entries into exercise state and confirmation
 * texts. The filters limit what may be typed or pasted, and logIn then pads or trims both entries
 * and stores them in the shared ModData. loginLoad must run first, because the step table logIn
 * fills is read from the question list path it sets.
 */
#include "core/frontend/LoginRules.h"

#include "core/frontend/Blanks.h"
#include "core/frontend/ExerciseBuilder.h"
#include "core/frontend/StartState.h"
#include "core/state/ModData.h"

namespace ket {

const QString kSeatSample = QStringLiteral("18");
const QString kIdCardSample = QStringLiteral("320102198506152044");
const QString kIdCardFiller = QStringLiteral("110101199001011237");
const QString kLeaveQuestion = QStringLiteral("确实要退出考试系统吗？");
const QString kLeaveTitle = QStringLiteral("Qomv软件");

namespace {
constexpr int kBackspace = 8;
const QString kBatchNo = QStringLiteral("18");
const QString kArchiveNo = QStringLiteral("888888");
} // namespace

int filterIdCardKey(int keyAscii, int textLength) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return keyAscii;
    if ((keyAscii == 'x' || keyAscii == 'X') && textLength >= kIdCardLength - 1) return keyAscii;
    return 0;
}

int filterSeatKey(int keyAscii) { return keyAscii; }

QString filterIdCardText(int lengthBefore, QStringView inserted, int maxLength) {
    QString accepted;
    for (QChar c : inserted) {
        if (lengthBefore + accepted.size() >= maxLength) break;
        // Backspace passes filterIdCardKey, so it has to be dropped here or it would enter the
        // text.
        if (c.unicode() == kBackspace) continue;
        // The position counts accepted characters only, so discarded ones do not bring an "x"
        // closer to being allowed.
        if (filterIdCardKey(c.unicode(), lengthBefore + static_cast<int>(accepted.size())) != 0) accepted += c;
    }
    return accepted;
}

bool marksExaminee(const QString &seatEntry) {
    const QString t = trimBlanks(seatEntry);
    return !t.isEmpty() && QStringView(u"aAａＡ").contains(t.front());
}

QString seatNumber(const QString &seatEntry) {
    const QString t = trimBlanks(seatEntry);
    // "7" becomes "007" and then "07"; an empty entry gives "00", and "123" gives "23".
    return marksExaminee(t) ? t : (QStringLiteral("00") + t).right(2);
}

// A 3-character entry follows the filler's last 15 characters; an empty entry yields the whole
// filler.
QString idCardNumber(const QString &idEntry) { return (kIdCardFiller + trimBlanks(idEntry)).right(kIdCardLength); }

QString loginDate(const QDate &day) { return day.toString(QStringLiteral("yyyy年MM月dd日")); }

double barTick(double width, double scaleX) { return width + kLoginBar.step * scaleX; }

// At scale 1 six ticks give 9255 and the seventh 10755, which is the first width past 10335.
bool barFull(double width, double scaleX) { return width > kLoginBar.track * scaleX; }

void loginLoad() { setExercisePaths(); }

ConfirmationPage logIn(const QString &seatEntry, const QString &idEntry, const Clock &clock) {
    // Comes first so that a failed build throws before the examinee's data is changed.
    buildPaper(clock);
    ModData.ExerciseEnded = 0;
    ModData.SeatNo = seatNumber(seatEntry);
    ModData.BatchNo = kBatchNo;
    // Without the mark RunMode keeps the value it already had.
    if (marksExaminee(seatEntry)) ModData.RunMode = state::kExam;
    ModData.IdCardNo = idCardNumber(idEntry);
    ModData.ArchiveNo = kArchiveNo;
    const ConfirmationPage page{ModData.ExamineeName, ModData.SeatNo,   ModData.BatchNo,
                                ModData.ModuleName,   ModData.IdCardNo, ModData.ArchiveNo,
                                loginDate(clock().date())};
    resetCounters();
    buildStepStart();
    return page;
}

} // namespace ket
