// The picture windows on a 120-dpi screen shrink by 120/157; the screen's
// density is forced before the application starts.
#include "companions/CompanionWindows.h"
#include "companions/TForm3.h"
#include "platform/ScreenDpi.h"

#include <QAbstractButton>
#include <QtTest>

class TestDpiRule : public QObject {
    Q_OBJECT
private slots:
    void shrinksAt120();
};

void TestDpiRule::shrinksAt120()
{
    int h = 0, v = 0;
    GetSystemDPI(h, v);
    if (h != 120)
        QSKIP("the platform did not take the forced density");
    const QSize expected(qRound(680 * 120 / 157.0), qRound(320 * 120 / 157.0));
    TForm3 help;
    QCOMPARE(help.size(), expected);
    QCOMPARE(help.findChild<QAbstractButton *>("JvTransparentButton1")->geometry(),
             QRect(qRound(282 * 120 / 157.0), qRound(99 * 120 / 157.0), qRound(82 * 120 / 157.0),
                   qRound(22 * 120 / 157.0)));
    TFgravotte g;
    QCOMPARE(g.size(), expected);
    Tftamsel t;
    QCOMPARE(t.size(), expected);
}

int main(int argc, char **argv)
{
    qputenv("QT_FONT_DPI", "120");
    QApplication app(argc, argv);
    TestDpiRule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dpirule.moc"
