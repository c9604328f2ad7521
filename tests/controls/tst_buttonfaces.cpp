// Faces drawn in code: the strip's shape fits the button's size rule, each of
// the five cells shows a different state, and each kind looks different.
#include "controls/ButtonFaces.h"
#include "controls/TjoyButton.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QtMath>

// Draws strips of button faces and checks them as pixels: their size at several densities, the
// differences between states and kinds, and the room left for a label. Most checks cut single
// cells out of a strip with cellImage and compare them whole or by their mean colour, so no stored
// reference pictures are needed. Others hand the strip to a TjoyButton and read back the size it
// takes. Kind is declared as a metatype so that it can travel through the data tables as a column.
Q_DECLARE_METATYPE(ButtonFaces::Kind)

namespace {

// Cuts in device pixels: a strip 435 wide has cells of 87, and cell 2 starts at 174. Every cell
// ends up in the same format, so comparing two of them compares their pixels and not how they are
// stored.
QImage cellImage(const QPixmap &strip, int cell)
{
    const int width = strip.width() / TjoyButton::Glyphs;
    return strip.toImage().copy(cell * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
}

// Mean colour of the opaque pixels of a cell.
QColor meanColour(const QImage &image)
{
    // Pixels that are even partly transparent are left out, so soft edges and the empty area round
    // a face do not pull the mean. With no opaque pixel at all n stays 0, which would divide by
    // zero, and an invalid colour is returned instead.
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 255)
                continue;
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// Both fiveDifferentCells and kindsDiffer walk this list, so a new kind is tested once it is added
// here.
const QList<ButtonFaces::Kind> allKinds = {
    ButtonFaces::Kind::Text,   ButtonFaces::Kind::Close,    ButtonFaces::Kind::Minimise,
    ButtonFaces::Kind::Settings, ButtonFaces::Kind::Help,   ButtonFaces::Kind::Check,
    ButtonFaces::Kind::Search, ButtonFaces::Kind::Stop,     ButtonFaces::Kind::Paste,
    ButtonFaces::Kind::Add,    ButtonFaces::Kind::Download, ButtonFaces::Kind::Update,
    ButtonFaces::Kind::Clear,  ButtonFaces::Kind::Start,
};

} // namespace

// QTest runs each private slot as a test of its own. A slot ending in _data fills the table for
// its namesake, which then runs once per row. The class holds no state, so the tests do not depend
// on their order.
class TestButtonFaces : public QObject
{
    Q_OBJECT

private slots:
    void stripFitsSizeRule_data();
    void stripFitsSizeRule();
    void fiveDifferentCells_data();
    void fiveDifferentCells();
    void pressedIsAccented();
    void kindsDiffer();
    void labelIsDrawn();
    void switchFace();
    void emptyCellGivesNothing();
    void dressHoldsTheLabel_data();
    void dressHoldsTheLabel();
};

void TestButtonFaces::stripFitsSizeRule_data()
{
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("window button") << QSize(19, 19) << 1.0 << QSize(95, 19);
    QTest::newRow("command button") << QSize(87, 20) << 1.0 << QSize(435, 20);
    QTest::newRow("command button, twice the density") << QSize(87, 20) << 2.0 << QSize(870, 40);
    // The cell is rounded to whole pixels before it is repeated: 19 * 1.5 is 28.5, which becomes
    // 29, and five of those make 145. Rounding the full width instead would give cells of unequal
    // size.
    QTest::newRow("window button, one and a half") << QSize(19, 19) << 1.5 << QSize(145, 29);
    // In the same way 18 * 1.25 is 22.5, which becomes 23, and the strip is 115 wide.
    QTest::newRow("switch, five quarters") << QSize(18, 18) << 1.25 << QSize(115, 23);
}

void TestButtonFaces::stripFitsSizeRule()
{
    QFETCH(QSize, cell);
    QFETCH(qreal, ratio);
    QFETCH(QSize, pixels);

    const QPixmap strip = ButtonFaces::strip(cell, QStringLiteral("Go"), ButtonFaces::Kind::Start, ratio);
    QCOMPARE(strip.size(), pixels);
    QCOMPARE(strip.devicePixelRatio(), ratio);
    TjoyButton button;
    button.setStrip(strip);
    // The button has to undo that rounding: 145 pixels at a ratio of 1.5 are 19.33 units per cell,
    // yet the size must come back as 19.
    QCOMPARE(button.size(), cell);
}

void TestButtonFaces::fiveDifferentCells_data()
{
    QTest::addColumn<ButtonFaces::Kind>("kind");
    QTest::addColumn<QString>("label");

    for (ButtonFaces::Kind kind : allKinds) {
        // Rows are named by the enum value, whereas the messages of kindsDiffer give positions in
        // allKinds.
        const QByteArray name = QByteArray::number(int(kind));
        QTest::newRow(("glyph " + name).constData()) << kind << QString();
        QTest::newRow(("labelled " + name).constData()) << kind << QStringLiteral("Download");
    }
}

void TestButtonFaces::fiveDifferentCells()
{
    QFETCH(ButtonFaces::Kind, kind);
    QFETCH(QString, label);

    const QSize cell = label.isEmpty() ? QSize(19, 19) : QSize(87, 20);
    const QPixmap strip = ButtonFaces::strip(cell, label, kind);
    // Starting b above a visits each pair once, ten pairs for five cells.
    for (int a = 0; a < TjoyButton::Glyphs; ++a)
        for (int b = a + 1; b < TjoyButton::Glyphs; ++b)
            QVERIFY2(cellImage(strip, a) != cellImage(strip, b), qPrintable(QStringLiteral("cells %1 and %2").arg(a).arg(b)));
}

void TestButtonFaces::pressedIsAccented()
{
    // Down shows blue, disabled is darker than up, hover lighter than up.
    const QPixmap strip = ButtonFaces::strip(QSize(87, 20), QStringLiteral("Add"), ButtonFaces::Kind::Add);
    // The means take in the label and glyph as well as the face, so the checks below use wide
    // margins or plain order and no exact colours.
    const QColor up = meanColour(cellImage(strip, TjoyButton::EnabledUp));
    const QColor down = meanColour(cellImage(strip, TjoyButton::EnabledDown));
    const QColor disabled = meanColour(cellImage(strip, TjoyButton::DisabledUp));
    const QColor over = meanColour(cellImage(strip, TjoyButton::EnabledOver));
    QVERIFY(down.blue() > down.red() + 60);
    QVERIFY(qAbs(up.blue() - up.red()) < 20);
    QVERIFY(disabled.lightness() < up.lightness());
    QVERIFY(over.lightness() > up.lightness());
}

void TestButtonFaces::kindsDiffer()
{
    QList<QImage> faces;
    // Without a label, whatever differs between two faces has to come from the kind itself.
    for (ButtonFaces::Kind kind : allKinds)
        faces << cellImage(ButtonFaces::strip(QSize(19, 19), QString(), kind), TjoyButton::EnabledUp);
    for (int a = 0; a < faces.size(); ++a)
        for (int b = a + 1; b < faces.size(); ++b)
            QVERIFY2(faces.at(a) != faces.at(b), qPrintable(QStringLiteral("kinds %1 and %2").arg(a).arg(b)));
}

void TestButtonFaces::labelIsDrawn()
{
    // The kind is left at its default in all three strips, which makes the label the one thing
    // that varies.
    const QImage blank = cellImage(ButtonFaces::strip(QSize(87, 20), QString()), TjoyButton::EnabledUp);
    const QImage add = cellImage(ButtonFaces::strip(QSize(87, 20), QStringLiteral("Add")), TjoyButton::EnabledUp);
    const QImage clear = cellImage(ButtonFaces::strip(QSize(87, 20), QStringLiteral("Clear")), TjoyButton::EnabledUp);
    QVERIFY(blank != add);
    QVERIFY(add != clear);
    // The label is in the light ink of the face.
    const QColor ink = ButtonFaces::textColor(TjoyButton::EnabledUp);
    int inked = 0;
    // Only an exact match counts, so the blended pixels at the edges of the letters add nothing.
    // The comparison adds 1 or 0 to the sum.
    for (int y = 0; y < add.height(); ++y)
        for (int x = 0; x < add.width(); ++x)
            inked += QColor(add.pixel(x, y)) == ink;
    QVERIFY(inked > 10);
}

void TestButtonFaces::switchFace()
{
    const QPixmap strip = ButtonFaces::switchStrip();
    QCOMPARE(strip.size(), QSize(90, 18));
    TjoyButton button;
    button.setStrip(strip);
    QCOMPARE(button.size(), QSize(18, 18));
    // Ticked when down, enabled or not; every state different.
    const QColor upMean = meanColour(cellImage(strip, TjoyButton::EnabledUp));
    const QColor downMean = meanColour(cellImage(strip, TjoyButton::EnabledDown));
    // The tick shows up as a clear rise in blue, at least 61 steps over the face that is up.
    QVERIFY(downMean.blue() > upMean.blue() + 60);
    for (int a = 0; a < TjoyButton::Glyphs; ++a)
        for (int b = a + 1; b < TjoyButton::Glyphs; ++b)
            QVERIFY(cellImage(strip, a) != cellImage(strip, b));
}

void TestButtonFaces::emptyCellGivesNothing()
{
    // A cell without width, a pixel ratio of 0 and a default QSize, which is -1 by -1, must each
    // give a null pixmap.
    QVERIFY(ButtonFaces::strip(QSize(0, 20), QStringLiteral("x")).isNull());
    QVERIFY(ButtonFaces::strip(QSize(20, 20), QStringLiteral("x"), ButtonFaces::Kind::Text, 0).isNull());
    QVERIFY(ButtonFaces::switchStrip(QSize()).isNull());
}

void TestButtonFaces::dressHoldsTheLabel_data()
{
    // The designedWidth column says whether the button should keep the 87 it was designed with or
    // take another width.
    QTest::addColumn<ButtonFaces::Kind>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("designedWidth");

    QTest::newRow("short, beside a glyph") << ButtonFaces::Kind::Search << QStringLiteral("Search") << true;
    QTest::newRow("short, alone") << ButtonFaces::Kind::Text << QStringLiteral("List URL") << true;
    QTest::newRow("long, beside a glyph") << ButtonFaces::Kind::Search << QStringLiteral("Durchsuchen") << false;
    QTest::newRow("long, alone") << ButtonFaces::Kind::Text << QStringLiteral("Adresse auflisten") << false;
    QTest::newRow("ideographs") << ButtonFaces::Kind::Update << QStringLiteral("エンジンを更新する") << false;
    QTest::newRow("glyph alone") << ButtonFaces::Kind::Close << QString() << true;
}

// A label the designed cell cannot hold widens the face instead of being
// cut short; one it holds leaves the designed size as it is.
void TestButtonFaces::dressHoldsTheLabel()
{
    QFETCH(ButtonFaces::Kind, kind);
    QFETCH(QString, label);
    QFETCH(bool, designedWidth);

    const QSize designed(87, 20);
    TjoyButton button;
    ButtonFaces::dress(&button, designed, label, kind);
    QCOMPARE(button.faceLabel(), label);
    QCOMPARE(button.height(), designed.height());
    // Compares two truths, not two widths: a long label passes with any width other than 87. The
    // check after it then makes sure that the label fits.
    QCOMPARE(button.width() == designed.width(), designedWidth);
    // The text is measured in the font for the designed height, as dress changes the width and
    // leaves the height alone. A glyph without a label has nothing to measure.
    if (!label.isEmpty())
        QVERIFY2(QFontMetricsF(ButtonFaces::labelFont(designed.height())).horizontalAdvance(label)
                     <= button.faceLabelRoom(),
                 qPrintable(QString::number(button.faceLabelRoom())));
    // The room told is the room the face gives at the button's width.
    QCOMPARE(button.faceLabelRoom(), qFloor(ButtonFaces::labelRoom(button.size(), label, kind)));
}

QTEST_MAIN(TestButtonFaces)
#include "tst_buttonfaces.moc"
