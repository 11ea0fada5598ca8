#pragma once
#include <QString>
#include <QStringView>

namespace ket {

// Trimming as the stored files expect it: only blanks (U+0020) go, so a
// tab or a full-width space stays part of the text.
inline QString trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b).toString();
}

} // namespace ket
