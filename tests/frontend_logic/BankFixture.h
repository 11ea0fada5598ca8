#pragma once
#include "common/Gbk.h"
#include "core/frontend/Clock.h"
#include "core/frontend/DataFiles.h"
#include "core/state/ModData.h"
#include "testsupport/GbkFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

// Failures print texts as text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ket::test {

inline Clock fixedClock(const QDateTime &t) {
    return [t] { return t; };
}

// A program folder of its own for every test: the data folder "bank/" (the
// module's BankPath) and "ksdata/", with ModData fresh and pointing at them.
class BankFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("bank"));
        QDir(dir_.path()).mkpath(QStringLiteral("ksdata"));
        ModData = ModDataRecord{};
        ModData.BankPath = dir_.filePath(QStringLiteral("bank")) + QLatin1Char('/');
        ModData.FileExt = QStringLiteral(".rar");
    }

    QString programDir() const { return dir_.path(); }
    QString bankFile(int number) const { return dataFilePath(ModData.BankPath, number); }

    // Writes `text` as GBK bytes, exactly as given.
    static void write(const QString &path, const QString &text) {
        ASSERT_TRUE(writeGbkFile(path, text)) << path.toStdString();
    }
    static QString read(const QString &path) { return readGbkFile(path); }
    static QByteArray readBytes(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A unit whose question q has counts[q - 1] records named "Uu Qq Ss".
    void writeUnit(int unit, const QList<int> &counts) {
        QStringList list, steps;
        for (int q = 1; q <= counts.size(); ++q) {
            list << QStringLiteral("%1%2%3第%4题").arg(unit, 2, 10, QLatin1Char('0')).arg(q, 2, 10, QLatin1Char('0'))
                        .arg(counts[q - 1], 2, 10, QLatin1Char('0')).arg(q);
            for (int s = 1; s <= counts[q - 1]; ++s) steps << record(unit, q, s);
        }
        write(bankFile(filenum::kUnitQuestions + unit), crlf(list));
        write(bankFile(filenum::kUnitSteps + unit), crlf(steps));
    }
    static QString record(int unit, int q, int s) { return QStringLiteral("U%1 Q%2 S%3").arg(unit).arg(q).arg(s); }

private:
    QTemporaryDir dir_;
};

} // namespace ket::test
