// The single panel with Debian's real engine against a local web server:
// check an address, download it as MP3, watch the bar, and find the file.
#include "WindowFixture.h"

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
#include <QtTest>

class tst_singlereal : public QObject {
    Q_OBJECT

    QTemporaryDir site;
    std::unique_ptr<LocalHttpServer> server;

private slots:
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
        const QString title = QString::fromUtf8("Terror Tales \xE2\x82\xAC@ part 2");
        QTRY_COMPARE_WITH_TIMEOUT(p->txtvideotitle->text(), title, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 60000);
        QVERIFY(p->bdownload->isEnabled());
        QCOMPARE(p->checkedId(), QStringLiteral("ld"));

        BarRecorder recorder(p->mprogress);
        QTest::mouseClick(p->bdownload, Qt::LeftButton);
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
        QVERIFY(w.driver()->DownloadList.isEmpty());
    }
};

QTEST_MAIN(tst_singlereal)
#include "tst_singlereal.moc"
