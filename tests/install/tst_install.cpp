// The install step: the program, its documents and its desktop files land
// under a prefix, the desktop validators accept them, and the installed
// program starts from there and shows its window.
#include "support/TestPaths.h"

#include <QtTest>

#include "platform/WindowFinder.h"

namespace {

const QString Title = QStringLiteral("VYK Clipvane");
const QString AppId = QStringLiteral("com.vykstudio.Clipvane");

// Runs a program to its end; its exit code, or -1 when it did not run.
int run(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(240000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class tst_install : public QObject {
    Q_OBJECT

    QTemporaryDir prefix;

    QString installed(const QString &relative) const { return prefix.filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QString output;
        QCOMPARE(run(QStringLiteral("cmake"),
                     {QStringLiteral("--install"), TestPaths::buildDir(),
                      QStringLiteral("--prefix"), prefix.path()},
                     &output),
                 0);
    }

    void filesInPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << "bin/clipvane";
        QTest::newRow("desktop entry") << "share/applications/" + AppId + ".desktop";
        QTest::newRow("metainfo") << "share/metainfo/" + AppId + ".metainfo.xml";
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + AppId + ".svg";
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
        QTest::newRow("quick start") << "share/doc/clipvane/Clipvane_QuickStart.pdf";
        QTest::newRow("manual") << "share/doc/clipvane/Clipvane_Manual.pdf";
        QTest::newRow("copyright") << "share/doc/clipvane/copyright";
        QTest::newRow("changelog") << "share/doc/clipvane/changelog.gz";
        QTest::newRow("manual page") << "share/man/man1/clipvane.1.gz";
    }

    void filesInPlace()
    {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        if (path.endsWith(QLatin1String(".png"))) {
            const QImage icon(file.filePath());
            const int size = path.section(QLatin1Char('/'), 3, 3).section(QLatin1Char('x'), 0, 0).toInt();
            QCOMPARE(icon.size(), QSize(size, size));
        }
        if (path.endsWith(QLatin1String(".pdf"))) {
            QFile pdf(file.filePath());
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
        }
    }

    void validatorsAccept_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop entry")
            << "desktop-file-validate" << QStringList{"share/applications/" + AppId + ".desktop"};
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 "share/metainfo/" + AppId + ".metainfo.xml"};
    }

    void validatorsAccept()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        for (QString &a : args)
            if (a.startsWith(QLatin1String("share/")))
                a = installed(a);
        QString output;
        QVERIFY2(run(tool, args, &output) == 0, qPrintable(output));
    }

    // Made where the test command's check on a fresh Debian 12 takes it from.
    void debianPackage()
    {
        const QDir out(TestPaths::buildDir() + QStringLiteral("/package"));
        QString output;
        QVERIFY2(run(QStringLiteral("cpack"),
                     {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                      TestPaths::buildDir() + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"),
                      out.path()},
                     &output)
                     == 0,
                 qPrintable(output));
        const QStringList debs = out.entryList({QStringLiteral("clipvane_*.deb")});
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        // The libraries it links, the programs it runs; the engine only
        // recommended, as the engine kit can stand in for it, and with it
        // what reads a Chromium-family browser's cookie key, and Qt's own
        // words in the user's language.
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")},
                    &output)
                == 0);
        for (const char *package : {"libqt6widgets6", "libqt6network6", "libmpg123-0", "libmp3lame0", "libtag1v5", "ffmpeg"})
            QVERIFY2(output.contains(QLatin1String(package)), qPrintable(output));
        QVERIFY(!output.contains(QLatin1String("yt-dlp")));
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Recommends")},
                    &output)
                == 0);
        QCOMPARE(output.trimmed(), QStringLiteral("yt-dlp, python3-secretstorage, qt6-translations-l10n"));
        // The program's words in each of its languages.
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb}, &output) == 0);
        for (const char *language : {"en", "es", "de", "fr", "pt_BR", "it", "ru", "pl", "tr", "zh_CN", "ja"})
            QVERIFY2(output.contains(QStringLiteral("./usr/share/clipvane/translations/clipvane_%1.qm")
                                         .arg(QLatin1String(language))),
                     language);

        QVERIFY2(run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), deb},
                     &output)
                     == 0,
                 qPrintable(output));
    }

    void installedProgramShowsItsWindow()
    {
        // Only our copy may show that title; one that a test before us
        // stopped is gone once the X server has seen it go.
        QTRY_VERIFY_WITH_TIMEOUT(WindowFinder::findByTitle(Title).isEmpty(), 30000);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An engine stand-in that only tells its version, first on PATH.
        QDir(home.path()).mkpath(QStringLiteral("bin"));
        const QString engine = home.filePath(QStringLiteral("bin/yt-dlp"));
        QFile f(engine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho 2023.03.04\n");
        f.close();
        QFile::setPermissions(engine, QFile::permissions(engine) | QFile::ExeUser);
        env.insert(QStringLiteral("PATH"), home.filePath(QStringLiteral("bin")) + QLatin1Char(':')
                                               + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // The maker's hosts point at a closed local port: nothing leaves the machine.
        QDir(home.path()).mkpath(QStringLiteral("config/VYK"));
        QFile conf(home.filePath(QStringLiteral("config/VYK/VYK Clipvane.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Network]\nwebHost=http://127.0.0.1:9\ndownloadHost=http://127.0.0.1:9\n"
                   "connectivityHost=http://127.0.0.1:9\n");
        conf.close();
        // The stand-in is old enough to be offered the engine kit; not here.
        for (const QString &folder : {installed(QStringLiteral("bin")),
                                      home.filePath(QStringLiteral("config/VYK/VYK Clipvane"))}) {
            QDir().mkpath(folder);
            QFile choice(folder + QStringLiteral("/engine.ini"));
            QVERIFY(choice.open(QIODevice::WriteOnly));
            choice.write("[Engine]\nofferKit=false\n");
        }

        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(installed(QStringLiteral("bin/clipvane")), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 30000);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
        }
    }
};

QTEST_MAIN(tst_install)
#include "tst_install.moc"
