// TjoyButton under a real X server: faces, the size rule and the press and
// release rules, driven through the window so that enter and leave arrive as
// they do from a real pointer.
#include "controls/TjoyButton.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

// Lets the enum be stored in a QVariant, which the addColumn and QFETCH calls on the style column
// rely on. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(TjoyButton::TjoyButtonStyle)

namespace {

// A strip whose pixels tell where they came from: red is x, green is y and
// blue is 40 times the cell.
QPixmap codedStrip(int width, int height)
{
    // RGB32 has no alpha, so the pixels keep exactly the values set here. In a strip 250 wide a
    // cell is 50 wide, and x = 120 gives cell 2 and blue 80. In one 97 wide a cell is 19, and x =
    // 95 would give 5; qMin holds it at 4. The width must be at least one pixel per cell, or the
    // division is by zero.
    QImage image(width, height, QImage::Format_RGB32);
    const int cell = width / TjoyButton::Glyphs;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, qMin(4, x / cell) * 40));
    return QPixmap::fromImage(image);
}

QImage face(TjoyButton &button)
{
    // The fixed format lets the picture be compared directly with another RGB32 image.
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cell the button shows, read from its painted face.
int paintedCell(TjoyButton &button)
{
    // Reverses codedStrip(): blue 120 at the centre means cell 3. It holds only while a coded
    // strip is set and no caption covers the centre.
    const QImage image = face(button);
    return qBlue(image.pixel(image.width() / 2, image.height() / 2)) / 40;
}

} // namespace

// init() and cleanup() give every data row a new window with one button and one line edit. A test
// sets the button up, calls show(), and then drives it with play(); that order matters, because
// play() needs the native window and reads the button's size.
class TestTjoyButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultStrip();
    void cells_data();
    void cells();
    void sizeRule_data();
    void sizeRule();
    void geometryKeepsOneCell();
    void activeStrip_data();
    void activeStrip();
    void clipRect_data();
    void clipRect();
    void clicks_data();
    void clicks();
    void spaceClicksOnRelease();
    void focusByTab();
    void accessibleButton_data();
    void accessibleButton();
    void threePressesThenDisabled();
    void captionColoursStartAsFont();
    void doubleClickIgnored_data();
    void doubleClickIgnored();
    void touchTapClicks_data();
    void touchTapClicks();
    void mouseAfterTouch();
    void disabledWhileHeld_data();
    void disabledWhileHeld();
    void captionColours_data();
    void captionColours();
    void captionPlacement_data();
    void captionPlacement();
    void emptyCaptionDrawsNothing();

private:
    TjoyButton *addButton(QPoint at);
    QPoint inWindow(TjoyButton *button, QPoint local) const;
    void show();
    void play(TjoyButton *button, const QString &steps);
    void key(TjoyButton *button, const QString &word);

    // Owns the window and, through Qt's parent link, the buttons and the line edit in it.
    std::unique_ptr<QWidget> host;
    // Belongs to host, so it is valid only from init() until cleanup() resets host.
    TjoyButton *button = nullptr;
    // Made by the first init() and reused by all later tests, unlike the widgets.
    QPointingDevice *touchScreen = nullptr;
    // The line edit that holds the focus in focusByTab().
    QWidget *other = nullptr;
};

// A click is a press and a release together, while "spacedown" leaves the key held until a later
// "spaceup", even across two play() calls. Whatever is not one of the three space words becomes
// Return.
void TestTjoyButton::key(TjoyButton *b, const QString &word)
{
    // Keys are sent to the button itself: no window activation, which other
    // tests on the same X server may take at any moment.
    if (word == QLatin1String("space"))
        QTest::keyClick(b, Qt::Key_Space);
    else if (word == QLatin1String("spacedown"))
        QTest::keyPress(b, Qt::Key_Space);
    else if (word == QLatin1String("spaceup"))
        QTest::keyRelease(b, Qt::Key_Space);
    else
        QTest::keyClick(b, Qt::Key_Return);
}

void TestTjoyButton::init()
{
    // The flag is static and shared by all buttons. Left set by a tap in an earlier test, it would
    // suppress the hover face that later tests expect.
    TjoyButton::ltouch = false;
    host = std::make_unique<QWidget>();
    host->resize(300, 200);
    // Away from the middle of the screen, where the X server's own pointer
    // rests, so that only the test's pointer enters and leaves.
    host->move(20, 20);
    // The default button covers 40 to 89 both ways, clear of the point (5, 5) where show() parks
    // the pointer.
    button = addButton(QPoint(40, 40));
    other = new QLineEdit(host.get());
    other->setGeometry(150, 150, 100, 20);
    if (!touchScreen)
        touchScreen = QTest::createTouchDevice();
}

void TestTjoyButton::cleanup()
{
    // Take the pointer out of the window, so that the next test's first move
    // is a move (one to the same place is dropped) and enters afresh.
    if (host->isVisible())
        QTest::mouseMove(host->windowHandle(), QPoint(host->width() + 40, host->height() + 40));
    // Deletes the child widgets as well, so the button pointer is cleared next.
    host.reset();
    button = nullptr;
}

