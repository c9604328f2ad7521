// The road of a download through the real main window with Debian's real
// yt-dlp and ffmpeg, against a local HTTP server serving media made on the
// spot: list an address, tick, queue, start, and watch the row and the file;
// and the single download panel from check to file.
//
// Nothing here may leave the machine: the video site's address points at the
// local server, and every other address goes to a proxy that is not there.
#include "app/TMain.h"
#include "controls/GradientBar.h"
#include "controls/TjoyButton.h"
#include "engine/EngineWords.h"
#include "engine/VYKYouTubeApi.h"
#include "engine/SiteAddress.h"
#include "frontend/Accordion.h"
#include "engine/DownloadQueue.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/MessageReporter.h"
#include "frontend/OptionsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "frontend/StatusDelegate.h"
#include "settings/CfgFile.h"
#include "settings/TConfig.h"
#include "updates/EngineOffer.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

const QString kTitle = QStringLiteral("Terror Tales ") + EngineWords::Separator + QStringLiteral(" part 2");
const QString kMp3Name = kTitle + QStringLiteral(".mp3");
constexpr int kRunTimeoutMs = 60000;
// combobox3 entries.
constexpr int kAudioHighest = 0;
constexpr int kAudio128 = 3;
// ComboBox2 entry "MP4"; ComboBox1 entry "MAX".
constexpr int kFormatMp4 = 1;
constexpr int kHeightMax = 0;

// What a row of the download list shows: its code and the text its status
// cell draws for that code.
struct RowState {
    int code = 0;
    QString text;
    bool operator==(const RowState &o) const { return code == o.code && text == o.text; }
};

RowState rowState(DownloadsPanel *panel, int row)
{
    const int code = panel->model()
                         ->index(row, DownloadListModel::Status)
                         .data(DownloadListModel::StatusCodeRole)
                         .toInt();
    const StatusLook look = statusLook(code);
    return {code, look.percent ? statusText(look.fraction, look.text) : look.text};
}

QString describe(const QList<RowState> &states)
{
    QStringList parts;
    for (const RowState &s : states)
        parts << QStringLiteral("%1 \"%2\"").arg(s.code).arg(s.text);
    return parts.join(QStringLiteral(", "));
}

QPoint tickBoxOf(QTreeView *view, int row)
{
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return QPoint(cell.left() + 10, cell.center().y());
}

// Copies address and presses the paste button beside edit. Window tests
// running beside this one on the same X server may take the clipboard in
// between; then it is tried again.
bool pasteInto(TjoyButton *paste, QLineEdit *edit, const QString &address)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        QApplication::clipboard()->setText(address);
        QTest::mouseClick(paste, Qt::LeftButton);
        if (edit->text() == address)
            return true;
        QTest::qWait(100);
    }
    return false;
}

void chooseEntry(QComboBox *list, int entry)
{
    // As a keyboard user does: to the top, then down.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

void clickTab(QTabWidget *tabs, int index)
{
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAll());
}

// The bit rate of the first audio stream as its frame headers give it.
int audioKbps(const QString &file)
{
    return runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a:0", "-show_entries",
                                               "stream=bit_rate", "-of", "default=nw=1:nk=1", file})
               .trimmed()
               .toInt()
           / 1000;
}

QString streamKinds(const QString &file)
{
    return runTool(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "stream=codec_type", "-of",
                                               "csv=p=0", file})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .join(QLatin1Char(','));
}

struct Mp3Facts {
    bool valid = false;
    QString title;
};

Mp3Facts mp3Facts(const QString &file)
{
    Mp3Facts f;
    TagLib::MPEG::File mp3(QFile::encodeName(file).constData());
    if (!mp3.isValid())
        return f;
    f.valid = true;
    if (mp3.hasID3v2Tag())
        f.title = QString::fromStdWString(mp3.ID3v2Tag()->title().toWString());
    return f;
}

QString shotsFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/shots/");
    QDir().mkpath(folder);
    return folder;
}

// The program's main window with its settings in a folder of the test's own
// and downloads into another. Whatever engine it starts is found as the
// program finds it: no stand-in is put on PATH.
struct RealWindow {
    QTemporaryDir settingsDir;
    QTemporaryDir downloadDir;
    std::unique_ptr<TConfig> config;
    std::unique_ptr<TMain> main;

