#pragma once
// A main window of its own for each test: settings in a temporary folder,
// downloads into another, and no release check.
#include "app/TMain.h"
#include "controls/GradientBar.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/MessageReporter.h"
#include "settings/CfgFile.h"
#include "settings/TConfig.h"
#include "updates/EngineOffer.h"
#include "support/FakeEngineDir.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

struct WindowFixture {
    // realEngine: the engine on PATH (Debian's yt-dlp) instead of the fake.
    explicit WindowFixture(bool realEngine = false)
    {
        if (!realEngine)
            engine.emplace();
    }

    // Every engine the window starts is the fake one; it answers the
    // version query of the start with a recorded version line.
    std::optional<FakeEngineDir> engine;
    QTemporaryDir settingsDir;
    QTemporaryDir downloadDir;
    std::unique_ptr<TConfig> config;
    std::unique_ptr<TMain> main;

    // settings: what cfg.txt holds before the window is made (its folder is
    // replaced by the test's download folder unless keepFolder).
    bool open(ClipvaneSettings settings = {}, bool keepFolder = false)
    {
        if ((engine && !engine->isValid()) || !settingsDir.isValid() || !downloadDir.isValid())
            return false;
        if (engine && !rulesSet)
            engine->setRules({FakeEngineDir::rule(QStringLiteral("--version"),
                                                 QStringLiteral("version.out"))});
        setSettingsFolderOverride(settingsDir.path());
        if (!keepFolder)
            settings.pathdownload = downloadFolder();
        QFile cfg(cfgFilePath());
        if (!cfg.open(QIODevice::WriteOnly) || cfg.write(serializeCfg(settings)) < 0)
            return false;
        cfg.close();
        // The fake engine's version is years old; only the tests of that
        // offer want to see it.
        if (!offerEngineKit)
            EngineOffer::setAskingAllowed(false);
        firstload = false;
        TMain::releaseCheck = releaseCheck;
        config = std::make_unique<TConfig>();
        main = std::make_unique<TMain>(config.get(), splash);
        return QTest::qWaitForWindowExposed(main.get());
    }

    QString downloadFolder() const
    {
        return QDir::toNativeSeparators(downloadDir.path()) + QDir::separator();
    }

    // Set before open() to give the engine other rules.
    bool rulesSet = false;
    // Before open(): the engine answers the version query and these rules.
    void useRules(QJsonArray rules)
    {
        rules.prepend(FakeEngineDir::rule(QStringLiteral("--version"), QStringLiteral("version.out")));
        engine->setRules(rules);
        rulesSet = true;
    }
    // Set before open(): the release check and a splash.
    bool offerEngineKit = false;
    TMain::ReleaseCheck releaseCheck;
    Tsplashform *splash = nullptr;

    VYKYouTubeApi *driver() const { return main->vykyt; }
    MessageReporter *reporter() const { return main->reporter(); }

    // The text of the box on screen, closed; empty when none is open.
    QString takeMessage()
    {
        QMessageBox *box = reporter()->current();
        if (!box)
            return {};
        const QString text = box->text();
        box->accept();
        QCoreApplication::processEvents();
        return text;
    }

    ~WindowFixture()
    {
        while (main && reporter()->current())
            takeMessage();
        main.reset();
        config.reset();
        TMain::releaseCheck = nullptr;
        setSettingsFolderOverride(QString());
    }
};

// Opens of the shell (watch pages, folders, files), caught instead of a
// browser, a file manager or a player.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Every distinct position the single panel's bar shows while its download
// runs, taken after the panel has handled each report of the driver (a
// sampler would miss a stage that comes and goes between two of its turns).
class BarRecorder {
public:
    BarRecorder(VYKYouTubeApi *driver, const GradientBar *bar)
    {
        const auto take = [this, bar] {
            if (m_positions.isEmpty() || m_positions.last() != bar->position())
                m_positions << bar->position();
        };
        take();
        m_connections << QObject::connect(driver, &VYKYouTubeApi::singleChanged, take)
                      << QObject::connect(driver, &VYKYouTubeApi::singleEnded, take);
    }
    QList<qint64> stop()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_connections))
            QObject::disconnect(c);
        return m_positions;
    }

private:
    QList<QMetaObject::Connection> m_connections;
    QList<qint64> m_positions;
};