// The window owns the new button, so callers must not delete it. Call this before show(): a child
// added to a window already visible stays hidden until it is shown itself.
TjoyButton *TestTjoyButton::addButton(QPoint at)
{
    auto *b = new TjoyButton(host.get());
    b->move(at);
    return b;
}

// The host is a top-level widget, so its coordinates are those of the QWindow that the mouse and
// touch calls expect.
QPoint TestTjoyButton::inWindow(TjoyButton *b, QPoint local) const
{
    return b->mapTo(host.get(), local);
}

void TestTjoyButton::show()
{
    // Showing creates the native window; before that windowHandle() is null and no pointer step
    // can be sent.
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // Start with the pointer over the empty part of the window.
    QTest::mouseMove(host->windowHandle(), QPoint(5, 5));
}

// Plays a list of pointer steps on the shown window. Each step is a word,
// optionally followed by ":shift", ":ctrl", ":alt" or ":meta" and by "@x,y"
// (a point in the button, else its centre): "in" and "out" move the pointer
// onto the button or away from it, "press"/"release" use the left button,
// "rpress"/"rrelease" the right one, "tap", "slide" (away) and "lift" a
// touch point; "space", "spacedown", "spaceup" and "enter" are keys on the
// focused button, "leave" moves the focus to another widget and "action"
// runs the button's first accessible action, as a screen reader would.
void TestTjoyButton::play(TjoyButton *b, const QString &steps)
{
    QWindow *window = host->windowHandle();
    // A point 30 pixels beyond the lower right corner. For the default button at (40, 40) that is
    // (120, 120), which no other widget covers. The size is read here once, so the strip must be
    // set before play() is called.
    const QPoint outside = inWindow(b, QPoint(b->width() + 30, b->height() + 30));
    // Empty parts are skipped, so an empty step list does nothing and the button is checked as
    // show() left it.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString word = step;
        QPoint at(b->width() / 2, b->height() / 2);
        // The point is cut off before the modifier is looked for. "press:shift@1,1" first gives
        // (1, 1) and "press:shift", then shift and "press". In the other order the name would read
        // "shift@1,1" and fall through to Meta.
        const int atSign = word.indexOf(QLatin1Char('@'));
        if (atSign >= 0) {
            const QStringList xy = word.mid(atSign + 1).split(QLatin1Char(','));
            at = QPoint(xy.at(0).toInt(), xy.at(1).toInt());
            word.truncate(atSign);
        }
        Qt::KeyboardModifiers modifiers;
        const int colon = word.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            const QString name = word.mid(colon + 1);
            // A name other than shift, ctrl or alt is taken as Meta.
            modifiers = name == QLatin1String("shift") ? Qt::ShiftModifier
                      : name == QLatin1String("ctrl")  ? Qt::ControlModifier
                      : name == QLatin1String("alt")   ? Qt::AltModifier
                                                        : Qt::MetaModifier;
            word.truncate(colon);
        }
        // A touch step builds a temporary sequence that sends its event when it is destroyed at
        // the end of the statement. The steps share point id 0, so they make up one touch. "lift"
        // reports the point in the button even after "slide", so a slide followed by a lift ends
        // back over the button.
        const QPoint point = inWindow(b, at);
        if (word == QLatin1String("in"))
            QTest::mouseMove(window, point);
        else if (word == QLatin1String("out"))
            QTest::mouseMove(window, outside);
        else if (word == QLatin1String("press"))
            QTest::mousePress(window, Qt::LeftButton, modifiers, point);
        else if (word == QLatin1String("release"))
            QTest::mouseRelease(window, Qt::LeftButton, modifiers, point);
        else if (word == QLatin1String("rpress"))
            QTest::mousePress(window, Qt::RightButton, modifiers, point);
        else if (word == QLatin1String("rrelease"))
            QTest::mouseRelease(window, Qt::RightButton, modifiers, point);
        else if (word == QLatin1String("tap"))
            QTest::touchEvent(window, touchScreen).press(0, point, window);
        else if (word == QLatin1String("slide"))
            QTest::touchEvent(window, touchScreen).move(0, outside, window);
        else if (word == QLatin1String("lift"))
            QTest::touchEvent(window, touchScreen).release(0, point, window);
        else if (word.startsWith(QLatin1String("space")) || word == QLatin1String("enter"))
            key(b, word);
        else if (word == QLatin1String("leave")) {
            // The event goes straight to the button, which handles it as a loss of focus. No
            // widget really gains the focus, so the window need not be active.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(b, &out);
        }
        else if (word == QLatin1String("action")) {
            QAccessibleActionInterface *actions = QAccessible::queryAccessibleInterface(b)->actionInterface();
            QVERIFY(actions);
            // The action is taken by position and not by name, so the same step serves plain
            // buttons and switches.
            actions->doAction(actions->actionNames().value(0));
        } else
            QFAIL(qPrintable(QLatin1String("unknown step ") + word));
    }
}