    bool open()
    {
        if (!settingsDir.isValid() || !downloadDir.isValid())
            return false;
        setSettingsFolderOverride(settingsDir.path());
        ClipvaneSettings settings; // no update at start: that would go out
        settings.pathdownload = QDir::toNativeSeparators(downloadDir.path()) + QDir::separator();
        QFile cfg(cfgFilePath());
        if (!cfg.open(QIODevice::WriteOnly) || cfg.write(serializeCfg(settings)) < 0)
            return false;
        cfg.close();
        // Debian's engine is old enough to be offered the kit; not here.
        EngineOffer::setAskingAllowed(false);
        firstload = false;
        TMain::releaseCheck = nullptr;
        config = std::make_unique<TConfig>();
        main = std::make_unique<TMain>(config.get(), nullptr);
        return QTest::qWaitForWindowExposed(main.get());
    }

    VYKYouTubeApi *driver() const { return main->vykyt; }

    ~RealWindow()
    {
        // A box left open by a failing check would outlive its window.
        while (main && main->reporter()->current()) {
            main->reporter()->current()->accept();
            QCoreApplication::processEvents();
        }
        main.reset();
        config.reset();
        setSettingsFolderOverride(QString());
    }
};

} // namespace

class tst_road_realengine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listedAddressLandsAsTaggedMp3();
    void directFileLandsAsVideo();
    void failedRunShowsFailed();
    void ownPageWithoutSiteOverride();
    void feedEntryWithoutIdLands();
    void normalisedMp3ReachesFullScale();
    void fileAlreadyThereIsNotNormalisedAgain();
    void cancelWhileExtractingLeavesNoMp3();
    void singlePanelDownloads();

private:
    // A window of its own, idle once its start-up version query has ended.
    bool openWindow();
    // The video site's watch page for the next queued item (the server
    // ignores the query, so each page gets a folder of its own). Returns the
    // start of the request line the engine's fetch of it gives.
    QString serveWatchPage(const QString &html);
    // The site's page of the video listed from /ld.html: the same title,
    // uploader and duration, its clip coming from the slow host.
    QString ldWatchPage() const;
    // A page that sends the engine on to a file of the first server.
    QString redirectPage(const QString &file) const;
    // Pastes address into the playlist box, lists it and ticks the entry.
    void listAndTick(const QString &address);
    // Adds the ticked entry, starts the queue and waits for its end; the
    // row's states as shown after each queue event go to states.
    void queueAndRun(QList<RowState> &states);
    // The parts of queueAndRun: add the ticked entry as a new row; start and
    // wait, with each row's states (and onState called on each new one).
    using StateHook = std::function<void(int row, const RowState &state)>;
    void addTicked();
    void startAndWait(QList<QList<RowState>> &rows, const StateHook &onState = {});

    SearchPanel *search() const { return w->main->searchPanel(); }
    OptionsPanel *options() const { return w->main->optionsPanel(); }
    DownloadsPanel *downloads() const { return w->main->downloadsPanel(); }
    SinglePanel *single() const { return w->main->singlePanel(); }

    QTemporaryDir m_site;
    std::unique_ptr<LocalHttpServer> m_server;
    // A second server that hands its files out slowly, as a video host far
    // away does. From the first one a small clip arrives at once and the
    // engine's progress lines reach the driver in a single read, so only the
    // last of them is shown; from this one they come apart in time.
    std::unique_ptr<LocalHttpServer> m_slow;
    QString m_engine;
    int m_watchPages = 0;
    std::unique_ptr<RealWindow> w;
};

