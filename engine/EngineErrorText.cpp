#include "engine/EngineErrorText.h"

#include "engine/EngineWords.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// Longest short sentence taken from the engine's own words; the status line
// shows about this many characters.
constexpr int kShortLength = 60;

using EngineErrorText::Remedy;

// Engine words, in the order they are tried, what they mean to the user and
// what the user can do. The patterns hold the engine's stable words only: the
// site's quote marks, the video's id and the engine's later additions change.
struct KnownFailure {
    const char *pattern; // a regular expression, matched without case
    const char *sentence;
    const char *advice;
    Remedy remedy;
    bool siteLimit;
};
const KnownFailure kKnownFailures[] = {
    // The site's own walls: a sign-in gets past them.
    {"Sign in to confirm you.?re not a bot",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site wants a sign-in to show it is not a bot."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Choose the cookies of a browser in which you are signed in to the site, "
                                          "then try again."),
     Remedy::Cookies, false},
    {"Sign in to confirm your age|age.restricted|inappropriate for some users",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video is age-restricted: the site wants a signed-in adult."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Choose the cookies of a browser in which you are signed in to the site "
                                          "with an adult account, then try again."),
     Remedy::Cookies, false},
    {"members.only|available to this channel.s members|Join this channel",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video is for the channel's members only."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Choose the cookies of a browser in which you are signed in with a "
                                          "member's account, then try again."),
     Remedy::Cookies, false},
    {"cookies? database|decrypt.{0,40}cookie|cookie.{0,40}decrypt|failed to load cookies",
     QT_TRANSLATE_NOOP("EngineErrorText", "The browser's cookies could not be read."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Close that browser and try again, or choose another browser or a "
                                          "cookies.txt file."),
     Remedy::Cookies, false},
    // The site slows down an address that asked too much.
    {"content isn.?t available, try again later|HTTP Error 429|Too Many Requests|rate.limited",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site limits requests from this address for now."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Wait a few minutes: the queue waits and tries the row once more by "
                                          "itself. If the site still refuses, wait up to an hour, and set a pause "
                                          "between downloads in the settings."),
     Remedy::None, true},
    // An engine too old for the site, or without its JavaScript runtime.
    {"No supported JavaScript runtime",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video engine has no JavaScript runtime for this site."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Fetch the engine kit: it brings a current engine with the runtime it "
                                          "needs."),
     Remedy::EngineKit, false},
    {"challenge solving failed|nsig extraction failed|Signature extraction failed",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video engine could not solve the site's player challenge."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Fetch or update the engine kit: a current engine with its runtime "
                                          "solves it."),
     Remedy::EngineKit, false},
    {"(fragment|video data).{0,120}HTTP Error 403|HTTP Error 403.{0,120}fragment|fragment \\d+ not found",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site refused the video's data (HTTP error 403)."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Fetch or update the engine kit: the site refuses engines that are out "
                                          "of date."),
     Remedy::EngineKit, false},
    {"No video formats found|Unable to extract",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video engine could not read the site's page."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Fetch or update the engine kit: a current engine reads the site as it "
                                          "is today."),
     Remedy::EngineKit, false},
    {"Requested format is not available",
     QT_TRANSLATE_NOOP("EngineErrorText", "The chosen quality is not available for this video."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Choose another quality (or \"Best\") and add the video again."),
     Remedy::Quality, false},
    // The video itself.
    {"Private video|video is private",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video is private."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Only the people its owner chose can watch it."),
     Remedy::None, false},
    {"This live event will begin|Premieres in|Premiere will begin",
     QT_TRANSLATE_NOOP("EngineErrorText", "The live event has not begun yet."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Try again once it has begun."),
     Remedy::None, false},
    {"not (made this video )?available in your country|geo.?restrict",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video is not available in your country."),
     QT_TRANSLATE_NOOP("EngineErrorText", "The site does not show it where you are."),
     Remedy::None, false},
    {"removed for violating|account associated with this video has been terminated|removed by the uploader",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video has been removed from the site."),
     "",
     Remedy::None, false},
    {"ffprobe and ffmpeg not found|ffmpeg not found|ffmpeg is not installed",
     QT_TRANSLATE_NOOP("EngineErrorText", "The converter ffmpeg is missing."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Install ffmpeg (Debian: the package \"ffmpeg\"), then try again."),
     Remedy::None, false},
    {"No space left on device",
     QT_TRANSLATE_NOOP("EngineErrorText", "The disk of the download folder is full."),
     QT_TRANSLATE_NOOP("EngineErrorText", "Make room on it or choose another download folder."),
     Remedy::None, false},
    // Shorter words of the engine.
    {"HTTP Error 404",
     QT_TRANSLATE_NOOP("EngineErrorText", "The page was not found (HTTP error 404)."),
     "",
     Remedy::None, false},
    {"HTTP Error 403",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site refused access (HTTP error 403)."),
     "",
     Remedy::None, false},
    {"HTTP Error (\\d{3})",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site answered with HTTP error %1."),
     "",
     Remedy::None, false},
    {"Unsupported URL",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video engine does not know this address."),
     "",
     Remedy::None, false},
    {"is not a valid URL|unknown url type",
     QT_TRANSLATE_NOOP("EngineErrorText", "This is not a web address the engine can open."),
     "",
     Remedy::None, false},
    {"Name or service not known|Temporary failure in name resolution|getaddrinfo failed"
         "|No address associated with hostname",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site could not be found: check the address or the network."),
     "",
     Remedy::None, false},
    {"Connection refused",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site refused the connection."),
     "",
     Remedy::None, false},
    {"timed out",
     QT_TRANSLATE_NOOP("EngineErrorText", "The site did not answer in time."),
     "",
     Remedy::None, false},
    {"Video unavailable|video is unavailable",
     QT_TRANSLATE_NOOP("EngineErrorText", "The video is not available."),
     QT_TRANSLATE_NOOP("EngineErrorText", "The site does not show it any more, or not to everyone."),
     Remedy::None, false},
    {"Unable to obtain version info",
     QT_TRANSLATE_NOOP("EngineErrorText", "The engine's newest version could not be looked up."),
     "",
     Remedy::None, false},
};

// "; please report this issue on  https://…, filling out … yt-dlp -U" and
// the older "please report this issue on …" sentence the engine adds, up to
// the end of its line.
const QRegularExpression &adviceRule()
{
    static const QRegularExpression rule(QStringLiteral("[;.]?[ \\t]*please report this issue on.*$"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::MultilineOption);
    return rule;
}

// The table's patterns, made once.
const std::vector<QRegularExpression> &failureRules()
{
    static const std::vector<QRegularExpression> rules = [] {
        std::vector<QRegularExpression> out;
        for (const KnownFailure &known : kKnownFailures)
            out.emplace_back(QString::fromLatin1(known.pattern), QRegularExpression::CaseInsensitiveOption);
        return out;
    }();
    return rules;
}

} // namespace

namespace EngineErrorText {

QString withoutReportAdvice(const QString &line)
{
    return QString(line).remove(adviceRule()).trimmed();
}

Guidance guidanceFor(const QString &text)
{
    const QString words = withoutReportAdvice(text);
    const std::vector<QRegularExpression> &rules = failureRules();
    for (size_t i = 0; i < rules.size(); ++i) {
        const QRegularExpressionMatch m = rules[i].match(words);
        if (!m.hasMatch())
            continue;
        const KnownFailure &known = kKnownFailures[i];
        Guidance g;
        g.sentence = QCoreApplication::translate("EngineErrorText", known.sentence);
        if (m.lastCapturedIndex() >= 1 && g.sentence.contains(QLatin1String("%1")))
            g.sentence = g.sentence.arg(m.captured(m.lastCapturedIndex()));
        if (*known.advice)
            g.advice = QCoreApplication::translate("EngineErrorText", known.advice);
        g.remedy = known.remedy;
        g.siteLimit = known.siteLimit;
        return g;
    }
    return {};
}

QString remedyCaption(Remedy remedy)
{
    switch (remedy) {
    case Remedy::Cookies: return QCoreApplication::translate("EngineErrorText", "Choose Browser Cookies...");
    case Remedy::EngineKit: return QCoreApplication::translate("EngineErrorText", "Fetch the Engine Kit");
    case Remedy::Quality: return QCoreApplication::translate("EngineErrorText", "Choose Another Quality");
    case Remedy::None: break;
    }
    return {};
}

QString explained(const QString &text)
{
    const QString words = withoutReportAdvice(text);
    const Guidance g = guidanceFor(words);
    if (g.advice.isEmpty())
        return words;
    //: A failure told in plain words: %1 what happened, %2 what to do about it.
    return QCoreApplication::translate("EngineErrorText", "%1 %2").arg(g.sentence, g.advice) + QStringLiteral("\n\n")
        + words;
}

QString asSentence(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return t;
    const QChar last = t.back();
    // The full stop, exclamation and question marks of Chinese and Japanese
    // end a sentence too.
    if (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?')
        || last == QChar(0x2026) || last == QChar(0x3002) || last == QChar(0xFF01) || last == QChar(0xFF1F))
        return t;
    return t + QLatin1Char('.');
}

QString shortSentence(const QString &line)
{
    const Guidance known = guidanceFor(line);
    if (!known.sentence.isEmpty())
        return known.sentence;
    // Only the first line: the warnings that may follow are the cause told
    // by the table, or nothing the status line has room for.
    QString words = withoutReportAdvice(line).section(QLatin1Char('\n'), 0, 0);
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

bool isCauseWarning(const QString &line)
{
    return line.startsWith(EngineWords::WarningLineStart) && guidanceFor(line).remedy != Remedy::None;
}

QString failureText(const QString &errorLine, const QString &cause, const QString &fallback)
{
    QString why = errorLine.isEmpty() ? fallback : withoutReportAdvice(errorLine);
    if (!cause.isEmpty())
        why += QLatin1Char('\n') + withoutReportAdvice(cause);
    return why;
}

} // namespace EngineErrorText