void TestTjoyButton::defaultStrip()
{
    // 250 x 50: five white 50 x 50 cells framed in black; one cell is the button.
    QCOMPARE(button->size(), QSize(50, 50));
    // GetGraphicBitmap() fills its argument with the active strip and returns whether it could.
    QPixmap strip;
    QVERIFY(button->GetGraphicBitmap(strip));
    const QImage image = strip.toImage();
    QCOMPARE(image.size(), QSize(250, 50));
    for (int cell = 0; cell < TjoyButton::Glyphs; ++cell) {
        // Cell 2 starts at x = 100: the pixels at (100, 0) and (149, 49) are black while (101, 1)
        // and (148, 48) are white, so the frame is one pixel wide.
        const int left = cell * 50;
        QCOMPARE(QColor(image.pixel(left, 0)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(left + 49, 49)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(left, 25)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(left + 1, 1)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(left + 25, 25)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(left + 48, 48)), QColor(Qt::white));
    }
    // The state of a new button: the first strip is active, it is a plain button, and it is up.
    QCOMPARE(button->number(), 1);
    QCOMPARE(button->Style(), TjoyButton::bsButton);
    QVERIFY(!button->Down());
}

void TestTjoyButton::cells_data()
{
    QTest::addColumn<TjoyButton::TjoyButtonStyle>("style");
    // The value set before the window is shown; the steps run afterwards and may flip it.
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("cell");

    // These locals hide the member of the same name; the rows need only the style values.
    const auto button = TjoyButton::bsButton;
    const auto toggle = TjoyButton::bsSwitch;
    QTest::newRow("normal") << button << false << true << "" << int(TjoyButton::EnabledUp);
    QTest::newRow("hover") << button << false << true << "in" << int(TjoyButton::EnabledOver);
    QTest::newRow("hover then away") << button << false << true << "in out" << int(TjoyButton::EnabledUp);
    QTest::newRow("held") << button << false << true << "in press" << int(TjoyButton::EnabledDown);
    // The pressed face stays while the mouse button is held, even with the pointer elsewhere.
    QTest::newRow("held and dragged out") << button << false << true << "in press out" << int(TjoyButton::EnabledDown);
    QTest::newRow("released over it") << button << false << true << "in press release" << int(TjoyButton::EnabledOver);
    // An enabled plain button never shows Down, whereas the disabled one two rows below does.
    QTest::newRow("button down is not shown") << button << true << true << "" << int(TjoyButton::EnabledUp);
    QTest::newRow("disabled up") << button << false << false << "" << int(TjoyButton::DisabledUp);
    QTest::newRow("disabled down") << button << true << false << "" << int(TjoyButton::DisabledDown);
    QTest::newRow("disabled, pointer over") << button << false << false << "in" << int(TjoyButton::DisabledUp);
    QTest::newRow("switch up") << toggle << false << true << "" << int(TjoyButton::EnabledUp);
    QTest::newRow("switch down") << toggle << true << true << "" << int(TjoyButton::EnabledDown);
    // For a switch that is on, the down face wins over the hover face.
    QTest::newRow("switch down, pointer over") << toggle << true << true << "in" << int(TjoyButton::EnabledDown);
    QTest::newRow("switch up, pointer over") << toggle << false << true << "in" << int(TjoyButton::EnabledOver);
    QTest::newRow("switch down, disabled") << toggle << true << false << "" << int(TjoyButton::DisabledDown);
    QTest::newRow("switch flipped on") << toggle << false << true << "in press release out" << int(TjoyButton::EnabledDown);
    // The final "out" matters: with the pointer still over it, a switch that is off would show the
    // hover face.
    QTest::newRow("switch flipped off") << toggle << true << true << "in press release out" << int(TjoyButton::EnabledUp);
}

void TestTjoyButton::cells()
{
    QFETCH(TjoyButton::TjoyButtonStyle, style);
    QFETCH(bool, down);
    QFETCH(bool, enabled);
    QFETCH(QString, steps);
    QFETCH(int, cell);

    // The strip comes first because it decides the button's size, from which play() works out its
    // points.
    button->setGrafico(codedStrip(250, 50));
    button->setStyle(style);
    button->setDown(down);
    button->setEnabled(enabled);
    show();
    play(button, steps);
    // GlyphIndex() tells which cell the button chose and paintedCell() which one it drew, so a
    // failure shows whether the choice or the painting is wrong.
    QCOMPARE(button->GlyphIndex(), cell);
    QCOMPARE(paintedCell(*button), cell);
}