void tst_road_realengine::initTestCase()
{
    m_engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    QVERIFY2(!m_engine.isEmpty(), "Debian's yt-dlp is needed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty(), "ffmpeg is needed");
    QVERIFY(m_site.isValid());

    // Any address but the local server's goes to a closed port.
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        qputenv(name, "http://127.0.0.1:9");
    m_server = std::make_unique<LocalHttpServer>(m_site.path()); // adds 127.0.0.1 to no_proxy
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    QString error;
    QVERIFY2(TestMedia::makeTestMedia(m_site.path(), m_server->baseUrl(), &error), qPrintable(error));
    m_slow = std::make_unique<LocalHttpServer>(m_site.path(), 50 * 1024);
    QVERIFY2(m_slow->start(), qPrintable(m_slow->errorString()));
    qputenv(SiteAddress::OverrideVariable, m_server->baseUrl().toString().toUtf8());
}

void tst_road_realengine::cleanupTestCase()
{
    m_slow.reset();
    m_server.reset();
}

void tst_road_realengine::init()
{
    QVERIFY(openWindow());
}

void tst_road_realengine::cleanup()
{
    w.reset();
}

bool tst_road_realengine::openWindow()
{
    w = std::make_unique<RealWindow>();
    if (!w->open())
        return false;
    // The window asks the engine for its version as it starts.
    if (!QTest::qWaitFor([this] { return !w->driver()->busy(); }, kRunTimeoutMs))
        return false;
    // The engine beside the program would come first: it must be Debian's.
    return w->driver()->enginePath() == m_engine;
}

QString tst_road_realengine::serveWatchPage(const QString &html)
{
    const QString folder = QStringLiteral("site%1").arg(++m_watchPages);
    if (!QDir(m_site.path()).mkdir(folder)
        || TestMedia::writePage(m_site.filePath(folder), QStringLiteral("watch"), html).isEmpty())
        return {};
    qputenv(SiteAddress::OverrideVariable, m_server->url(folder).toString().toUtf8());
    return QStringLiteral("GET /%1/watch?v=").arg(folder);
}

QString tst_road_realengine::ldWatchPage() const
{
    TestMedia::VideoPage page;
    page.title = kTitle;
    page.author = QStringLiteral("Lab Uploader");
    page.contentUrl = m_slow->url(QStringLiteral("clip.mp4"));
    page.embedUrl = page.contentUrl;
    page.thumbnailUrl = m_server->url(QStringLiteral("thumb.webp"));
    return TestMedia::jsonLdPage(page);
}

QString tst_road_realengine::redirectPage(const QString &file) const
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                          "<meta http-equiv=\"refresh\" content=\"0; url=%1\"></head><body></body></html>\n")
        .arg(m_server->url(file).toString());
}

void tst_road_realengine::listAndTick(const QString &address)
{
    SearchPanel *p = search();
    QVERIFY(pasteInto(p->joyButton4, p->Edit2, address));
    QTest::mouseClick(p->joyButton3, Qt::LeftButton);
    QVERIFY(w->driver()->busy());
    QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy(), kRunTimeoutMs);
    QCOMPARE(p->resultsModel()->rowCount(), 1);
    QVERIFY(!p->resultsModel()->isChecked(0));
    QTest::mouseClick(p->ListView->viewport(), Qt::LeftButton, {}, tickBoxOf(p->ListView, 0));
    QVERIFY(p->resultsModel()->isChecked(0));
}

void tst_road_realengine::addTicked()
{
    TMain *m = w->main.get();
    const int before = downloads()->model()->rowCount();
    QTest::mouseClick(search()->AddDownload, Qt::LeftButton);
    QCOMPARE(m->TBSearch->currentWidget(), m->TBDownloads);
    QCOMPARE(downloads()->model()->rowCount(), before + 1);
    QCOMPARE(search()->resultsModel()->rowCount(), 0);
    QCOMPARE(rowState(downloads(), before), (RowState{0, QString()}));
}

void tst_road_realengine::startAndWait(QList<QList<RowState>> &rows, const StateHook &onState)
{
    TMain *m = w->main.get();
    rows = QList<QList<RowState>>(downloads()->model()->rowCount());

    // The list listened to the queue first; then what the row shows because
    // of the change.
    VYKYouTubeApi *driver = w->driver();
    DownloadQueue *queue = driver->DownloadList;
    QObject guard;
    connect(queue, &DownloadQueue::changed, &guard, [this, &rows, onState, queue](quint64 id) {
        const int d = queue->rowOf(id);
        if (d < 0 || d >= rows.size())
            return;
        const RowState now = rowState(downloads(), d);
        if (rows[d].isEmpty() || !(rows[d].last() == now)) {
            rows[d] << now;
            if (onState)
                onState(d, now);
        }
    });

    QSignalSpy ended(queue, &DownloadQueue::ended);
    QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
    QVERIFY(queue->isRunning());
    QVERIFY(ended.wait(kRunTimeoutMs));
    // The queue's end lifts the start switch and frees the search tab.
    QTRY_VERIFY(!downloads()->startDown());
    QTRY_VERIFY(m->Searchs->isEnabled());
    for (int i = 0; i < rows.size(); ++i)
        qInfo("row %d: %s", i, qPrintable(describe(rows[i])));
}

