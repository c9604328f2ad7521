// The engine kit offered by the real window: Debian's yt-dlp is years old,
// so the start-up asks once; the kit comes from a local server that imitates
// the release layouts, the window then runs it, and "Don't ask again" holds
// when the program starts anew.
#include <QtTest>

#include "../enginekit/ReleaseLab.h"
#include "WindowFixture.h"
#include "updates/EngineKitFetcher.h"
#include "updates/EngineOffer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
QAbstractButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}
} // namespace

class tst_engineoffer : public QObject {
    Q_OBJECT
private slots:
    void offeredOnceFetchedAndNotAskedAgain();
};

void tst_engineoffer::offeredOnceFetchedAndNotAskedAgain()
{
    if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty())
        QSKIP("needs Debian's yt-dlp");
    QTemporaryDir kitRoot;
    const QString kit = kitRoot.filePath(QStringLiteral("engine"));
    EngineKitFetcher probe(kit);
    ReleaseLab lab;
    QVERIFY(lab.build(probe.engineAsset(), probe.jsRuntimeAsset()));
    lab.pointSettingsHere();

    WindowFixture w(/*realEngine=*/true);
    w.offerEngineKit = true;
    QVERIFY(w.open());
    // The kit goes to a folder of this test's, not beside the test program.
    w.driver()->kitFolder = kit;
    EngineOffer *offer = w.main->engineOffer();
    QSignalSpy asked(offer, &EngineOffer::questionShown);
    QTRY_VERIFY_WITH_TIMEOUT(offer->question(), 60000);
    QMessageBox *question = offer->question();
    const QString text = question->text();
    QVERIFY2(text.contains(QStringLiteral("days old")), qPrintable(text));
    QVERIFY2(text.contains(w.driver()->versiondl.trimmed()), qPrintable(text));
    QVERIFY2(text.contains(probe.engineAsset()) && text.contains(probe.jsRuntimeAsset()), qPrintable(text));
    QVERIFY(question->checkBox());
    question->checkBox()->setChecked(true);
    QAbstractButton *download = buttonNamed(question, QStringLiteral("Download"));
    QVERIFY(download);
    download->click();

    // Fetched with its progress on screen, then the kit's engine is asked
    // for its version and named in the status bar.
    QTRY_COMPARE_WITH_TIMEOUT(w.main->LversionDL->text(), QStringLiteral("V. 2026.12.01"), 60000);
    QCOMPARE(w.driver()->engineSource(), VYKYouTubeApi::EngineSource::Kit);
    QCOMPARE(w.main->LengineSource->text(), QStringLiteral("engine kit"));
    QVERIFY(!offer->progressDialog() || !offer->progressDialog()->isVisible());
    QVERIFY(QFileInfo(QDir(kit).filePath(QStringLiteral("deno"))).isExecutable());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(EngineOffer::askingAllowed(), false);

    // Update on the kit's engine: the engine updates itself, and Deno's
    // latest release is looked at (the same archive is not fetched again).
    const QString denoList = "GET /deno/" + probe.jsRuntimeAsset() + ".sha256sum";
    const int listGets = lab.server.log.count(denoList);
    const int zipGets = lab.server.log.count("GET /deno/" + probe.jsRuntimeAsset());
    QSignalSpy status(offer, &EngineOffer::status);
    w.main->bupdateClick();
    QTRY_VERIFY_WITH_TIMEOUT(!lab.runs().isEmpty()
                                 && lab.runs().last().value("args").toArray() == (QJsonArray{"--ignore-config", "--update"}),
                             60000);
    QTRY_COMPARE_WITH_TIMEOUT(lab.server.log.count(denoList), listGets + 1, 60000);
    const auto saidUpToDate = [&status] {
        for (const QList<QVariant> &said : status)
            if (said.first().toString().contains(QStringLiteral("Deno is up to date")))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(saidUpToDate(), 60000);
    QCOMPARE(lab.server.log.count("GET /deno/" + probe.jsRuntimeAsset()), zipGets);
    QCOMPARE(asked.size(), 1);

    // Started anew with Debian's engine again: nobody is asked.
    w.main.reset();
    w.config.reset();
    QVERIFY(w.open());
    QTRY_COMPARE_WITH_TIMEOUT(w.main->LversionDL->text().startsWith(QStringLiteral("V. 20")), true, 60000);
    QCOMPARE(w.driver()->engineSource(), VYKYouTubeApi::EngineSource::System);
    QTest::qWait(200);
    QVERIFY(!w.main->engineOffer()->question());
}

QTEST_MAIN(tst_engineoffer)
#include "tst_engineoffer.moc"