void TestTjoyButton::sizeRule_data()
{
    QTest::addColumn<QSize>("strip");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");

    // The width is a fifth of the strip's and the height is the strip's own: 435 / 5 = 87.
    QTest::newRow("command button") << QSize(435, 20) << 1.0 << QSize(87, 20);
    // 97 / 5 is 19 with 2 left over, and the two columns on the right belong to no cell.
    QTest::newRow("width 97 drops two columns") << QSize(97, 19) << 1.0 << QSize(19, 19);
    QTest::newRow("default strip size") << QSize(250, 50) << 1.0 << QSize(50, 50);
    QTest::newRow("switch face") << QSize(90, 18) << 1.0 << QSize(18, 18);
    // The size is in logical pixels: 870 x 40 at a ratio of 2 counts as 435 x 20, which gives 87 x
    // 20.
    QTest::newRow("drawn at twice the density") << QSize(870, 40) << 2.0 << QSize(87, 20);
}

void TestTjoyButton::sizeRule()
{
    QFETCH(QSize, strip);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);

    QPixmap pixmap = codedStrip(strip.width(), strip.height());
    pixmap.setDevicePixelRatio(ratio);
    button->setGrafico(pixmap);
    QCOMPARE(button->size(), size);
    show();
    // Asked again because showing the window must not change the size.
    QCOMPARE(button->size(), size);
}

// The strip alone sets the size. Resizing, a new geometry and a fixed width are tried in turn, and
// only the position may change.
void TestTjoyButton::geometryKeepsOneCell()
{
    button->setStrip(codedStrip(435, 20));
    button->resize(300, 300);
    QCOMPARE(button->size(), QSize(87, 20));
    button->setGeometry(7, 9, 10, 10);
    // Of the rectangle asked for, the corner (7, 9) is taken and the size 10 x 10 is not.
    QCOMPARE(button->geometry(), QRect(7, 9, 87, 20));
    button->setFixedWidth(40);
    show();
    QCOMPARE(button->geometry(), QRect(7, 9, 87, 20));
}

void TestTjoyButton::activeStrip_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    // What number() returns afterwards. An index without a strip reads back as given, although the
    // strip shown does not change.
    QTest::addColumn<int>("reads");

    QTest::newRow("first") << 1 << QSize(87, 20) << 1;
    QTest::newRow("second") << 2 << QSize(19, 19) << 2;
    QTest::newRow("third") << 3 << QSize(18, 18) << 3;
    QTest::newRow("out of range keeps the third") << 7 << QSize(18, 18) << 7;
    QTest::newRow("zero keeps the third") << 0 << QSize(18, 18) << 0;
}

void TestTjoyButton::activeStrip()
{
    QFETCH(int, number);
    QFETCH(QSize, size);
    QFETCH(int, reads);

    // The three strips have different cell sizes, 87 x 20, 19 x 19 and 18 x 18, so the button's
    // size tells which one is active.
    button->setGrafico(codedStrip(435, 20));
    button->setGrafico2(codedStrip(95, 19));
    button->setGrafico3(codedStrip(90, 18));
    // Setting the second and third strips must not resize the button while the first is active.
    QCOMPARE(button->size(), QSize(87, 20));
    // For 7 and 0 the third strip is made active first. Starting from the first strip, a button
    // that kept its strip could not be told from one that fell back to the first.
    if (number != 1 && number != 2)
        button->setfindex(3);
    button->setfindex(number);
    QCOMPARE(button->number(), reads);
    QCOMPARE(button->size(), size);
    QPixmap active;
    QVERIFY(button->GetGraphicBitmap(active));
    QCOMPARE(active.width() / TjoyButton::Glyphs, size.width());
}

void TestTjoyButton::clipRect_data()
{
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QPoint>("origin");

    // A default QRect is empty and stands for no clipping, so the face starts at the cell's own
    // corner.
    QTest::newRow("cell 0") << QRect() << "" << QPoint(0, 0);
    QTest::newRow("cell 1") << QRect() << "in press" << QPoint(50, 0);
    QTest::newRow("cell 4") << QRect() << "in" << QPoint(200, 0);
    // The clip is relative to the cell: cell 1 starts at x = 50, so (5, 2) in it is (55, 2) in the
    // strip.
    QTest::newRow("cell 1 clipped") << QRect(5, 2, 10, 10) << "in press" << QPoint(55, 2);
    QTest::newRow("cell 0 clipped") << QRect(5, 2, 10, 10) << "" << QPoint(5, 2);
}

void TestTjoyButton::clipRect()
{
    QFETCH(QRect, clip);
    QFETCH(QString, steps);
    QFETCH(QPoint, origin);

    button->setGrafico(codedStrip(250, 50));
    button->setClipRect(clip);
    show();
    play(button, steps);
    const QImage image = face(*button);
    // The clip is 10 x 10, yet the face stays one full cell in size.
    QCOMPARE(image.size(), QSize(50, 50));
    // Red and green give the strip position of a pixel. With origin (55, 2) the face pixel (40, 7)
    // must read (95, 9). That point lies outside a 10 x 10 clip, so the clip's corner shifts the
    // picture but its size does not crop it. The strip is 250 wide, so red does not wrap at 256.
    for (const QPoint at : {QPoint(0, 0), QPoint(10, 20), QPoint(40, 7)}) {
        const QRgb pixel = image.pixel(at);
        QCOMPARE(QPoint(qRed(pixel), qGreen(pixel)), origin + at);
    }
}