void tst_road_realengine::queueAndRun(QList<RowState> &states)
{
    addTicked();
    QList<QList<RowState>> rows;
    startAndWait(rows);
    states = rows.value(0);
}

void tst_road_realengine::listedAddressLandsAsTaggedMp3()
{
    TMain *m = w->main.get();
    // Whatever version of the engine is installed, as the engine dates it.
    const QString version = m->LversionDL->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^V\\. 20[0-9]{2}\\.[0-9]{2}\\.[0-9]{2}(\\.[0-9]+)?$")).match(version).hasMatch(),
             qPrintable(version));

    listAndTick(m_server->url(QStringLiteral("ld.html")).toString());
    const QModelIndex title = search()->resultsModel()->index(0, ResultsModel::TitleColumn);
    QCOMPARE(title.data().toString(), kTitle);
    QCOMPARE(title.siblingAtColumn(ResultsModel::DurationColumn).data().toString(),
             QStringLiteral("0:01:30"));

    chooseEntry(options()->combobox3, kAudio128);
    QCOMPARE(options()->combobox3->currentText(), QStringLiteral("MP3  128 (Force Mid Quality)"));
    const QString watchRequest = serveWatchPage(ldWatchPage());
    QVERIFY(!watchRequest.isEmpty());

    QList<RowState> states;
    queueAndRun(states);

    // Downloading with a growing number, then the stages of the MP3, then done.
    QVERIFY2(std::any_of(states.begin(), states.end(),
                         [](const RowState &s) {
                             return s.code > 0 && s.code < 100
                                    && s.text == QStringLiteral("Downloading %1%").arg(s.code);
                         }),
             qPrintable(describe(states)));
    QVERIFY2(states.contains(RowState{200, QStringLiteral("Extracting Audio ...")}), qPrintable(describe(states)));
    QVERIFY2(states.contains(RowState{300, QStringLiteral("Adding ID3V2 100%")}), qPrintable(describe(states)));
    QCOMPARE(states.last(), (RowState{100, QStringLiteral("Finished 100%")}));
    QCOMPARE(rowState(downloads(), 0), (RowState{100, QStringLiteral("Finished 100%")}));
    QVERIFY(w->driver()->DownloadList->at(0)->item().Downloaded);

    // The queue fetched the site's watch address of the listed id.
    QVERIFY(m_server->requests().contains(watchRequest + QStringLiteral("ld 200")));
    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{kMp3Name});
    const Mp3Facts mp3 = mp3Facts(w->downloadDir.filePath(kMp3Name));
    QVERIFY(mp3.valid);
    QCOMPARE(mp3.title, kTitle);

    QTest::qWait(50);
    QVERIFY(m->grab().save(shotsFolder() + QStringLiteral("road-downloads-finished.png")));
}

void tst_road_realengine::directFileLandsAsVideo()
{
    listAndTick(m_server->url(QStringLiteral("clip2.webm")).toString());
    const QModelIndex title = search()->resultsModel()->index(0, ResultsModel::TitleColumn);
    QCOMPARE(title.data().toString(), QStringLiteral("clip2"));
    // A plain media file has no duration to tell.
    QCOMPARE(title.siblingAtColumn(ResultsModel::DurationColumn).data().toString(), QString());

    clickTab(options()->AudioVideo, 1);
    QCOMPARE(options()->AudioVideo->currentWidget(), options()->VideoSheet);
    chooseEntry(options()->ComboBox2, kFormatMp4);
    chooseEntry(options()->ComboBox1, kHeightMax);
    QCOMPARE(options()->ComboBox2->currentText(), QStringLiteral("MP4"));
    QCOMPARE(options()->ComboBox1->currentText(), QStringLiteral("MAX"));
    const QString watchRequest = serveWatchPage(redirectPage(QStringLiteral("clip2.webm")));
    QVERIFY(!watchRequest.isEmpty());

    QList<RowState> states;
    queueAndRun(states);
    QCOMPARE(w->driver()->DownloadList->at(0)->item().AudioorVideo, QStringLiteral("VIDEO"));
    QCOMPARE(w->driver()->DownloadList->at(0)->item().FormatVideo, QStringLiteral("MP4 MAX"));
    QCOMPARE(states.last(), (RowState{100, QStringLiteral("Finished 100%")}));
    QCOMPARE(rowState(downloads(), 0), (RowState{100, QStringLiteral("Finished 100%")}));
    QVERIFY(m_server->requests().contains(watchRequest + QStringLiteral("clip2 200")));

    // MP4 is not on offer: the engine takes the one file there is.
    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{QStringLiteral("clip2.webm")});
    QCOMPARE(streamKinds(w->downloadDir.filePath(QStringLiteral("clip2.webm"))), QStringLiteral("video,audio"));
}

