#include "platform/CommandLine.h"

// The rules are those of the C runtime that Windows programs (the engine among
// them) use to turn their one command-line text into argv:
//  - the program-name place: a first word that begins with a quote runs to the
//    next quote, otherwise to the first blank; backslashes mean nothing there;
//  - after it, blanks (space, tab) outside quotes separate arguments;
//  - 2n backslashes before a quote give n backslashes and the quote groups;
//    2n+1 backslashes before a quote give n backslashes and a literal quote;
//    backslashes not before a quote are literal;
//  - inside a quoted group, "" gives one literal quote and the group goes on.

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Skips the program-name place and returns where the arguments begin.
qsizetype skipProgramName(const QString &s)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    if (n > 0 && s.at(0) == QLatin1Char('"')) {
        i = s.indexOf(QLatin1Char('"'), 1);
        return i < 0 ? n : i + 1;
    }
    while (i < n && !isBlank(s.at(i)))
        ++i;
    return i;
}

} // namespace

QStringList CommandLine::split(const QString &commandLine)
{
    const QString &s = commandLine;
    const qsizetype n = s.size();
    const QChar quoteChar = QLatin1Char('"');
    const QChar backslash = QLatin1Char('\\');

    QStringList args;
    qsizetype i = skipProgramName(s);
    for (;;) {
        while (i < n && isBlank(s.at(i)))
            ++i;
        if (i >= n)
            break;

        QString arg;
        bool inQuotes = false;
        while (i < n) {
            qsizetype slashes = 0;
            while (i < n && s.at(i) == backslash) {
                ++slashes;
                ++i;
            }
            if (i < n && s.at(i) == quoteChar) {
                arg.append(QString(slashes / 2, backslash));
                if (slashes % 2) {
                    arg.append(quoteChar);
                    ++i;
                } else if (inQuotes && i + 1 < n && s.at(i + 1) == quoteChar) {
                    arg.append(quoteChar);
                    i += 2;
                } else {
                    inQuotes = !inQuotes;
                    ++i;
                }
                continue;
            }
            arg.append(QString(slashes, backslash));
            if (i >= n || (!inQuotes && isBlank(s.at(i))))
                break;
            arg.append(s.at(i));
            ++i;
        }
        args.append(arg);
    }
    return args;
}

QString CommandLine::quote(const QString &argument)
{
    // Plain words stay readable; anything else is wrapped in quotes.
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument) {
        if (isBlank(c) || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\v')) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes)
        return argument;

    QString out;
    out.reserve(argument.size() + 2);
    out.append(QLatin1Char('"'));
    qsizetype slashes = 0;
    for (QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++slashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Every backslash before a quote is doubled, plus one for the quote itself.
            out.append(QString(slashes * 2 + 1, QLatin1Char('\\')));
        } else {
            out.append(QString(slashes, QLatin1Char('\\')));
        }
        slashes = 0;
        out.append(c);
    }
    // Backslashes before the closing quote must not escape it.
    out.append(QString(slashes * 2, QLatin1Char('\\')));
    out.append(QLatin1Char('"'));
    return out;
}

QString CommandLine::join(const QStringList &arguments)
{
    QString line;
    for (const QString &a : arguments)
        line += QLatin1Char(' ') + quote(a);
    return line;
}
