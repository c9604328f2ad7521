/*
 * Turns one printed line of the engine into a ListingLine and holds the small text helpers that go
 * with it. The line is first cut by splitFields, which hands a field opening with a quote to
 * readQuoted and cuts the others at the next separator. parseListingLine then accepts the
 * five-field quoted shape or cuts the raw line again as bare text. Either way the duration text
 * ends in durationFromEngine, which formats it through SecondToTimeS. Nothing is kept between
 * calls.
 */
#include "engine/ListingParser.h"

#include "engine/EngineWords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Folds A to Z only, so "É" and "é" still differ in XPos.
QChar foldAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return QChar(u + ('a' - 'A'));
    return c;
}

bool isPageAddress(const QString &field)
{
    return field.startsWith(QStringLiteral("http://")) || field.startsWith(QStringLiteral("https://"));
}

struct Field {
    QString text;
    // Stays false when the quote never closes properly; text then holds the raw characters, quote
    // marks included.
    bool quoted = false;
};

// The JSON string that starts at from, when it closes just before a separator
// or the end of the line; next is where the field after it starts (or -1).
bool readQuoted(const QString &line, int from, QString *text, int *next)
{
    int end = from + 1;
    // A backslash takes the next character with it, so an escaped quote does not end the field. A
    // backslash at the very end can push end past the line, which the size check below catches.
    while (end < line.size() && line.at(end) != QLatin1Char('"'))
        end += line.at(end) == QLatin1Char('\\') ? 2 : 1;
    if (end >= line.size())
        return false;
    const QString &sep = EngineWords::Separator;
    if (end + 1 < line.size() && QStringView(line).mid(end + 1, sep.size()) != sep)
        return false;
    // QJsonDocument takes an array or object at the top, so the string is wrapped in brackets and
    // read back as element 0.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray("[") + line.mid(from, end + 1 - from).toUtf8() + ']');
    if (!doc.isArray() || !doc.array().at(0).isString())
        return false;
    *text = doc.array().at(0).toString();
    *next = end + 1 < line.size() ? end + 1 + int(sep.size()) : -1;
    return true;
}

// The fields of a line, a quoted one read whole.
QVector<Field> splitFields(const QString &line)
{
    const QString &sep = EngineWords::Separator;
    QVector<Field> fields;
    int pos = 0;
    // A separator that closes the line leaves pos at the line's size, and one more round adds the
    // empty last field.
    while (pos >= 0) {
        Field f;
        int next = -1;
        if (pos < line.size() && line.at(pos) == QLatin1Char('"') && readQuoted(line, pos, &f.text, &next)) {
            f.quoted = true;
        } else {
            const int p = int(line.indexOf(sep, pos));
            f.text = line.mid(pos, p < 0 ? -1 : p - pos);
            next = p < 0 ? -1 : p + int(sep.size());
        }
        fields.append(f);
        pos = next;
    }
    return fields;
}

} // namespace

int XPos(const QString &cSubStr, const QString &cString)
{
    const int n = cSubStr.size();
    const int m = cString.size();
    if (n == 0 || n > m)
        return 0;
    // "lo" in "HeLLo" first matches at i = 3, which returns 4.
    for (int i = 0; i + n <= m; ++i) {
        int k = 0;
        while (k < n && foldAsciiLetter(cString.at(i + k)) == foldAsciiLetter(cSubStr.at(k)))
            ++k;
        if (k == n)
            return i + 1;
    }
    return 0;
}

int XPos2(const QString &cStringb, const QString &cString)
{
    // indexOf would find an empty text at index 0 and so report position 1.
    if (cStringb.isEmpty())
        return 0;
    return int(cString.indexOf(cStringb)) + 1;
}

QString RemExcessSpaces(const QString &s)
{
    if (s.isEmpty())
        return s;
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // "a\r\nb" becomes "a b": the LF finds the blank the CR left. Blanks already in the
            // text are kept as they are.
            if (!out.endsWith(QLatin1Char(' ')))
                out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    while (out.size() > 1 && out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

QString SecondToTimeS(quint32 Seconds)
{
    // 90061 seconds leave 3661, shown as "1:01:01".
    const quint32 s = Seconds % 86400;
    const quint32 hours = s / 3600;
    const quint32 minutes = (s % 3600) / 60;
    const quint32 seconds = s % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

bool durationFromEngine(const QString &text, QString *duration)
{
    duration->clear();
    const QString t = text.trimmed();
    if (t.isEmpty() || t == EngineWords::NotAvailable)
        return true;
    static const QRegularExpression seconds(QStringLiteral("^([0-9]+)(?:\\.[0-9]*)?$"));
    const QRegularExpressionMatch m = seconds.match(t);
    if (!m.hasMatch())
        return false;
    // Only the value modulo one day is shown; keep the digits that matter.
    const QString digits = m.captured(1);
    // Reducing after each digit keeps the value below 86400, so a digit string of any length
    // cannot overflow.
    quint64 value = 0;
    for (const QChar c : digits)
        value = (value * 10 + quint64(c.unicode() - '0')) % 86400;
    *duration = SecondToTimeS(quint32(value));
    return true;
}

ListingLine parseListingLine(const QString &line)
{
    const QString &sep = EngineWords::Separator;
    ListingLine out;
    QString durationText;
    const QVector<Field> fields = splitFields(line);
    // The quoted title tells the two shapes apart; a bare title holding a separator could also
    // give five fields.
    if (fields.size() == 5 && fields.at(1).quoted) {
        out.isEntry = true;
        durationText = fields.at(0).text;
        out.item.title = fields.at(1).text;
        out.item.author = fields.at(2).text;
        out.item.videoId = fields.at(3).text;
        if (isPageAddress(fields.at(4).text))
            out.item.webpage = fields.at(4).text;
    } else {
        QStringList parts = line.split(sep);
        // The entry's own page closes the line; an id is never an address, so
        // a line without the page (an older template) is still read as before.
        if (parts.size() >= 5 && isPageAddress(parts.last()))
            out.item.webpage = parts.takeLast();
        // "213€@A€@B€@Up€@x1" has five parts and no address: x1 is the id, Up the uploader and
        // "A€@B" the title.
        if (parts.size() >= 4) {
            out.isEntry = true;
            durationText = parts.first();
            out.item.videoId = parts.last();
            out.item.author = parts.at(parts.size() - 2);
            out.item.title = parts.mid(1, parts.size() - 3).join(sep);
        } else {
            // Field by field from the left; a missing separator still skips
            // two characters, as the engine's own text would have held one.
            const auto take = [&sep](QString &rest) {
                const int p = int(rest.indexOf(sep));
                const QString field = p < 0 ? QString() : rest.left(p);
                rest = rest.mid(p < 0 ? 1 : p + sep.size());
                return field;
            };
            QString rest = line;
            durationText = take(rest);
            out.item.title = take(rest);
            out.item.author = take(rest);
            out.item.videoId = rest;
        }
    }
    // The raw text is kept because item.duration is empty both for "NA" and for text that is not a
    // number.
    out.durationText = durationText;
    out.durationValid = durationFromEngine(durationText, &out.item.duration);
    out.unavailable = out.isEntry
        && (out.item.title == EngineWords::PrivateVideo || out.item.title == EngineWords::DeletedVideo);
    return out;
}
