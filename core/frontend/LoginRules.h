#pragma once
#include "core/frontend/Clock.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace ket {

// Entry boxes of the login page.
constexpr int kSeatMaxLength = 3;
constexpr int kIdCardLength = 18;
extern const QString kSeatSample;   // the seat box's first text
extern const QString kIdCardSample; // the identity-card box's first text
// Fills an identity-card entry on the left to 18 characters.
extern const QString kIdCardFiller;

// Key filter of the identity-card box: the KeyAscii that passes, 0 for a
// discarded one.  Digits and Backspace pass; "x"/"X" only as the 18th
// character (the box holds 17 or more); everything else is discarded.
int filterIdCardKey(int keyAscii, int textLength);
// The seat box takes every key.
int filterSeatKey(int keyAscii);
// Text inserted at once (paste, drop) into the identity-card box, filtered
// as if typed key by key after `lengthBefore` characters, and cut at the
// box's length.  Backspace in pasted text inserts nothing.
QString filterIdCardText(int lengthBefore, QStringView inserted, int maxLength = kIdCardLength);

// A seat entry beginning with "a", "A", "ａ" or "Ａ" marks the examinee.
bool marksExaminee(const QString &seatEntry);
// SeatNo: the last two characters of "00" + the trimmed entry, or the whole
// trimmed entry when it marks the examinee.
QString seatNumber(const QString &seatEntry);
// IdCardNo: the last 18 characters of the filler + the trimmed entry.
QString idCardNumber(const QString &idEntry);
// The confirmation page's date: "yyyy年mm月dd日".
QString loginDate(const QDate &day);

// Progress bar of the confirmation page, in design twips: the bar starts
// 255 wide and grows by 1500 x ScaleX per tick; the exam starts once it is
// strictly wider than its 10335 x ScaleX track.
struct LoginBar {
    double startWidth = 255;
    double step = 1500;
    double track = 10335;
};
constexpr LoginBar kLoginBar{};
double barTick(double width, double scaleX);
bool barFull(double width, double scaleX);

// The login's load: the paths of the paper's slot.
void loginLoad();

// The login button: builds the paper, sets ExerciseEnded, the examinee
// data, the counters and StepStart, and gives the confirmation page's
// texts.  Not guarded: a missing bank file throws RuntimeError naming it,
// before anything of the page is shown.
struct ConfirmationPage {
    QString name;
    QString seat;
    QString batch;
    QString module;
    QString idCard;
    QString archive;
    QString date;
};
ConfirmationPage logIn(const QString &seatEntry, const QString &idEntry, const Clock &clock);

// The leave button's question (Yes / No, No the default, question icon).
extern const QString kLeaveQuestion;
extern const QString kLeaveTitle;

} // namespace ket
