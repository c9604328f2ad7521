// start-copy: the program's start as far as the single-instance test, with
// a plain window in place of the main window, so that a test can start many
// copies quickly and release them into the test at one instant.
// Usage: start-copy <title>. It prints "ready" once its application object
// exists, waits until its standard input ends, then meets a running copy the
// way the program does: it ends with the program's exit code, or it goes on
// with a window of that title and brings it back when asked.
#include "app/RunningCopy.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString title = QString::fromLocal8Bit(argv[1]);

    // Copies that share one pipe as their standard input all go on when its
    // last writer closes it.
    std::puts("ready");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }

    SingleInstance instance(title);
    if (const auto exitCode = meetRunningCopy(instance, title))
        return *exitCode;
    QWidget window;
    window.setWindowTitle(title);
    window.resize(200, 100);
    QObject::connect(&instance, &SingleInstance::activateRequested, &window, [&] {
        window.show();
        window.raise();
        window.activateWindow();
    });
    window.show();
    return app.exec();
}
