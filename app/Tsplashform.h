#pragma once
// The splash window shown while the main window is built.
#include <QWidget>

class QLabel;

class Tsplashform : public QWidget {
    Q_OBJECT
public:
    explicit Tsplashform(QWidget *parent = nullptr);

    // The release label ("Release 1.0" as designed).
    void setRelease(const QString &text);
    QString release() const;
    // Shows the splash and processes events (user input excluded) until it
    // has really been drawn on screen.
    void showAndPaint();
    // Repaints at once (user input excluded).
    void repaintNow();

private:
    QLabel *exever = nullptr;
};
