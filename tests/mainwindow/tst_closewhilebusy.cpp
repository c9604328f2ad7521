// Closing the main window while the queue works: the run is stopped as a
// cancel stops it, nothing it was writing stays behind as if finished, and
// the window goes only after the driver's handlers have returned (run under
// AddressSanitizer as well, where a freed window or driver would show).
#include "WindowFixture.h"

#include "../normalizer/Mp3Fixture.h"
#include "../support/ProcessProbe.h"
#include "controls/TjoyButton.h"
#include "engine/DownloadQueue.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/MessageReporter.h"
#include "frontend/OptionsPanel.h"
#include "frontend/SearchPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using namespace fixture;

class tst_closewhilebusy : public QObject {
    Q_OBJECT

    QTemporaryDir temp; // the normaliser's temporary files

    // Lists count entries, ticks them and queues them as MP3s to normalise.
    static void queue(WindowFixture &w, int count = 1)
    {
        QTest::mouseClick(w.main->optionsPanel()->bnormalizar, Qt::LeftButton);
        QVERIFY(w.main->optionsPanel()->normalize());
        SearchPanel *search = w.main->searchPanel();
        QTest::keyClicks(search->SearchEdit, QStringLiteral("words"));
        QTest::mouseClick(search->joyButton5, Qt::LeftButton);
        QTRY_COMPARE(search->ListView->model()->rowCount(), count);
        QTRY_VERIFY(!w.driver()->busy());
        for (int row = 0; row < count; ++row) {
            const QRect cell = search->ListView->visualRect(search->ListView->model()->index(row, 0));
            QTest::mouseClick(search->ListView->viewport(), Qt::LeftButton, {},
                              QPoint(cell.left() + 10, cell.center().y()));
        }
        QTest::mouseClick(search->AddDownload, Qt::LeftButton);
        QCOMPARE(w.driver()->DownloadList->count(), count);
    }

    // The window asks before it stops the queue: the user says Yes.
    void answerYes(TMain *main, bool &asked)
    {
        connect(main->reporter(), &MessageReporter::shown, this, [&asked] {
            asked = true;
            QTimer::singleShot(50, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(temp.isValid());
        QVERIFY(!lamePath().isEmpty());
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }

    void closeDuringARun_data()
    {
        QTest::addColumn<bool>("normalising"); // else while the MP3 is written
        QTest::newRow("while the MP3 is extracted") << false;
        QTest::newRow("while the MP3 is normalised") << true;
    }

    void closeDuringARun()
    {
        QFETCH(bool, normalising);
        WindowFixture w;
        const QString mp3 = QDir(w.downloadDir.path()).filePath(QStringLiteral("Title 1.mp3"));
        const QString pidFile = QDir(w.downloadDir.path()).filePath(QStringLiteral("engine.pid"));
        // The engine tells where the MP3 goes; it ends there, or goes on
        // writing until it is stopped.
        QJsonObject download{{"match", "--extract-audio"},
                             {"text", "[download] Destination: " + w.downloadDir.path() + "/Title 1.webm\n"
                                      "[download] 100% of 1.00MiB in 00:00:01\n"
                                      "[ExtractAudio] Destination: " + mp3 + "\n"}};
        if (!normalising) {
            download.insert("hang", true);
            download.insert("pidFile", pidFile);
        }
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 1}}, download});
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        queue(w);

        // As the engine would leave it: a whole MP3 to normalise, or the
        // first part of one.
        QVERIFY(!makeMp3(w.downloadDir.path(), QStringLiteral("Title 1"), normalising ? 30.0 : 2.0, 2,
                         sine(0.5)).isEmpty());
        const QByteArray before = sha(mp3);

