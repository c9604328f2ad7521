#pragma once
// One line of the engine's self-update run: the status word and the version.
#include <QString>

struct UpdateLine {
    QString estado;        // the status word, or the line itself
    QString versiondl;     // the version, unchanged when the line holds none
    bool versionSet = false;
};

// currentVersion: the version known before this line.
UpdateLine parseUpdateLine(const QString &Text, const QString &currentVersion);

// The version number in text: the digits and points right after its first
// "@" when it has one, else its first run of digits and points holding a
// point. Empty when there is none.
QString versionNumberIn(const QString &text);
