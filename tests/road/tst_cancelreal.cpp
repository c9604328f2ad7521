// Cancel or close at random points of a download with Debian's real yt-dlp
// and ffmpeg, against a local server that hands the media out slowly: while
// the entry is listed, downloaded, its audio extracted, tagged and
// normalised. After each stop no engine, ffmpeg or encoder of ours runs on,
// every row shown as finished has a whole file (decoded by ffmpeg to the
// length of the served media), no cut-off file waits under the final name,
// and the next run of the same entry ends with a whole, normalised MP3.
// "Nothing runs on" is judged within a part of a whole run's measured
// length, so an engine that ignored the stop and ran to its end is caught.
// The first point aimed at each stage stops at its first sign, so that every
// stage is stopped in at least once.
//
// A third as many "close" points end the built program itself, run as a
// user runs it (a copy of it with a home of its own, its buttons pressed by
// name over the accessibility bus): its Close button, then Yes to the
// question whether to stop the running download. Once it has ended, nothing
// of it runs on, no cut-off file has the final name, and its next start
// brings the kept row back as the kept list promises.
//
// CLIPVANE_CANCEL_POINTS sets the number of points (10 by default; the long
// form of 100 takes longer than the test command allows and is run on its
// own); CLIPVANE_CANCEL_SEED replays the points of an earlier run.
#include "mainwindow/WindowFixture.h"
#include "normalizer/Mp3Fixture.h"
#include "platform/WindowFinder.h"

#include "controls/TjoyButton.h"
#include "engine/DownloadQueue.h"
#include "engine/SiteAddress.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "support/LocalHttpServer.h"
#include "support/ProcessProbe.h"
#include "support/RealProgram.h"
#include "support/TestMedia.h"

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <unistd.h>

using namespace fixture;
using namespace ProcessProbe;
using namespace RealProgram;

namespace {

constexpr int RunTimeoutMs = 180000;
const QString Title = QStringLiteral("Cancel Me");
constexpr double MediaSeconds = 12.0;
// About two seconds for the media at this pace.
constexpr int BytesPerSecond = 48 * 1024;
// Decoded lengths may differ by the encoders' padding, never by more.
constexpr qint64 LengthSlackFrames = 4410;
// A stop ends the engine at once; what still runs after this share of a whole
// run (and this least time) was not stopped.
constexpr int LeftoverShareOfRun = 4;
constexpr qint64 LeftoverLeastMs = 500;

enum Stage { Listing, Downloading, Extracting, Tagging, Normalising, AfterTheEnd, StageCount };
const char *const StageNames[StageCount] = {"listing",  "downloading", "extracting",
                                            "tagging",  "normalising", "after the end"};
// How long each stage lasts here at most, roughly: the random delay after
// its first sign falls within it.
const int StageSpanMs[Normalising + 1] = {1500, 2500, 400, 500, 800};

Stage stageOf(const Download *d)
{
    switch (d->stage()) {
    case Download::Stage::Downloading: return Downloading;
    case Download::Stage::Extracting: return Extracting;
    case Download::Stage::Tagging:
    case Download::Stage::Cover: return Tagging;
    case Download::Stage::Normalising: return Normalising;
    default: return AfterTheEnd;
    }
}

// The processes of this test still running: an engine, ffmpeg or encoder
// that descends from this test or works on its files.
QStringList leftoverProcesses(const QString &ownFolder)
{
    QStringList left;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : pids) {
        const qint64 pid = name.toLongLong();
        if (pid <= 0 || pid == ::getpid())
            continue;
        const QList<QByteArray> args = argvOf(pid);
        const bool tool = std::any_of(args.begin(), args.begin() + std::min<qsizetype>(2, args.size()),
                                      [](const QByteArray &a) {
                                          const QByteArray name = a.mid(a.lastIndexOf('/') + 1);
                                          return name == "yt-dlp" || name == "ffmpeg" || name == "ffprobe"
                                              || name == "lame";
                                      });
        if (!tool || !isAlive(pid))
            continue;
        bool ours = args.join(' ').contains(QFile::encodeName(ownFolder));
        qint64 parent = statField(pid, 1).toLongLong();
        for (int depth = 0; !ours && depth < 16 && parent > 1; ++depth) {
            ours = parent == ::getpid();
            parent = statField(parent, 1).toLongLong();
        }
        if (ours)
            left << name + QLatin1Char(' ') + QString::fromLocal8Bit(args.join(' '));
    }
    return left;
}

} // namespace

