#pragma once
// A tiny module written by each test into a program folder of its own (the
// bank fixture's folder with "bank/" and "ksdata/"), the program's services
// faked onto it, and the window test rig.
#include "../frontend_logic/BankFixture.h"

#include "common/Descriptor.h"
#include "forms/Forms.h"
#include "testsupport/FakeServices.h"
#include "testsupport/TestRig.h"

#include <QCoreApplication>

namespace ket::test {

class ModuleFixture : public BankFixture {
protected:
    explicit ModuleFixture(double dpi = 96) : rig(dpi), use(fake.all()) {}

    void SetUp() override {
        BankFixture::SetUp();
        QDir(programDir()).mkpath(QStringLiteral("home"));
        fake.program.folderPath = programDir();
        fake.program.home = path(QStringLiteral("home"));
        fake.program.major = 2;
        fake.program.minor = 0;
        fake.program.revision = 1;
        QStringList descriptor{QStringLiteral("计算机"), QStringLiteral(" Windows XP 操作系统 "), QStringLiteral("bank"),
                               QStringLiteral("5")};
        for (int u = 1; u <= 21; ++u) descriptor << QStringLiteral("第%1单元 标题").arg(u);
        writeDescriptor(programDir(), descriptor);
        bank(filenum::kBankVersion, QStringLiteral("2024.06.01\r\n"));
        bank(filenum::kDataCheck, QStringLiteral("  5\r\n"));
        bank(filenum::kPaperIndex, crlf({QStringLiteral("0203"), QStringLiteral("080512")}));
    }
    void TearDown() override { ModData = ModDataRecord{}; }

    QString path(const QString &name) const { return programDir() + QLatin1Char('/') + name; }
    void bank(int number, const QString &text) const { write(bankFile(number), text); }

    // The module as the start-up leaves it, without running the start-up.
    void startedUp() {
        ModData.ScaleX = forms::screen().TwipsPerPixelX / 15;
        ModData.ScaleY = forms::screen().TwipsPerPixelY / 15;
        ModData.BankPath = path(QStringLiteral("bank/"));
        ModData.ModuleNo = 5;
        ModData.ModuleName = QStringLiteral("计算机");
        ModData.ModuleTitle = QStringLiteral("Windows XP 操作系统");
    }

    forms::TestRig rig;
    platform::FakeServices fake;
    platform::ScopedServices use;
};

// The mouse through the window system, `at` in pixels of the window.
inline void mouse(forms::Form &f, QEvent::Type type, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    QWidget &w = *f.widget();
    if (type == QEvent::MouseButtonPress) testsupport::input::press(w, at, b);
    else if (type == QEvent::MouseButtonRelease) testsupport::input::release(w, at, b);
    else testsupport::input::moveTo(w, at);
}

inline void click(forms::Form &f, QPoint at, Qt::MouseButton b = Qt::LeftButton) {
    testsupport::input::click(*f.widget(), at, b);
}

inline void hover(forms::Form &f, QPoint at) { testsupport::input::moveTo(*f.widget(), at); }

} // namespace ket::test
