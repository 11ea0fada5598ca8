#pragma once
// A module folder of its own for every test (descriptor of module 12, data
// folder "xpdata" with its bank version file, a settings file pointing the
// updater at a loopback server), the platform faked onto it and the window
// test rig.
#include "LoopbackServer.h"

#include "common/Descriptor.h"
#include "common/Gbk.h"
#include "testsupport/TestRig.h"
#include "testsupport/FakeServices.h"
#include "updater/FrmFentor1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ket::test {

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A module folder the updater can run on; `versionPage` is the page base.
inline void writeModule(const QString &dir, const QString &versionPage, const QString &downloadPage) {
    writeDescriptor(dir, {QStringLiteral("WinXP"), QStringLiteral(" Windows XP 操作系统 "), QStringLiteral("xpdata"),
                          QStringLiteral("12")});
    QDir(dir).mkpath(QStringLiteral("xpdata"));
    writeFile(dir + QStringLiteral("/xpdata/288895.rar"), "2024.06.01\r\n");
    writeFile(dir + QStringLiteral("/fentor.ini"), ("version_page_base = " + versionPage + "\ndownload_page = " +
                                                    downloadPage + "\nweb_site = www.mirror.example\n")
                                                       .toUtf8());
}

class FentorFixture : public ::testing::Test {
protected:
    FentorFixture() : use(fake.all()) {}

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fake.program.folderPath = dir.path();
        writeModule(dir.path(), server.address(QStringLiteral("/tiku/ver")), kDownloadPage);
    }

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    void pointAt(const QString &versionPage) { writeModule(dir.path(), versionPage, kDownloadPage); }

    FrmFentor1 &start() {
        forms::dispatch([] { FrmFentor1_->Show(); });
        return *FrmFentor1_.ifExists();
    }
    // The first tick asks for the page; the test then waits until it has
    // arrived (the server runs on this thread's event loop).
    void loadPage(FrmFentor1 &w) {
        rig.clock.advance(100);
        ASSERT_TRUE(waitFor([&] { return w.WebBrowser1.bodyText().has_value(); }));
    }
    bool ended() const { return !rig.endCodes.empty(); }

    // A real click on a button of the window, through the window system.
    static void click(forms::CommandButton &b) { ket::testsupport::input::click(*b.widget()); }

    static constexpr const char *kDownloadPage = "http://127.0.0.1:9/download.asp?km=";

    forms::TestRig rig;
    platform::FakeServices fake;
    platform::ScopedServices use;
    QTemporaryDir dir;
    LoopbackServer server;
};

} // namespace ket::test
