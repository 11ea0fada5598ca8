#pragma once
#include <QString>
#include <QStringList>

// The sample's text table, collected while the records are written: every
// text a step names gets a line (the same text shares one), and the record
// stores that line's number.
namespace sample {

class TextTableWriter {
public:
    // The 1-based line of `text`, added at the end when it is new.
    int lineOf(const QString &text);
    // Ends the table with `text` as its last line, which a record cut short
    // of its hint line reads as its hint; throws when another text already
    // ends it.
    void endWith(const QString &text);
    // The file's lines: three characters no reader looks at (the line
    // number, for whoever edits the table by hand), then the text.
    QStringList lines() const;

private:
    QStringList texts_;
    QString last_;
};

} // namespace sample
