// The single panel with Debian's real engine against a local web server:
// check an address, download it as MP3, watch the bar, and find the file.
#include "WindowFixture.h"
#include "engine/DownloadQueue.h"

#include "controls/GradientBar.h"
#include "controls/TjoyButton.h"
#include "engine/SiteAddress.h"
#include "frontend/Accordion.h"
#include "frontend/OptionsPanel.h"
#include "frontend/SinglePanel.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <QtTest>

// Runs the real engine end to end: a page served from a temporary folder is checked by typing its
// address, then downloaded, and the resulting MP3 is looked for on disk. The web server and the
// media are made once and shared by the tests, while each test opens its own window and waits for
// the driver to be idle before it acts. Progress is judged from recorded bar positions, because
// the panel is back at zero by the time a download counts as finished.
class tst_singlereal : public QObject {
    Q_OBJECT

    QTemporaryDir site;
    // Declared after the folder it serves, so it is destroyed first and the folder outlives it.
    std::unique_ptr<LocalHttpServer> server;

private slots:
    // QtTest runs this before the tests, and a failed check here keeps them from running at all.
    // The server is started before the media is made, because making the media takes the server's
    // base address.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(),
                 "Debian's yt-dlp is needed");
        QVERIFY(site.isValid());
        server = std::make_unique<LocalHttpServer>(site.path());
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        QString error;
        QVERIFY2(TestMedia::makeTestMedia(site.path(), server->baseUrl(), &error),
                 qPrintable(error));
        // The download goes to the watch address of the id the check found;
        // the server answers "/watch?v=..." with the file "watch".
        QVERIFY(QFile::copy(site.filePath(QStringLiteral("ld.html")),
                            site.filePath(QStringLiteral("watch"))));
        // The trailing slash is dropped so that a path beginning with "/", such as "/watch",
        // follows the base with one slash and not two.
        QString base = server->baseUrl().toString();
        if (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        qputenv(SiteAddress::OverrideVariable, base.toUtf8());
    }

    void checkAndDownload()
    {
        WindowFixture w(true);
        QVERIFY(w.open());
        // The start's version query of the real engine.
        QTRY_VERIFY_WITH_TIMEOUT(w.main->LversionDL->text().size() > 3, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);

        SinglePanel *p = w.main->singlePanel();
        w.main->panelGroup()->expand(1);
        w.main->optionsPanel()->combobox3->setCurrentIndex(3); // MP3 128
        QTest::keyClicks(p->txtVideoURL, server->url(QStringLiteral("ld.html")).toString());
        QTest::keyClick(p->txtVideoURL, Qt::Key_Return);
        // The three escaped bytes are the UTF-8 form of the euro sign; the "@" is no hex digit, so
        // it ends the last escape. The same title later names the expected file, so the sign must
        // survive there too.
        const QString title = QString::fromUtf8("Terror Tales \xE2\x82\xAC@ part 2");
        QTRY_COMPARE_WITH_TIMEOUT(p->txtvideotitle->text(), title, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 60000);
        QVERIFY(p->bdownload->isEnabled());
        QCOMPARE(p->checkedId(), QStringLiteral("ld"));

        // Recording begins before the click so that early movements of the bar are not missed.
        BarRecorder recorder(w.driver(), p->mprogress);
        QTest::mouseClick(p->bdownload, Qt::LeftButton);
        // The emptied address box is the sign that the download has ended; the checks after it
        // rely on that.
        QTRY_VERIFY_WITH_TIMEOUT(p->txtVideoURL->text().isEmpty(), 120000);
        const QList<qint64> bar = recorder.stop();
        QVERIFY(p->txtvideotitle->text().isEmpty());
        QVERIFY(!p->bdownload->isEnabled());
        QCOMPARE(p->mprogress->position(), 0);
        QVERIFY2(std::any_of(bar.cbegin(), bar.cend(), [](qint64 v) { return v > 0; }),
                 "the bar never moved");
        const QString file = QDir(w.downloadDir.path()).filePath(title + QStringLiteral(".mp3"));
        QVERIFY2(QFile::exists(file),
                 qPrintable(QDir(w.downloadDir.path()).entryList(QDir::Files).join(", ")));
        // A single download leaves no row behind in the download list.
        QCOMPARE(w.driver()->DownloadList->count(), 0);
    }

    // "Normalize" reaches the single download's MP3 as it reaches a queue
    // row's: the quiet tone comes out at full scale, after the engine's own
    // stages the bar shows the normaliser's and the status line names them.
    // Unticked, the file keeps its peak.
    void normalizeReachesTheSingleDownload_data()
    {
        QTest::addColumn<bool>("normalize");
        QTest::newRow("Normalize ticked") << true;
        QTest::newRow("Normalize not ticked") << false;
    }
    void normalizeReachesTheSingleDownload()
    {
        QFETCH(bool, normalize);
        // The source must be neither silent nor loud: with a peak below 0.5, an untouched file
        // stays under 0.55 and cannot be mistaken for a normalised one, which has to exceed 0.97.
        const double sourcePeak = TestMedia::measuredPeak(site.filePath(QStringLiteral("clip.mp4")));
        QVERIFY2(sourcePeak > 0.05 && sourcePeak < 0.5, qPrintable(QString::number(sourcePeak)));

        WindowFixture w(true);
        QVERIFY(w.open());
        QTRY_VERIFY_WITH_TIMEOUT(w.main->LversionDL->text().size() > 3, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        SinglePanel *p = w.main->singlePanel();
        OptionsPanel *options = w.main->optionsPanel();
        w.main->panelGroup()->expand(1);
        options->combobox3->setCurrentIndex(3); // MP3 128
        // The click toggles the switch, so it is made only when the present state differs from the
        // wanted one.
        if (options->normalize() != normalize)
            QTest::mouseClick(options->bnormalizar, Qt::LeftButton);
        QCOMPARE(options->normalize(), normalize);

        QTest::keyClicks(p->txtVideoURL, server->url(QStringLiteral("ld.html")).toString());
        QTest::keyClick(p->txtVideoURL, Qt::Key_Return);
        const QString title = QString::fromUtf8("Terror Tales \xE2\x82\xAC@ part 2");
        QTRY_COMPARE_WITH_TIMEOUT(p->txtvideotitle->text(), title, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 60000);

        QStringList status;
        connect(p, &SinglePanel::statusText, this, [&status](const QString &t) { status << t; });
        BarRecorder recorder(w.driver(), p->mprogress);
        QTest::mouseClick(p->bdownload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(p->txtVideoURL->text().isEmpty(), 120000);
        const QList<qint64> bar = recorder.stop();
        // The lambda holds a reference to the local list, which is destroyed before the window.
        // Disconnecting here keeps a late status text from being written to a list that is gone.
        disconnect(p, &SinglePanel::statusText, this, nullptr);

        const QString file = QDir(w.downloadDir.path()).filePath(title + QStringLiteral(".mp3"));
        QVERIFY2(QFile::exists(file),
                 qPrintable(QDir(w.downloadDir.path()).entryList(QDir::Files).join(", ")));
        const double peak = TestMedia::measuredPeak(file);
        // The anchors accept only a whole line such as "Normalizing 45%", not a longer text
        // containing it.
        const QStringList normalising =
            status.filter(QRegularExpression(QStringLiteral("^Normalizing \\d+%$")));
        if (normalize) {
            QVERIFY2(peak > 0.97 && peak < 1.03, qPrintable(QString::number(peak)));
            QVERIFY2(!normalising.isEmpty(), qPrintable(status.join(" | ")));
            // The bar starts over for the normaliser: after being full for
            // the engine's stages it goes down and fills again.
            const auto full = std::find(bar.cbegin(), bar.cend(), 100);
            // Positions 40 100 0 60 100 pass, since 60 comes after the first 100; 40 100 0 does
            // not, as a mere reset to zero is no second run.
            QVERIFY2(full != bar.cend() && std::any_of(full, bar.cend(), [](qint64 v) { return v > 0 && v < 100; }),
                     qPrintable(describe(bar)));
        } else {
            // The peak may shift a little, as the audio is encoded anew: from 0.20, anything
            // between 0.15 and 0.25 passes.
            QVERIFY2(std::fabs(peak - sourcePeak) < 0.05,
                     qPrintable(QStringLiteral("%1 from %2").arg(peak).arg(sourcePeak)));
            QVERIFY2(normalising.isEmpty(), qPrintable(status.join(" | ")));
        }
        QCOMPARE(p->mprogress->position(), 0);
        QVERIFY(!p->bdownload->isEnabled());
    }

private:
    // Joins the recorded positions for the failure message, for example "0 45 100"; an empty
    // recording gives an empty text.
    static QString describe(const QList<qint64> &bar)
    {
        QStringList parts;
        for (qint64 v : bar)
            parts << QString::number(v);
        return parts.join(QLatin1Char(' '));
    }
};

QTEST_MAIN(tst_singlereal)
#include "tst_singlereal.moc"