void tst_road_realengine::failedRunShowsFailed()
{
    listAndTick(m_server->url(QStringLiteral("ld.html")).toString());
    // The site's watch page of the listed id is not there.
    const QString watchRequest = serveWatchPage(QString());
    QVERIFY(!watchRequest.isEmpty());
    QVERIFY(QFile::remove(m_site.filePath(QStringLiteral("site%1/watch").arg(m_watchPages))));

    QList<RowState> states;
    queueAndRun(states);

    QVERIFY(m_server->requests().contains(watchRequest + QStringLiteral("ld 404")));
    QCOMPARE(rowState(downloads(), 0), (RowState{StageCode::Failed, QStringLiteral("Failed")}));
    QVERIFY2(!std::any_of(states.begin(), states.end(), [](const RowState &s) { return s.code == 100; }),
             qPrintable(describe(states)));
    const VYKYTitem &item = w->driver()->DownloadList->at(0)->item();
    QVERIFY(!item.Downloaded);

    // Hovering the row shows the engine's own words.
    QTreeView *view = downloads()->Dview;
    const QRect cell = view->visualRect(downloads()->model()->index(0, DownloadListModel::Status));
    QVERIFY(cell.isValid());
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    QVERIFY2(tip.startsWith(QStringLiteral("ERROR:")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("404")), qPrintable(tip));
    QCOMPARE(tip, item.errorText);

    QCOMPARE(filesIn(w->downloadDir.path()), QStringList());
}

void tst_road_realengine::ownPageWithoutSiteOverride()
{
    // The built-in site is not this server: the entry is fetched from the
    // page it was listed from, with the recommended audio entry, although
    // that page offers one format with picture and sound together.
    qunsetenv(SiteAddress::OverrideVariable);
    const QString page = m_server->url(QStringLiteral("ld.html")).toString();
    listAndTick(page);
    QCOMPARE(search()->resultsModel()->entries().at(0).webpage, page);
    chooseEntry(options()->combobox3, kAudioHighest);
    QCOMPARE(options()->combobox3->currentText(), QStringLiteral("MP3 Highest available (Recommended)"));
    const int listedRequests = m_server->requests().count(QStringLiteral("GET /ld.html 200"));

    QList<RowState> states;
    queueAndRun(states);
    qputenv(SiteAddress::OverrideVariable, m_server->baseUrl().toString().toUtf8());

    QCOMPARE(states.last(), (RowState{100, QStringLiteral("Finished 100%")}));
    QVERIFY(w->driver()->DownloadList->at(0)->item().Downloaded);
    QCOMPARE(m_server->requests().count(QStringLiteral("GET /ld.html 200")), listedRequests + 1);
    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{kMp3Name});
    const QString file = w->downloadDir.filePath(kMp3Name);
    const Mp3Facts mp3 = mp3Facts(file);
    QVERIFY(mp3.valid);
    QCOMPARE(mp3.title, kTitle);
    // The row knows its file by the name the engine gave it.
    QCOMPARE(w->driver()->DownloadList->at(0)->item().file, file);
}

