#pragma once
// The listing line ("duration€@"title"€@"uploader"€@"id"€@"page"") and the small text
// routines of the driver's unit. Pure functions: text in, values out.
#include "engine/VYKYTitem.h"

#include <QString>

// Positions count from 1; 0 means "not found".
// XPos: the letters a to z compare without case, every other character exactly.
int XPos(const QString &cSubStr, const QString &cString);
// XPos2: exact comparison.
int XPos2(const QString &cStringb, const QString &cString);

// Each CR or LF becomes one blank unless the text so far ends in a blank;
// trailing blanks go, but at least one character stays.
QString RemExcessSpaces(const QString &s);

// Seconds as a time of day "H:MM:SS" (unpadded hours, wrapping at one day),
// the same in every locale.
QString SecondToTimeS(quint32 Seconds);

// One listing line taken apart.
struct ListingLine {
    VYKYTitem item;          // duration, title, author and videoId filled
    bool isEntry = false;    // five fields, the title quoted; or three separators or more
    QString durationText;    // the raw duration field
    bool durationValid = true; // false: the duration is neither seconds nor "NA"
    // The site lists the entry but shows it to no one (private, deleted):
    // nothing to offer for download.
    bool unavailable = false;
};

// The engine's line is five fields, the texts JSON-quoted: a quoted field
// ends at its closing quote, whatever it holds, and is read back unquoted.
// A line of bare fields (a template without quotes) with three or more
// separators is read from both ends: the duration before the first; from the
// end the page address (when the last field is an http or https address and
// there are four or more separators), the id, the uploader; the title is
// everything between (a title may itself hold "€@"). Shorter lines are read
// field by field from the left.
ListingLine parseListingLine(const QString &line);

// The engine's duration text as whole seconds: "213", "90.0" (fraction
// dropped). "NA" and empty give an empty duration without being invalid.
// Returns false for anything else.
bool durationFromEngine(const QString &text, QString *duration);
