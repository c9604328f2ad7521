#pragma once
// The language the program speaks: the system's, or one the user chose in
// the settings window. Kept in the user's settings store ("Interface/language",
// never cfg.txt) as the catalogue's code; it takes effect at the next start,
// when the translations are loaded before any window is made.
#include <QList>
#include <QString>

class QSettings;

namespace LanguageSetting {

// A language the program has a catalogue for: the code in the catalogue's
// file name (clipvane_pt_BR.qm) and the language's name in itself, which the
// settings window shows untranslated, so that it is found in any language.
struct Language {
    QString code;
    QString nativeName;
};
// In the order the settings window lists them, after "System default".
const QList<Language> &languages();

// The code chosen, or an empty text for the system's language; a code the
// program does not know (a store edited by hand) reads as the system's.
QString read(const QSettings &store);
void write(QSettings &store, const QString &code);

} // namespace LanguageSetting