class tst_cancelreal : public QObject {
    Q_OBJECT

    QTemporaryDir m_root; // everything of this test: also the temporary folder
    std::unique_ptr<LocalHttpServer> m_server;
    qint64 m_sourceFrames = 0;
    std::unique_ptr<WindowFixture> w;
    QString m_point; // what a failure message says about the point
    quint32 m_seed = 0;
    QElapsedTimer m_clock;
    int m_hit[2][StageCount] = {}; // points stopped, by action and stage
    bool m_aimedAtOnce[StageCount] = {}; // a point ran that stops at the stage's first sign
    qint64 m_runMs = 0; // a whole run of the entry, from the start switch to its end
    int m_points = 0;
    std::unique_ptr<AccessibilityBus> m_a11y; // for the program run for real, once one is

    // The number of points and their seed, read once.
    void readPoints()
    {
        if (m_points > 0)
            return;
        m_points = qEnvironmentVariableIsSet("CLIPVANE_CANCEL_POINTS")
            ? qEnvironmentVariableIntValue("CLIPVANE_CANCEL_POINTS")
            : 10;
        m_seed = qEnvironmentVariableIsSet("CLIPVANE_CANCEL_SEED")
            ? quint32(qEnvironmentVariable("CLIPVANE_CANCEL_SEED").toULong())
            : QRandomGenerator::global()->generate();
        qInfo("cancel points: %d, seed %u (CLIPVANE_CANCEL_SEED replays them)", m_points, m_seed);
        m_clock.start();
    }

    ClipvaneSettings settings() const
    {
        ClipvaneSettings s;
        s.normalize = true;
        s.audioEntry = 3; // "MP3 128"
        return s;
    }

