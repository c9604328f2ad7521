#pragma once
// The program's words in the user's language: our catalogues
// (clipvane_<code>.qm) and Qt's own (qtbase_<code>.qm, for the standard
// buttons and the file chooser), loaded before any window is made.
//
// The language is the one chosen in the settings window, or else the first
// of the system's languages (LANGUAGE, LC_MESSAGES, LANG) the program has a
// catalogue for; English, the language of the source, needs only the one
// that gives its counts their singular.
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace Translations {

// Where our catalogues are looked for, in this order: beside the program
// (a build) and where the package installs them (/usr/bin ->
// /usr/share/clipvane/translations).
QStringList catalogueFolders(const QString &programFolder);

// The codes of the languages whose catalogue is in one of folders.
QStringList availableLanguages(const QStringList &folders);

// The language to load: chosen (the setting's code) when it is available,
// else the first of uiLanguages (as QLocale::uiLanguages() gives them:
// "pt-BR", "zh-Hans-CN", "de-AT") that is English or has a catalogue in
// available. Empty: English.
QString chooseLanguage(const QString &chosen, const QStringList &uiLanguages,
                       const QStringList &available);

// Loads <name>_<code>.qm (clipvane_pt_BR.qm, qtbase_de.qm) from the first
// of folders that has it.
bool loadCatalogue(QTranslator &translator, const QString &code, const QString &name,
                   const QStringList &folders);

// Chooses as above from the settings store and the system, installs the
// catalogues into app and, for a language chosen in the settings, makes its
// locale the default one, so that numbers follow it. Returns the code, or
// an empty text for English. A catalogue that is missing leaves its words
// in English, without a message.
QString install(QCoreApplication &app);

} // namespace Translations
