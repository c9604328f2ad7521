#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VYK Clipvane"));
    QWidget w;
    w.setWindowTitle(QStringLiteral("VYK Clipvane"));
    w.show();
    return app.exec();
}