void TestTjoyButton::clicks_data()
{
    QTest::addColumn<TjoyButton::TjoyButtonStyle>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("clicks");
    // The value of Down after the last step; all rows start with it false.
    QTest::addColumn<bool>("down");

    const auto button = TjoyButton::bsButton;
    const auto toggle = TjoyButton::bsSwitch;
    // A plain button's Down flips with every accepted press and never back.
    QTest::newRow("click") << button << true << "in press release" << 1 << true;
    QTest::newRow("press with no move before it") << button << true << "press release" << 1 << true;
    // Two accepted presses flip Down twice, which brings it back to false.
    QTest::newRow("two clicks") << button << true << "in press release press release" << 2 << false;
    QTest::newRow("three presses") << button << true << "in press release press release press release" << 3 << true;
    // A plain button flips at the press, so Down stays true although no click follows.
    QTest::newRow("dragged out") << button << true << "in press out release" << 0 << true;
    // Leaving with the button held cancels the click for good; coming back before the release does
    // not revive it.
    QTest::newRow("dragged out and back") << button << true << "in press out in release" << 0 << true;
    QTest::newRow("shift allowed") << button << true << "in press:shift release:shift" << 1 << true;
    QTest::newRow("ctrl ignored") << button << true << "in press:ctrl release:ctrl" << 0 << false;
    QTest::newRow("alt ignored") << button << true << "in press:alt release:alt" << 0 << false;
    QTest::newRow("meta ignored") << button << true << "in press:meta release:meta" << 0 << false;
    QTest::newRow("right button ignored") << button << true << "in rpress rrelease" << 0 << false;
    // The left press is refused because the right button is already held.
    QTest::newRow("left with right held ignored") << button << true << "in rpress press release rrelease" << 0 << false;
    // Column 0 and row 0 do not take presses. On the default button the accepted points run from
    // (1, 1) to (49, 49).
    QTest::newRow("left column ignored") << button << true << "in@0,20 press@0,20 release@0,20" << 0 << false;
    QTest::newRow("top row ignored") << button << true << "in@20,0 press@20,0 release@20,0" << 0 << false;
    QTest::newRow("one pixel in") << button << true << "in@1,1 press@1,1 release@1,1" << 1 << true;
    QTest::newRow("last pixel") << button << true << "in@49,49 press@49,49 release@49,49" << 1 << true;
    QTest::newRow("disabled") << button << false << "in press release" << 0 << false;
    QTest::newRow("switch on") << toggle << true << "in press release" << 1 << true;
    QTest::newRow("switch on and off") << toggle << true << "in press release press release" << 2 << false;
    // A switch flips only with a completed click, so dragging out leaves it as it was, unlike the
    // plain button above.
    QTest::newRow("switch dragged out") << toggle << true << "in press out release" << 0 << false;
    QTest::newRow("switch dragged out and back") << toggle << true << "in press out in release" << 0 << false;
    QTest::newRow("switch, right button") << toggle << true << "in rpress rrelease" << 0 << false;
    QTest::newRow("switch, ctrl") << toggle << true << "in press:ctrl release:ctrl" << 0 << false;
    QTest::newRow("switch tapped") << toggle << true << "tap lift" << 1 << true;
    QTest::newRow("button tapped") << button << true << "tap lift" << 1 << true;
    // The second tap lands elsewhere on the button and counts like the first, so Down is back to
    // false.
    QTest::newRow("button tapped twice") << button << true << "tap lift tap@10,10 lift@10,10" << 2 << false;
    // The keyboard and assistive tools press the button as the mouse does.
    QTest::newRow("space") << button << true << "space" << 1 << true;
    QTest::newRow("enter") << button << true << "enter" << 1 << true;
    QTest::newRow("space twice") << button << true << "space space" << 2 << false;
    // Losing the focus cancels the click as dragging out does: the plain button keeps the flip
    // made by the key press, and the switch below never flips.
    QTest::newRow("space held, focus gone") << button << true << "spacedown leave spaceup" << 0 << true;
    QTest::newRow("space on a disabled button") << button << false << "space enter" << 0 << false;
    // The overlapping key and mouse presses count as one: a single click and a single flip of
    // Down.
    QTest::newRow("mouse while space held") << button << true << "in spacedown press release spaceup" << 1 << true;
    QTest::newRow("switch by space") << toggle << true << "space" << 1 << true;
    QTest::newRow("switch by enter twice") << toggle << true << "enter enter" << 2 << false;
    QTest::newRow("switch, space held, focus gone") << toggle << true << "spacedown leave spaceup" << 0 << false;
    QTest::newRow("accessible press") << button << true << "action" << 1 << true;
    QTest::newRow("accessible toggle") << toggle << true << "action" << 1 << true;
    QTest::newRow("accessible press, disabled") << toggle << false << "action" << 0 << false;
}

