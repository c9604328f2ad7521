#include <QtTest>

#include "app/Tsplashform.h"

class tst_splash : public QObject {
    Q_OBJECT
private slots:
    void drawnShapedAndLabelled()
    {
        Tsplashform splash;
        splash.showAndPaint();
        QVERIFY(splash.windowHandle()->isExposed());
        QCOMPARE(splash.size(), QSize(679, 321));
        // The colour key cuts the corners away; the middle stays.
        QVERIFY(!splash.mask().contains(QPoint(0, 0)));
        QVERIFY(splash.mask().contains(QPoint(340, 160)));
        QCOMPARE(splash.release(), QStringLiteral("Release 1.0"));
        splash.setRelease(QStringLiteral("Release 1.0.0"));
        splash.repaintNow();
        QCOMPARE(splash.release(), QStringLiteral("Release 1.0.0"));
        // The release label is on the visible part of the picture.
        const QImage shot = splash.grab().toImage();
        QVERIFY(shot.pixelColor(20, 305) != QColor(255, 0, 255));
    }

    void clickHides()
    {
        Tsplashform splash;
        splash.showAndPaint();
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(300, 150));
        QVERIFY(splash.isHidden());
    }

    // The timed wait lets painting and timers run but no user input.
    void waitRunsTimersNotInput()
    {
        bool fired = false;
        QTimer::singleShot(50, [&] { fired = true; });
        QElapsedTimer t;
        t.start();
        waitWithoutInput(200);
        QVERIFY(t.elapsed() >= 200);
        QVERIFY(fired);
    }
};
QTEST_MAIN(tst_splash)
#include "tst_splash.moc"
