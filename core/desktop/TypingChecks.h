#pragma once
#include "core/scene/TextTable.h"

#include <QString>
#include <QStringView>

// How the desktop's typing checks compare what is in a box with the step's
// answers.  Trimming takes blanks off both ends and nothing else.
namespace ket::desktop {

QString trimBlanks(QStringView s);

// Either accepted answer, trimmed, without regard to case (TypeAnswer, the
// multi-line box, the Enter and click checks).
bool matchesAnswer(QStringView typed, const scene::AcceptedAnswers &answers);
// Either accepted answer, trimmed, with regard to case (TypeExact).
bool matchesAnswerExactly(QStringView typed, const scene::AcceptedAnswers &answers);
// The whole answer text, "|" included, trimmed, with regard to case (the
// masked box).
bool matchesWholeAnswer(QStringView typed, QStringView whole);
// The Enter check: as matchesAnswer, or the box reduced to its printable
// characters other than the blank (codes 33 to 126) does so.
bool matchesOnEnter(QStringView typed, const scene::AcceptedAnswers &answers);

// SelectText: the selection as it stands, without regard to case, against
// the hint text trimmed.
bool matchesSelection(QStringView selected, QStringView hint);

} // namespace ket::desktop
