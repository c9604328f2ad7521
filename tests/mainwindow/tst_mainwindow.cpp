// The main window under a real X server: its frame, tabs and locking, the
// search panel, the add button and the single download panel, driven with
// clicks and keys and with the driver's events as the driver sends them.
#include "WindowFixture.h"
#include "support/ShotCheck.h"

#include "controls/TjoyButton.h"
#include "frontend/Accordion.h"
#include "controls/GradientBar.h"
#include "controls/HeaderCheckBox.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/OptionsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "app/Tsplashform.h"
#include "companions/Launchers.h"
#include "updates/NetworkSettings.h"
#include "updates/ReleaseCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>
#include <QTimer>
#include <QTreeView>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// Builds the result row that every listing and queue test here uses. The id is padded to three
// digits and the seconds to two, so entry(7) is "id007", "Title 7", "0:03:07". Seconds repeat
// after 60 rows, ids do not, which matters because a listing drops an entry it already holds. The
// page address stays unset.
VYKYTitem entry(int n)
{
    VYKYTitem item;
    item.videoId = QStringLiteral("id%1").arg(n, 3, 10, QLatin1Char('0'));
    item.title = QStringLiteral("Title %1").arg(n);
    item.duration = QStringLiteral("0:03:%1").arg(n % 60, 2, 10, QLatin1Char('0'));
    item.author = QStringLiteral("Uploader");
    return item;
}

// Where the row's tick box is, in the view's viewport.
QPoint tickBoxOf(QTreeView *view, int row)
{
    // visualRect() answers in viewport coordinates, so the point fits a click on view->viewport()
    // and not one on the view itself. Ten pixels from the cell's left edge falls on the box. The
    // row has to be scrolled into view for the click to reach it.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return QPoint(cell.left() + 10, cell.center().y());
}

// Ticks by mouse, so the view's own handling of the box is part of what is tested; setChecked() on
// the model would go round it.
void clickTick(QTreeView *view, int row)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, tickBoxOf(view, row));
}

} // namespace

// Each test function, and each data row of one, starts with a fresh window from init(). Tests
// whose subject is the start itself delete that window and build another, because settings, engine
// rules and hooks have to be in place before open().
class tst_mainwindow : public QObject {
    Q_OBJECT

private:
    // Owned by this class: init() makes it and cleanup() deletes it. A test that wants another
    // fixture deletes this one first and leaves either a new fixture or null here, as cleanup()
    // deletes whatever it finds.
    WindowFixture *w = nullptr;

    // These look the panels up through w at each call, so they stay right after a test has
    // replaced the fixture or reopened its window. A panel pointer kept in a local variable does
    // not survive that.
    SearchPanel *search() const { return w->main->searchPanel(); }
    SinglePanel *single() const { return w->main->singlePanel(); }
    ResultsModel *results() const { return search()->resultsModel(); }
    // The clipboard is shared with every window test on this X server:
    // another test may take it between our copy and the paste, so the
    // caller tries again until the paste brought our text.
    static bool pasteWith(TjoyButton *paste, const QString &text, QLineEdit *box)
    {
        // Callers put this function inside QTRY_VERIFY, which evaluates its expression again at
        // each attempt. Every retry therefore copies the text and clicks the button anew, instead
        // of only looking at the box again.
        QApplication::clipboard()->setText(text);
        QTest::mouseClick(paste, Qt::LeftButton);
        return box->text() == text;
    }
    // Plays a listing by emitting the driver's signal, without an engine run. The window's own
    // handler appends the rows before emit returns, so callers can look at the list at once.
    // list(3) gives id000, id001 and id002.
    void list(int count)
    {
        for (int i = 0; i < count; ++i)
            emit w->driver()->searchEntry(entry(i));
    }
    // A queue row of entry n, to be fetched as MP3 into the test's folder;
    // code: the state it starts in.
    int queueEntry(int n, int code = StageCode::Waiting)
    {
        // Goes through makeQueueItem(), as the panel expects a finished item with its folder and
        // engine arguments. Audio entry 3 is the choice that addQueuesTickedRowsInOrder() reads
        // back as MP3 at 128k.
        DownloadChoice choice;
        choice.audioEntry = 3;
        VYKYTitem item = makeQueueItem(entry(n), choice, w->downloadFolder());
        // One number carries either a percentage or a stage code. The separate Downloaded mark has
        // to agree with it, so it is set for the Done code and for no other.
        item.percentaje = code;
        item.Downloaded = code == StageCode::Done;
        return w->main->downloadsPanel()->appendItem(item);
    }

private slots:
    // Qt Test calls this before every data row too, so no row sees the ticks, queue or settings of
    // the one before it.
    void init()
    {
        w = new WindowFixture;
        QVERIFY(w->open());
    }
    // Runs after a failed test as well, where a QVERIFY has left the function halfway. Deleting
    // null does nothing, so a test may leave w null between two fixtures.
    void cleanup()
    {
        delete w;
        w = nullptr;
    }

    void frameAtStart()
    {
        TMain *m = w->main.get();
        QVERIFY(m->isVisible());
        QCOMPARE(m->windowTitle(), QStringLiteral("VYK Clipvane"));
        QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
        // Holds on a screen with room for the whole window; on a lower one the window gives up
        // height, which fitsTheScreen() allows for.
        QCOMPARE(m->size(), QSize(1024, 821));
        QCOMPARE(m->TBSearch->currentWidget(), m->Searchs);
        QCOMPARE(m->TBSearch->tabText(0), QStringLiteral("Search and Paste URLs"));
        QCOMPARE(m->TBSearch->tabText(1), QStringLiteral("Downloads (Start and Cancel)"));
        QVERIFY(m->panelGroup()->isExpanded(0));
        QVERIFY(!m->panelGroup()->isExpanded(1));
        QVERIFY(search()->isVisible());
        QVERIFY(!single()->isVisible());
        // Empty until the engine tells its version, which a quick engine may
        // already have done.
        QVERIFY2(QRegularExpression(QStringLiteral("^V\\. (\\d{4}\\.\\d\\d\\.\\d\\d.*)?$"))
                     .match(m->LversionDL->text())
                     .hasMatch(),
                 qPrintable(m->LversionDL->text()));
        QCOMPARE(m->Edit1->text(), w->downloadFolder());
        QCOMPARE(m->pathdownload, w->downloadFolder());
        QVERIFY(search()->ListView->isEnabled());
        // There is nothing to download yet: the button waits for a check that has found a video,
        // as singlePanelStates() shows.
        QVERIFY(!single()->bdownload->isEnabled());
        QVERIFY(firstload);
    }

