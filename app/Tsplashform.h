#pragma once
// The splash window shown while the main window is built. Its shape comes
// from the picture: pixels of the colour key (pure fuchsia) are cut away
// with a window mask, which works with or without a compositor.
#include <QPixmap>
#include <QWidget>

class QLabel;

class Tsplashform : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 679;
    static constexpr int ClientHeight = 321;

    explicit Tsplashform(QWidget *parent = nullptr);

    // The release label ("Release 1.0" as designed).
    void setRelease(const QString &text);
    QString release() const;
    // Shows the splash and processes events (user input excluded) until it
    // has really been drawn on screen.
    void showAndPaint();
    // Repaints at once (user input excluded).
    void repaintNow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void updateMask();

    QPixmap m_picture;
    QLabel *exever = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_subtitle = nullptr;
};

// Processes events without user input for ms milliseconds: the start-up
// waits, during which the window must keep painting but take no clicks.
void waitWithoutInput(int ms);
