/*
 * Holds the fixed list of languages and keeps the chosen code in the settings store. Reading and
 * writing both check the code against that list, so an unlisted one becomes an empty text either
 * way.
 */
#include "settings/LanguageSetting.h"

#include <QSettings>

#include <algorithm>

namespace LanguageSetting {

namespace {
const QString Key = QStringLiteral("Interface/language");

bool known(const QString &code)
{
    return std::any_of(languages().cbegin(), languages().cend(),
                       [&](const Language &l) { return l.code == code; });
}
} // namespace

const QList<Language> &languages()
{
    // Built once, on the first call. known() needs that single list: its two iterators come from
    // separate calls.
    static const QList<Language> all{
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
    };
    return all;
}

QString read(const QSettings &store)
{
    // Spaces around the code are forgiven, case is not: " de " reads as de, "DE" as empty.
    const QString code = store.value(Key).toString().trimmed();
    return known(code) ? code : QString();
}

void write(QSettings &store, const QString &code) { store.setValue(Key, known(code) ? code : QString()); }

} // namespace LanguageSetting
