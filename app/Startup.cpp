#include "app/Startup.h"

#include "app/RunningCopy.h"
#include "app/TMain.h"
#include "app/Translations.h"
#include "app/Tsplashform.h"
#include "companions/Launchers.h"
#include "controls/NamedStyle.h"
#include "engine/VYKYouTubeApi.h"
#include "platform/EngineProcess.h"
#include "platform/SingleInstance.h"
#include "settings/TConfig.h"
#include "updates/NetworkSettings.h"
#include "updates/ReleaseCheck.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

const char *const ApplicationTitle = "VYK Clipvane";

namespace {

void bringBack(QWidget *w)
{
    if (!w)
        return;
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

int runClipvane(int argc, char **argv)
{
    QApplication app(argc, argv);
    EngineProcess::endEnginesOnTerminationSignals();
    QApplication::setOrganizationName(QStringLiteral("VYK"));
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    const QString title = QString::fromLatin1(ApplicationTitle);
    // Before any word is shown, the message of a copy that does not answer
    // included.
    Translations::install(app);

    // 1-2. A running copy: ask it to come back, or any window of that title.
    SingleInstance instance(title);
    if (const auto exitCode = meetRunningCopy(instance, title))
        return *exitCode;

    // 4. The settings window, hidden; the main window loads through it.
    TConfig Config;

    // 5. The splash, really drawn before the slow steps.
    Tsplashform splashform;
    splashform.showAndPaint();

    // 6. The dark style.
    if (!applyNamedStyle(QStringLiteral("Gravotte")))
        QMessageBox::critical(nullptr, title,
                              QCoreApplication::translate("Startup", "The visual style \"%1\" could not be loaded.")
                                  .arg(QStringLiteral("Gravotte")));

    // 7. Title.
    QGuiApplication::setApplicationDisplayName(title);

    // 8. The main window: its creation loads the settings, shows itself as
    // soon as it is built, hides the splash and starts the engine and the
    // release check, neither of which it waits for.
    TMain::releaseCheck = [](TMain *window, bool &checkeada, std::function<void(bool)> answered) {
        descargarAct(checkeada, releaseFileUrl().toString(), releaseFileLocalPath(), window,
                     std::move(answered));
    };
    QPointer<TMain> Main = new TMain(&Config, &splashform);
    Main->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&instance, &SingleInstance::activateRequested, Main, [&] {
        instance.takePendingRequest();
        bringBack(Main);
    });
    // A copy that asked while ours was still starting.
    if (instance.takePendingRequest())
        bringBack(Main);

    // 9. The two companion download windows, hidden.
    createCompanionWindows(Main);

    // 10. Message loop; the engine's process group does not outlive us.
    const int rc = app.exec();
    KillTask(ytexe);
    return rc;
}
