/*
 * Logs each panel request as one string in calls, in order of arrival.
 */
#include "testsupport/RecordedPanel.h"

namespace ket::test {

RecordedPanel::RecordedPanel() : previous_(scene::setQuestionPanel(this)) {}
// Instances must end in reverse order of creation, since each reinstates the panel it replaced.
RecordedPanel::~RecordedPanel() { scene::setQuestionPanel(previous_); }

void RecordedPanel::raise() { calls << QStringLiteral("raise"); }
void RecordedPanel::dock() { calls << QStringLiteral("dock"); }
void RecordedPanel::setTitle(const QString &text) { calls << QStringLiteral("LblBiao=") + text; }
void RecordedPanel::setUnfinished(const QString &text) { calls << QStringLiteral("LblUnit=") + text; }

} // namespace ket::test
