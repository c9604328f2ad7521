#include "app/Translations.h"

#include "settings/LanguageSetting.h"
#include "settings/UserStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Translations {

namespace {
const QString CatalogueName = QStringLiteral("clipvane");
const QString QtCatalogueName = QStringLiteral("qtbase");
const QString EnglishCode = QStringLiteral("en");

QString catalogueFile(const QString &code) { return CatalogueName + QLatin1Char('_') + code + QStringLiteral(".qm"); }

void installCatalogue(QCoreApplication &app, const QString &code, const QString &name, const QStringList &folders)
{
    auto *translator = new QTranslator(&app);
    if (loadCatalogue(*translator, code, name, folders))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

bool loadCatalogue(QTranslator &translator, const QString &code, const QString &name, const QStringList &folders)
{
    // Qt tries the locale's names from the most precise on (zh_Hans_CN,
    // zh_CN, zh), so a catalogue named by language and country is found.
    const QLocale locale(code);
    for (const QString &folder : folders)
        if (translator.load(locale, name, QStringLiteral("_"), folder))
            return true;
    return false;
}

QStringList catalogueFolders(const QString &programFolder)
{
    const QDir dir(programFolder);
    return {QDir::cleanPath(dir.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/clipvane/translations")))};
}

QStringList availableLanguages(const QStringList &folders)
{
    QStringList codes;
    for (const LanguageSetting::Language &l : LanguageSetting::languages())
        for (const QString &folder : folders)
            if (QFileInfo::exists(QDir(folder).filePath(catalogueFile(l.code)))) {
                codes << l.code;
                break;
            }
    return codes;
}

QString chooseLanguage(const QString &chosen, const QStringList &uiLanguages, const QStringList &available)
{
    if (!chosen.isEmpty() && available.contains(chosen))
        return chosen;
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        // "C", "POSIX" or a name Qt does not know.
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        if (wanted.language() == QLocale::English)
            return {};
        // The same language in the same script: de-AT reads de, pt-PT reads
        // pt_BR, zh-Hans-CN and zh-SG read zh_CN; zh-TW, written in the
        // traditional script, does not.
        for (const QString &code : available) {
            const QLocale have(code);
            if (have.language() == wanted.language() && have.script() == wanted.script())
                return code;
        }
    }
    return {};
}

QString install(QCoreApplication &app)
{
    const QString chosen = LanguageSetting::read(userSettingsStore());
    const QStringList folders = catalogueFolders(QCoreApplication::applicationDirPath());
    const QString code = chooseLanguage(chosen, QLocale::system().uiLanguages(), availableLanguages(folders));
    if (code.isEmpty()) {
        // English needs only the singular of the counts ("1 file", not "1 files").
        installCatalogue(app, EnglishCode, CatalogueName, folders);
        return {};
    }
    // Followed from the system, numbers follow the system's own settings
    // already (LC_NUMERIC may differ from the language on purpose).
    if (code == chosen)
        QLocale::setDefault(QLocale(code));
    installCatalogue(app, code, CatalogueName, folders);
    installCatalogue(app, code, QtCatalogueName, {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return code;
}

} // namespace Translations
