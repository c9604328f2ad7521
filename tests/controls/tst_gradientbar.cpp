// The gradient bar: the position kept inside its range, and the fill drawn
// to that share of the width in the bar's colours.
#include "controls/GradientBar.h"

#include <QTest>

namespace {

// Grabbing renders the bar into a pixmap without showing it on screen. The fixed opaque format
// lets the tests read plain red, green and blue.
QImage picture(GradientBar &bar)
{
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each channel may be off by the tolerance itself, which leaves room for the rounding of a shaded
// fill.
bool near(QColor a, QColor b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Tests the bar first as numbers, through position and fraction, and then as pixels of a grabbed
// picture. Each test makes its own bar, so no range or position carries over.
class TestGradientBar : public QObject
{
    Q_OBJECT

private slots:
    void clamping_data();
    void clamping();
    void rangeChangeClamps();
    void smoothFill_data();
    void smoothFill();
    void thinLook();
};

void TestGradientBar::clamping_data()
{
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<qint64>("set");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<double>("fraction");

    QTest::newRow("inside") << qint64(0) << qint64(100) << qint64(40) << qint64(40) << 0.4;
    QTest::newRow("below") << qint64(0) << qint64(100) << qint64(-5) << qint64(0) << 0.0;
    QTest::newRow("above") << qint64(0) << qint64(100) << qint64(150) << qint64(100) << 1.0;
    QTest::newRow("top") << qint64(0) << qint64(100) << qint64(100) << qint64(100) << 1.0;
    QTest::newRow("bytes") << qint64(0) << qint64(52428800) << qint64(1536000) << qint64(1536000) << 1536000.0 / 52428800.0;
    // Values above 32 bits would be cut short if any step went through an int.
    QTest::newRow("past four gigabytes") << qint64(0) << qint64(5000000000) << qint64(2500000000) << qint64(2500000000) << 0.5;
    // An empty range has no width to divide by, so its fraction is defined as 0.
    QTest::newRow("empty range") << qint64(0) << qint64(0) << qint64(10) << qint64(0) << 0.0;
    QTest::newRow("offset range") << qint64(10) << qint64(20) << qint64(15) << qint64(15) << 0.5;
    // The maximum of 5 is raised to the minimum of 10. That leaves an empty range, so 7 moves to
    // 10 and the fraction is 0.
    QTest::newRow("maximum below minimum") << qint64(10) << qint64(5) << qint64(7) << qint64(10) << 0.0;
}

void TestGradientBar::clamping()
{
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    QFETCH(qint64, set);
    QFETCH(qint64, position);
    QFETCH(double, fraction);

    GradientBar bar;
    bar.setRange(minimum, maximum);
    bar.setPosition(set);
    QCOMPARE(bar.position(), position);
    // QCOMPARE allows a tiny relative error between doubles, but an expected 0 has to be met
    // exactly.
    QCOMPARE(bar.fraction(), fraction);
    QVERIFY(bar.maximum() >= bar.minimum());
}

void TestGradientBar::rangeChangeClamps()
{
    GradientBar bar;
    QCOMPARE(bar.minimum(), qint64(0));
    QCOMPARE(bar.maximum(), qint64(100));
    QCOMPARE(bar.position(), qint64(0));
    // The position follows each change of the range: 80 drops to 50 with the new maximum, then a
    // minimum of 60 pushes the maximum up to 60 and takes the position with it.
    bar.setPosition(80);
    bar.setMaximum(50);
    QCOMPARE(bar.position(), qint64(50));
    bar.setMinimum(60);
    QCOMPARE(bar.maximum(), qint64(60));
    QCOMPARE(bar.position(), qint64(60));
}

void TestGradientBar::smoothFill_data()
{
    QTest::addColumn<int>("position");

    QTest::newRow("empty") << 0;
    QTest::newRow("quarter") << 25;
    QTest::newRow("half") << 50;
    QTest::newRow("full") << 100;
}

void TestGradientBar::smoothFill()
{
    QFETCH(int, position);

    GradientBar bar;
    // The width is 200 plus one pixel of edge on each side, so each percent is exactly two pixels
    // and a position of 25 fills x from 1 to 50.
    bar.resize(202, 20);
    bar.setPosition(position);
    const QImage image = picture(bar);
    const QColor start(0, 102, 255), end(0, 36, 91);
    QCOMPARE(bar.startColor(), start);
    QCOMPARE(bar.endColor(), end);

    // The track is 200 pixels wide inside a one-pixel edge.
    const int filled = 200 * position / 100;
    const int y = 10;
    for (int x = 1; x <= 200; ++x) {
        const QColor pixel(image.pixel(x, y));
        // Both end colours have no red and the darker one has a blue of 91, so any shade between
        // them passes this test.
        if (x <= filled)
            QVERIFY2(pixel.blue() > 80 && pixel.red() == 0, qPrintable(QString::number(x)));
        else
            QVERIFY2(pixel == bar.backgroundColor(), qPrintable(QString::number(x)));
    }
    if (position > 0)
        QVERIFY(near(QColor(image.pixel(1, y)), start));
    if (position == 100)
        QVERIFY(near(QColor(image.pixel(200, y)), end));
    // The middle of the two colours is (102 + 36) / 2 = 69 for green and (255 + 91) / 2 = 173 for
    // blue.
    if (position == 50)
        // Halfway along the shading, not its end: the shade spans the whole bar.
        QVERIFY(near(QColor(image.pixel(100, y)), QColor(0, 69, 173), 10));
}

void TestGradientBar::thinLook()
{
    GradientBar bar(nullptr, GradientBar::Look::Thin);
    QCOMPARE(bar.sizeHint(), QSize(104, 9));
    bar.resize(104, 9);
    bar.setRange(0, 52428800);
    // Half of the range fills 52 of the 104 pixels. Columns 51 and 53 are checked on either side
    // of the boundary, and column 52 is left alone. The last corner pixel shows that the
    // background reaches the very edge.
    bar.setPosition(26214400);
    const QImage image = picture(bar);
    QCOMPARE(QColor(image.pixel(10, 4)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(51, 4)), QColor(Qt::white));
    QCOMPARE(QColor(image.pixel(53, 4)), bar.backgroundColor());
    QCOMPARE(QColor(image.pixel(103, 8)), bar.backgroundColor());
}

QTEST_MAIN(TestGradientBar)
#include "tst_gradientbar.moc"
