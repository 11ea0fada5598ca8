#include "BankFixture.h"

#include "core/frontend/CoverTiles.h"
#include "core/frontend/UnitProgress.h"

using namespace ket;
using namespace ket::test;

TEST(PaperIndex, HeadAndUnitCounts) {
    // The line is trimmed first, then cut at fixed places into two two-character numbers. "  0521
    // " gives 5 and 21, and in "ab12" the first field reads as 0 without disturbing the second.
    struct Case { const char *line; int papers, units; } cases[] = {
        {"1407", 14, 7}, {"  0521  ", 5, 21}, {"", 0, 0}, {"3", 3, 0}, {"ab12", 0, 12},
    };
    for (const Case &c : cases) {
        const PaperIndexHead h = paperIndexHead(QString::fromLatin1(c.line));
        EXPECT_EQ(h.paperCount, c.papers) << c.line;
        EXPECT_EQ(h.unitCount, c.units) << c.line;
    }
    // Pairs are taken by position, not split at blanks: "12", " 3", "40" and a lone "0" give 12,
    // 3, 40 and 0. Units beyond the line's end count as 0.
    const UnitCounts counts = unitQuestionCounts(QStringLiteral("12 3400"));
    EXPECT_EQ(counts[0], 12);
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[2], 40);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(counts[25], 0);
}

TEST(UnitProgress, NormalisedToTheQuestionCounts) {
    UnitCounts counts{};
    counts[0] = 12;
    counts[1] = 12;
    counts[2] = 0;
    counts[3] = 50;
    counts[4] = -1;
    // Each line is fitted to its unit's count: "TTF" gains nine "F" to reach 12, fourteen "T" are
    // cut to 12, and a count of 0 empties the line. Five lines go in but 25 come out.
    const QStringList out = normaliseProgress({"TTF", QString(14, u'T'), "TTT", "", "TX"}, counts);
    ASSERT_EQ(out.size(), 25);
    EXPECT_EQ(out[0], QStringLiteral("TTFFFFFFFFFF"));
    EXPECT_EQ(out[1], QString(12, u'T'));
    EXPECT_EQ(out[2], QString());
    EXPECT_EQ(out[3], QString(42, u'F')) << "a line grows by at most 42";
    EXPECT_EQ(out[4], QStringLiteral("TX")) << "a negative count leaves the line";
    EXPECT_EQ(out[24], QString());

    // The tile needs no count of its own: the line's length is the number of questions, and its
    // ten "F" are those not done.
    const UnitTileCounts tile = unitTileCounts(out[0]);
    EXPECT_EQ(tile.questions, QStringLiteral("12"));
    EXPECT_EQ(tile.notDone, QStringLiteral("10"));
    EXPECT_EQ(unitTileCounts(out[1]).notDone, QStringLiteral("0"));
}

TEST_F(BankFixture, CoverRewritesProgressOnlyWithCountsToGoBy) {
    const QString progress = unitProgressFile(programDir());
    struct Case { QString index; bool hasIndex; QString before; QString after; } cases[] = {
        {crlf({"0203", "0302"}), true, crlf({"T", "TTTT", "F"}), crlf({"TFF", "TT", "", ""}) + QStringLiteral("\r\n").repeated(22)},
        {QString(), false, crlf({"TT"}), crlf({"TT"})},                 // no index
        {crlf({"0203"}), true, crlf({"TT", "F"}), crlf({"TT", "F"})},  // no line 2
        {QString(), true, crlf({"TT"}), crlf({"TT"})},                  // empty index
    };
    for (const Case &c : cases) {
        // The index written by the previous case would otherwise still be there in the case that
        // needs none.
        QFile::remove(bankFile(91));
        if (c.hasIndex) write(bankFile(91), c.index);
        write(progress, c.before);
        const QStringList shown = refreshUnitProgress(programDir(), ModData.BankPath);
        EXPECT_EQ(read(progress), c.after) << c.index.toStdString();
        EXPECT_EQ(shown.value(0), c.after.section(QStringLiteral("\r\n"), 0, 0));
    }

    // No progress file yet: every unit starts with its count of "F".
    QFile::remove(progress);
    write(bankFile(91), crlf({"0102", "0301"}));
    refreshUnitProgress(programDir(), ModData.BankPath);
    EXPECT_TRUE(read(progress).startsWith(QStringLiteral("FFF\r\nF\r\n\r\n")));
}