void TestTjoyButton::clicks()
{
    QFETCH(TjoyButton::TjoyButtonStyle, style);
    QFETCH(bool, enabled);
    QFETCH(QString, steps);
    QFETCH(int, clicks);
    QFETCH(bool, down);

    button->setStyle(style);
    button->setEnabled(enabled);
    // Connected before the first step, so no click is missed.
    QSignalSpy clicked(button, &TjoyButton::clicked);
    show();
    play(button, steps);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(button->Down(), down);
    // Whatever the steps were, the button must not be left held, or it would go on showing the
    // pressed face.
    QVERIFY(!button->FBtnDown);
}

void TestTjoyButton::spaceClicksOnRelease()
{
    button->setGrafico(codedStrip(250, 50));
    QSignalSpy clicked(button, &TjoyButton::clicked);
    show();
    // The press and the release are played separately so that the state in between can be checked.
    play(button, QStringLiteral("spacedown"));
    QVERIFY(button->FBtnDown);
    QCOMPARE(paintedCell(*button), int(TjoyButton::EnabledDown));
    QCOMPARE(clicked.count(), 0);
    play(button, QStringLiteral("spaceup"));
    QCOMPARE(clicked.count(), 1);
    // The up face and not the hover face, since show() left the pointer away from the button.
    QCOMPARE(paintedCell(*button), int(TjoyButton::EnabledUp));
}

void TestTjoyButton::focusByTab()
{
    // Tab reaches the button and a ring marks it; a mouse click does not
    // take the focus from where the user types.
    auto *edit = static_cast<QLineEdit *>(other);
    show();
    // Focus needs the active window.
    for (int attempt = 0; attempt < 3 && !host->isActiveWindow(); ++attempt) {
        // Another window may take the activation at any time, so it is asked for up to three
        // times.
        host->activateWindow();
        if (QTest::qWaitForWindowActive(host.get()))
            break;
    }
    QVERIFY(host->isActiveWindow());
    edit->setFocus();
    // Focus may arrive only after further events, so the check is repeated until it holds or times
    // out.
    QTRY_VERIFY(edit->hasFocus());
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, inWindow(button, QPoint(20, 20)));
    QVERIFY(edit->hasFocus());
    // Taken after the mouse click, so that this picture and the later one differ only in the
    // focus.
    const QImage unfocused = face(*button);
    // The line edit was created after the button and is last in the tab order, so Tab wraps round
    // to the button.
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = face(*button);
    QVERIFY(focused != unfocused);
    // Only the ring changes: the middle of the face is as before.
    QCOMPARE(focused.copy(10, 10, 30, 30), unfocused.copy(10, 10, 30, 30));
}

void TestTjoyButton::accessibleButton_data()
{
    QTest::addColumn<TjoyButton::TjoyButtonStyle>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("name");

    const auto button = TjoyButton::bsButton;
    const auto toggle = TjoyButton::bsSwitch;
    // The name comes from the caption if there is one, and the tooltip is ignored.
    QTest::newRow("caption") << button << "Start" << "" << "Start the queue (Ctrl+S)" << "Start";
    // Without a caption the accessible name is used ahead of the tooltip, which serves only when
    // both are empty, as in the next row.
    QTest::newRow("face named by the window") << button << "" << "Close" << "Close (Alt+F4)" << "Close";
    QTest::newRow("face with a tooltip only") << button << "" << "" << "Help" << "Help";
    QTest::newRow("switch") << toggle << "" << "Auto update" << "" << "Auto update";
}

void TestTjoyButton::accessibleButton()
{
    QFETCH(TjoyButton::TjoyButtonStyle, style);
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);
    QFETCH(QString, toolTip);
    QFETCH(QString, name);

    button->setStyle(style);
    button->setCaption(caption);
    button->setAccessibleName(accessibleName);
    button->setToolTip(toolTip);
    show();
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(button);
    QVERIFY(a);
    // A switch has the button role too; only its checkable state sets it apart.
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), name);
    QVERIFY(a->state().focusable);
    QCOMPARE(bool(a->state().checkable), style == TjoyButton::bsSwitch);
    QVERIFY(!a->state().checked);
    play(button, QStringLiteral("action"));
    // The action flips Down on both kinds, but only a switch reports it as checked.
    QCOMPARE(bool(a->state().checked), style == TjoyButton::bsSwitch);
}

void TestTjoyButton::threePressesThenDisabled()
{
    // A plain button's Down shows only once it is disabled.
    button->setGrafico(codedStrip(250, 50));
    show();
    // Three presses take Down from false to true, false and true again. The pointer is still over
    // the button, so the enabled face is the hover one.
    play(button, QStringLiteral("in press release press release press release"));
    QCOMPARE(paintedCell(*button), int(TjoyButton::EnabledOver));
    // Nothing but the enabled state changes here, and that alone brings the hidden Down into view.
    button->setEnabled(false);
    QCOMPARE(paintedCell(*button), int(TjoyButton::DisabledDown));
}

