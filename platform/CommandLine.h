#pragma once
// Command-line text <-> argument list, with the rules Windows programs use
// (CommandLineToArgvW / the MSVC runtime): the first word is the program-name
// place, double quotes group, backslashes matter only before a quote.
// The engine's argument strings are written as one text, so every engine run
// goes through split() here; user text enters those strings only via quote().
#include <QString>
#include <QStringList>

namespace CommandLine {

// Splits a whole command line. The first word takes the program-name place
// and is not part of the result: "-i -o x" gives ["-o", "x"], while " -i -o x"
// (leading blank: empty program name) gives ["-i", "-o", "x"].
QStringList split(const QString &commandLine);

// Quotes one argument so that split(" " + quote(a)) == [a] for any text a,
// including quotes, backslashes, blanks, leading dashes and non-ASCII.
QString quote(const QString &argument);

// The arguments as one text with an empty program name, so that
// split(join(a)) == a.
QString join(const QStringList &arguments);

} // namespace CommandLine