    // On a screen with room the window has its designed size; on a shorter
    // one (a 1366 x 768 laptop) it takes the screen's height and its lists
    // give up theirs. Either way it lies wholly on the screen, also when the
    // last run left it lower down, with its title-bar buttons, its status
    // bar and every panel's controls in view.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QPoint>("saved"); // where the last run left it; (-1, -1): nowhere
        // The point (-1, -1) marks the row that writes no position at all, so the window starts
        // without any saved state.
        QTest::newRow("first start") << QPoint(-1, -1);
        // A window 821 pixels high put back at y 400 would end at y 1221, so on a screen 1080 high
        // it has to be moved up. The next row tests the upper edge in the same way, with y -200.
        QTest::newRow("left low on the screen") << QPoint(200, 400);
        QTest::newRow("left above the screen") << QPoint(100, -200);
    }
    void fitsTheScreen()
    {
        QFETCH(QPoint, saved);
        delete w;
        w = new WindowFixture;
        if (saved != QPoint(-1, -1)) {
            // Written before open(), since the position is read when the window starts. The braces
            // end the life of this QSettings object, which writes its values to the file before
            // the window looks for them.
            QSettings state(QDir(w->settingsDir.path()).filePath(QStringLiteral("window.ini")),
                            QSettings::IniFormat);
            state.setValue(QStringLiteral("Window/position"), saved);
        }
        QVERIFY(w->open());
        TMain *m = w->main.get();
        const QRect room = m->screen()->availableGeometry();
        // The frame is compared with the available area, which leaves out docks and panels, and
        // the screen's own origin counts: a window hanging over the top or left edge fails as well
        // as one too low.
        QVERIFY2(room.contains(m->frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(m->x()).arg(m->y()).arg(m->width()).arg(m->height())
                                .arg(room.width()).arg(room.height())));
        // A screen high enough fixes both measures. On a lower one just the height is fixed, to
        // the whole available height.
        if (room.height() >= TMain::ClientHeight)
            QCOMPARE(m->size(), QSize(TMain::ClientWidth, TMain::ClientHeight));
        else
            QCOMPARE(m->height(), room.height());

        // Maps the part into window coordinates and wants its whole rectangle inside. It wants the
        // part visible too, so a control on a folded panel or another tab fails; that is why the
        // checks below open each panel before they ask about its controls.
        const auto inView = [m](QWidget *part) {
            const QRect r(part->mapTo(m, QPoint(0, 0)), part->size());
            return part->isVisible() && m->rect().contains(r);
        };
        // The parts are of different classes, so the list's type is written out: the compiler
        // could not find a common pointer type for the loop by itself.
        for (QWidget *part : std::initializer_list<QWidget *>{
                 m->joyButton1, m->bconfig, m->joyButton8, m->bclose, m->Panel2, m->mstat,
                 m->bupdate, m->autoupdate, m->Button2, search()->joyButton5})
            QVERIFY2(inView(part), qPrintable(part->objectName()));
        // Room for rows: a list that gave up all its height would be no use.
        QVERIFY2(search()->ListView->viewport()->height() >= 5 * 20,
                 qPrintable(QString::number(search()->ListView->viewport()->height())));
        m->panelGroup()->expand(1);
        QTRY_VERIFY(single()->isVisible());
        for (QWidget *part : std::initializer_list<QWidget *>{
                 single()->txtVideoURL, single()->mprogress, single()->bdownload})
            QVERIFY2(inView(part), qPrintable(part->objectName()));
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        DownloadsPanel *d = m->downloadsPanel();
        QVERIFY(inView(d->Dview));
        QVERIFY2(d->Dview->viewport()->height() >= 5 * 20,
                 qPrintable(QString::number(d->Dview->viewport()->height())));
        // Buttons the panel keeps hidden in its present state are passed over; the shown ones have
        // to lie wholly in the window.
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->isVisible())
                QVERIFY2(inView(b), qPrintable(b->objectName()));
    }

    void settingsGoIntoControls_data()
    {
        QTest::addColumn<bool>("autoupdate");
        QTest::addColumn<bool>("normalize");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("off, 75") << false << false << 75 << 75;
        QTest::newRow("on, normalise, 5") << true << true << 5 << 5;
        // The box takes fixed values, and 30 lies between the neighbours 25 and 50. The row asks
        // for 25, which both rounding down and rounding to the nearest would give.
        QTest::newRow("30 reads as 25") << false << true << 30 << 25;
    }
    void settingsGoIntoControls()
    {
        QFETCH(bool, autoupdate);
        QFETCH(bool, normalize);
        QFETCH(int, count);
        QFETCH(int, shown);
        delete w;
        w = new WindowFixture;
        ClipvaneSettings s;
        s.autoupdate = autoupdate;
        s.normalize = normalize;
        s.results = count;
        // These three have to differ from 0. Otherwise the last comparisons, which expect index 0
        // in each list, would pass even if the start had put the file's choices into the controls.
        s.audioEntry = 3;
        s.videoHeightEntry = 2;
        s.videoFormatEntry = 1;
        QVERIFY(w->open(s));
        TMain *m = w->main.get();
        QCOMPARE(m->autoupdate->Down(), autoupdate);
        // The picture is the reverse of the switch: shown while automatic update is off, hidden
        // while it is on.
        QCOMPARE(m->Image5->isVisible(), !autoupdate);
        QCOMPARE(m->optionsPanel()->normalize(), normalize);
        QCOMPARE(search()->results->value(), shown);
        // The list choices of the file do not survive the start.
        QCOMPARE(m->optionsPanel()->combobox3->currentIndex(), 0);
        QCOMPARE(m->optionsPanel()->ComboBox1->currentIndex(), 0);
        QCOMPARE(m->optionsPanel()->ComboBox2->currentIndex(), 0);
    }

    // The start-up work in its order: the window shows as soon as it is
    // built and the splash goes with it, the engine starts, and the release
    // check starts after that without being waited for; its answer, when it
    // comes later, opens the download page once it is accepted.
    void startUpOrder_data()
    {
        QTest::addColumn<bool>("newerRelease");
        QTest::newRow("no newer release") << false;
        QTest::newRow("newer release accepted") << true;
    }
    void startUpOrder()
    {
        QFETCH(bool, newerRelease);
        delete w;
        w = new WindowFixture;
        // The splash belongs to this function and the fixture just points at it, so the pointer
        // has to be taken back before the function ends.
        Tsplashform splash;
        splash.showAndPaint();
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        int checks = 0;
        // Both flags begin with the wrong answer, so the checks on them can pass only if the hook
        // has really run and looked.
        bool visibleAtCheck = false;
        bool splashAtCheck = true;
        int enginesAtCheck = -1;
        std::function<void(bool)> answer;
        w->splash = &splash;
        // Stands in for the release check. It notes what is visible at the moment of the call and
        // keeps the callback without calling it, so open() has to return with no answer given. It
        // sets checkeada itself, as the mark that keeps later activations from checking again.
        w->releaseCheck = [&](TMain *window, bool &checkeada, std::function<void(bool)> answered) {
            checkeada = true;
            ++checks;
            visibleAtCheck = window->isVisible();
            splashAtCheck = splash.isVisible();
            enginesAtCheck = w->engine->recordedArguments().size();
            answer = std::move(answered);
        };
        QVERIFY(w->open());
        QCOMPARE(checks, 1);
        QVERIFY(visibleAtCheck);
        QVERIFY(!splashAtCheck);
        QTRY_COMPARE(w->engine->recordedArguments().size(), 1);
        // The engine is a process of its own and records its arguments when it gets to run. At the
        // moment of the check there may be no record yet, or one; more would mean an extra start.
        QVERIFY(enginesAtCheck <= 1);
        QVERIFY(w->main->checkeada);
        QCOMPARE(splash.release(), QStringLiteral("Release 1.0.0"));
        QVERIFY(!splash.isVisible());
        QVERIFY(w->main->isVisible());
        // The answer comes while the window is in use.
        QVERIFY(answer);
        QVERIFY(catcher.opened.isEmpty());
        // Gives the answer long after the start, as a slow server would. True has to open the
        // download page exactly once, false nothing.
        answer(newerRelease);
        // Unset before the comparisons, because a failing one leaves the function at once and the
        // handler would go on pointing at a catcher that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), newerRelease ? 1 : 0);
        if (newerRelease)
            QCOMPARE(catcher.opened.at(0), QUrl(TMain::downloadPageAddress()));
        // Later activations do not check again.
        w->main->FormActivate();
        QCOMPARE(checks, 1);
        // The fixture lives on until cleanup(), while the splash ends with this function.
        w->splash = nullptr;
    }

    // A host that takes the connection and never answers holds nothing up:
    // the window shows and takes the user's keys at once, and the check ends
    // by itself, silently, once its requests time out.
    void hangingHostHoldsNothingUp()
    {
        // The server listens and takes connections, but nobody here reads from them or writes to
        // them, so a request gets its connection and then waits until its own timeout.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString host = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        // networkSettings() hands out the program's shared settings, not a copy. This copy of them
        // is put back at the end, or later tests would ask the silent host too.
        const NetworkSettings before = networkSettings();
        networkSettings().webHost = host;
        networkSettings().connectivityHost = host;
        // Longer than the 2000 ms allowed for opening below. A start that waited for even one
        // request to run out would take at least 3000 ms and fail that limit.
        networkSettings().requestTimeoutMs = 3000;
        delete w;
        w = new WindowFixture;
        bool ended = false;
        // Begins as true, so the false expected at the end has to come from the check itself.
        bool yes = true;
        w->releaseCheck = [&](TMain *window, bool &checkeada, std::function<void(bool)> answered) {
            // Runs the program's real check against the silent host. The wrapper notes the end and
            // passes the answer on, so the window gets it as it would in normal use.
            runReleaseCheckOnce(checkeada, window, [&, answered](bool accepted) {
                ended = true;
                yes = accepted;
                answered(accepted);
            });
        };
        QElapsedTimer clock;
        clock.start();
        QVERIFY(w->open());
        const qint64 shownAfter = clock.elapsed();
        QVERIFY2(shownAfter < 2000, qPrintable(QString::number(shownAfter)));
        QVERIFY(w->main->checkeada);
        QVERIFY(!ended);
        // The host has the probe's connection, and the window answers a key.
        QTRY_VERIFY(silent.hasPendingConnections());
        QLineEdit *edit = search()->SearchEdit;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        // The keys were taken while the check was still waiting; without this line the typing
        // might have happened after its end and would show nothing.
        QVERIFY(!ended);
        // Far more than one timeout of 3 s, since the check may make several requests, one after
        // another.
        QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
        QVERIFY(!yes);
        // A check that could not be made is no news for the user: no message may be open.
        QVERIFY(!w->reporter()->current());
        networkSettings() = before;
    }

    // The start runs the engine update when the switch is on, else the
    // version query; an update that could not run is followed by the query.
    void startChoosesUpdateOrVersion_data()
    {
        QTest::addColumn<bool>("autoupdate");
        QTest::addColumn<QString>("updateRule"); // "", "offer" or "offline"
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("status");
        QTest::newRow("switch off") << false << QString() << QStringList{"--ignore-config --version"}
                                    << QStringLiteral("V. 2023.03.04") << QString();
        // A newer engine reports its version through the update run, so no version query follows:
        // one run, and the label still changes to the new version.
        QTest::newRow("switch on, newer engine")
            << true << QStringLiteral("offer") << QStringList{"--ignore-config --update"}
            << QStringLiteral("V. 2024.12.13") << QStringLiteral("Video Engine has been UPDATED..");
        // The one row with two runs. The update ends with exit code 1 and tells no version, so the
        // query has to follow to fill the label, while the status line keeps the reason the update
        // gave.
        QTest::newRow("switch on, no network")
            << true << QStringLiteral("offline") << QStringList{"--ignore-config --update", "--ignore-config --version"}
            << QStringLiteral("V. 2023.03.04")
            << QStringLiteral("The engine's newest version could not be looked up.");
    }
    void startChoosesUpdateOrVersion()
    {
        QFETCH(bool, autoupdate);
        QFETCH(QString, updateRule);
        QFETCH(QStringList, runs);
        QFETCH(QString, label);
        QFETCH(QString, status);
        delete w;
        w = new WindowFixture;
        // The version rule is there in every row. In the row where the update succeeds it stays
        // unused, and the list of runs proves that.
        QJsonArray rules{FakeEngineDir::rule(QStringLiteral("--version"),
                                             QStringLiteral("version.out"))};
        if (updateRule == QLatin1String("offer"))
            rules.append(QJsonObject{{"match", "--update"}, {"update", "2024.12.13"}});
        else if (updateRule == QLatin1String("offline"))
            rules.append(FakeEngineDir::rule(QStringLiteral("--update"),
                                             QStringLiteral("update-offline.out"), 1));
        // Set before open(), because the start itself launches the engine and has to find its
        // answers ready.
        w->engine->setRules(rules);
        w->rulesSet = true;
        ClipvaneSettings s;
        s.autoupdate = autoupdate;
        QVERIFY(w->open(s));
        QTRY_COMPARE(w->main->LversionDL->text(), label);
        // The label can change while a run is still going. The runs and the status line are read
        // once the driver is idle, when no second run can follow unseen.
        QTRY_VERIFY(!w->driver()->busy());
        QStringList seen;
        for (const QStringList &args : w->engine->recordedArguments())
            seen << args.join(QLatin1Char(' '));
        // Comparing the whole list settles the order, the exact arguments and the absence of any
        // further run in one step.
        QCOMPARE(seen, runs);
        if (!status.isEmpty())
            QCOMPARE(w->main->mstat->text(), status);
    }

    // Title-bar buttons that open windows of their own, each modal.
    // The cookies and pause kept in the user's settings store reach the
    // engine driver at start, and a choice saved in the settings window
    // reaches it at once.
    void siteAccessReachesTheDriver()
    {
        delete w;
        w = nullptr;
        QTemporaryDir storeDir;
        const QString usual = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // The path counts for the whole process and for QSettings objects made from now on, so it
        // is changed before the new window is built. The guard puts the usual path back on every
        // way out, a failed check included, and it does so before storeDir removes its folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, storeDir.path());
        const auto restore = qScopeGuard(
            [&] { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, usual); });
        {
            // The object's end at the closing brace writes the values to disk, before the window
            // below starts and reads them.
            QSettings store(QSettings::NativeFormat, QSettings::UserScope, "VYK", "VYK Clipvane");
            store.setValue("SiteAccess/cookies", "browser");
            store.setValue("SiteAccess/browser", "brave");
            store.setValue("SiteAccess/profile", "Profile 3");
            store.setValue("SiteAccess/pauseSeconds", 5);
        }
        w = new WindowFixture;
        QVERIFY(w->open());
        // A copy, so that it still holds the starting choice when the driver's own field is
        // compared with it after the settings window has been changed.
        const SiteAccess atStart = w->driver()->siteAccess;
        QCOMPARE(atStart.cookies, SiteAccess::Cookies::Browser);
        QCOMPARE(atStart.browser, QStringLiteral("brave"));
        QCOMPARE(atStart.profile, QStringLiteral("Profile 3"));
        QCOMPARE(atStart.pauseSeconds, 5);

        SiteAccess next;
        next.cookies = SiteAccess::Cookies::File;
        next.browser = QStringLiteral("firefox");
        next.cookieFile = QStringLiteral("/home/u/cookies.txt");
        // This fills the settings window and nothing more. The choice reaches the driver through
        // savecfg(), so a person who leaves the window without saving changes nothing.
        w->config->setSiteAccess(next);
        QCOMPARE(w->driver()->siteAccess, atStart); // not before it is saved
        QVERIFY(w->config->savecfg());
        QCOMPARE(w->driver()->siteAccess, next);
    }

    void titleBarWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("settings") << "bconfig" << "TConfig";
        QTest::newRow("help") << "joyButton8" << "TForm3";
        // Both companion buttons expect the same class: with neither program installed, each of
        // them offers its download window.
        QTest::newRow("mixing program") << "vykdj" << "TCompanionDownloadWindow";
        QTest::newRow("training program") << "tamsel" << "TCompanionDownloadWindow";
    }
    void titleBarWindows()
    {
        QFETCH(QString, button);
        // The organisation name decides where installed companions are looked for, so a copy on
        // the tester's machine cannot change which window opens.
        QFETCH(QString, windowClass);
        // No companion program is installed under this organisation.
        setCompanionSettingsOrganisation(QStringLiteral("VYK-clipvane-tests-none"));
        auto *b = w->main->findChild<TjoyButton *>(button);
        QVERIFY(b);
        // The window that opens is noted and closed; the check comes after,
        // so that a failure cannot leave it open.
        QString seen;
        // A modal window runs an event loop of its own inside the click, so mouseClick() does not
        // return until the window is closed. The timer keeps firing in that inner loop and is what
        // closes it.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll.stop();
            // inherits() accepts a subclass too. For any other window its real class name is kept,
            // so the failed comparison names what opened instead.
            seen = modal->inherits(qPrintable(windowClass))
                       ? windowClass
                       : QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        });
        poll.start(10);
        QTest::mouseClick(b, Qt::LeftButton);
        // If no window came up, the timer is still running here and would close the next modal
        // window to appear.
        poll.stop();
        QCOMPARE(seen, windowClass);
        setCompanionSettingsOrganisation(QString());
    }

    void changeFolderShowsAndSaves()
    {
        QTemporaryDir other;
        const QString chosen = QDir::toNativeSeparators(other.path());
        // The chooser is a static function shared by all settings windows, so the one in use is
        // kept and put back for the tests that follow.
        const TConfig::FolderPicker before = TConfig::folderPicker();
        // The chooser opens in the download folder, not the program's own.
        QStringList startedIn;
        TConfig::setFolderPicker([&](QWidget *, const QString &start) {
            startedIn << start;
            return chosen;
        });
        QTest::mouseClick(w->main->Button1, Qt::LeftButton);
        // From here on the chooser answers with an empty string, which stands for a cancelled
        // choice. It still notes where it was asked to start.
        TConfig::setFolderPicker([&](QWidget *, const QString &start) {
            startedIn << start;
            return QString();
        });
        // The chooser gives a folder without a separator at its end and the window adds one:
        // /tmp/abc is shown and kept as /tmp/abc/.
        QCOMPARE(w->main->Edit1->text(), chosen + QDir::separator());
        QCOMPARE(w->main->pathdownload, chosen + QDir::separator());
        // Read from the file while the window is still open: the new folder is saved at once and
        // does not wait for the window to close.
        QCOMPARE(readCfgFile(cfgFilePath(), QString()).pathdownload, chosen + QDir::separator());
        // Cancelled: nothing changes.
        QTest::mouseClick(w->main->Button1, Qt::LeftButton);
        QCOMPARE(w->main->pathdownload, chosen + QDir::separator());
        TConfig::setFolderPicker(before);
        // The first click starts in the original folder, the second in the one just chosen. Two
        // entries also show that each click opened the chooser once.
        QCOMPARE(startedIn, (QStringList{w->downloadFolder(), chosen + QDir::separator()}));
    }

    void closingSavesTheSettings()
    {
        TMain *m = w->main.get();
        QTest::mouseClick(m->autoupdate, Qt::LeftButton);
        search()->results->setValue(75);
        m->optionsPanel()->setNormalize(true);
        // Uses the window's own close button, so the save is tested on the way a person takes.
        QTest::mouseClick(m->bclose, Qt::LeftButton);
        QVERIFY(!m->isVisible());
        // Read back from the file and not from the controls, which would show the new values
        // whether or not anything had been saved.
        const ClipvaneSettings saved = readCfgFile(cfgFilePath(), QString());
        QVERIFY(saved.autoupdate);
        QVERIFY(saved.normalize);
        QCOMPARE(saved.results, 75);
        QCOMPARE(saved.pathdownload, w->downloadFolder());
    }

    // Closed and started again: where it was, its tab and its column widths.
    void startsWhereItWasClosed()
    {
        TMain *m = w->main.get();
        m->move(37, 41);
        // The X server moves the window in its own time. Closing before it has arrived could save
        // the old position.
        QTRY_COMPARE(m->pos(), QPoint(37, 41));
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        search()->ListView->setColumnWidth(ResultsModel::TitleColumn, 211);
        m->downloadsPanel()->Dview->setColumnWidth(0, 333);
        QTest::mouseClick(m->bclose, Qt::LeftButton);
        QVERIFY(!m->isVisible());

        // Both windows go but the fixture stays, because the settings folder belongs to it: a new
        // fixture would start with an empty one and remember nothing. After this line m points at
        // a deleted window, so it is fetched again below.
        w->main.reset();
        w->config.reset();
        QVERIFY(w->open());
        m = w->main.get();
        QCOMPARE(m->pos(), QPoint(37, 41));
        QCOMPARE(m->TBSearch->currentWidget(), m->TBDownloads);
        QCOMPARE(search()->ListView->columnWidth(ResultsModel::TitleColumn), 211);
        QCOMPARE(m->downloadsPanel()->Dview->columnWidth(0), 333);
    }

    void openFolderOpensTheDownloadFolder()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QTest::mouseClick(w->main->Button2, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened.size(), 1);
        // Compared as QDir, because the download folder is kept with a separator at its end and
        // the opened address may come without one; as plain text the two could differ.
        QCOMPARE(QDir(catcher.opened.at(0).toLocalFile()), QDir(w->downloadFolder()));
        QVERIFY(!w->main->mstat->text().startsWith(QLatin1String("Nothing could open")));
    }

    // Without a file manager, the click says that nothing could open it.
    void openFolderWithNothingToOpenIt()
    {
        // Replaces the program's way of opening addresses with one that always fails. Passing
        // nullptr puts the usual one back, straight after the click and before any check can leave
        // the function.
        setShellOpener([](const QUrl &) { return false; });
        QTest::mouseClick(w->main->Button2, Qt::LeftButton);
        setShellOpener(nullptr);
        QCOMPARE(w->main->mstat->text(),
                 QStringLiteral("Nothing could open the download folder: no file manager was found."));
        // The status line says what went wrong, and its tooltip holds the folder's path, so the
        // user can still find it by hand.
        QCOMPARE(w->main->mstat->toolTip(), QDir::toNativeSeparators(w->downloadFolder()));
    }

    void minimiseButtonMinimises()
    {
        QTest::mouseClick(w->main->joyButton1, Qt::LeftButton);
        // The change goes through the window manager and comes back as an event, hence the wait.
        QTRY_VERIFY(w->main->windowState() & Qt::WindowMinimized);
    }

    void autoUpdateSwitchShowsImage5()
    {
        TMain *m = w->main.get();
        QVERIFY(!m->autoupdate->Down());
        QVERIFY(m->Image5->isVisible());
        QTest::mouseClick(m->autoupdate, Qt::LeftButton);
        QVERIFY(m->autoupdate->Down());
        QVERIFY(!m->Image5->isVisible());
        QTest::mouseClick(m->autoupdate, Qt::LeftButton);
        QVERIFY(m->Image5->isVisible());
    }

    void accordionKeepsOnePanelOpen()
    {
        Accordion *group = w->main->panelGroup();
        QTest::mouseClick(group->header(1), Qt::LeftButton);
        QVERIFY(single()->isVisible());
        QVERIFY(!search()->isVisible());
        QCOMPARE(single()->height(), 216);
        QTest::mouseClick(group->header(0), Qt::LeftButton);
        QVERIFY(search()->isVisible());
        QVERIFY(!single()->isVisible());
    }

    void resultsChange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("expected");
        QTest::newRow("5 up gives 25, not 30") << 5 << 1 << 25;
        QTest::newRow("25 down gives 5") << 25 << -1 << 5;
        QTest::newRow("25 up gives 50") << 25 << 1 << 50;
        QTest::newRow("100 up stays") << 100 << 1 << 100;
        QTest::newRow("5 down stays") << 5 << -1 << 5;
    }
    // The box moves along a list of values and does not add a fixed amount: 5 goes to 25 and 25 to
    // 50, where adding 25 each time would give 30. At either end a further step changes nothing.
    // stepBy() is what the arrows and the arrow keys call.
    void resultsChange()
    {
        QFETCH(int, from);
        QFETCH(int, steps);
        QFETCH(int, expected);
        QSpinBox *box = search()->results;
        box->setValue(from);
        box->stepBy(steps);
        QCOMPARE(box->value(), expected);
    }

    void listingEventsAppendRows()
    {
        QTreeView *view = search()->ListView;
        list(3);
        VYKYTitem noId = entry(9);
        // An entry without an id cannot be told from others or fetched, so it has to leave no
        // trace, neither in SearchList nor in the view.
        noId.videoId.clear();
        emit w->driver()->searchEntry(noId);
        QCOMPARE(w->main->SearchList.size(), 3);
        QCOMPARE(view->model()->rowCount(), 3);
        // One less than the number of rows: after three entries it holds 2, the index of the last
        // one.
        QCOMPARE(w->main->SearchItemsCount, 2);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(view->model()->index(i, 0).data().toString(), entry(i).title);
            QCOMPARE(view->model()->index(i, 1).data().toString(), entry(i).duration);
            QCOMPARE(view->model()->index(i, 0).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Unchecked));
        }
        QCOMPARE(view->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("     Title"));
        QCOMPARE(view->header()->sectionSize(0), 320);
        QCOMPARE(view->header()->sectionSize(1), 70);

        // The end of a search puts the switch up and adds nothing.
        search()->joyButton5->setDown(true);
        emit w->driver()->searchEnded();
        QVERIFY(!search()->joyButton5->Down());
        QCOMPARE(view->model()->rowCount(), 3);
    }

    // A listing adds to the results: an entry already there is not added
    // again, whether the same address was listed twice or a playlist holds
    // a video already listed; the same id from another site is another video.
    void listingTheSameEntryAgainAddsNoRow_data()
    {
        QTest::addColumn<QString>("page");  // page of the second listing's entry 1
        QTest::addColumn<int>("rows");
        // With no page given, the entry is the same as the one listed before: three rows, three
        // repeats, still three. With another page the same id makes a fourth row.
        QTest::newRow("same address again") << QString() << 3;
        QTest::newRow("same id on another site") << QStringLiteral("https://other.example/v/id001") << 4;
    }
    void listingTheSameEntryAgainAddsNoRow()
    {
        QFETCH(QString, page);
        list(3);
        // A tick set before the second listing, on a row which that listing names again. Replacing
        // the row instead of leaving it would lose the tick.
        search()->resultsModel()->setChecked(2, true);
        VYKYTitem again = entry(1);
        again.webpage = page;
        for (const VYKYTitem &i : {entry(0), again, entry(2)})
            emit w->driver()->searchEntry(i);
        emit w->driver()->searchEnded();
        // QTEST compares with the column's type, int here, and the list's size is of a wider type,
        // so it is converted.
        QTEST(int(w->main->SearchList.size()), "rows");
        QTEST(search()->ListView->model()->rowCount(), "rows");
        // The rows that were there keep their ticks.
        QVERIFY(search()->resultsModel()->checkedRows().contains(2));
    }

    void headerBoxTicksEveryRow()
    {
        list(4);
        auto *header = search()->headerCheckBox();
        QTreeView *view = search()->ListView;
        // The header is a scrolling view as well, so the click goes to its viewport, at the place
        // where the header says it draws its box.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->checkBoxRect().center());
        QVERIFY(header->isChecked());
        QCOMPARE(results()->checkedRows(), (QVector<int>{0, 1, 2, 3}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->checkBoxRect().center());
        QVERIFY(!header->isChecked());
        QVERIFY(!results()->anyChecked());
        // Single ticks leave the header box alone.
        clickTick(view, 1);
        QCOMPARE(results()->checkedRows(), (QVector<int>{1}));
        QVERIFY(!header->isChecked());
    }

    // Every new result list comes unticked, and so does the header box.
    void headerBoxClearedByNewResults_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("listed row added") << "list";
        QTest::newRow("results cleared") << "clear";
        QTest::newRow("new search") << "search";
    }
    void headerBoxClearedByNewResults()
    {
        QFETCH(QString, how);
        list(3);
        auto *header = search()->headerCheckBox();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->checkBoxRect().center());
        QVERIFY(header->isChecked());
        if (how == QStringLiteral("list")) {
            emit w->driver()->searchEntry(entry(3));
            // The new row 3 comes unticked while rows 0 to 2 keep their ticks. The header box must
            // clear all the same, since it stands for every row being ticked.
            QCOMPARE(results()->checkedRows(), (QVector<int>{0, 1, 2}));
        } else if (how == QStringLiteral("clear")) {
            QTest::mouseClick(search()->clearsearch, Qt::LeftButton);
            QCOMPARE(search()->ListView->model()->rowCount(), 0);
        } else {
            QTest::keyClicks(search()->SearchEdit, QStringLiteral("words"));
            QTest::mouseClick(search()->joyButton5, Qt::LeftButton);
            // The old results go when the search starts, before the engine has answered anything.
            QCOMPARE(search()->ListView->model()->rowCount(), 0);
        }
        QVERIFY(!header->isChecked());
        header->update();
        // In the search case an engine is running now. The test ends when the driver is idle, so
        // cleanup() does not take the window away from under it.
        QTRY_VERIFY(!w->driver()->busy());
    }

    void addWithNothingTickedWarns()
    {
        // Empty results: silently nothing.
        QTest::mouseClick(search()->AddDownload, Qt::LeftButton);
        QVERIFY(!w->reporter()->current());
        list(2);
        // Rows are there but none is ticked, and this case warns. The message appears without
        // holding up the click, so it is waited for.
        QTest::mouseClick(search()->AddDownload, Qt::LeftButton);
        QTRY_VERIFY(w->reporter()->current());
        QCOMPARE(w->reporter()->current()->icon(), QMessageBox::Warning);
        QCOMPARE(w->takeMessage(), QStringLiteral("No file selected."));
        QCOMPARE(w->driver()->DownloadList->count(), 0);
        QCOMPARE(w->main->SearchList.size(), 2);
        QCOMPARE(w->main->TBSearch->currentWidget(), w->main->Searchs);
    }

    void addQueuesTickedRowsInOrder()
    {
        list(5);
        QTreeView *view = search()->ListView;
        // Ticked in the order 3, 0, 2, while the queue has to get 0, 2, 3: rows are queued in list
        // order, whatever the order of the clicks.
        for (int row : {3, 0, 2})
            clickTick(view, row);
        auto *header = search()->headerCheckBox();
        // Set from code, this changes the header's own mark and leaves the rows alone, as the
        // three queued items below confirm. It is there so that the box has something to clear
        // after the adding.
        header->setChecked(true);
        w->main->optionsPanel()->setNormalize(true);
        w->main->optionsPanel()->combobox3->setCurrentIndex(3);
        QTest::mouseClick(search()->AddDownload, Qt::LeftButton);

        const DownloadQueue *queue = w->driver()->DownloadList;
        // Asks the queue anew at each call, so it can be used again for the fourth item added
        // further down.
        const auto queued = [queue](int row) { return queue->at(row)->item(); };
        QCOMPARE(queue->count(), 3);
        const int expected[] = {0, 2, 3};
        QTreeView *dview = w->main->downloadsPanel()->Dview;
        QCOMPARE(dview->model()->rowCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(queued(i).videoId, entry(expected[i]).videoId);
            QCOMPARE(queued(i).FormatAudio, QStringLiteral("MP3 128 (Mid Quality)"));
            QCOMPARE(queued(i).Normalize, QStringLiteral("X"));
            QCOMPARE(queued(i).folder, w->downloadFolder());
            QVERIFY(queued(i).Sufijo.join(QLatin1Char(' ')).contains(QStringLiteral("--audio-quality 128k")));
            QCOMPARE(dview->model()->index(i, 0).data().toString(), entry(expected[i]).title);
        }
        // The unticked rows stay, in their order, row i = entry i.
        QCOMPARE(w->main->SearchList.size(), 2);
        QCOMPARE(w->main->SearchList.at(0).videoId, entry(1).videoId);
        QCOMPARE(w->main->SearchList.at(1).videoId, entry(4).videoId);
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(view->model()->index(1, 0).data().toString(), entry(4).title);
        QVERIFY(!results()->anyChecked());
        QVERIFY(!header->isChecked());
        QCOMPARE(w->main->TBSearch->currentWidget(), w->main->TBDownloads);
        QVERIFY(!w->reporter()->current());

        // The switch decides per item at the moment of adding.
        w->main->TBSearch->setCurrentWidget(w->main->Searchs);
        w->main->optionsPanel()->setNormalize(false);
        w->main->optionsPanel()->AudioVideo->setCurrentIndex(1);
        // Row 0 of the shortened list is entry 1. It becomes queue row 3 as a video without
        // normalising, while queue row 0 keeps the "X" it was added with.
        clickTick(view, 0);
        QTest::mouseClick(search()->AddDownload, Qt::LeftButton);
        QCOMPARE(queue->count(), 4);
        QCOMPARE(queued(3).AudioorVideo, QStringLiteral("VIDEO"));
        QVERIFY(queued(3).Normalize.isEmpty());
        QVERIFY(queued(0).Normalize == QStringLiteral("X"));
    }

    void addRefusesFolderTheEngineWouldRewrite()
    {
        list(2);
        // Set directly, because the chooser is not the subject here. The dollar sign is the
        // trouble: the engine would put a variable's value in place of $HOME and save somewhere
        // else.
        w->main->pathdownload = QStringLiteral("/tmp/$HOME/music/");
        clickTick(search()->ListView, 1);
        QTest::mouseClick(search()->AddDownload, Qt::LeftButton);
        QTRY_VERIFY(w->reporter()->current());
        QVERIFY(w->takeMessage().contains(QLatin1Char('$')));
        QCOMPARE(w->driver()->DownloadList->count(), 0);
        // A refusal takes nothing away: both rows stay and row 1 keeps its tick, so the user can
        // pick another folder and press the button again.
        QCOMPARE(w->main->SearchList.size(), 2);
        QVERIFY(results()->isChecked(1));
    }

    // The search tab is locked while the queue downloads, the downloads
    // tab while a search runs; both open again when the work ends.
    void tabsLockWhileWorkRuns()
    {
        TMain *m = w->main.get();
        VYKYouTubeApi *d = w->driver();
        // The version query of the start has to be over before the rules are exchanged, so that
        // the engine runs seen below are this test's own.
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 10000);
        // An engine that hangs keeps its work going until it is cancelled, so the locked state can
        // be looked at without racing against the end of a run. The download rule reports 12 per
        // cent first.
        w->useRules({QJsonObject{{"match", "watch?v="}, {"text", "[download]  12.0% of 1MiB\n"}, {"hang", true}},
                     QJsonObject{{"match", "ytsearch"}, {"hang", true}}});
        queueEntry(1);
        queueEntry(2);
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        QTest::mouseClick(m->downloadsPanel()->joyButton7, Qt::LeftButton);
        // Two items at once: the queue runs both engines side by side. The lock is looked at when
        // both are active.
        QTRY_COMPARE_WITH_TIMEOUT(d->DownloadList->activeCount(), 2, 10000);
        QVERIFY(!m->Searchs->isEnabled());
        QVERIFY(m->TBDownloads->isEnabled());
        QVERIFY(m->downloadsPanel()->startDown());
        // Back to the search tab with the tab bar: refused with a warning.
        QTabBar *bar = m->TBSearch->tabBar();
        // Clicked on the tab bar as a person would do it. The refusal shows as the old page
        // staying in front, together with the warning.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(m->TBSearch->currentWidget(), m->TBDownloads);
        QTRY_VERIFY(w->reporter()->current());
        QCOMPARE(w->reporter()->current()->icon(), QMessageBox::Warning);
        QCOMPARE(w->takeMessage(),
                 QStringLiteral("Downloads are in progress. Please wait until they finish."));

        // The spy is set up before the click, and wait() counts signals that come after it is
        // called. This fits because the queue ends through the event loop, once its engines have
        // stopped, and not within the click.
        QSignalSpy ended(d->DownloadList, &DownloadQueue::ended);
        QTest::mouseClick(m->downloadsPanel()->bcancel, Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QVERIFY(m->Searchs->isEnabled());
        QVERIFY(!m->downloadsPanel()->startDown());

        m->TBSearch->setCurrentWidget(m->Searchs);
        search()->SearchEdit->setText(QStringLiteral("words"));
        QTest::mouseClick(search()->joyButton5, Qt::LeftButton);
        // The driver knows its kind of run as soon as the click returns, while the lock on the
        // other tab may follow a little later and is waited for.
        QCOMPARE(d->runKind(), VYKYouTubeApi::RunKind::Search);
        QTRY_VERIFY(!m->TBDownloads->isEnabled());
        QVERIFY(m->Searchs->isEnabled());
        QVERIFY(search()->joyButton5->Down());
        // The downloads tab may be chosen during a search; its content is locked.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(m->TBSearch->currentWidget(), m->TBDownloads);
        QVERIFY(!w->reporter()->current());

        // A cancelled search has to undo both of its marks: the lock on the downloads tab and the
        // switch that was held down.
        d->cancelar();
        QTRY_VERIFY(m->TBDownloads->isEnabled());
        QVERIFY(!search()->joyButton5->Down());
    }

    void startWithEmptyListStartsNothing()
    {
        TMain *m = w->main.get();
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        QSignalSpy started(w->driver()->DownloadList, &DownloadQueue::started);
        QTest::mouseClick(m->downloadsPanel()->joyButton7, Qt::LeftButton);
        QVERIFY(!w->driver()->DownloadList->isRunning());
        QCOMPARE(started.count(), 0);
        // The start button does not stay down when there was nothing to start, or it would show a
        // queue at work.
        QVERIFY(!m->downloadsPanel()->startDown());
    }

    // What the version query and the engine update report, in the version
    // label and the status label.
    void versionAndUpdateEvents_data()
    {
        QTest::addColumn<QString>("word");    // an update status word; empty: none
        QTest::addColumn<QString>("version"); // a version text; null: none
        QTest::addColumn<QString>("ended");   // the update's end; empty: it goes on
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("status");
        const QString before = QStringLiteral("before");
        const QString old = QStringLiteral("V. 2023.03.04");
        QTest::newRow("version line") << QString() << QStringLiteral("2024.12.13") << QString()
                                      << QStringLiteral("V. 2024.12.13") << before;
        QTest::newRow("checking") << QStringLiteral("Checking Version") << QStringLiteral("2023.03.04")
                                  << QString() << old << QStringLiteral("Checking Version");
        QTest::newRow("updated now") << QStringLiteral("Video Engine has been UPDATED..")
                                     << QStringLiteral("2024.12.13")
                                     << QStringLiteral("Video Engine has been UPDATED..")
                                     << QStringLiteral("V. 2024.12.13")
                                     << QStringLiteral("Video Engine has been UPDATED..");
        // While the update still runs, the word that the engine is up to date stays off the status
        // line, unlike "Checking Version" above.
        QTest::newRow("up to date, still running") << QStringLiteral("Video Engine is UPDATED..")
                                                   << QStringLiteral("2024.12.13") << QString()
                                                   << QStringLiteral("V. 2024.12.13") << before;
        // An empty text is not a null one: this row sends a version signal with nothing in it, and
        // the label shrinks to "V. ". The next row has null for all three and sends no signal, so
        // the label stays.
        QTest::newRow("error line") << QString() << QStringLiteral("") << QString()
                                    << QStringLiteral("V. ") << before;
        QTest::newRow("plain line") << QString() << QString() << QString() << old << before;
    }
    void versionAndUpdateEvents()
    {
        QFETCH(QString, word);
        QFETCH(QString, version);
        QFETCH(QString, ended);
        QFETCH(QString, label);
        QFETCH(QString, status);
        TMain *m = w->main.get();
        VYKYouTubeApi *d = w->driver();
        // The engine's answer to the start's own version query would otherwise come in later and
        // overwrite the label set on the next line.
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 10000);
        m->LversionDL->setText(QStringLiteral("V. 2023.03.04"));
        m->mstat->setText(QStringLiteral("before"));
        // The signals go out in the order of a real update: its word, then the version, then its
        // end. Each is left out where the row gives nothing for it.
        if (!word.isEmpty())
            emit d->updateStatus(word);
        if (!version.isNull())
            emit d->versionChanged(version);
        if (!ended.isEmpty())
            emit d->updateEnded(ended);
        QCOMPARE(m->LversionDL->text(), label);
        QCOMPARE(m->mstat->text(), status);
        QCOMPARE(d->DownloadList->count(), 0);
    }

    void pasteButtonsSayReady()
    {
        const QString list = QStringLiteral("https://example.org/list");
        QTRY_VERIFY(pasteWith(search()->joyButton4, list, search()->Edit2));
        QCOMPARE(w->main->mstat->text(), QStringLiteral("READY"));
        // Emptied in between, so the second READY has to come from the second button.
        w->main->mstat->clear();
        w->main->panelGroup()->expand(1);
        const QString one = QStringLiteral("https://example.org/one");
        QTRY_VERIFY(pasteWith(single()->paste, one, single()->txtVideoURL));
        QCOMPARE(w->main->mstat->text(), QStringLiteral("READY"));
    }

    void doubleClickOpensWatchPage()
    {
        UrlCatcher catcher;
        // Caught for both schemes, so no browser starts whichever of them the page's address uses.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        list(3);
        QTreeView *view = search()->ListView;
        // Nothing selected: nothing opens.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                           QPoint(100, view->viewport()->height() - 5));
        QCoreApplication::processEvents();
        QVERIFY(catcher.opened.isEmpty());
        // The single click below selects the row first, since the page opened is that of the
        // selected row. Row 1 is entry 1, hence the id001 at the end of the address.
        const QPoint row1 = view->visualRect(view->model()->index(1, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row1);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row1);
        QTRY_COMPARE(catcher.opened.size(), 1);
        QVERIFY(catcher.opened.at(0).toString().endsWith(QStringLiteral("/watch?v=id001")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    // The single panel as the driver's events move it through its states.
    void singlePanelStates()
    {
        SinglePanel *p = single();
        VYKYouTubeApi *d = w->driver();
        w->main->panelGroup()->expand(1);
        QTest::keyClicks(p->txtVideoURL, QStringLiteral("https://example.org/watch?v=abc"));
        QVERIFY(!p->bdownload->isEnabled());

        // A check finds the video.
        d->idyt = QStringLiteral("abc");
        emit d->checkFound(QStringLiteral("A title"), QStringLiteral("abc"));
        QCOMPARE(p->txtvideotitle->text(), QStringLiteral("A title"));
        QVERIFY(p->bdownload->isEnabled());
        emit d->runEnded();
        QVERIFY(p->bdownload->isEnabled());
        QCOMPARE(p->checkedId(), QStringLiteral("abc"));

        // Progress moves the bar, stage codes fill it, out of range is clamped.
        emit d->singleChanged(45, QString());
        QCOMPARE(p->mprogress->position(), 45);
        emit d->singleChanged(StageCode::ExtractingAudio, QString());
        QCOMPARE(p->mprogress->position(), 100);

        // Cancelled: bar to 0, title and button stay.
        emit d->singleCancelled();
        QCOMPARE(p->mprogress->position(), 0);
        QCOMPARE(p->txtvideotitle->text(), QStringLiteral("A title"));
        QVERIFY(p->bdownload->isEnabled());

        // Finished: the panel empties itself.
        emit d->singleChanged(60, QString());
        emit d->singleEnded(true, QString());
        QCOMPARE(p->mprogress->position(), 0);
        QVERIFY(p->txtVideoURL->text().isEmpty());
        QVERIFY(p->txtvideotitle->text().isEmpty());
        QVERIFY(!p->bdownload->isEnabled());
        QVERIFY(p->checkedId().isEmpty());
    }

    // The driver ends a single download that found its file in the folder
    // with that word: the status line says so, as a finished one it empties
    // the panel.
    void singleDownloadOfAFileAlreadyThere()
    {
        SinglePanel *p = single();
        VYKYouTubeApi *d = w->driver();
        w->main->panelGroup()->expand(1);
        p->txtVideoURL->setText(QStringLiteral("https://example.org/watch?v=abc"));
        d->idyt = QStringLiteral("abc");
        emit d->checkFound(QStringLiteral("A title"), QStringLiteral("abc"));
        // Success together with a text means that there was nothing to fetch. The window adds the
        // full stop: the driver's word comes without one.
        emit d->singleEnded(true, QStringLiteral("Already in the folder"));
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Already in the folder."));
        QVERIFY(p->txtvideotitle->text().isEmpty());
    }

    void singlePanelForgetsCheckOnNewAddress_data()
    {
        QTest::addColumn<bool>("byPaste");
        QTest::addColumn<QString>("status"); // the status line afterwards
        QTest::newRow("paste") << true << "READY";
        // Typing leaves what the status line says.
        QTest::newRow("typing") << false << "Earlier news";
    }
    void singlePanelForgetsCheckOnNewAddress()
    {
        QFETCH(bool, byPaste);
        SinglePanel *p = single();
        VYKYouTubeApi *d = w->driver();
        // A known text to start from, so the typing row can show that the status line was left
        // alone.
        w->main->mstat->setText(QStringLiteral("Earlier news"));
        w->main->panelGroup()->expand(1);
        p->txtVideoURL->setText(QStringLiteral("https://example.org/watch?v=abc"));
        d->idyt = QStringLiteral("abc");
        emit d->checkFound(QStringLiteral("A title"), QStringLiteral("abc"));
        // Moves the bar off 0, so its return to 0 afterwards means something.
        emit d->singleChanged(30, QString());
        QVERIFY(p->bdownload->isEnabled());
        if (byPaste) {
            QTRY_VERIFY(pasteWith(p->paste, QStringLiteral("https://example.org/watch?v=other"),
                                  p->txtVideoURL));
        } else {
            // One added letter makes it another address, so the earlier check no longer counts;
            // otherwise the button would fetch the old video under the new address.
            QTest::keyClick(p->txtVideoURL, Qt::Key_X);
        }
        QVERIFY(!p->bdownload->isEnabled());
        QVERIFY(p->txtvideotitle->text().isEmpty());
        QCOMPARE(p->mprogress->position(), 0);
        QVERIFY(p->checkedId().isEmpty());
        QTEST(w->main->mstat->text(), "status");
    }

    void singleCheckThatFoundNothing()
    {
        SinglePanel *p = single();
        VYKYouTubeApi *d = w->driver();
        w->main->panelGroup()->expand(1);
        p->txtVideoURL->setText(QStringLiteral("https://example.org/watch?v=gone"));
        const QString error = QStringLiteral("ERROR: [generic] Unable to download webpage: HTTP "
                                             "Error 404: Not Found");
        // A title of an earlier check goes; the error never takes its place.
        p->txtvideotitle->setText(QStringLiteral("Earlier title"));
        d->idyt.clear();
        // The engine's raw line is split over two places: the status line gets a plain sentence
        // made from it, and the tooltip keeps the line itself for anyone who needs the details.
        emit d->checkFailed(error);
        QVERIFY(p->txtvideotitle->text().isEmpty());
        QCOMPARE(w->main->mstat->text(), QStringLiteral("The page was not found (HTTP error 404)."));
        QCOMPARE(w->main->mstat->toolTip(), error);
        QVERIFY(!p->bdownload->isEnabled());
        // The end of the check: the status line stays.
        emit d->runEnded();
        QVERIFY(p->txtvideotitle->text().isEmpty());
        QCOMPARE(w->main->mstat->toolTip(), error);
        QVERIFY(!p->bdownload->isEnabled());
    }

    void failedSingleDownloadSaysSo()
    {
        SinglePanel *p = single();
        VYKYouTubeApi *d = w->driver();
        w->main->panelGroup()->expand(1);
        const QString address = QStringLiteral("https://example.org/watch?v=abc");
        p->txtVideoURL->setText(address);
        d->idyt = QStringLiteral("abc");
        emit d->checkFound(QStringLiteral("A title"), QStringLiteral("abc"));
        emit d->singleChanged(40, QString());
        const QString error = QStringLiteral("ERROR: Requested format is not available");
        // Unlike a success, a failure leaves address, title and button as they are, so the user
        // can choose another quality and try again at once. The bar goes back to 0.
        emit d->singleEnded(false, error);
        QCOMPARE(p->txtvideotitle->text(), QStringLiteral("A title"));
        QCOMPARE(w->main->mstat->text(), QStringLiteral("The chosen quality is not available for this video."));
        QCOMPARE(w->main->mstat->toolTip(), error);
        QCOMPARE(p->txtVideoURL->text(), address);
        QCOMPARE(p->mprogress->position(), 0);
        QVERIFY(p->bdownload->isEnabled());
    }

    // The single download's bar follows its own download whatever the queue
    // holds: also beside a queue of more rows than a bar has per cents.
    void singleBarFollowsBesideALongQueue_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("empty queue") << 0;
        QTest::newRow("101 rows") << 101;
        QTest::newRow("250 rows") << 250;
    }
    void singleBarFollowsBesideALongQueue()
    {
        QFETCH(int, rows);
        SinglePanel *p = single();
        VYKYouTubeApi *d = w->driver();
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 10000);
        w->useRules({FakeEngineDir::rule(QStringLiteral("v=single"), QStringLiteral("download-mp3-128k.out"))});
        // These rows wait and are never started, so any movement of the bar comes from the single
        // download.
        for (int i = 0; i < rows; ++i)
            queueEntry(i);
        QCOMPARE(d->DownloadList->count(), rows);
        w->main->panelGroup()->expand(1);
        p->txtVideoURL->setText(QStringLiteral("https://www.youtube.com/watch?v=single"));
        d->idyt = QStringLiteral("single");
        emit d->checkFound(QStringLiteral("The single one"), QStringLiteral("single"));
        QVERIFY(p->bdownload->isEnabled());

        QList<qint64> shown; // the bar after each report of the download
        // The window connected to this signal earlier, and slots run in the order of their
        // connection. The bar has therefore already moved when its position is noted here.
        connect(d, &VYKYouTubeApi::singleChanged, this, [&] { shown << p->mprogress->position(); });
        QSignalSpy ended(d, &VYKYouTubeApi::singleEnded);
        QTest::mouseClick(p->bdownload, Qt::LeftButton);
        QVERIFY(ended.wait(20000));
        // The signal's second argument is the engine's error text, used as the message if the
        // download failed.
        QVERIFY2(ended.at(0).at(0).toBool(), qPrintable(ended.at(0).at(1).toString()));
        const auto between = [](qint64 v) { return v > 0 && v < 100; };
        // At least one value strictly between the ends shows that the bar really followed. A bar
        // that jumped from 0 to 100 would pass the two checks after this one.
        QVERIFY2(std::any_of(shown.cbegin(), shown.cend(), between), qPrintable(QString::number(shown.size())));
        QVERIFY(shown.contains(100));
        QVERIFY(std::is_sorted(shown.cbegin(), shown.cend()));
        // The queue was not touched.
        QCOMPARE(d->DownloadList->count(), rows);
        QVERIFY(!d->DownloadList->isRunning());
    }

    // A search or check the site refused for a reason the program knows:
    // the message says what to do, and its button opens the settings where
    // the browser's cookies are chosen.
    void failedSearchAndCheckSayWhatToDo_data()
    {
        QTest::addColumn<bool>("check");
        QTest::newRow("search") << false;
        QTest::newRow("check") << true;
    }
    void failedSearchAndCheckSayWhatToDo()
    {
        QFETCH(bool, check);
        // The escaped bytes are a typographic apostrophe in UTF-8, hence fromUtf8(). The program
        // has to know the message again with that character in it.
        const QString line = QString::fromUtf8(
            "ERROR: [youtube] abc: Sign in to confirm you\xE2\x80\x99re not a bot. Use --cookies-from-browser or "
            "--cookies for the authentication.");
        // The version rule stays in the set because the start's query may still be about to run.
        // The other rule prints the refusal and exits with code 1.
        w->engine->setRules({FakeEngineDir::rule(QStringLiteral("--version"), QStringLiteral("version.out")),
                             QJsonObject{{"match", ""}, {"text", line + QLatin1Char('\n')}, {"exit", 1}}});
        QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy(), 10000);
        if (check) {
            w->main->panelGroup()->expand(1);
            single()->txtVideoURL->setText(QStringLiteral("http://127.0.0.1:1/watch?v=abc"));
            QTest::mouseClick(single()->bffd1, Qt::LeftButton);
        } else {
            search()->SearchEdit->setText(QStringLiteral("a song"));
            QTest::mouseClick(search()->joyButton5, Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w->reporter()->current(), 10000);
        QMessageBox *box = w->reporter()->current();
        // Just the beginning is compared, since the message goes on with what to do. The status
        // line below has this first sentence alone, and the engine's own line is the box's extra
        // text.
        QVERIFY2(box->text().startsWith(QStringLiteral("The site wants a sign-in to show it is not a bot.")),
                 qPrintable(box->text()));
        QCOMPARE(box->informativeText(), line);
        QCOMPARE(w->main->mstat->text(), QStringLiteral("The site wants a sign-in to show it is not a bot."));
        auto *cookies = box->findChild<QPushButton *>(QStringLiteral("remedyButton"));
        QVERIFY(cookies);
        QCOMPARE(cookies->text(), QStringLiteral("Choose Browser Cookies..."));
        // The settings open as a modal window of their own: seen, then closed.
        int settingsSeen = 0;
        // The button opens the settings as a modal window, which holds up click() until it is
        // closed, so a timer set up beforehand has to close it from within.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            // Both conditions have to hold: the settings window is shown, and it is the one that
            // takes the input. Rejecting it ends its loop, so it is counted once.
            if (w->config->isVisible() && QApplication::activeModalWidget() == w->config.get()) {
                ++settingsSeen;
                w->config->reject();
            }
        });
        watch.start(20);
        cookies->click();
        QTRY_COMPARE_WITH_TIMEOUT(settingsSeen, 1, 10000);
        QVERIFY(!w->reporter()->current());
    }

    // The end of a playlist listing hands its empty title to the address box
    // of the search panel, but only when the single panel shows a title.
    void listingEndAndSearchAddress()
    {
        const QString address = QStringLiteral("https://example.org/playlist?list=x");
        search()->Edit2->setText(address);
        // The same signal is sent twice with just the single panel's title changed in between:
        // without a title the address stays, with one it is emptied.
        emit w->driver()->listingEnded();
        QCOMPARE(search()->Edit2->text(), address);
        single()->txtvideotitle->setText(QStringLiteral("A title"));
        emit w->driver()->listingEnded();
        QVERIFY(search()->Edit2->text().isEmpty());
        QCOMPARE(single()->txtvideotitle->text(), QStringLiteral("A title"));
    }

    void screenshots()
    {
        TMain *m = w->main.get();
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/shots/");
        QDir().mkpath(folder);
        list(25);
        clickTick(search()->ListView, 1);
        // A fixed text, so the picture does not depend on whether the engine has already told its
        // version.
        m->LversionDL->setText(QStringLiteral("V. 2023.03.04"));
        // Gives layout and painting a few turns of the event loop before the picture is taken.
        QTest::qWait(50);
        const QImage searchShot = m->grab().toImage();
        QVERIFY(searchShot.save(folder + QStringLiteral("mainwindow-search.png")));
        // The results list shows its rows.
        const QRect resultsArea(search()->ListView->viewport()->mapTo(m, QPoint(0, 0)),
                                search()->ListView->viewport()->size());
        // A blank list would have hardly any colours in this area. Counting them finds missing
        // rows without comparing against a stored picture.
        QVERIFY(ShotCheck::colours(searchShot, resultsArea) >= ShotCheck::Drawn);
        m->panelGroup()->expand(1);
        single()->txtVideoURL->setText(QStringLiteral("https://www.youtube.com/watch?v=abc"));
        single()->txtvideotitle->setText(QStringLiteral("A title"));
        single()->mprogress->setPosition(45);
        QTest::qWait(50);
        const QImage singleShot = m->grab().toImage();
        QVERIFY(singleShot.save(folder + QStringLiteral("mainwindow-single.png")));
        // Proves that opening the other panel changed the picture at all.
        QVERIFY(singleShot != searchShot);
        m->panelGroup()->expand(0);
        const int codes[] = {100, 45, 200, 300, 550, 700, 0};
        // Rows 0 to 5 take the first six codes in turn and every later row takes the last one: row
        // 2 gets 200, row 20 gets 0.
        for (int i = 0; i < 25; ++i)
            queueEntry(i, codes[qMin(i, 6)]);
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        QTest::qWait(50);
        const QImage downloadsShot = m->grab().toImage();
        QVERIFY(downloadsShot.save(folder + QStringLiteral("mainwindow-downloads.png")));
        // The rows' status cells are drawn: a finished and a waiting row differ.
        QTreeView *dview = w->main->downloadsPanel()->Dview;
        // Finds a status cell within the picture by the same mapping as above. The row has to be
        // in view, which rows 0, 1 and 6 are at the top of the list.
        const auto cellArea = [&](int row) {
            const QRect cell = dview->visualRect(dview->model()->index(row, DownloadListModel::Status));
            return QRect(dview->viewport()->mapTo(m, cell.topLeft()), cell.size());
        };
        // Row 0 was given 100 and row 6 was given 0. Equal pictures would mean that the status is
        // not drawn into the cell.
        QVERIFY(downloadsShot.copy(cellArea(0)) != downloadsShot.copy(cellArea(6)));
        QVERIFY(ShotCheck::colours(downloadsShot, cellArea(1)) >= 4);
    }
};

// Makes a QApplication, as widgets need, and runs every private slot as a test, apart from init(),
// cleanup() and the functions ending in _data.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