void TestTjoyButton::captionColoursStartAsFont()
{
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    // Set before the button is made, so the button inherits this colour from its parent from the
    // start.
    parent.setPalette(palette);
    TjoyButton coloured(&parent);
    QCOMPARE(coloured.caption_colorup(), QColor(10, 20, 30));
    QCOMPARE(coloured.caption_colordown(), QColor(10, 20, 30));
    QCOMPARE(coloured.caption_colorover(), QColor(10, 20, 30));
    QVERIFY(coloured.caption().isEmpty());
}

void TestTjoyButton::doubleClickIgnored_data()
{
    QTest::addColumn<TjoyButton::TjoyButtonStyle>("style");
    QTest::addColumn<bool>("down");

    // The first press and release of a double click are a click of their own.
    QTest::newRow("button") << TjoyButton::bsButton << true;
    QTest::newRow("switch") << TjoyButton::bsSwitch << true;
}

void TestTjoyButton::doubleClickIgnored()
{
    QFETCH(TjoyButton::TjoyButtonStyle, style);
    QFETCH(bool, down);

    button->setStyle(style);
    QSignalSpy clicked(button, &TjoyButton::clicked);
    show();
    play(button, QStringLiteral("in"));
    // Sends a full click followed by a second press and release, the second press arriving as a
    // double click event. Had it counted, there would be two clicks and Down would be false again.
    QTest::mouseDClick(host->windowHandle(), Qt::LeftButton, {}, inWindow(button, QPoint(25, 25)));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button->Down(), down);
    QVERIFY(!button->FBtnDown);
}

void TestTjoyButton::touchTapClicks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("clicks");

    // A tap, then anything on a second button: the touch flag keeps no
    // button from clicking.
    QTest::newRow("tap then tap") << "tap lift" << "tap lift" << 1;
    QTest::newRow("tap then mouse") << "tap lift" << "in press release" << 1;
    QTest::newRow("mouse then tap") << "in press release" << "tap lift" << 1;
    // Sliding the finger away cancels the click just as dragging the mouse out does.
    QTest::newRow("tap then drag out") << "tap lift" << "tap slide lift" << 0;
}

void TestTjoyButton::touchTapClicks()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, clicks);

    // This local hides the member line edit. The second button sits at (150, 40), clear of the
    // first one, and is added before show() so that it appears with the window.
    TjoyButton *other = addButton(QPoint(150, 40));
    QSignalSpy firstClicked(button, &TjoyButton::clicked);
    QSignalSpy secondClicked(other, &TjoyButton::clicked);
    show();
    play(button, first);
    QCOMPARE(firstClicked.count(), 1);
    play(other, second);
    QCOMPARE(secondClicked.count(), clicks);
    // Counted again to make sure that the steps on the second button did not reach the first.
    QCOMPARE(firstClicked.count(), 1);
}

void TestTjoyButton::mouseAfterTouch()
{
    TjoyButton *other = addButton(QPoint(150, 40));
    show();
    play(button, QStringLiteral("tap lift"));
    // The tap sets the flag for the whole class, which is why the second button is affected by it
    // below.
    QVERIFY(TjoyButton::ltouch);
    // No hover face stays behind the finger, nor appears where the pointer
    // enters until a mouse press.
    QCOMPARE(button->GlyphIndex(), int(TjoyButton::EnabledUp));
    play(other, QStringLiteral("in"));
    QCOMPARE(other->GlyphIndex(), int(TjoyButton::EnabledUp));
    play(other, QStringLiteral("press release"));
    // The mouse press clears the flag, so the next button entered shows its hover face again.
    QVERIFY(!TjoyButton::ltouch);
    play(button, QStringLiteral("in"));
    QCOMPARE(button->GlyphIndex(), int(TjoyButton::EnabledOver));
}

void TestTjoyButton::disabledWhileHeld_data()
{
    QTest::addColumn<TjoyButton::TjoyButtonStyle>("style");
    QTest::addColumn<bool>("down");

    // The plain button flipped at the press, before it was disabled, and keeps that. A switch
    // would have flipped at the release, which no longer counts.
    QTest::newRow("button") << TjoyButton::bsButton << true;
    QTest::newRow("switch keeps its state") << TjoyButton::bsSwitch << false;
}

void TestTjoyButton::disabledWhileHeld()
{
    QFETCH(TjoyButton::TjoyButtonStyle, style);
    QFETCH(bool, down);

    button->setStyle(style);
    QSignalSpy clicked(button, &TjoyButton::clicked);
    show();
    play(button, QStringLiteral("in press"));
    QVERIFY(button->FBtnDown);
    // Disabling drops the press in progress, so neither the release nor enabling the button again
    // may produce a click.
    button->setEnabled(false);
    play(button, QStringLiteral("release"));
    button->setEnabled(true);
    // Moves the pointer away so that the hover face cannot hide the one checked below.
    play(button, QStringLiteral("out"));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button->FBtnDown);
    QCOMPARE(button->Down(), down);
    // The condition reads as (switch and down) ? 1 : 0. Both rows expect cell 0: the switch is
    // still off, and an enabled plain button does not show its Down.
    QCOMPARE(button->GlyphIndex(), style == TjoyButton::bsSwitch && down ? 1 : 0);
}