TEST(CoverTiles, GridRoundedOncePerPanel) {
    // Papers stand in two columns and units in three: paper tile 13 is column 1, row 6, and unit
    // tile 5 is column 2, row 1. Origin and spacing are scaled and rounded first, then multiplied,
    // so at 0.8 row 6 lies exactly 6 * 864 below the origin.
    struct Case { TileKind kind; double sx, sy; int tile; std::int64_t left, top; } cases[] = {
        {TileKind::Paper, 1.0, 1.0, 0, 390, 120},
        {TileKind::Paper, 1.0, 1.0, 3, 390 + 5700, 120 + 1080},
        {TileKind::Paper, 0.8, 0.8, 13, 312 + 4560, 96 + 6 * 864},
        {TileKind::Unit, 1.0, 1.0, 5, 480 + 2 * 3720, 120 + 1080},
        {TileKind::Unit, 0.8, 0.8, 20, 384 + 2 * 2976, 96 + 6 * 864},
        // halves go to the even neighbour: 487.5 -> 488, 682.5 -> 682,
        // 127.5 -> 128 and 1147.5 -> 1148
        {TileKind::Paper, 1.25, 1.0625, 2, 488, 128 + 1148},
        {TileKind::Paper, 1.75, 1.0, 0, 682, 120},
    };
    for (const Case &c : cases) {
        const TilePlace p = tilePlace(tileGrid(c.kind, c.sx, c.sy), c.tile);
        EXPECT_EQ(p.left, c.left) << c.sx << " tile " << c.tile;
        EXPECT_EQ(p.top, c.top) << c.sy << " tile " << c.tile;
    }
}

TEST(CoverTiles, TextsAndOfferedTiles) {
    EXPECT_EQ(unitNumberText(0), QStringLiteral(" 1"));
    EXPECT_EQ(unitNumberText(8), QStringLiteral(" 9"));
    EXPECT_EQ(unitNumberText(20), QStringLiteral("21"));
    EXPECT_EQ(paperNumberText(0), QStringLiteral("1"));
    EXPECT_EQ(paperNumberText(13), QStringLiteral("14"));
    EXPECT_EQ(offeredPapers(3), 3);
    EXPECT_EQ(offeredPapers(20), 14);
    // Tiles count from 0 and unit lists start at bank file 70, so a 21st unit would open file 90.
    EXPECT_EQ(offeredUnits(21), 20) << "unit 21 would read the text table";
    EXPECT_EQ(offeredUnits(-2), 0);
}

TEST_F(BankFixture, PaperRecordTexts) {
    QStringList lines;
    for (int i = 1; i <= 50; ++i) lines << QStringLiteral("L%1").arg(i);
    write(examRecordFile(programDir()), crlf(lines));
    const QStringList records = readExamRecords(programDir());
    ASSERT_EQ(records.size(), 45);
    EXPECT_EQ(paperRecordText(records, 1), QStringLiteral("最后考试时间 L4  最好成绩 L5"));
    EXPECT_EQ(paperRecordText(records, 15), QStringLiteral("最后考试时间   最好成绩 ")) << "lines past 45 read empty";

    // A missing record file shows the same blank captions as empty lines do, and raises no error.
    QFile::remove(examRecordFile(programDir()));
    EXPECT_EQ(paperRecordText(readExamRecords(programDir()), 0), QStringLiteral("最后考试时间   最好成绩 "));
}
