#include "engine/EngineErrorText.h"

#include "engine/EngineWords.h"

#include <QRegularExpression>

namespace {

// Longest short sentence taken from the engine's own words; the status line
// shows about this many characters.
constexpr int kShortLength = 60;

// Engine words, in the order they are tried, and what they mean to the user.
struct KnownFailure {
    const char *pattern; // a regular expression, matched without case
    const char *sentence;
};
const KnownFailure kKnownFailures[] = {
    {"HTTP Error 404", "The page was not found (HTTP error 404)."},
    {"HTTP Error 403", "The site refused access (HTTP error 403)."},
    {"HTTP Error (\\d{3})", "The site answered with HTTP error %1."},
    {"Unsupported URL", "The video engine does not know this address."},
    {"is not a valid URL|unknown url type", "This is not a web address the engine can open."},
    {"Name or service not known|Temporary failure in name resolution|getaddrinfo failed"
     "|No address associated with hostname",
     "The site could not be found: check the address or the network."},
    {"Connection refused", "The site refused the connection."},
    {"timed out", "The site did not answer in time."},
    {"Video unavailable|video is (private|unavailable)", "The video is not available."},
    {"Requested format is not available", "The chosen quality is not available for this video."},
    {"Unable to obtain version info", "The engine's newest version could not be looked up."},
};

// "; please report this issue on  https://…, filling out … yt-dlp -U" and
// the older "please report this issue on …" sentence the engine adds.
const QRegularExpression &adviceRule()
{
    static const QRegularExpression rule(QStringLiteral("[;.]?\\s*please report this issue on.*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return rule;
}

} // namespace

namespace EngineErrorText {

QString withoutReportAdvice(const QString &line)
{
    return QString(line).remove(adviceRule()).trimmed();
}

QString asSentence(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return t;
    const QChar last = t.back();
    if (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?')
        || last == QChar(0x2026))
        return t;
    return t + QLatin1Char('.');
}

QString shortSentence(const QString &line)
{
    QString words = withoutReportAdvice(line);
    for (const KnownFailure &known : kKnownFailures) {
        const QRegularExpression rule(QString::fromLatin1(known.pattern),
                                      QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = rule.match(words);
        if (m.hasMatch()) {
            QString sentence = QString::fromLatin1(known.sentence);
            return m.lastCapturedIndex() >= 1 ? sentence.arg(m.captured(1)) : sentence;
        }
    }
    // "ERROR: [generic] None: Unable to …" reads "Unable to …": the
    // extractor's name and the video's id mean nothing to the user.
    if (words.startsWith(EngineWords::ErrorLineStart))
        words = words.mid(EngineWords::ErrorLineStart.size()).trimmed();
    words.remove(QRegularExpression(QStringLiteral("^\\[[^\\]]*\\]\\s*(\\S+:\\s+)?")));
    words.remove(QRegularExpression(QStringLiteral("\\s*\\(caused by .*$")));
    if (words.size() > kShortLength) {
        int cut = words.lastIndexOf(QLatin1Char(' '), kShortLength);
        if (cut < kShortLength / 2)
            cut = kShortLength;
        return words.left(cut).trimmed() + QChar(0x2026);
    }
    return asSentence(words);
}

} // namespace EngineErrorText