// A whole playlist (a podcast feed, whose entries have no id) lists its
// entries with their titles as the feed has them and leaves out the one the
// site calls private; the entry ticked is fetched from its own address.
void tst_road_realengine::feedEntryWithoutIdLands()
{
    const QString odd = "Tone " + EngineWords::Separator + " / \"take 2\"";
    const QString twoLines = QStringLiteral("Two\nlines");
    const QList<TestMedia::FeedItem> items{{odd, m_server->url(QStringLiteral("tone.mp3")), "2"},
                                           {QStringLiteral("[Private video]"), m_server->url("clip.mp4"), {}},
                                           {twoLines, m_server->url(QStringLiteral("clip2.webm")), {}}};
    QVERIFY(!TestMedia::writePage(m_site.path(), QStringLiteral("feed.xml"),
                                  TestMedia::rssFeed(QStringLiteral("Feed"), items))
                 .isEmpty());
    SearchPanel *p = search();
    p->AllPlaylist->setChecked(true);
    QVERIFY(pasteInto(p->joyButton4, p->Edit2, m_server->url(QStringLiteral("feed.xml")).toString()));
    QTest::mouseClick(p->joyButton3, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy(), kRunTimeoutMs);

    ResultsModel *results = p->resultsModel();
    QCOMPARE(results->rowCount(), 2);
    QCOMPARE(results->index(0, ResultsModel::TitleColumn).data().toString(), odd);
    QCOMPARE(results->index(0, ResultsModel::DurationColumn).data().toString(), QStringLiteral("0:00:02"));
    // One line a row: the line break shows as a blank, as on a web page.
    QCOMPARE(results->index(1, ResultsModel::TitleColumn).data().toString(), QStringLiteral("Two lines"));
    QCOMPARE(results->index(1, ResultsModel::TitleColumn).data(Qt::ToolTipRole).toString(), twoLines);
    QCOMPARE(results->entries().at(1).title, twoLines);
    QCOMPARE(results->index(1, ResultsModel::DurationColumn).data().toString(), QString());
    QCOMPARE(results->entries().at(0).videoId, QString());
    QTest::mouseClick(p->ListView->viewport(), Qt::LeftButton, {}, tickBoxOf(p->ListView, 0));
    QVERIFY(results->isChecked(0));
    QVERIFY(p->grab().save(shotsFolder() + QStringLiteral("road-feed-listed.png")));

    QTest::mouseClick(p->AddDownload, Qt::LeftButton);
    QCOMPARE(downloads()->model()->rowCount(), 1);
    QCOMPARE(results->rowCount(), 1);
    QList<QList<RowState>> rows;
    startAndWait(rows);
    QCOMPARE(rows.value(0).last(), (RowState{100, QStringLiteral("Finished 100%")}));
    QVERIFY(m_server->requests().contains(QStringLiteral("GET /tone.mp3 200")));
    QCOMPARE(filesIn(w->downloadDir.path()).size(), 1);
}

void tst_road_realengine::normalisedMp3ReachesFullScale()
{
    // The page's sound is a quiet tone: normalising has something to do.
    const double sourcePeak = TestMedia::measuredPeak(m_site.filePath(QStringLiteral("clip.mp4")));
    QVERIFY2(sourcePeak > 0.05 && sourcePeak < 0.5, qPrintable(QString::number(sourcePeak)));

    listAndTick(m_server->url(QStringLiteral("ld.html")).toString());
    chooseEntry(options()->combobox3, kAudio128);
    QVERIFY(!options()->normalize());
    QTest::mouseClick(options()->bnormalizar, Qt::LeftButton);
    QVERIFY(options()->normalize());
    QVERIFY(!serveWatchPage(ldWatchPage()).isEmpty());

    QList<RowState> states;
    queueAndRun(states);
    QCOMPARE(w->driver()->DownloadList->at(0)->item().Normalize, QStringLiteral("X"));

    const auto normalizing = [](const RowState &s) {
        return s.code > StageCode::Normalizing && s.code <= 600
               && s.text == QStringLiteral("Normalizing %1%").arg(s.code - StageCode::Normalizing);
    };
    QVERIFY2(std::any_of(states.begin(), states.end(), normalizing), qPrintable(describe(states)));
    // Waiting for its turn at the normaliser (0 % of it), the row says so too.
    QVERIFY2(std::all_of(states.begin(), states.end(),
                         [](const RowState &s) {
                             return s.code < StageCode::Normalizing || s.code > 600
                                    || s.text.startsWith(QStringLiteral("Normalizing"));
                         }),
             qPrintable(describe(states)));
    // Normalising comes after the engine's own stages.
    const auto firstNormalizing = std::find_if(states.begin(), states.end(), normalizing);
    QVERIFY2(std::none_of(firstNormalizing, states.end(),
                          [](const RowState &s) { return s.code >= 200 && s.code <= 400; }),
             qPrintable(describe(states)));
    QCOMPARE(states.last(), (RowState{100, QStringLiteral("Finished 100%")}));
    QVERIFY(w->driver()->DownloadList->at(0)->item().Downloaded);

    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{kMp3Name});
    const QString file = w->downloadDir.filePath(kMp3Name);
    const double peak = TestMedia::measuredPeak(file);
    QVERIFY2(peak > 0.97 && peak < 1.03, qPrintable(QString::number(peak)));
    const Mp3Facts mp3 = mp3Facts(file);
    QVERIFY(mp3.valid);
    QCOMPARE(mp3.title, kTitle);
    QCOMPARE(audioKbps(file), 320);
}

