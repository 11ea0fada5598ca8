// The updater's rules: the version page and download addresses, what counts
// as a version, when two versions are the same, the settings file, and the
// text a page's body shows.
#include "core/updater/PageText.h"
#include "core/updater/UpdaterSettings.h"
#include "core/updater/VersionCheck.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ket::updater;

// The two digits are the last two of the module number without its sign, padded with a zero: 3
// gives 03, 123 gives 23 and -5 gives 05. Two modules a hundred apart therefore share one page.
TEST(VersionPage, BaseThenTwoDigitsOfTheModuleThenHtm) {
    struct Case { int module; const char *expect; } cases[] = {
        {3, "http://h/ver03.htm"}, {12, "http://h/ver12.htm"}, {0, "http://h/ver00.htm"},
        {123, "http://h/ver23.htm"}, {-5, "http://h/ver05.htm"},
    };
    for (const Case &c : cases) EXPECT_EQ(versionPageAddress("http://h/ver", c.module), c.expect) << c.module;
}

// The key is appended to the download page as it stands, so the base has to end in "km=" itself. A
// module number without a key, such as 22 or -1, must yield the bare base and not read outside the
// key table.
TEST(VersionPage, DownloadAddressEndsInTheModuleKeyOrInKmWithoutOne) {
    UpdaterSettings s = defaultUpdaterSettings();
    s.downloadPage = "http://h/d.asp?km=";
    s.moduleKeys[12] = "winxp";
    EXPECT_EQ(downloadAddress(s, 12), "http://h/d.asp?km=winxp");
    // Cleared by hand because each default key is non-empty; without this the case of an empty key
    // would not be reached.
    s.moduleKeys[4].clear();
    EXPECT_EQ(downloadAddress(s, 4), "http://h/d.asp?km=");
    EXPECT_EQ(downloadAddress(s, 22), "http://h/d.asp?km=");
    EXPECT_EQ(downloadAddress(s, -1), "http://h/d.asp?km=");
}

// Only the start of the trimmed text decides: four ASCII digits that make 2000 or more, with
// anything after them. "20240601" passes on its 2024, while "404 Not Found" fails at its fourth
// character, a space, which keeps the text of an error page from being taken for a version.
TEST(VersionText, AFourDigitYearFrom2000OnIsAVersion) {
    struct Case { const char *text; bool version; } cases[] = {
        {"2015.03.01", true},
        {"2024.06.01", true},      // a version from 2020 on is a version too
        {"2000", true},
        {"  \r\n2031-1\r\n", true},  // surrounding whitespace does not count
        {"20240601", true},
        {"1999.12.31", false},
        {"201", false},
        {"", false},
        {"404 Not Found", false},
        {"无法显示网页", false},
        {"v2024", false},
        {"２０２４", false},         // full-width digits are not a year
    };
    for (const Case &c : cases) EXPECT_EQ(isVersionText(QString::fromUtf8(c.text)), c.version) << c.text;
}

// This is equality and not an order: a version that differs in either direction, or by one
// trailing letter, counts as another one.
TEST(VersionText, SameOnlyWhenEqualOnceTrimmedOfAllWhitespace) {
    EXPECT_TRUE(sameVersion(" 2024.06.01 ", "2024.06.01"));
    EXPECT_TRUE(sameVersion("2024.06.01", "2024.06.01\r\n"));  // a trailing line break is no newer version
    EXPECT_TRUE(sameVersion("\t2024.06.01", "\u00a02024.06.01"));
    EXPECT_FALSE(sameVersion("2024.06.01", "2024.06.02"));
    EXPECT_FALSE(sameVersion("2024.06.02", "2024.06.01"));  // an older one is offered as well
    EXPECT_FALSE(sameVersion("2024.06.01", "2024.06.01a"));
    EXPECT_FALSE(sameVersion("", "2024.06.01"));
}

TEST(Settings, TheFileSetsAddressesAndKeysOverTheDefaults) {
    const UpdaterSettings d = defaultUpdaterSettings();
    EXPECT_FALSE(d.versionPageBase.isEmpty());
    EXPECT_TRUE(d.downloadPage.endsWith("km="));
    for (const QString &k : d.moduleKeys) EXPECT_FALSE(k.isEmpty());

    // A line is split at its first equals sign, so the download address keeps the one in "a=1".
    // Spaces around the sign and the carriage return are dropped, and unknown names or lines
    // without a sign do not stop the lines after them from being read.
    const UpdaterSettings s = parseUpdaterSettings(
        "# local mirror\r\n"
        "; another comment = ignored\r\n"
        "version_page_base = http://127.0.0.1:8080/v/ver\r\n"
        "download_page=http://127.0.0.1:8080/d.asp?a=1&km=\r\n"
        "web_site = 127.0.0.1:8080\r\n"
        "module_key.12 = xp2\r\n"
        "module_key.3 =\r\n"
        "module_key.4 = bad&key\r\n"  // would change the download address
        "module_key.22 = far\r\n"
        "colour = blue\r\n"
        "no equals sign\r\n");
    EXPECT_EQ(s.versionPageBase, "http://127.0.0.1:8080/v/ver");
    EXPECT_EQ(s.downloadPage, "http://127.0.0.1:8080/d.asp?a=1&km=");
    EXPECT_EQ(s.webSite, "127.0.0.1:8080");
    EXPECT_EQ(moduleKey(s, 12), "xp2");
    // An empty value is a setting too and replaces the default key, whereas the refused key of
    // module 4 leaves its default in place.
    EXPECT_EQ(moduleKey(s, 3), "");
    EXPECT_EQ(moduleKey(s, 4), d.moduleKeys[4]);
    EXPECT_EQ(moduleKey(s, 22), "");
}

