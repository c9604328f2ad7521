// Another program that copies: it puts its first argument on the clipboard,
// says "copied" on its standard output once the clipboard is its own, and
// keeps it until it is ended (the X clipboard lives in its owner).
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QString::fromLocal8Bit(argv[1]), QClipboard::Clipboard);
    QTimer::singleShot(0, [clipboard] {
        std::puts(clipboard->ownsClipboard() ? "copied" : "not copied");
        std::fflush(stdout);
    });
    return app.exec();
}