void tst_road_realengine::fileAlreadyThereIsNotNormalisedAgain()
{
    chooseEntry(options()->combobox3, kAudio128);
    QTest::mouseClick(options()->bnormalizar, Qt::LeftButton);
    QVERIFY(options()->normalize());
    QVERIFY(!serveWatchPage(ldWatchPage()).isEmpty());
    // The same video queued twice into the same folder.
    for (int i = 0; i < 2; ++i) {
        clickTab(w->main->TBSearch, 0);
        listAndTick(m_server->url(QStringLiteral("ld.html")).toString());
        addTicked();
    }

    QList<QList<RowState>> rows;
    startAndWait(rows);
    QCOMPARE(rows.size(), 2);
    const auto normalizing = [](const RowState &s) { return s.code > StageCode::Normalizing && s.code <= 600; };
    QVERIFY2(std::any_of(rows[0].begin(), rows[0].end(), normalizing), qPrintable(describe(rows[0])));
    // The engine found the MP3 there and left it: it is not raised again,
    // and the row says so.
    QVERIFY2(std::none_of(rows[1].begin(), rows[1].end(), normalizing), qPrintable(describe(rows[1])));
    QCOMPARE(rowState(downloads(), 0), (RowState{100, QStringLiteral("Finished 100%")}));
    QCOMPARE(rowState(downloads(), 1), (RowState{StageCode::AlreadyThere, QStringLiteral("Already in the folder")}));
    for (int i = 0; i < 2; ++i)
        QVERIFY(w->driver()->DownloadList->at(i)->item().Downloaded);

    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{kMp3Name});
    const QString file = w->downloadDir.filePath(kMp3Name);
    const double peak = TestMedia::measuredPeak(file);
    QVERIFY2(peak > 0.97 && peak < 1.03, qPrintable(QString::number(peak)));
    QCOMPARE(audioKbps(file), 320);
    QCOMPARE(mp3Facts(file).title, kTitle);
}

void tst_road_realengine::cancelWhileExtractingLeavesNoMp3()
{
    listAndTick(m_server->url(QStringLiteral("ld.html")).toString());
    chooseEntry(options()->combobox3, kAudio128);
    QVERIFY(!serveWatchPage(ldWatchPage()).isEmpty());
    addTicked();

    // Cancel pressed as the engine starts writing the MP3.
    bool cancelled = false;
    QList<QList<RowState>> rows;
    startAndWait(rows, [&](int row, const RowState &state) {
        if (row != 0 || state.code != StageCode::ExtractingAudio || cancelled)
            return;
        cancelled = true;
        QTest::mouseClick(downloads()->bcancel, Qt::LeftButton);
    });
    QVERIFY(cancelled);
    QCOMPARE(rowState(downloads(), 0), (RowState{0, QString()}));
    QVERIFY(!w->driver()->DownloadList->at(0)->item().Downloaded);
    const QStringList left = filesIn(w->downloadDir.path());
    qInfo("left after the cancel: %s", qPrintable(left.join(QStringLiteral(", "))));
    QVERIFY2(!left.contains(kMp3Name), qPrintable(left.join(QStringLiteral(", "))));

    // Started again, the row runs to the end and the whole file lands.
    startAndWait(rows);
    QCOMPARE(rowState(downloads(), 0), (RowState{100, QStringLiteral("Finished 100%")}));
    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{kMp3Name});
    QCOMPARE(mp3Facts(w->downloadDir.filePath(kMp3Name)).title, kTitle);
}

