#include "core/updater/PageText.h"

#include "common/Gbk.h"

#include <QStringDecoder>
#include <QStringList>
#include <cctype>

namespace ket::updater {
namespace {

using namespace Qt::StringLiterals;

// --- charset -------------------------------------------------------------------

QByteArray charsetIn(const QByteArray &text) {
    const QByteArray lower = text.toLower();
    const qsizetype at = lower.indexOf("charset=");
    if (at < 0) return {};
    qsizetype i = at + 8;
    while (i < lower.size() && (lower[i] == '"' || lower[i] == '\'' || lower[i] == ' ')) ++i;
    qsizetype end = i;
    while (end < lower.size() && (std::isalnum(static_cast<unsigned char>(lower[end])) || lower[end] == '-' || lower[end] == '_'))
        ++end;
    return lower.mid(i, end - i);
}

bool isGbkCharset(const QByteArray &c) { return c == "gbk" || c == "gb2312" || c == "gb18030" || c == "cp936"; }
bool isUtf8Charset(const QByteArray &c) { return c == "utf-8" || c == "utf8"; }

QString decodePage(const QByteArray &page, const QByteArray &contentType) {
    // A byte-order mark outranks any declared charset, as in a browser: a
    // page saved as "Unicode" on Windows is UTF-16 with a mark.
    if (const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(page))
        return QStringDecoder(*marked).decode(page);
    constexpr qsizetype kMetaWindow = 1024;  // where a <meta charset> must stand
    QByteArray charset = charsetIn(contentType);
    // Only the header can name a charset that is not ASCII-compatible (a
    // <meta> that claims one was itself read as ASCII).
    if (!charset.isEmpty() && !isGbkCharset(charset))
        if (const std::optional<QStringConverter::Encoding> named = QStringConverter::encodingForName(charset.constData()))
            return QStringDecoder(*named).decode(page);
    if (charset.isEmpty()) charset = charsetIn(page.left(kMetaWindow));
    if (isGbkCharset(charset)) return fromGbk(page);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(page);
    if (isUtf8Charset(charset) || !utf8.hasError()) return text;
    return fromGbk(page);
}

// --- the body ------------------------------------------------------------------

qsizetype findTag(const QString &html, QLatin1StringView open, qsizetype from = 0) {
    return html.indexOf(open, from, Qt::CaseInsensitive);
}

// From the end of the <body ...> tag to </body>; a page without a body tag
// is all body but its head.
QString bodyPart(const QString &html) {
    const qsizetype body = findTag(html, "<body"_L1);
    if (body >= 0) {
        const qsizetype start = html.indexOf(u'>', body);
        if (start < 0) return {};
        const qsizetype end = findTag(html, "</body"_L1, start);
        return html.mid(start + 1, end < 0 ? -1 : end - start - 1);
    }
    const qsizetype headEnd = findTag(html, "</head"_L1);
    if (headEnd < 0) return html;
    const qsizetype after = html.indexOf(u'>', headEnd);
    return after < 0 ? QString() : html.mid(after + 1);
}

// Collects visible text the way a browser lays it out.
class TextLines {
public:
    void character(QChar c) {
        if (c.isSpace()) {
            pendingSpace_ = !line_.isEmpty();
            return;
        }
        if (pendingSpace_) line_ += u' ';
        pendingSpace_ = false;
        line_ += c;
    }
    void text(const QString &s) {
        for (QChar c : s) character(c);
    }
    void lineBreak() {
        lines_ << line_;
        line_.clear();
        pendingSpace_ = false;
    }
    // A block starts on a line of its own; blocks next to each other leave
    // no empty line between them (only <br> does).
    void blockBoundary() {
        if (!line_.isEmpty()) lineBreak();
    }
    QString result() {
        lineBreak();
        while (!lines_.isEmpty() && lines_.first().isEmpty()) lines_.removeFirst();
        while (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
        return lines_.join("\r\n"_L1);
    }

private:
    QStringList lines_;
    QString line_;
    bool pendingSpace_ = false;
};

struct NamedEntity {
    const char *name;
    char16_t ch;
};
const NamedEntity kEntities[] = {
    {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u'\u00A0'},
    {"copy", u'\u00A9'}, {"reg", u'\u00AE'}, {"middot", u'\u00B7'}, {"mdash", u'\u2014'}, {"ndash", u'\u2013'},
};

// The character reference at `at` ('&'); returns its text and moves `at`
// past it, or returns "&" when it is none.
QString characterReference(const QString &html, qsizetype &at) {
    constexpr qsizetype kLongest = 10;
    const qsizetype semi = html.indexOf(u';', at);
    if (semi < 0 || semi - at > kLongest) {
        ++at;
        return u"&"_s;
    }
    const QString name = html.mid(at + 1, semi - at - 1);
    QString out;
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            out = QString::fromUcs4(&c, 1);
        }
    } else {
        for (const NamedEntity &e : kEntities)
            if (name == QLatin1StringView(e.name)) out = QChar(e.ch);
    }
    if (out.isEmpty()) {
        ++at;
        return u"&"_s;
    }
    at = semi + 1;
    return out;
}

// Elements whose content is never shown.
const char *const kHiddenElements[] = {"script", "style", "title", "head", "noscript", "template", "textarea"};
// Elements that stand on lines of their own.
const char *const kBlockElements[] = {"p", "div", "tr", "li", "ul", "ol", "dl", "dt", "dd", "table", "h1", "h2",
                                      "h3", "h4", "h5", "h6", "hr", "pre", "blockquote", "center", "form", "address"};

bool isOneOf(const QString &name, const auto &list) {
    for (const char *n : list)
        if (name == QLatin1StringView(n)) return true;
    return false;
}

// The end of the tag that starts at `at` ('<'): past its '>', quotes in
// attributes respected; the end of the text when it is never closed.
qsizetype tagEnd(const QString &html, qsizetype at) {
    QChar quote;
    for (qsizetype i = at + 1; i < html.size(); ++i) {
        const QChar c = html[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i + 1;
        }
    }
    return html.size();
}

QString tagName(const QString &html, qsizetype at) {
    qsizetype i = at + 1;
    if (i < html.size() && html[i] == u'/') ++i;
    const qsizetype start = i;
    while (i < html.size() && (html[i].isLetterOrNumber())) ++i;
    return html.mid(start, i - start).toLower();
}

bool startsTag(const QString &html, qsizetype at) {
    if (at + 1 >= html.size()) return false;
    const QChar next = html[at + 1];
    return next.isLetter() || next == u'/' || next == u'!' || next == u'?';
}

QString visibleText(const QString &html) {
    TextLines out;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'&') {
            out.text(characterReference(html, i));
        } else if (c == u'<' && html.mid(i, 4) == "<!--"_L1) {
            const qsizetype end = html.indexOf("-->"_L1, i + 4);
            i = end < 0 ? html.size() : end + 3;
        } else if (c == u'<' && startsTag(html, i)) {
            const QString name = tagName(html, i);
            const bool closing = html[i + 1] == u'/';
            i = tagEnd(html, i);
            if (!closing && isOneOf(name, kHiddenElements)) {
                const qsizetype close = html.indexOf("</"_L1 + name, i, Qt::CaseInsensitive);
                i = close < 0 ? html.size() : tagEnd(html, close);
            } else if (name == "br"_L1) {
                out.lineBreak();
            } else if (isOneOf(name, kBlockElements)) {
                out.blockBoundary();
            } else if (name == "td"_L1 || name == "th"_L1) {
                out.character(u' ');
            }
        } else {
            out.character(c);
            ++i;
        }
    }
    return out.result();
}

} // namespace

QString pageBodyText(const QByteArray &page, const QByteArray &contentType) {
    const QString text = decodePage(page, contentType);
    if (contentType.trimmed().toLower().startsWith("text/plain")) return text;
    return visibleText(bodyPart(text));
}

} // namespace ket::updater
