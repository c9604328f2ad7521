#pragma once
// The engine's error lines as the user reads them. The status line has room
// for a short sentence; the whole line goes where the user points (a tooltip).
// Neither keeps the engine's advice to report a bug to its makers: for a
// missing page or a mistyped address that advice only misleads.
//
// Known failures are told in plain words by the table in EngineErrorText.cpp;
// any other line is shortened to its first words.
#include <QString>

namespace EngineErrorText {

// The line as the engine wrote it, without the report-a-bug advice.
QString withoutReportAdvice(const QString &line);

// One short sentence ending in a full stop, for the status line.
QString shortSentence(const QString &line);

// text with a full stop at its end unless it ends in a sentence's mark
// already; empty stays empty.
QString asSentence(const QString &text);

} // namespace EngineErrorText
