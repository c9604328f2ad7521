// The named looks compiled into the program and the loader that applies them.
#include "controls/NamedStyle.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

// QTest calls cleanup() after every data row, so each test starts without an application sheet. A
// slot ending in _data supplies the rows for the test of the same name.
class TestNamedStyle : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void appliesToApplication_data();
    void appliesToApplication();
    void appliesToOneWidget();
    void refused_data();
    void refused();
    void brokenTextIsRefused_data();
    void brokenTextIsRefused();
    void picturesExist_data();
    void picturesExist();
    void lookIsDark();
};

void TestNamedStyle::cleanup()
{
    // The application's sheet is global: a look left behind would break the check in
    // appliesToOneWidget() that it is empty.
    qApp->setStyleSheet(QString());
}

void TestNamedStyle::appliesToApplication_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");

    QTest::newRow("Gravotte") << "Gravotte" << ":/styles/gravotte.qss";
    QTest::newRow("Surface") << "Surface" << ":/styles/surface.qss";
    QTest::newRow("any case") << "gRAVOTTE" << ":/styles/gravotte.qss";
}

void TestNamedStyle::appliesToApplication()
{
    QFETCH(QString, name);
    QFETCH(QString, file);

    QCOMPARE(namedStylePath(name), file);
    QVERIFY(applyNamedStyle(name));
    QFile qss(file);
    QVERIFY(qss.open(QIODevice::ReadOnly | QIODevice::Text));
    // The sheet must be the file's text unchanged, so a loader that trimmed or rewrote it would
    // fail here.
    QCOMPARE(qApp->styleSheet(), QString::fromUtf8(qss.readAll()));
}

void TestNamedStyle::appliesToOneWidget()
{
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    QVERIFY(applyNamedStyle(QStringLiteral("Surface"), &window));
    QVERIFY(!window.styleSheet().isEmpty());
    QVERIFY(qApp->styleSheet().isEmpty());
    // A window's sheet also styles its children, yet the child's own styleSheet() property stays
    // empty.
    QVERIFY(edit->styleSheet().isEmpty());
}

void TestNamedStyle::refused_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("unknown") << "Windows10";
    QTest::newRow("empty") << "";
    QTest::newRow("a path") << "../styles/gravotte";
}

void TestNamedStyle::refused()
{
    QFETCH(QString, name);

    // A sheet set beforehand shows that a refused name leaves the old look in place instead of
    // clearing it.
    qApp->setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    QVERIFY(!applyNamedStyle(name));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: red; }"));
}

void TestNamedStyle::brokenTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");

    QTest::newRow("sound") << "QWidget { color: #ffffff; }" << true;
    // Empty text counts as valid, so applying it succeeds and leaves the target with an empty
    // sheet.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("unclosed block") << "QWidget { color: #ffffff; " << false;
    QTest::newRow("stray brace") << "QWidget { color: red; } }" << false;
    QTest::newRow("no selector") << "{ color: red; }" << false;
}

void TestNamedStyle::brokenTextIsRefused()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);

    QCOMPARE(styleSheetParses(text), parses);
    QWidget target;
    target.setStyleSheet(QStringLiteral("QWidget { color: blue; }"));
    QCOMPARE(applyStyleSheetText(text, &target), parses);
    QCOMPARE(target.styleSheet(), parses ? text : QStringLiteral("QWidget { color: blue; }"));
}

void TestNamedStyle::picturesExist_data()
{
    QTest::addColumn<QString>("url");

    // Captures what lies between "url(" and the next ")": url(:/a.png) gives :/a.png. Quotes would
    // be captured too, and the file would then not be found.
    const QRegularExpression urls(QStringLiteral("url\\(([^)]*)\\)"));
    for (const QString &file : {QStringLiteral(":/styles/gravotte.qss"), QStringLiteral(":/styles/surface.qss")}) {
        QFile qss(file);
        QVERIFY(qss.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(qss.readAll());
        QVERIFY(styleSheetParses(text));
        auto it = urls.globalMatch(text);
        while (it.hasNext()) {
            const QString url = it.next().captured(1);
            QTest::newRow(qPrintable(file + QLatin1Char(' ') + url)) << url;
        }
    }
}

void TestNamedStyle::picturesExist()
{
    QFETCH(QString, url);
    QVERIFY(QFile::exists(url));
    // A file can exist and still not decode; the QImage is null then.
    QVERIFY(!QImage(url).isNull());
}

void TestNamedStyle::lookIsDark()
{
    QVERIFY(applyNamedStyle(QStringLiteral("Gravotte")));
    QWidget window;
    QLineEdit edit(&window);
    // The sheet's colours reach the palette when a widget is polished, normally at its first show.
    // This forces it without showing the window.
    window.ensurePolished();
    edit.ensurePolished();
    // Lightness runs from 0 to 255, so the limits ask for a dark window with light text.
    QVERIFY(window.palette().color(QPalette::Window).lightness() < 60);
    QVERIFY(edit.palette().color(QPalette::Text).lightness() > 200);
}

QTEST_MAIN(TestNamedStyle)
#include "tst_namedstyle.moc"
