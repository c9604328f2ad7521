#include "app/GetEngine.h"

#include "app/Translations.h"

#include "engine/EngineKit.h"
#include "updates/EngineKitFetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int interruptPipe[2] = {-1, -1};

void onInterrupt(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(interruptPipe[1], &byte, 1);
}

} // namespace

int runGetEngine(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VYK"));
    QCoreApplication::setApplicationName(QStringLiteral("VYK Clipvane"));
    Translations::install(app);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QString kit = EngineKit::defaultFolder();
    EngineKitFetcher fetcher(kit);
    const auto parts = EngineKitFetcher::Parts(EngineKitFetcher::EnginePart | EngineKitFetcher::JsRuntimePart);
    out << QCoreApplication::translate("GetEngine", "Fetching %1").arg(fetcher.planText(parts)) << Qt::endl;

    // Ctrl+C cancels the fetch, so no part-written file is left in the kit.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, interruptPipe) == 0) {
        auto *notifier = new QSocketNotifier(interruptPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &fetcher, [&fetcher] {
            char byte;
            [[maybe_unused]] const ssize_t n = ::read(interruptPipe[0], &byte, 1);
            fetcher.cancel();
        });
        std::signal(SIGINT, onInterrupt);
        std::signal(SIGTERM, onInterrupt);
    }

    QString lastLine;
    int lastTenth = -1;
    QObject::connect(&fetcher, &EngineKitFetcher::progress, &app,
                     [&](const QString &text, qint64 received, qint64 total) {
                         // A line per tenth of a file, not per network read.
                         const int tenth = total > 0 ? int(received * 10 / total) : -1;
                         const QString label = text.section(QLatin1Char(':'), 0, 0);
                         if (label == lastLine && tenth == lastTenth)
                             return;
                         lastLine = label;
                         lastTenth = tenth;
                         out << "  " << text << Qt::endl;
                     });
    int rc = 1;
    QObject::connect(&fetcher, &EngineKitFetcher::finished, &app, [&](bool ok, const QString &message) {
        if (!ok) {
            err << QCoreApplication::translate("GetEngine", "The engine kit was not fetched: %1").arg(message)
                << Qt::endl;
            app.exit(1);
            return;
        }
        // The fetcher ran the new engine before it put it in place.
        const QString version = fetcher.engineVersion();
        const bool jsRuntimeThere = fetcher.jsRuntimeAsset().isEmpty()
            || QFileInfo(QDir(kit).filePath(EngineKit::JsRuntimeFile)).isExecutable();
        if (version.isEmpty() || !jsRuntimeThere) {
            err << QCoreApplication::translate("GetEngine", "The engine kit in %1 is not whole.")
                       .arg(QDir::toNativeSeparators(kit))
                << Qt::endl;
            app.exit(1);
            return;
        }
        out << message << Qt::endl
            << QCoreApplication::translate("GetEngine", "The engine kit in %1 is ready: yt-dlp %2")
                   .arg(QDir::toNativeSeparators(kit), version)
            << Qt::endl;
        rc = 0;
        app.exit(0);
    });
    fetcher.start(parts);
    app.exec();
    return rc;
}
