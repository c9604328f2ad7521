#include "app/Tsplashform.h"

#include "platform/ScreenDpi.h"

#include <QBitmap>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {
const QColor ColourKey(255, 0, 255);

template <typename Pred> void spin(int ms, Pred done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        if (!done())
            QThread::msleep(5);
    }
}
} // namespace

void waitWithoutInput(int ms)
{
    spin(ms, [] { return false; });
}

Tsplashform::Tsplashform(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(pictureForScreen(QStringLiteral(":/images/splash.png"), devicePixelRatioF()))
{
    //: %1 is the program's name.
    setWindowTitle(tr("%1 splash").arg(QStringLiteral("VYK Clipvane")));
    setFixedSize(ClientWidth, ClientHeight);

    m_title = new QLabel(QStringLiteral("VYK Clipvane"), this);
    m_title->setGeometry(170, 104, 480, 64);
    m_title->setStyleSheet(QStringLiteral("color: #f4f4f4; font: bold 46px; background: transparent;"));
    m_subtitle = new QLabel(tr("Save videos, or only their sound"), this);
    m_subtitle->setGeometry(174, 170, 480, 28);
    m_subtitle->setStyleSheet(QStringLiteral("color: #b8bcc6; font: 18px; background: transparent;"));

    exever = new QLabel(tr("Release %1").arg(QStringLiteral("1.0")), this);
    exever->setGeometry(9, 299, 123, 17);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(11);
    exever->setFont(f);
    exever->setStyleSheet(QStringLiteral("color: rgb(252, 252, 252); background: transparent;"));

    FormCreate();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Tsplashform::FormCreate()
{
    applyDpiRule(this);
    // Qt widgets paint double-buffered already.
    updateMask();
}

void Tsplashform::updateMask()
{
    if (m_picture.isNull())
        return;
    const QPixmap scaled = m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QBitmap mask = scaled.createMaskFromColor(ColourKey, Qt::MaskInColor);
    setMask(mask);
}

void Tsplashform::setRelease(const QString &text) { exever->setText(text); }
QString Tsplashform::release() const { return exever->text(); }

void Tsplashform::showAndPaint()
{
    show();
    raise();
    // Drawn means exposed and painted once; give up after two seconds so a
    // broken display connection cannot hold the start.
    spin(2000, [this] { return windowHandle() && windowHandle()->isExposed(); });
    repaintNow();
}

void Tsplashform::repaintNow()
{
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tsplashform::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_picture.isNull()) {
        p.fillRect(rect(), QColor(32, 32, 32));
        return;
    }
    // Stretched proportionally to fill the window, in the screen's pixels.
    QPixmap scaled = m_picture.scaled(size() * m_picture.devicePixelRatio(), Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(m_picture.devicePixelRatio());
    p.drawPixmap(0, 0, scaled);
}

void Tsplashform::mousePressEvent(QMouseEvent *)
{
    hide();
}

void Tsplashform::resizeEvent(QResizeEvent *)
{
    updateMask();
}