void TestTjoyButton::captionColours_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QColor>("colour");

    // captionColours() sets the same four colours, so a change here must be made there too. Both
    // disabled cells use the font colour instead of one of the three caption colours.
    const QColor up(200, 0, 0), over(0, 160, 0), pressed(0, 0, 210), font(120, 60, 0);
    QTest::newRow("cell 0") << true << false << "" << up;
    QTest::newRow("cell 1") << true << false << "in press" << pressed;
    QTest::newRow("cell 4") << true << false << "in" << over;
    QTest::newRow("cell 2") << false << false << "" << font;
    QTest::newRow("cell 3") << false << true << "" << font;
}

void TestTjoyButton::captionColours()
{
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(QString, steps);
    QFETCH(QColor, colour);

    const QColor fontColour(120, 60, 0);
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, fontColour);
    button->setPalette(palette);
    QFont font = button->font();
    // Large bold letters have strokes wide enough for pixels of the pure colour; at the smoothed
    // edges it is blended with the face.
    font.setPixelSize(30);
    font.setBold(true);
    button->setFont(font);
    // Gives a face of 100 x 40. None of the four colours occurs in the strip itself: its green
    // ends at 39, its blue at 160, and red 200 appears only together with blue 80 or 160.
    button->setGrafico(codedStrip(500, 40));
    button->setCaption(QStringLiteral("MM"));
    button->setcolnormal(QColor(200, 0, 0));
    button->setcolover(QColor(0, 160, 0));
    button->setcoldown(QColor(0, 0, 210));
    button->setDown(down);
    button->setEnabled(enabled);
    show();
    play(button, steps);

    const QImage image = face(*button);
    const QList<QColor> all = {QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 210), fontColour};
    // Every colour is counted, so the test also fails if a caption is drawn in the right colour
    // and in a wrong one as well.
    for (const QColor &candidate : all) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += QColor(image.pixel(x, y)) == candidate;
        // More than 20 pixels are asked for, so a few chance matches do not pass as a caption.
        if (candidate == colour)
            QVERIFY2(found > 20, qPrintable(candidate.name()));
        else
            QVERIFY2(found == 0, qPrintable(candidate.name()));
    }
}

void TestTjoyButton::captionPlacement_data()
{
    QTest::addColumn<bool>("textDown");

    QTest::newRow("centred") << false;
    QTest::newRow("bottom line") << true;
}

void TestTjoyButton::captionPlacement()
{
    QFETCH(bool, textDown);

    // A white strip, so everything not white is caption.
    QPixmap strip(400, 60);
    strip.fill(Qt::white);
    // 400 x 60 gives a face of 80 x 60, which is where the 60 and the middle column 40 below come
    // from.
    button->setGrafico(strip);
    QFont font = button->font();
    font.setPixelSize(16);
    button->setFont(font);
    button->setCaption(QStringLiteral("Add"));
    button->setcolnormal(Qt::black);
    button->setTextDown(textDown);
    show();

    const QImage image = face(*button);
    // Grows into the smallest rectangle around all pixels that are not white; it stays empty if no
    // caption was drawn.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());

    // Measured with the font given to the button, since the expected box depends on the text
    // height and width.
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(QStringLiteral("Add"));
    // With a text height of 20 the box starts at row 39 on the bottom line, leaving one row free
    // below it, and at row 20 when centred.
    const int top = textDown ? 60 - metrics.height() - 1 : (60 - metrics.height()) / 2;
    QVERIFY2(ink.top() >= top && ink.bottom() < top + metrics.height(),
             qPrintable(QStringLiteral("ink rows %1..%2, box from %3").arg(ink.top()).arg(ink.bottom()).arg(top)));
    // Centred horizontally: the text box starts at width / 2 - text width / 2.
    QVERIFY(ink.left() >= 40 - textWidth / 2 - 1);
    // With a text width of 30 the box starts at column 25, and the ink may reach from 24 to 56,
    // one pixel beyond the box on either side.
    QVERIFY(ink.right() <= 40 - textWidth / 2 + textWidth + 1);
    // The letters do not fill their box evenly, so the middle of the ink may be up to 3 pixels
    // off.
    QVERIFY(qAbs((ink.left() + ink.right()) / 2 - 40) <= 3);
}

void TestTjoyButton::emptyCaptionDrawsNothing()
{
    button->setGrafico(codedStrip(250, 50));
    // Red is set so that anything drawn for the empty caption would stand out from cell 0.
    button->setcolnormal(Qt::red);
    show();
    const QImage image = face(*button);
    // Cell 0 cut from an identical strip. The button must match it pixel for pixel, so a focus
    // ring or hover face would fail the test too.
    const QImage cell = codedStrip(250, 50).toImage().copy(0, 0, 50, 50).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image, cell);
}

// Supplies main() with a QApplication. The class is declared in a source file, so its moc output
// has to be included after it.
QTEST_MAIN(TestTjoyButton)
#include "tst_tjoybutton.moc"
