/*
 * Compares option sets and checks option text typed by the user before it is used. Each check
 * trims its own copy of the text, returns an empty string for blank or acceptable input, and
 * otherwise returns a translated message for the user. Nothing is stored or corrected, so the
 * caller keeps the text as it was typed. The time range check rests on clockSeconds(), where -1
 * means "not a time"; the other checks stand alone.
 */
#include "engine/DownloadOptions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

// A field added to the struct must be added here too, or two sets that differ only in that field
// count as equal. Lists compare in order and text compares exactly, so the same categories in
// another order, or "2M" against "2m", count as different.
bool DownloadOptions::operator==(const DownloadOptions &o) const
{
    return subtitles == o.subtitles && subtitleLanguages == o.subtitleLanguages
        && autoSubtitles == o.autoSubtitles && sponsorBlock == o.sponsorBlock
        && sponsorCategories == o.sponsorCategories && sponsorBlockApi == o.sponsorBlockApi
        && embedChapters == o.embedChapters && splitChapters == o.splitChapters
        && rangeFrom == o.rangeFrom && rangeTo == o.rangeTo && rateLimit == o.rateLimit
        && archiveFile == o.archiveFile;
}

QStringList DownloadOptions::sponsorCategoryNames()
{
    return {QStringLiteral("sponsor"), QStringLiteral("selfpromo"),   QStringLiteral("interaction"),
            QStringLiteral("intro"),   QStringLiteral("outro"),       QStringLiteral("preview"),
            QStringLiteral("music_offtopic")};
}

