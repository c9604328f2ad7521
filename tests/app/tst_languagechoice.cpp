// Which catalogue the program loads: the setting's language, else the first
// of the system's languages it has one for, found beside the program or
// where the package installs it.
#include "app/Translations.h"
#include "settings/LanguageSetting.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
const QStringList All{"es", "de", "fr", "pt_BR", "it", "ru", "pl", "tr", "zh_CN", "ja"};

// A catalogue of one word, compiled by Qt's own tool as the build does.
bool makeCatalogue(const QString &folder, const QString &code, const QString &word)
{
    QDir().mkpath(folder);
    const QString ts = QDir(folder).filePath(QStringLiteral("clipvane_%1.ts").arg(code));
    QFile f(ts);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                           "<TS version=\"2.1\" language=\"%1\"><context><name>TMain</name>"
                           "<message><source>Change</source><translation>%2</translation></message>"
                           "</context></TS>\n")
                .arg(code, word)
                .toUtf8());
    f.close();
    QProcess lrelease;
    lrelease.start(QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("lrelease")),
                   {QStringLiteral("-silent"), ts});
    return lrelease.waitForFinished(60000) && lrelease.exitCode() == 0
        && QFile::exists(QDir(folder).filePath(QStringLiteral("clipvane_%1.qm").arg(code)));
}
} // namespace

class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void everyLanguageOfTheSettingIsOneWeChoose();
    void cataloguesBesideOrInstalled_data();
    void cataloguesBesideOrInstalled();
};

void TestLanguageChoice::chooseLanguage_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("expected");
    // As QLocale::uiLanguages() gives them from LANGUAGE, LC_MESSAGES, LANG.
    QTest::newRow("German") << "" << QStringList{"de-Latn-DE", "de-DE", "de"} << All << "de";
    QTest::newRow("Austrian German") << "" << QStringList{"de-AT"} << All << "de";
    QTest::newRow("Brazilian Portuguese") << "" << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << All << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << "" << QStringList{"pt-PT"} << All << "pt_BR";
    QTest::newRow("Simplified Chinese, with script") << "" << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << All << "zh_CN";
    QTest::newRow("Simplified Chinese, by country") << "" << QStringList{"zh-CN"} << All << "zh_CN";
    QTest::newRow("Chinese of Singapore") << "" << QStringList{"zh-SG"} << All << "zh_CN";
    QTest::newRow("traditional Chinese is not simplified") << "" << QStringList{"zh-TW", "zh-Hant-TW"} << All << "";
    QTest::newRow("Japanese") << "" << QStringList{"ja-JP"} << All << "ja";
    QTest::newRow("English") << "" << QStringList{"en-US", "en"} << All << "";
    QTest::newRow("English before German stays English") << "" << QStringList{"en-GB", "de-DE"} << All << "";
    QTest::newRow("a language without a catalogue gives the next") << "" << QStringList{"nl-NL", "fr-FR"} << All << "fr";
    QTest::newRow("none we have") << "" << QStringList{"nl-NL", "sv-SE"} << All << "";
    QTest::newRow("the C locale") << "" << QStringList{"C"} << All << "";
    QTest::newRow("nothing from the system") << "" << QStringList{} << All << "";
    QTest::newRow("catalogue missing: the next language") << "" << QStringList{"de-DE", "ru-RU"}
                                                          << QStringList{"ru", "ja"} << "ru";
    QTest::newRow("no catalogue at all") << "" << QStringList{"de-DE"} << QStringList{} << "";
    QTest::newRow("the setting wins over the system") << "ja" << QStringList{"de-DE"} << All << "ja";
    QTest::newRow("the setting wins over English") << "tr" << QStringList{"en-US"} << All << "tr";
    QTest::newRow("the setting without its catalogue: the system's")
        << "it" << QStringList{"de-DE"} << QStringList{"de"} << "de";
}

void TestLanguageChoice::chooseLanguage()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, expected);
    QCOMPARE(Translations::chooseLanguage(chosen, uiLanguages, available), expected);
}

// What the settings window offers is what the start can load: each code,
// asked for as the system's language, is chosen as itself.
void TestLanguageChoice::everyLanguageOfTheSettingIsOneWeChoose()
{
    QStringList codes;
    for (const LanguageSetting::Language &l : LanguageSetting::languages())
        codes << l.code;
    QCOMPARE(codes, All);
    for (const QString &code : codes) {
        const QString asSystem = QString(code).replace(QLatin1Char('_'), QLatin1Char('-'));
        QCOMPARE(Translations::chooseLanguage(QString(), {asSystem}, codes), code);
    }
}

void TestLanguageChoice::cataloguesBesideOrInstalled_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("where");
    QTest::newRow("German beside the program") << "de" << "bin/translations";
    QTest::newRow("Brazilian Portuguese beside the program") << "pt_BR" << "bin/translations";
    QTest::newRow("Simplified Chinese installed") << "zh_CN" << "share/clipvane/translations";
    QTest::newRow("Japanese installed") << "ja" << "share/clipvane/translations";
}

void TestLanguageChoice::cataloguesBesideOrInstalled()
{
    QFETCH(QString, code);
    QFETCH(QString, where);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString word = QStringLiteral("change-in-") + code;
    QVERIFY(makeCatalogue(root.filePath(where), code, word));
    // The program in <root>/bin, as /usr/bin beside /usr/share.
    const QStringList folders = Translations::catalogueFolders(root.filePath(QStringLiteral("bin")));
    QCOMPARE(Translations::availableLanguages(folders), QStringList{code});
    QTranslator translator;
    QVERIFY(Translations::loadCatalogue(translator, code, QStringLiteral("clipvane"), folders));
    QCOMPARE(translator.translate("TMain", "Change"), word);
    // No other language takes it.
    for (const QString &other : All)
        if (other != code)
            QVERIFY(!Translations::loadCatalogue(translator, other, QStringLiteral("clipvane"), folders));
}

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
