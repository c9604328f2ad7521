// Start-up benchmark: the time from starting the program to its main window
// on the X server, against a minimal Qt program's on the same machine.
//
//   DISPLAY=:NN QT_QPA_PLATFORM=xcb build/bin/bench_startup [runs]
//
// Each run starts a fresh copy of the program (settings in a folder of its
// own, an engine stand-in that only tells its version) and waits until a
// window of its title is on the X server. Two network cases, both local:
//   - normal: the maker's hosts answer at once (the release file names our
//     own release, so nothing is asked);
//   - hanging: the hosts take the connection and never answer.
// The yardstick is a program that only shows a QWidget. Printed: the median
// of each, and each case's difference and ratio to the yardstick. Aim: within
// 0.3 s of it, both ways.
#include "platform/WindowFinder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Answers every request at once: 204 to the probe, our own release to the
// release file.
class QuickHost : public QTcpServer {
public:
    QuickHost()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    const QByteArray request = s->readAll();
                    const QByteArray body = request.contains("verclip") ? "1.0.0\r\n2025-01-01\r\n" : "";
                    const QByteArray status = body.isEmpty() ? "204 No Content" : "200 OK";
                    s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                             + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
    }
};

// Takes every connection and never says a word.
class HangingHost : public QTcpServer {
public:
    HangingHost() { listen(QHostAddress::LocalHost); }
};

QString copyOfProgram(const QTemporaryDir &dir, quint16 port)
{
    const QString program = dir.filePath(QStringLiteral("clipvane"));
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/clipvane"), program);
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeUser);
    QDir(dir.path()).mkpath(QStringLiteral("bin"));
    QFile engine(dir.filePath(QStringLiteral("bin/yt-dlp")));
    engine.open(QIODevice::WriteOnly);
    engine.write("#!/bin/sh\necho 2023.03.04\n");
    engine.close();
    engine.setPermissions(engine.permissions() | QFile::ExeUser);
    QDir(dir.path()).mkpath(QStringLiteral("config/VYK"));
    QFile conf(dir.filePath(QStringLiteral("config/VYK/VYK Clipvane.conf")));
    conf.open(QIODevice::WriteOnly);
    const QByteArray host = "http://127.0.0.1:" + QByteArray::number(port);
    conf.write("[Network]\nwebHost=" + host + "\ndownloadHost=" + host + "\nconnectivityHost=" + host + "\n");
    conf.close();
    QFile choice(dir.filePath(QStringLiteral("engine.ini")));
    choice.open(QIODevice::WriteOnly);
    choice.write("[Engine]\nofferKit=false\n");
    return program;
}

// Milliseconds from the start to a window titled title, or -1.
double timeToWindow(const QString &program, const QString &title, const QTemporaryDir *home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (home) {
        env.insert(QStringLiteral("PATH"), home->filePath(QStringLiteral("bin")) + QLatin1Char(':')
                                               + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("HOME"), home->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->filePath(QStringLiteral("config")));
    }
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    double shown = -1;
    // The hosts of this process answer while we look (they live on this thread).
    while (clock.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!WindowFinder::findByTitle(title).isEmpty()) {
            shown = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    p.kill();
    p.waitForFinished();
    // The X server drops the window of the ended program.
    while (!WindowFinder::findByTitle(title).isEmpty() && clock.elapsed() < 60000)
        QThread::msleep(5);
    return shown;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QuickHost quick;
    HangingHost hanging;

    std::vector<double> minimal, normal, hung;
    for (int i = 0; i < runs; ++i) {
        minimal.push_back(timeToWindow(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_minimal_window"),
                                       QStringLiteral("Minimal window"), nullptr));
        QTemporaryDir a;
        normal.push_back(timeToWindow(copyOfProgram(a, quick.serverPort()), QStringLiteral("VYK Clipvane"), &a));
        QTemporaryDir b;
        hung.push_back(timeToWindow(copyOfProgram(b, hanging.serverPort()), QStringLiteral("VYK Clipvane"), &b));
    }
    const double m = median(minimal);
    std::printf("time to a visible window, median of %d runs\n", runs);
    std::printf("  minimal Qt program         %7.1f ms\n", m);
    const auto line = [m](const char *name, double t) {
        std::printf("  %-26s %7.1f ms  (+%.1f ms, %.2fx)\n", name, t, t - m, m > 0 ? t / m : 0.0);
    };
    line("VYK Clipvane, hosts answer", median(normal));
    line("VYK Clipvane, hosts hang", median(hung));
    return 0;
}
