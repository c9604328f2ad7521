// The yardstick of the start-up benchmark: the least a Qt program does to
// show a window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
