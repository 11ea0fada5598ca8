#pragma once
// A question of a few steps written into a temporary data folder, and the
// exercise state that points the scene build at it.
#include "common/TextFile.h"
#include "core/scene/StepRecordBuilder.h"
#include "testsupport/ExerciseFolder.h"
#include "testsupport/RecordedPanel.h"

#include <gtest/gtest.h>

// A fresh record with an action code (the builder's all-"0" record
// otherwise: no chrome, no boxes, every slot hidden).
inline ket::scene::StepRecordBuilder step(QStringView actionCode) {
    ket::scene::StepRecordBuilder b;
    b.set(ket::scene::Field::ActionCode, actionCode);
    b.set(ket::scene::Field::BackPicture, u"888888");
    return b;
}

// A question of at most three steps in unit 1's files.
class SceneFixture : public ::testing::Test, public ket::test::ExerciseFolder {
protected:
    void SetUp() override {
        ModData.QuestionCount = 3;
        for (int q = 1; q <= 3; ++q) ModData.DoneFlag[static_cast<size_t>(q)] = QStringLiteral("F");
    }
    // What the scene build asked of the question panel.
    QStringList &panelCalls() { return panel_.calls; }

private:
    ket::test::RecordedPanel panel_;
};