    bool openWindow()
    {
        if (!w->open(settings()))
            return false;
        // Any box a window asks is answered Yes, after it is on screen.
        connect(w->reporter(), &MessageReporter::shown, w->main.get(), [] {
            QTimer::singleShot(50, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                        yes->click();
            });
        });
        // The window asks the engine for its version as it starts.
        return QTest::qWaitFor([this] { return !w->driver()->busy(); }, RunTimeoutMs);
    }

    QString mp3Path() const { return w->downloadDir.filePath(Title + QStringLiteral(".mp3")); }

    // A whole file decodes to the length of the media served.
    QString wholeProblem(const QString &file) const
    {
        const Measure m = measure(file);
        if (!m.ok)
            return QStringLiteral("%1 does not decode").arg(file);
        if (std::abs(m.frames - m_sourceFrames) > LengthSlackFrames)
            return QStringLiteral("%1 decodes to %2 frames of %3").arg(file).arg(m.frames).arg(m_sourceFrames);
        return {};
    }

    void showSearchPage()
    {
        // The search page is locked while a queue runs, until the window's
        // next status pass after it.
        QTRY_VERIFY(w->main->Searchs->isEnabled());
        w->main->TBSearch->setCurrentWidget(w->main->Searchs);
    }

    // Lists the entry (unless a listing already gave it) and queues it.
    void listAndQueue()
    {
        showSearchPage();
        SearchPanel *search = w->main->searchPanel();
        if (search->resultsModel()->rowCount() == 0) {
            search->Edit2->setText(m_server->url(QStringLiteral("ld.html")).toString());
            QTest::mouseClick(search->joyButton3, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy(), RunTimeoutMs);
        }
        QVERIFY2(search->resultsModel()->rowCount() == 1,
                 qPrintable(m_point + QStringLiteral("listed: %1 rows; %2")
                                          .arg(search->resultsModel()->rowCount())
                                          .arg(w->main->mstat->toolTip())));
        const QRect cell = search->ListView->visualRect(search->resultsModel()->index(0, 0));
        QTest::mouseClick(search->ListView->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 10, cell.center().y()));
        QVERIFY(search->resultsModel()->isChecked(0));
        QTest::mouseClick(search->AddDownload, Qt::LeftButton);
        QCOMPARE(w->driver()->DownloadList->count(), 1);
    }

    // No engine, ffmpeg or encoder of ours runs on after a stop (or an end)
    // for longer than a part of a whole run: one that ignored the stop would.
    void checkNothingRuns(const QElapsedTimer &sinceStop)
    {
        QVERIFY(m_runMs > 0);
        const qint64 bound = std::max(LeftoverLeastMs, m_runMs / LeftoverShareOfRun);
        QTRY_VERIFY2_WITH_TIMEOUT(leftoverProcesses(m_root.path()).isEmpty(),
                                  qPrintable(m_point
                                             + QStringLiteral("%1 ms after the stop (a whole run takes %2 ms): ")
                                                   .arg(sinceStop.elapsed())
                                                   .arg(m_runMs)
                                             + leftoverProcesses(m_root.path()).join(QStringLiteral("; "))),
                                  int(std::max<qint64>(0, bound - sinceStop.elapsed())));
    }

    // What must hold for the rows and files after any stop, and after the
    // next run.
    void checkNothingLeft()
    {
        for (const Download *d : w->driver()->DownloadList->rows()) {
            const VYKYTitem &item = d->item();
            const bool finished = item.Downloaded || item.percentaje == StageCode::Done
                || item.percentaje == StageCode::NotNormalized;
            if (finished) {
                QVERIFY2(!item.file.endsWith(QStringLiteral(".part")) && !item.file.contains(QStringLiteral(".temp.")),
                         qPrintable(m_point + item.file));
                const QString problem = wholeProblem(mp3Path());
                QVERIFY2(problem.isEmpty(), qPrintable(m_point + problem));
            } else {
                QVERIFY2(item.percentaje == StageCode::Waiting,
                         qPrintable(m_point + QStringLiteral("row at %1").arg(item.percentaje)));
            }
        }
        // A file under the final name is taken as done by the next run.
        if (QFile::exists(mp3Path())) {
            const QString problem = wholeProblem(mp3Path());
            QVERIFY2(problem.isEmpty(), qPrintable(m_point + problem));
        }
        const QStringList temp = QDir(m_root.path()).entryList({QStringLiteral("VYK*")}, QDir::Files);
        QVERIFY2(temp.isEmpty(), qPrintable(m_point + temp.join(QLatin1Char(' '))));
    }

    // The next run of the entry, as the user starts it: listed anew when the
    // stop came before it was queued, normalised again when only that was
    // stopped, else started again.
    void runToTheEnd()
    {
        VYKYouTubeApi *driver = w->driver();
        DownloadQueue *queue = driver->DownloadList;
        if (queue->count() == 0)
            listAndQueue();
        QCOMPARE(queue->count(), 1);
        Download *d = queue->at(0);
        const int code = d->item().percentaje;
        if (code == StageCode::NotNormalized) {
            QVERIFY(queue->normaliseAgain(d->id()));
            QTRY_VERIFY_WITH_TIMEOUT(d->stage() != Download::Stage::Normalising, RunTimeoutMs);
        } else if (code != StageCode::Done) {
            QElapsedTimer run;
            run.start();
            QTest::mouseClick(w->main->downloadsPanel()->joyButton7, Qt::LeftButton);
            QVERIFY(queue->isRunning());
            QTRY_VERIFY_WITH_TIMEOUT(!queue->isRunning() && !driver->busy(), RunTimeoutMs);
            if (m_runMs == 0)
                m_runMs = run.elapsed();
        }
        const VYKYTitem &item = d->item();
        QVERIFY2(item.Downloaded && item.percentaje == StageCode::Done,
                 qPrintable(m_point + QStringLiteral("next run ended at %1 %2").arg(item.percentaje).arg(item.errorText)));
        const QString problem = wholeProblem(mp3Path());
        QVERIFY2(problem.isEmpty(), qPrintable(m_point + problem));
        const Measure m = measure(mp3Path());
        QVERIFY2(m.absPeak() > 0.97f && m.absPeak() < 1.03f, qPrintable(m_point + QString::number(m.absPeak())));
        QVERIFY2(frameBitrates(mp3Path()).startsWith(320), qPrintable(m_point));
        QElapsedTimer ended;
        ended.start();
        checkNothingRuns(ended);
        checkNothingLeft();
    }

    // Empties the queue and the folder for the next point.
    void startOver()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy() && !w->driver()->DownloadList->isRunning(), RunTimeoutMs);
        QTest::mouseClick(w->main->downloadsPanel()->bclearall, Qt::LeftButton);
        QCOMPARE(w->driver()->DownloadList->count(), 0);
        for (const QString &f : entries(w->downloadDir.path()))
            QVERIFY(QFile::remove(w->downloadDir.filePath(f)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(), "Debian's yt-dlp is needed");
        QVERIFY(!lamePath().isEmpty());
        QVERIFY(m_root.isValid());
        // The normaliser's temporary files and the window's folders go here.
        qputenv("TMPDIR", QFile::encodeName(m_root.path()));
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qputenv(name, "http://127.0.0.1:9");

        const QString site = m_root.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site));
        m_server = std::make_unique<LocalHttpServer>(site, BytesPerSecond);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        QString error;
        const QString clip = TestMedia::makeMp4(site, QStringLiteral("clip.mp4"), MediaSeconds, &error);
        QVERIFY2(!clip.isEmpty(), qPrintable(error));
        QVERIFY2(!TestMedia::makeThumbnail(site, QStringLiteral("thumb.webp"), &error).isEmpty(), qPrintable(error));
        const Measure source = measure(clip);
        QVERIFY(source.ok && source.frames > 0);
        m_sourceFrames = source.frames;

        TestMedia::VideoPage page;
        page.title = Title;
        page.author = QStringLiteral("Lab Uploader");
        page.duration = QStringLiteral("PT12S");
        page.contentUrl = m_server->url(QStringLiteral("clip.mp4"));
        page.embedUrl = page.contentUrl;
        page.thumbnailUrl = m_server->url(QStringLiteral("thumb.webp"));
        const QString html = TestMedia::jsonLdPage(page);
        // Listed from its page; fetched from the site's watch address,
        // which the server answers with the file "watch".
        QVERIFY(!TestMedia::writePage(site, QStringLiteral("ld.html"), html).isEmpty());
        QVERIFY(!TestMedia::writePage(site, QStringLiteral("watch"), html).isEmpty());
        QString base = m_server->baseUrl().toString();
        base.chop(1);
        qputenv(SiteAddress::OverrideVariable, base.toUtf8());
    }

    // The entry run whole, undisturbed: how long a run lasts here.
    void wholeRun()
    {
        m_point = QStringLiteral("whole run: ");
        w = std::make_unique<WindowFixture>(true);
        QVERIFY(openWindow());
        startOver();
        if (QTest::currentTestFailed())
            return;
        runToTheEnd();
        QVERIFY(m_runMs > 0);
    }

    // One row per point, drawn from the seed.
    void cancelOrCloseAnywhere_data()
    {
        QTest::addColumn<int>("aim");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("delayMs");
        readPoints();
        QRandomGenerator random(m_seed);
        for (int point = 0; point < m_points; ++point) {
            const Stage aim = Stage(point % (Normalising + 1));
            const bool close = random.bounded(2) == 1;
            const int drawn = int(random.bounded(StageSpanMs[aim] + 1));
            // The first point at each stage stops at its first sign.
            const int delayMs = point <= Normalising ? 0 : drawn;
            QTest::addRow("point %d: %s %d ms into %s", point, close ? "close" : "cancel", delayMs, StageNames[aim])
                << int(aim) << close << delayMs;
        }
    }

    void cancelOrCloseAnywhere()
    {
        QFETCH(int, aim);
        QFETCH(bool, close);
        QFETCH(int, delayMs);
        // A point run on its own measures a whole run first.
        if (m_runMs == 0)
            wholeRun();
        if (QTest::currentTestFailed())
            return;
        m_point = QStringLiteral("seed %1, %2: ").arg(m_seed).arg(QLatin1String(QTest::currentDataTag()));
        if (!w)
            w = std::make_unique<WindowFixture>(true);
        if (!w->main)
            QVERIFY(openWindow());
        startOver();
        if (QTest::currentTestFailed())
            return;

        if (aim == Listing)
            showSearchPage();
        else
            listAndQueue();
        if (QTest::currentTestFailed())
            return;
        QPointer<TMain> main = w->main.get();
        VYKYouTubeApi *driver = w->driver();
        Stage stoppedIn = AfterTheEnd;
        bool stopped = false;
        bool armed = false;
        QElapsedTimer sinceStop;
        QTimer stopTimer;
        stopTimer.setSingleShot(true);
        const auto stop = [&] {
            if (!main || stopped)
                return;
            stopped = true;
            sinceStop.start();
            if (close) {
                QTest::mouseClick(main->bclose, Qt::LeftButton);
            } else if (aim == Listing) {
                QTest::mouseClick(main->searchPanel()->joyButton9, Qt::LeftButton);
            } else {
                QTest::mouseClick(main->downloadsPanel()->bcancel, Qt::LeftButton);
            }
        };
        if (close) {
            // The window goes once it is closed; the test opens the next.
            (void)w->main.release();
            main->setAttribute(Qt::WA_DeleteOnClose);
        }

        if (aim == Listing) {
            SearchPanel *search = main->searchPanel();
            search->Edit2->setText(m_server->url(QStringLiteral("ld.html")).toString());
            QTest::mouseClick(search->joyButton3, Qt::LeftButton);
            stoppedIn = driver->busy() ? Listing : AfterTheEnd;
            QTest::qWait(delayMs);
            if (stoppedIn == Listing && !driver->busy())
                stoppedIn = AfterTheEnd;
            stop();
        } else {
            DownloadQueue *queue = driver->DownloadList;
            // The row's stages as the window learns them, after the window.
            const QMetaObject::Connection watch =
                connect(queue, &DownloadQueue::changed, this, [&, queue](quint64 id) {
                    const Download *d = queue->find(id);
                    if (!d || stopped)
                        return;
                    const Stage now = stageOf(d);
                    stoppedIn = now;
                    if (!armed && now == aim) {
                        armed = true;
                        stopTimer.start(delayMs);
                    }
                });
            const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
            connect(&stopTimer, &QTimer::timeout, main, stop);
            QTest::mouseClick(main->downloadsPanel()->joyButton7, Qt::LeftButton);
            // A stop already timed comes even when the run ends first.
            QTRY_VERIFY_WITH_TIMEOUT(stopped || (!armed && !queue->isRunning() && !driver->busy()),
                                     RunTimeoutMs);
        }
        // The stage looked for never came: the stop comes after the end.
        stop();
        ++m_hit[close][stoppedIn];
        if (delayMs == 0)
            m_aimedAtOnce[aim] = true;

        // Judged from the stop, before anything is waited for: an engine
        // that ignored the stop and ran to its end would be gone by then.
        // Before the next window too, whose driver would end what still runs.
        checkNothingRuns(sinceStop);
        if (QTest::currentTestFailed())
            return;
        // A stop is a request: the window goes, and the queue ends, once
        // every row has stopped.
        if (close) {
            QTRY_VERIFY2_WITH_TIMEOUT(main.isNull(), qPrintable(m_point + "the window stays"), RunTimeoutMs);
            // The next start of the program finds the rows as they were left.
            QVERIFY(openWindow());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!driver->busy() && !driver->DownloadList->isRunning(), RunTimeoutMs);
        }
        checkNothingLeft();
        if (QTest::currentTestFailed())
            return;
        runToTheEnd();
    }

    // The stages that show from outside the program: the engine's partial
    // file, ffmpeg making the MP3, the normaliser's temporary file.
    void closeTheProgram_data()
    {
        QTest::addColumn<int>("aim");
        QTest::addColumn<int>("delayMs");
        readPoints();
        const Stage aims[] = {Downloading, Extracting, Normalising};
        constexpr int kinds = int(std::size(aims));
        QRandomGenerator random(m_seed + 1);
        for (int point = 0; point < std::max(1, m_points / 3); ++point) {
            const Stage aim = aims[point % kinds];
            const int drawn = int(random.bounded(StageSpanMs[aim] + 1));
            // The first point at each stage closes at its first sign.
            const int delayMs = point < kinds ? 0 : drawn;
            QTest::addRow("program %d: close %d ms into %s", point, delayMs, StageNames[aim]) << int(aim) << delayMs;
        }
    }

    void closeTheProgram()
    {
        QFETCH(int, aim);
        QFETCH(int, delayMs);
        if (m_runMs == 0)
            wholeRun();
        if (QTest::currentTestFailed())
            return;
        // A window of the program open here would be the one copy that runs.
        w.reset();
        m_point = QStringLiteral("seed %1, %2: ").arg(m_seed).arg(QLatin1String(QTest::currentDataTag()));
        QString why;
        if (!m_a11y) {
            auto bus = std::make_unique<AccessibilityBus>();
            QVERIFY2(bus->start(QProcessEnvironment::systemEnvironment(), &why), qPrintable(why));
            m_a11y = std::move(bus);
        }
        ProgramCopy copy(m_root.path());
        QVERIFY2(copy.make(&why), qPrintable(why));
        VYKYTitem listed;
        listed.videoId = QStringLiteral("cancel");
        listed.title = Title;
        listed.author = QStringLiteral("Lab Uploader");
        listed.duration = QStringLiteral("0:12");
        listed.webpage = m_server->url(QStringLiteral("ld.html")).toString();
        QVERIFY(copy.keepAudioRow(listed));
        const QString mp3 = copy.downloads() + Title + QStringLiteral(".mp3");
        const auto keptState = [&copy] { return copy.keptRow().value(QStringLiteral("state")).toString(); };

        // A window of that title still on the screen (the X server drops a
        // gone program's window once it sees it gone) is taken for a copy
        // that runs.
        const auto noWindow = [] { return WindowFinder::findByTitle(QStringLiteral("VYK Clipvane")).isEmpty(); };
        QTRY_VERIFY_WITH_TIMEOUT(noWindow(), 30000);
        QProcess *program = copy.start(m_a11y->environment());
        QVERIFY(program);
        const qint64 pid = program->processId();
        QVERIFY2(m_a11y->press(*program, QStringLiteral("Start"), RunTimeoutMs, &why), qPrintable(m_point + why));
        const auto shows = [&] {
            if (aim == Downloading)
                return QFile::exists(copy.downloads() + Title + QStringLiteral(".mp4.part"));
            if (aim == Extracting) {
                const QList<Proc> procs = processesOf(pid);
                return std::any_of(procs.begin(), procs.end(), [](const Proc &p) {
                    return p.name() == "ffmpeg" && p.mentions(QStringLiteral("libmp3lame"));
                });
            }
            return !QDir(m_root.path()).entryList({QStringLiteral("VYK*")}, QDir::Files).isEmpty();
        };
        // A stage missed (the run ended first) is closed after the end.
        const bool seen = QTest::qWaitFor([&] { return shows() || keptState() == QLatin1String("finished"); },
                                          RunTimeoutMs) && shows();
        if (delayMs > 0)
            QTest::qWait(delayMs);
        ++m_hit[1][seen ? aim : AfterTheEnd];
        if (delayMs == 0)
            m_aimedAtOnce[aim] = true;

        QElapsedTimer sinceStop;
        sinceStop.start();
        QVERIFY2(m_a11y->press(*program, QStringLiteral("Close"), RunTimeoutMs, &why), qPrintable(m_point + why));
        // The question comes while the row runs, in a box that shows after
        // the press; the answer is Yes. A run that ended first closes at once.
        if (!m_a11y->press(*program, QStringLiteral("Yes"), RunTimeoutMs, &why))
            QVERIFY2(program->state() == QProcess::NotRunning, qPrintable(m_point + why));
        QVERIFY2(program->state() == QProcess::NotRunning || program->waitForFinished(RunTimeoutMs),
                 qPrintable(m_point + "the program stays"));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        checkNothingRuns(sinceStop);
        QVERIFY2(processesOf(pid).isEmpty(), qPrintable(m_point + describe(processesOf(pid))));
        const auto checkFiles = [&] {
            // A file under the final name is taken as done by the next run.
            if (QFile::exists(mp3)) {
                const QString problem = wholeProblem(mp3);
                QVERIFY2(problem.isEmpty(), qPrintable(m_point + problem));
            }
            const QStringList temp = QDir(m_root.path()).entryList({QStringLiteral("VYK*")}, QDir::Files);
            QVERIFY2(temp.isEmpty(), qPrintable(m_point + temp.join(QLatin1Char(' '))));
        };
        checkFiles();
        if (QTest::currentTestFailed())
            return;

        // Started again: the row comes back as it was left, and so do the files.
        QTRY_VERIFY_WITH_TIMEOUT(noWindow(), 30000);
        QProcess *again = copy.start(m_a11y->environment());
        QVERIFY(again);
        // Once its window shows, it has read the kept list back.
        QVERIFY2(m_a11y->shows(*again, QStringLiteral("Start"), RunTimeoutMs, &why), qPrintable(m_point + why));
        const QJsonObject row = copy.keptRow();
        const QString state = row.value(QStringLiteral("state")).toString();
        QVERIFY2(state == QLatin1String("waiting") || state == QLatin1String("finished")
                     || state == QLatin1String("not normalized"),
                 qPrintable(m_point + QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact))));
        QVERIFY2(!row.contains(QStringLiteral("writing")), qPrintable(m_point));
        if (state != QLatin1String("waiting")) {
            const QString problem = wholeProblem(mp3);
            QVERIFY2(problem.isEmpty(), qPrintable(m_point + problem));
        }
        checkFiles();
        // Nothing runs: it closes without a question.
        QVERIFY2(m_a11y->press(*again, QStringLiteral("Close"), RunTimeoutMs, &why), qPrintable(m_point + why));
        QVERIFY2(again->state() == QProcess::NotRunning || again->waitForFinished(RunTimeoutMs),
                 qPrintable(m_point + "the program stays"));
        QCOMPARE(again->exitCode(), 0);
    }

    // Every stage that a point aimed at from its first sign was stopped in.
    void everyStageStoppedIn()
    {
        for (int s = Listing; s <= Normalising; ++s) {
            if (m_aimedAtOnce[s])
                QVERIFY2(m_hit[0][s] + m_hit[1][s] > 0,
                         qPrintable(QStringLiteral("no point stopped while %1 (seed %2)").arg(StageNames[s]).arg(m_seed)));
        }
    }

    void cleanupTestCase()
    {
        w.reset();
        m_a11y.reset();
        m_server.reset();
        int points = 0;
        QStringList figures;
        for (int close = 0; close < 2; ++close) {
            QStringList per;
            for (int s = 0; s < StageCount; ++s) {
                per << QStringLiteral("%1 %2").arg(StageNames[s]).arg(m_hit[close][s]);
                points += m_hit[close][s];
            }
            figures << QStringLiteral("%1: %2").arg(close ? "close" : "cancel", per.join(QStringLiteral(", ")));
        }
        qInfo("%d points in %lld s (seed %u); stopped in %s", points, m_clock.elapsed() / 1000, m_seed,
              qPrintable(figures.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_cancelreal)
#include "tst_cancelreal.moc"