        QPointer<TMain> main = w.main.release();
        main->setAttribute(Qt::WA_DeleteOnClose);
        VYKYouTubeApi *driver = main->vykyt;
        bool asked = false;
        answerYes(main, asked);
        bool closeAsked = false;
        // The close comes as a user's click does, from an event handled
        // while the driver works.
        const auto askClose = [&] {
            closeAsked = true;
            QTimer::singleShot(0, main, [main] {
                if (main)
                    QTest::mouseClick(main->bclose, Qt::LeftButton);
            });
        };
        // Watched as the window watches the queue, after the window's own
        // handler has seen the change.
        connect(driver->DownloadList, &DownloadQueue::changed, this, [&, driver](quint64 id) {
            const Download *d = driver->DownloadList->find(id);
            if (!d)
                return;
            const bool now = normalising ? (d->stage() == Download::Stage::Normalising && d->percent() > 0)
                                         : d->stage() == Download::Stage::Extracting;
            if (now && !closeAsked)
                askClose();
        });
        QTest::mouseClick(main->downloadsPanel()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(closeAsked, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(main.isNull(), 20000);
        QVERIFY(asked);

        if (normalising) {
            // Stopped half way: the downloaded file stays as it was.
            QCOMPARE(sha(mp3), before);
            const QStringList left = entries(temp.path());
            QVERIFY2(std::none_of(left.begin(), left.end(), [](const QString &f) { return f.startsWith(QLatin1String("VYK")); }), qPrintable(left.join(QLatin1Char(' '))));
        } else {
            // Cut off: it does not stay under the name of a finished file.
            QVERIFY(!QFile::exists(mp3));
            const QList<qint64> pids = ProcessProbe::readPidFile(pidFile);
            QCOMPARE(pids.size(), 2);
            QTRY_VERIFY(!ProcessProbe::isAlive(pids.at(0)));
        }
    }

    // Two rows at once, one file normalised while the next row downloads:
    // the close stops both, the window goes once the queue has ended, the
    // normalised file stays as it was and the other engine is gone.
    void closeWhileOneNormalisesAndAnotherDownloads()
    {
        WindowFixture w;
        const QString folder = w.downloadDir.path();
        const QString mp3 = QDir(folder).filePath(QStringLiteral("Title 1.mp3"));
        const QString pidFile = QDir(folder).filePath(QStringLiteral("engine.pid"));
        const QJsonObject normalised{{"match", QJsonArray{"id1", "--extract-audio"}},
                                     {"text", "[download] Destination: " + folder + "/Title 1.webm\n"
                                              "[download] 100% of 1.00MiB in 00:00:01\n"
                                              "[ExtractAudio] Destination: " + mp3 + "\n"
                                              "Deleting original file " + folder + "/Title 1.webm\n"}};
        const QJsonObject downloading{{"match", QJsonArray{"id2", "--extract-audio"}},
                                      {"text", "[download] Destination: " + folder + "/Title 2.webm\n"
                                               "[download]   5.0% of 1.00MiB at 1.00KiB/s ETA 10:00\n"},
                                      {"hang", true},
                                      {"pidFile", pidFile}};
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 2}}, normalised, downloading});
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        w.driver()->DownloadList->setAtOnce(2);
        queue(w, 2);
        QVERIFY(!makeMp3(folder, QStringLiteral("Title 1"), 30.0, 2, sine(0.5)).isEmpty());
        const QByteArray before = sha(mp3);

        QPointer<TMain> main = w.main.release();
        main->setAttribute(Qt::WA_DeleteOnClose);
        DownloadQueue *rows = main->vykyt->DownloadList;
        bool asked = false;
        answerYes(main, asked);
        bool closeAsked = false;
        connect(rows, &DownloadQueue::changed, this, [&] {
            const Download *first = rows->at(0);
            const bool both = first->stage() == Download::Stage::Normalising && first->percent() > 0
                && rows->at(1)->engineRunning() && rows->at(1)->percent() > 0;
            if (!both || closeAsked)
                return;
            closeAsked = true;
            QTimer::singleShot(0, main, [main] {
                if (main)
                    QTest::mouseClick(main->bclose, Qt::LeftButton);
            });
        });
        QTest::mouseClick(main->downloadsPanel()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(closeAsked, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(main.isNull(), 20000);
        QVERIFY(asked);

        QCOMPARE(sha(mp3), before);
        const QStringList left = entries(temp.path());
        QVERIFY2(std::none_of(left.begin(), left.end(), [](const QString &f) { return f.startsWith(QLatin1String("VYK")); }),
                 qPrintable(left.join(QLatin1Char(' '))));
        const QList<qint64> pids = ProcessProbe::readPidFile(pidFile);
        QVERIFY(!pids.isEmpty());
        QTRY_VERIFY(!ProcessProbe::isAlive(pids.at(0)));
    }
};

QTEST_MAIN(tst_closewhilebusy)
#include "tst_closewhilebusy.moc"
