#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

// The text table (288890.rar): numbered lines whose text starts at the 4th
// character.  "|" is the only character with a meaning, and its meaning
// depends on the use; every use has its function here so the rules stay side
// by side.
namespace ket::scene {

// A line-number field of "000" means no text, and the file is not opened.
// An empty or blank field (a short record) is not "000": it reads as line 0,
// which the line reader turns into the table's last line.
bool isNoText(QStringView lineField);

// Line n of the table, or the last line when the table is shorter; empty for
// an empty table.  The table's lines are kept while the file keeps its
// version (size, modification time, inode); a changed file is read anew.
// Throws RuntimeError when the file cannot be read (the typing checks have
// no guard; the scene build skips the statement).
QString fetchTableLine(const QString &tablePath, int n);
// The line a three-digit field names: nullopt for "000" without touching the
// file.  The field reads as a number; one that overflows throws.
std::optional<QString> fetchNumberedLine(const QString &tablePath, QStringView lineField);

// The line from its 4th character (empty for a line shorter than 4).
QString lineText(QStringView line);

// Initial text of the input box: the line is cut at its first "|" *before*
// the first three characters are dropped, so a "|" among them empties it.
QString initialText(QStringView line);

// Typed answers: the part before the first "|" and everything after it, "|"
// included; without "|" both are the whole text.
struct AcceptedAnswers {
    QString first;
    QString second;
    bool operator==(const AcceptedAnswers &) const = default;
};
AcceptedAnswers acceptedAnswers(QStringView line);

// The masked box's answer, the text to select and the hint: the whole text.
QString wholeText(QStringView line);

// What the demonstration types: the text up to its first "|".
QString typedText(QStringView line);

// List entries: the text cut at every "|", empty pieces kept.
QStringList listItems(QStringView line);

} // namespace ket::scene
