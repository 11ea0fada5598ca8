#pragma once
// A copy of the sample module for every test, with the exercise state as
// the start-up and the cover leave it.
#include "common/Gbk.h"
#include "common/TextFile.h"
#include "core/state/ModData.h"
#include "forms/Units.h"
#include "testsupport/ExerciseFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace ket::test {

class SampleFixture : public ::testing::Test, public ExerciseFolder {
protected:
    explicit SampleFixture(double dpi = 96) : ExerciseFolder(dpi) {}

    void SetUp() override {
        useSampleModule();
        coverState();
    }

    QString ksdata(const QString &name) const { return dir.filePath(QStringLiteral("ksdata/") + name); }

    // A record file's bytes, or a marker no file holds when it is missing.
    static QByteArray bytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static void write(const QString &path, const QString &text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(toGbk(text));
    }
};

} // namespace ket::test