namespace OptionInput {

QString rateLimitProblem(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A fraction needs digits on both sides of the point and the unit is a single letter: "1.5M"
    // passes, while ".5M", "2 M" and "2MB" do not.
    static const QRegularExpression rate(QStringLiteral("^(\\d+(?:\\.\\d+)?)([KkMmGg]?)$"));
    const QRegularExpressionMatch m = rate.match(t);
    // The pattern lets zero through, so "0" and "0.0K" are refused by their value.
    if (!m.hasMatch() || m.captured(1).toDouble() <= 0)
        return QCoreApplication::translate("OptionInput",
                                           "\"%1\" is not a speed. Write a number of bytes a second, with K, "
                                           "M or G for kilo-, mega- or gigabytes: \"2M\" is 2 megabytes a "
                                           "second.")
            .arg(t);
    return {};
}

QString proxyProblem(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    static const QStringList schemes{QStringLiteral("http"),    QStringLiteral("https"),
                                     QStringLiteral("socks4"),  QStringLiteral("socks4a"),
                                     QStringLiteral("socks5"),  QStringLiteral("socks5h")};
    // Strict mode keeps QUrl from repairing a malformed address, so isValid() judges what was
    // really typed.
    const QUrl url(t, QUrl::StrictMode);
    const QString form = QCoreApplication::translate(
        "OptionInput",
        "Write the proxy as scheme://host:port, for example \"socks5://127.0.0.1:9050\" or "
        "\"http://proxy.example:3128\" (schemes: http, https, socks4, socks4a, socks5, socks5h).");
    // port() gives -1 when the address has none, so a missing port and port 0 are refused alike.
    // Without a scheme, "localhost:9050" reads as scheme "localhost" and fails the list. A lone
    // "/" after the port is tolerated, any longer path is not.
    if (!url.isValid() || !schemes.contains(url.scheme()) || url.host().isEmpty() || url.port() <= 0
        || (!url.path().isEmpty() && url.path() != QStringLiteral("/")) || url.hasQuery() || url.hasFragment())
        //: %1: what the user typed, %2: how to write a proxy address.
        return QCoreApplication::translate("OptionInput", "\"%1\" is not a proxy address. %2").arg(t, form);
    // Tested after the form, so this message only appears for an address that is otherwise usable.
    if (!url.userInfo().isEmpty())
        return QCoreApplication::translate("OptionInput",
                                           "A proxy that asks for a name and password cannot be used here: "
                                           "the settings would keep the password as plain text. Use a proxy "
                                           "without a password, for example a local one that signs in for "
                                           "you.");
    return {};
}

QString languagesProblem(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // A code, a pattern of one ("en.*"), or one left out ("-live_chat").
    static const QRegularExpression entry(QStringLiteral("^-?[A-Za-z0-9_-]+(?:\\.\\*)?$"));
    // Empty parts are kept by the split and fail the pattern, so "en,,de" and "en," are refused.
    // Each part is trimmed, so "en, de" passes.
    for (const QString &part : t.split(QLatin1Char(','))) {
        if (!entry.match(part.trimmed()).hasMatch())
            return QCoreApplication::translate("OptionInput",
                                               "\"%1\" is not a list of languages. Write language codes "
                                               "separated by commas, for example \"en,de\", \"en.*\" for "
                                               "every kind of English, or \"all\".")
                .arg(t);
    }
    return {};
}

int clockSeconds(const QString &text)
{
    // Hours and minutes are optional, but hours need minutes after them. "1:02:30" gives 1, 02 and
    // 30, that is 3600 + 120 + 30 = 3750. Minutes stop at 59 even without hours: "90:00" is
    // refused, while "5400" passes as plain seconds.
    static const QRegularExpression clock(QStringLiteral("^(?:(?:(\\d+):)?([0-5]?\\d):)?(\\d+)$"));
    const QRegularExpressionMatch m = clock.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    const bool hasMinutes = !m.captured(2).isEmpty();
    const int seconds = m.captured(3).toInt();
    // With minutes before them, the seconds stay under 60 and take two digits.
    if (hasMinutes && (seconds > 59 || m.captured(3).size() != 2))
        return -1;
    // Added up in 64 bits, because 999999 hours times 3600 no longer fits an int. The limit
    // itself, 100:00:00 or 360000 seconds, is still accepted.
    const qint64 total = m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + seconds;
    return total > MaxClockSeconds ? -1 : int(total);
}

QString timeRangeProblem(const QString &from, const QString &to)
{
    const QString f = from.trimmed();
    const QString t = to.trimmed();
    const QString form =
        QCoreApplication::translate("OptionInput", "Write it as h:mm:ss, m:ss or seconds, for example 1:02:30.");
    //: %1: what the user typed, %2: how to write a time.
    if (!f.isEmpty() && clockSeconds(f) < 0)
        return QCoreApplication::translate("OptionInput", "\"%1\" is not a time to start from. %2").arg(f, form);
    //: %1: what the user typed, %2: how to write a time.
    if (!t.isEmpty() && clockSeconds(t) < 0)
        return QCoreApplication::translate("OptionInput", "\"%1\" is not a time to stop at. %2").arg(t, form);
    // Needs its own test because the comparison below runs only when both ends are given; an end
    // of "0" with an empty start would slip past it.
    if (!t.isEmpty() && clockSeconds(t) == 0)
        return QCoreApplication::translate("OptionInput", "The part to download cannot end at the very start.");
    // Both ends are known to be valid times here, so no -1 enters the comparison. Equal times are
    // refused too: "1:30" and "90" are both 90 seconds and leave nothing between them.
    if (!f.isEmpty() && !t.isEmpty() && clockSeconds(f) >= clockSeconds(t))
        //: "From" and "To" are the captions of the time range's two fields.
        return QCoreApplication::translate("OptionInput",
                                           "The part to download must start before it ends: From %1 comes "
                                           "after To %2.")
            .arg(f, t);
    return {};
}

QString sponsorBlockApiProblem(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Unlike the proxy, the server may leave out its port and may have a path.
    const QUrl url(t, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https"))
        || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return QCoreApplication::translate("OptionInput",
                                           "\"%1\" is not the address of a SponsorBlock server. Write it as "
                                           "https://host, for example \"https://sponsor.ajay.app\".")
            .arg(t);
    return {};
}

} // namespace OptionInput
