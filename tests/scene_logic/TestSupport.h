#pragma once
#include <QString>
#include <ostream>

// Failures show texts, not the bytes of the QString.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A complete record written out position by position, independently of the
// program's field table, so the reader's positions are checked against the
// record layout itself.
inline QString literalRecord() {
    QString r;
    r += "abc";                                // 1-3 not read
    r += "S3A5";                               // 4 ObjectType, 5 ObjectVariant, 6 WindowType, 7 PaneCode
    r += "0052";                               // 8-11 ActionCode
    r += "BG0001";                             // 12-17 BackPicture
    r += "00150" "1" "0300" "IM0001";          // 18-33 image slot 1
    r += "00160" "2" "0310" "IM0002";          // 34-49 image slot 2
    r += "00170" "3" "0320" "IM0003";          // 50-65 image slot 3
    r += "01000" "4" "2000" "00500" "00250";   // 66-85 target box
    r += "03000" "x" "4000" "01200" "00300";   // 86-105 input box (91 not read)
    r += "012" "034";                          // 106-108 InitTextLine, 109-111 AnswerLine
    r += "00600" "00700" "056";                // 112-121 hint place, 122-124 HintLine
    r += "HA10400005";                         // 125-134 slot A: H, A1, rows 04 00 00, jump 5
    r += "00180" "5" "0330" "IM0004";          // 135-150 image slot 4
    r += "00190" "6" "0340" "IM0005";          // 151-166 image slot 5
    r += "01234" "05678";                      // 167-176 DropX, DropY
    r += "00800" "7" "0900" "00100" "00050";   // 177-196 source box
    r += "00200" "8" "0350" "IM0006";          // 197-212 image slot 6
    return r;
}
