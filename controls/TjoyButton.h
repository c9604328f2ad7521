#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// Skinned push button and on/off switch. Its whole face is one cell of a
// strip of five equal cells (see Cell); while a strip is active the widget is
// exactly one cell in size and can be moved but not resized. The strip's size
// counts in device-independent pixels, so a strip with a device pixel ratio
// of 2 gives a button half its pixel size.
class TjoyButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Down READ Down WRITE setDown)
    Q_PROPERTY(TjoyButtonStyle Style READ Style WRITE setStyle)
    Q_PROPERTY(int number READ number WRITE setfindex)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool TextDown READ TextDown WRITE setTextDown)

public:
    enum TjoyButtonStyle { bsButton = 0, bsSwitch = 1 };
    Q_ENUM(TjoyButtonStyle)

    // Cells of a strip, from the left.
    enum Cell { EnabledUp = 0, EnabledDown = 1, DisabledUp = 2, DisabledDown = 3, EnabledOver = 4 };
    static constexpr int Glyphs = 5;

    // The default strip compiled into the program.
    static constexpr const char *DefaultStripPath = ":/images/jvbutton.bmp";

    explicit TjoyButton(QWidget *parent = nullptr);
    ~TjoyButton() override;

    // The three strips; `number` (1..3) chooses the active one.
    QPixmap Grafico() const { return FGraphico; }
    QPixmap Grafico2() const { return FGraphico2; }
    QPixmap Grafico3() const { return FGraphico3; }
    void SetGraphic(const QPixmap &strip);   // first strip
    void setGrafico(const QPixmap &strip) { SetGraphic(strip); }
    void setStrip(const QPixmap &strip) { SetGraphic(strip); }
    void setGrafico2(const QPixmap &strip);
    void setGrafico3(const QPixmap &strip);
    int number() const { return Findex; }
    void setfindex(int value);
    // Copies the active strip into `bitmap`; false (and `bitmap` untouched)
    // when there is none.
    bool GetGraphicBitmap(QPixmap &bitmap) const;


    TjoyButtonStyle Style() const { return FStyle; }
    using QWidget::setStyle;
    void setStyle(TjoyButtonStyle style) { FStyle = style; }

    bool Down() const { return FDown; }
    void setDown(bool down);

    // A switch whose face is a tick box beside a caption of its own: screen
    // readers meet it as a check box rather than a toggle button.
    bool tickBox() const { return FTickBox; }
    void setTickBox(bool tickBox) { FTickBox = tickBox; }

    bool TextDown() const { return FTextDown; }
    void setTextDown(bool textDown);


    // Left and Top offset the cells within the strip.
    QRect ClipRect() const { return FClipRect; }
    void setClipRect(const QRect &rect) { FClipRect = rect; }

    QString caption() const { return fcaption; }
    void setCaption(const QString &text) { fcaption = text; }

    // The words the face picture shows, and the width the picture gives
    // them: a face drawn in code says what it shows, for screen readers and
    // for those who check that the words are whole.
    QString faceLabel() const { return FFaceLabel; }
    int faceLabelRoom() const { return FFaceLabelRoom; }
    void setFaceLabel(const QString &label, int room);

    QColor caption_colorup() const { return fcolnormal; }
    QColor caption_colordown() const { return fcoldown; }
    QColor caption_colorover() const { return fcolover; }
    void setcolnormal(const QColor &color);
    void setcoldown(const QColor &color);
    void setcolover(const QColor &color);


    // The cell shown for the present state.
    int GlyphIndex() const;
    // Whether a press at (x, y) may start a click: the top row and the left
    // column of pixels do not react.
    bool CheckClick(int x, int y) const;
    // Draws the caption for the present cell.
    void pongotexto(QPainter &mcanvas) const;

    // Whether the pointer is over the button and a release may click it.
    bool hasMouse() const { return FHasMouse; }

    // A whole press and release on the button itself, as Enter or an
    // assistive tool gives it: the same switch rule and OnClick as a mouse
    // click. Nothing while the button is disabled or already held.
    void pressFromKeyboard();

    // The left button was pressed on the button and is not yet released.
    bool FBtnDown = false;

    // Whether the last press accepted by any button came from a touch screen.
    static bool ltouch;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const QPixmap &activeStrip() const;
    QSize cellSize() const;
    void applySizeRule();
    void cancelPress();
    void beginPress(bool touch);
    void endPress(bool doClick);
    void paintFocusMark(QPainter &painter) const;

    bool FHasMouse = false;
    int Findex = 1;      // as last written to `number`
    int FActive = 1;     // the strip in use, 1..3
    QPixmap FGraphico;
    QPixmap FGraphico2;
    QPixmap FGraphico3;
    TjoyButtonStyle FStyle = bsButton;
    bool FDown = false;
    bool FTickBox = false;
    bool FTextDown = false;
    QRect FClipRect;
    QString fcaption;
    QString FFaceLabel;
    int FFaceLabelRoom = 0;
    QColor fcolnormal;
    QColor fcoldown;
    QColor fcolover;
    // The press in progress came from a touch screen.
    bool FTouchPress = false;
    // The press in progress is Space held down.
    bool FKeyPress = false;
};
