#pragma once
// The engine's error lines as the user reads them. The status line has room
// for a short sentence; the whole line goes where the user points (a tooltip).
// Neither keeps the engine's advice to report a bug to its makers: for a
// missing page or a mistyped address that advice only misleads.
//
// Known failures are told in plain words by the one table in
// EngineErrorText.cpp, with what the user can do about them; any other line is
// shortened to its first words.
#include <QString>

namespace EngineErrorText {

// What the program can open for the user to get past a known failure.
enum class Remedy {
    None,
    Cookies,   // choose a browser's cookies (or a cookies.txt file)
    EngineKit, // fetch or update the engine kit
    Quality,   // choose another quality
};

// What the table says about an engine's failure.
struct Guidance {
    QString sentence; // what happened, short; empty for words the table does not know
    QString advice;   // what to do, in plain words; empty when there is nothing to say
    Remedy remedy = Remedy::None;
    // The site limits requests from this address for a while: the same
    // download may work after a pause.
    bool siteLimit = false;
};

// The table's answer for text: one engine line, or several (an "ERROR:" line
// and the warnings that told its cause), matched by their stable words.
Guidance guidanceFor(const QString &text);

// The caption of the button or menu entry that opens remedy; empty for None.
QString remedyCaption(Remedy remedy);

// The line as the engine wrote it, without the report-a-bug advice.
QString withoutReportAdvice(const QString &line);

// The advice, a blank line and the engine's own words, for a tooltip or a
// message; the engine's words alone when the table has no advice for them.
QString explained(const QString &text);

// One short sentence ending in a full stop, for the status line.
QString shortSentence(const QString &line);

// text with a full stop at its end unless it ends in a sentence's mark
// already; empty stays empty.
QString asSentence(const QString &text);

// A warning line that tells why the run is going to fail, in words the
// table knows what to do about (no JavaScript runtime, a challenge the
// engine could not solve): it is kept with the error the run ends with.
bool isCauseWarning(const QString &line);

// What a failed run says: its last error line without the report advice,
// else fallback; the cause warning, when there was one, on a line of its own.
QString failureText(const QString &errorLine, const QString &cause, const QString &fallback);

} // namespace EngineErrorText
