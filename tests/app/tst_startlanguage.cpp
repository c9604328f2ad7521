// The program started for real on a desktop in another language, as its
// user starts it: the main window and the settings window show their
// controls to a screen reader named in that language, found and pressed
// over the accessibility bus.
#include "support/RealProgram.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace RealProgram;

namespace {

constexpr int ProgramTimeoutMs = 60000;

} // namespace

class tst_startlanguage : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    AccessibilityBus m_a11y;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            env.insert(QString::fromLatin1(name), QStringLiteral("http://127.0.0.1:9"));
        env.insert(QStringLiteral("TMPDIR"), m_root.path());
        QString why;
        QVERIFY2(m_a11y.start(env, &why), qPrintable(why));
    }

    void startsInTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("language"); // LANGUAGE, as a desktop sets it
        QTest::addColumn<QString>("locale");   // LANG
        QTest::newRow("German") << "de" << "de_DE.UTF-8";
        QTest::newRow("Japanese") << "ja" << "ja_JP.UTF-8";
        // Only LANG set, as on a minimal system.
        QTest::newRow("German from LANG alone") << "" << "de_DE.UTF-8";
    }
    void startsInTheDesktopsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QLocale(locale.section(QLatin1Char('.'), 0, 0)), QStringLiteral("clipvane"),
                               QStringLiteral("_"), TestPaths::translations()));
        // The main window's settings button, and the settings window's own
        // name and its save button.
        const QString settings = catalogue.translate("PanelLook", "Settings");
        const QString settingsWindow = catalogue.translate("TConfig", "Settings");
        const QString save = catalogue.translate("TConfig", "Save");
        for (const QString &word : {settings, settingsWindow, save})
            QVERIFY2(!word.isEmpty() && word != QLatin1String("Settings") && word != QLatin1String("Save"),
                     "the catalogue lacks a word this test looks for");

        ProgramCopy copy(m_root.path());
        QString why;
        QVERIFY2(copy.make(&why), qPrintable(why));
        QProcessEnvironment env = m_a11y.environment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        if (!language.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), language);
        env.insert(QStringLiteral("LANG"), locale);
        QProcess *program = copy.start(env);
        QVERIFY(program);

        QVERIFY2(m_a11y.press(*program, settings, ProgramTimeoutMs, &why), qPrintable(why));
        QVERIFY2(m_a11y.shows(*program, save, ProgramTimeoutMs, &why), qPrintable(why));
        // Nothing of the two windows answers to its English name.
        QVERIFY(!m_a11y.shows(*program, QStringLiteral("Save"), 0, &why));
        QVERIFY(!m_a11y.shows(*program, QStringLiteral("Settings"), 0, &why));
    }
};

QTEST_GUILESS_MAIN(tst_startlanguage)
#include "tst_startlanguage.moc"