TEST(Settings, ReadFromTheProgramFolderOrTheDefaultsWithoutAFile) {
    QTemporaryDir dir;
    // Has to run before the file is written below, as it checks the folder without one.
    EXPECT_EQ(readUpdaterSettings(dir.path()).versionPageBase, defaultUpdaterSettings().versionPageBase);
    QFile f(updaterSettingsFile(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("web_site = 镜像.example\n");
    // Closing writes out the buffered line; the read below opens the file anew and could otherwise
    // find it empty.
    f.close();
    EXPECT_EQ(updaterSettingsFile(dir.path()), dir.path() + "/fentor.ini");
    EXPECT_EQ(readUpdaterSettings(dir.path()).webSite, "镜像.example");
}

TEST(PageBody, TheTextABrowserShowsOfTheBody) {
    // Closing and opening blocks that meet make one line break between them, but each br makes its
    // own: "</p></div><div>" gives one, "<br><br>" two. Text outside the body, scripts, styles and
    // comments give nothing, an unknown entity stays as written, and text/plain is kept with its
    // final line break. For the bytes, a charset from the header or a meta tag is used; without
    // one, valid UTF-8 is read as such before the system code page is tried.
    struct Case { const char *page; const char *contentType; const char *text; } cases[] = {
        {"<html><head><title>2099</title></head><body>2024.06.01</body></html>", "text/html", "2024.06.01"},
        {"<HTML><BODY bgcolor=\"#fff\">\n  2024.06.01\n</BODY></HTML>", "", "2024.06.01"},
        {"<body><p>2024.06.01</p><p>news</p></body>", "", "2024.06.01\r\nnews"},
        {"<body>2024<br>06<br><br>x</body>", "", "2024\r\n06\r\n\r\nx"},
        {"<body><div><p>2024</p></div><div>x</div></body>", "", "2024\r\nx"},
        {"<body><script>document.write('2099')</script><!-- 2098 --><style>b{}</style>1.0</body>", "", "1.0"},
        {"<body>&#50;&#x30;24&nbsp;&amp;&lt;b&gt;&bogus; &</body>", "", "2024 &<b>&bogus; &"},
        {"<body><a href=\"x>y\">2024</a>   .06</body>", "", "2024 .06"},
        {"<head><title>t</title></head>2024", "", "2024"},
        {"2024.06.01\r\n", "text/plain", "2024.06.01\r\n"},
        {"<body>\xb0\xe6\xb1\xbe 2024</body>", "text/html; charset=gb2312", "版本 2024"},
        {"<meta charset=\"gbk\"><body>\xb0\xe6\xb1\xbe</body>", "", "版本"},
        {"<body>\xb0\xe6\xb1\xbe</body>", "", "版本"},       // not UTF-8: the system code page
        {"<body>\xe7\x89\x88\xe6\x9c\xac</body>", "", "版本"},  // valid UTF-8
        {"<body><unclosed", "", ""},
        {"", "", ""},
    };
    // The byte array is made from a C string and ends at the first zero byte, so UTF-16 pages
    // cannot go in this table.
    for (const Case &c : cases)
        EXPECT_EQ(pageBodyText(QByteArray(c.page), c.contentType), QString::fromUtf8(c.text)) << c.page;
}

// A version page saved as "Unicode" on Windows is UTF-16 with a byte-order
// mark; a browser reads it by the mark, or by the charset the header names.
TEST(PageBody, UnicodePagesAreReadByTheirMarkOrTheHeaderCharset) {
    const QString page = QStringLiteral("<body>2025.01.15 新题库</body>");
    // The encoder writes the mark only when given WriteBom; with no flags the bytes start at the
    // "<", 3C 00 in little-endian order.
    const auto bytesOf = [&](QStringConverter::Encoding e, QStringConverter::Flags f) {
        return QByteArray(QStringEncoder(e, f).encode(page));
    };
    const QString shown = QStringLiteral("2025.01.15 新题库");
    // The third row names a charset that contradicts its mark, so it passes only if the mark wins
    // over the header. The last has no mark and depends on the header alone.
    struct Case { const char *name; QByteArray bytes; const char *contentType; } cases[] = {
        {"UTF-16 LE with mark", bytesOf(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom), "text/html"},
        {"UTF-16 BE with mark", bytesOf(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom), ""},
        {"UTF-8 with mark", bytesOf(QStringConverter::Utf8, QStringConverter::Flag::WriteBom), "text/html; charset=gbk"},
        {"UTF-16 LE by the header", bytesOf(QStringConverter::Utf16LE, {}), "text/html; charset=utf-16le"},
    };
    for (const Case &c : cases) EXPECT_EQ(pageBodyText(c.bytes, c.contentType), shown) << c.name;
}