void tst_road_realengine::singlePanelDownloads()
{
    TMain *m = w->main.get();
    SinglePanel *p = single();
    QTest::mouseClick(m->panelGroup()->header(1), Qt::LeftButton);
    QTRY_VERIFY(p->isVisible());
    QVERIFY(!search()->isVisible());
    chooseEntry(options()->combobox3, kAudio128);

    const QString address = m_server->url(QStringLiteral("ld.html")).toString();
    QVERIFY(pasteInto(p->paste, p->txtVideoURL, address));
    QVERIFY(!p->bdownload->isEnabled());

    // Checked with the button...
    QTest::mouseClick(p->bffd1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy(), kRunTimeoutMs);
    QCOMPARE(p->txtvideotitle->text(), kTitle);
    QVERIFY(p->bdownload->isEnabled());
    QCOMPARE(p->checkedId(), QStringLiteral("ld"));

    // ...an edit forgets that check, and Enter checks again.
    p->txtVideoURL->setFocus();
    QTest::keyClick(p->txtVideoURL, Qt::Key_End);
    QTest::keyClick(p->txtVideoURL, Qt::Key_X);
    QTest::keyClick(p->txtVideoURL, Qt::Key_Backspace);
    QCOMPARE(p->txtVideoURL->text(), address);
    QVERIFY(!p->bdownload->isEnabled());
    QCOMPARE(p->txtvideotitle->text(), QString());
    QTest::keyClick(p->txtVideoURL, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!w->driver()->busy(), kRunTimeoutMs);
    QCOMPARE(p->txtvideotitle->text(), kTitle);
    QVERIFY(p->bdownload->isEnabled());

    const QString watchRequest = serveWatchPage(ldWatchPage());
    QVERIFY(!watchRequest.isEmpty());

    // The bar as it stands after each change the panel was told of (it
    // listens first); one picture mid-way.
    QList<qint64> bar;
    bool shotTaken = false;
    VYKYouTubeApi *driver = w->driver();
    const auto record = [&] {
        const qint64 now = p->mprogress->position();
        if (bar.isEmpty() || bar.last() != now)
            bar << now;
        if (!shotTaken && now > 0 && now < 100) {
            shotTaken = m->grab().save(shotsFolder() + QStringLiteral("road-single-progress.png"));
        }
    };
    QObject guard;
    connect(driver, &VYKYouTubeApi::singleChanged, &guard, record);
    connect(driver, &VYKYouTubeApi::singleEnded, &guard, record);
    QSignalSpy ended(driver, &VYKYouTubeApi::singleEnded);
    QTest::mouseClick(p->bdownload, Qt::LeftButton);
    QCOMPARE(driver->runKind(), VYKYouTubeApi::RunKind::Single);
    QVERIFY(ended.wait(kRunTimeoutMs));
    QVERIFY(ended.first().first().toBool());
    QTRY_VERIFY(!driver->busy());

    QStringList shown;
    for (qint64 v : bar)
        shown << QString::number(v);
    qInfo("bar: %s", qPrintable(shown.join(QLatin1Char(' '))));
    QVERIFY2(std::any_of(bar.begin(), bar.end(), [](qint64 v) { return v > 0 && v < 100; }),
             qPrintable(shown.join(QLatin1Char(' '))));
    QVERIFY2(bar.contains(100), qPrintable(shown.join(QLatin1Char(' '))));
    QCOMPARE(bar.last(), qint64(0));
    QVERIFY(shotTaken);

    // The panel is empty for the next address, and the file is there.
    QCOMPARE(p->txtVideoURL->text(), QString());
    QCOMPARE(p->txtvideotitle->text(), QString());
    QCOMPARE(p->mprogress->position(), qint64(0));
    QVERIFY(!p->bdownload->isEnabled());
    QVERIFY(m_server->requests().contains(watchRequest + QStringLiteral("ld 200")));
    QCOMPARE(filesIn(w->downloadDir.path()), QStringList{kMp3Name});
    const Mp3Facts mp3 = mp3Facts(w->downloadDir.filePath(kMp3Name));
    QVERIFY(mp3.valid);
    QCOMPARE(mp3.title, kTitle);

    QTest::qWait(50);
    QVERIFY(m->grab().save(shotsFolder() + QStringLiteral("road-single-end.png")));
}

QTEST_MAIN(tst_road_realengine)
#include "tst_road_realengine.moc"
