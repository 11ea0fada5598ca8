#pragma once
// A question panel that records what the scene build asks of it, in place of
// the panel window for as long as it lives: "raise", "dock", "LblBiao=..."
// or "LblUnit=...".
#include "scene/QuestionPanel.h"

#include <QStringList>

namespace ket::test {

class RecordedPanel : public scene::QuestionPanel {
public:
    RecordedPanel();
    ~RecordedPanel() override;
    RecordedPanel(const RecordedPanel &) = delete;
    RecordedPanel &operator=(const RecordedPanel &) = delete;

    void raise() override;
    void dock() override;
    void setTitle(const QString &text) override;
    void setUnfinished(const QString &text) override;

    QStringList calls;

private:
    scene::QuestionPanel *previous_;
};

} // namespace ket::test
