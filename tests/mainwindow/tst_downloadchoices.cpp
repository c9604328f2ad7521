// The download options on their way from where the user chooses them to a
// download: the settings' options into each row as it is added (a row
// already waiting keeps its own), the proxy and speed limit into the
// driver at once, the single panel's part of the video, and an address
// copied in another program offered in the address box.
#include "WindowFixture.h"
#include "support/TestPaths.h"

#include "controls/TjoyButton.h"
#include "engine/Download.h"
#include "engine/DownloadQueue.h"
#include "frontend/Accordion.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/DownloadOptionsPage.h"
#include "updates/NetworkSettings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Lists two entries with the fake engine's search and waits for them.
bool searchTwo(WindowFixture &w)
{
    SearchPanel *search = w.main->searchPanel();
    search->SearchEdit->setText(QStringLiteral("words"));
    search->joyButton5Click();
    return QTest::qWaitFor([&] { return search->ListView->model()->rowCount() == 2 && !w.driver()->busy(); },
                           30000);
}

// Ticks the results entry at row and adds it to the queue; the entry
// it was made from.
VYKYTitem addRow(WindowFixture &w, int row)
{
    const VYKYTitem entry = w.main->SearchList.at(row);
    w.main->searchPanel()->resultsModel()->setChecked(row, true);
    w.main->AddDownloadClick();
    return entry;
}

QStringList rowArguments(WindowFixture &w, int row)
{
    return w.driver()->DownloadList->at(row)->item().Sufijo;
}

} // namespace

class tst_downloadchoices : public QObject {
    Q_OBJECT

private slots:
    // What the settings hold when a row is added goes into that row; a
    // setting changed later reaches the rows added after, and the driver's
    // own runs at once.
    void optionsTakenWhenRowsAreAdded()
    {
        WindowFixture w;
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 2}}});
        QVERIFY(w.open());
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        auto *page = w.config->findChild<DownloadOptionsPage *>();
        QVERIFY(page);
        page->Subtitles->setCurrentIndex(int(DownloadOptions::Subtitles::Embed));
        page->SubtitleLanguages->setText(QStringLiteral("en,de"));
        page->SponsorBlock->setCurrentIndex(int(DownloadOptions::SponsorBlock::Remove));
        page->SplitChapters->setChecked(true);
        page->RateLimit->setText(QStringLiteral("2M"));
        page->Proxy->setText(QStringLiteral("socks5://127.0.0.1:9050"));
        page->Archive->setChecked(true);
        QVERIFY(w.config->savecfg());
        QCOMPARE(w.driver()->proxy, QStringLiteral("socks5://127.0.0.1:9050"));
        QCOMPARE(w.driver()->rateLimit, QStringLiteral("2M"));

        DownloadOptions first;
        first.subtitles = DownloadOptions::Subtitles::Embed;
        first.subtitleLanguages = QStringLiteral("en,de");
        first.sponsorBlock = DownloadOptions::SponsorBlock::Remove;
        first.splitChapters = true;
        first.rateLimit = QStringLiteral("2M");
        first.archiveFile = settingsFolder() + QStringLiteral("archive.txt");
        first.sponsorBlockApi = networkSettings().sponsorBlockApi;
        const DownloadChoice before = w.main->downloadChoice();
        QCOMPARE(before.options, first);

        QVERIFY(searchTwo(w));
        const VYKYTitem firstEntry = addRow(w, 0);
        const QStringList firstArguments = rowArguments(w, 0);
        QCOMPARE(firstArguments, makeQueueItem(firstEntry, before, w.downloadFolder()).Sufijo);

        // Changed in the settings while the row waits.
        w.main->TBSearch->setCurrentWidget(w.main->Searchs);
        page->Subtitles->setCurrentIndex(int(DownloadOptions::Subtitles::Off));
        page->SponsorBlock->setCurrentIndex(int(DownloadOptions::SponsorBlock::Off));
        page->SplitChapters->setChecked(false);
        page->RateLimit->setText(QStringLiteral("500K"));
        page->Proxy->clear();
        page->Archive->setChecked(false);
        QVERIFY(w.config->savecfg());
        QCOMPARE(w.driver()->proxy, QString());
        QCOMPARE(w.driver()->rateLimit, QStringLiteral("500K"));
        DownloadOptions second;
        second.subtitleLanguages = QStringLiteral("en,de");
        second.rateLimit = QStringLiteral("500K");
        second.sponsorBlockApi = networkSettings().sponsorBlockApi;
        const DownloadChoice after = w.main->downloadChoice();
        QCOMPARE(after.options, second);

        QCOMPARE(rowArguments(w, 0), firstArguments);
        const VYKYTitem secondEntry = addRow(w, 0);
        QCOMPARE(w.driver()->DownloadList->count(), 2);
        QCOMPARE(rowArguments(w, 0), firstArguments);
        QCOMPARE(rowArguments(w, 1), makeQueueItem(secondEntry, after, w.downloadFolder()).Sufijo);
    }

    void singleRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refusal"); // part of the message; empty: the download starts
        QTest::newRow("a minute and a half") << "1:00" << "2:30" << "";
        QTest::newRow("from the start") << "" << "0:45" << "";
        QTest::newRow("to the end, hours, blanks round it") << " 1:02:03 " << "" << "";
        QTest::newRow("all of it") << "" << "" << "";
        QTest::newRow("reversed") << "2:30" << "1:00" << "must start before it ends";
        QTest::newRow("no length") << "1:00" << "60" << "must start before it ends";
        QTest::newRow("minutes past sixty seconds") << "1:75" << "" << "is not a time to start from";
        QTest::newRow("a word") << "" << "soon" << "is not a time to stop at";
        QTest::newRow("ends at the start") << "" << "0:00" << "cannot end at the very start";
        QTest::newRow("an option") << "--exec=x" << "" << "is not a time to start from";
    }

    // The part of the video typed in the single panel goes with that
    // download; one typed wrong or reversed is told under the boxes and
    // nothing starts.
    void singleRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, refusal);
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        VYKYouTubeApi *d = w.driver();
        QTRY_VERIFY_WITH_TIMEOUT(!d->busy(), 10000);
        w.engine->addRule(FakeEngineDir::rule(QStringLiteral("v=single"), QStringLiteral("download-mp3-128k.out")));
        SinglePanel *p = w.main->singlePanel();
        w.main->panelGroup()->expand(1);
        p->txtVideoURL->setText(QStringLiteral("https://www.youtube.com/watch?v=single"));
        d->idyt = QStringLiteral("single");
        emit d->checkFound(QStringLiteral("The single one"), QStringLiteral("single"));
        QVERIFY(p->bdownload->isEnabled());
        p->RangeFrom->setText(from);
        p->RangeTo->setText(to);

        DownloadChoice expected = w.main->downloadChoice();
        expected.options.rangeFrom = from.trimmed();
        expected.options.rangeTo = to.trimmed();
        QCOMPARE(p->downloadChoice().options, expected.options);
        const int runsBefore = w.engine->recordedArguments().size();
        QSignalSpy ended(d, &VYKYouTubeApi::singleEnded);
        QTest::mouseClick(p->bdownload, Qt::LeftButton);

        if (!refusal.isEmpty()) {
            QVERIFY(d->runKind() != VYKYouTubeApi::RunKind::Single);
            QVERIFY(p->RangeProblem->isVisible());
            QVERIFY2(p->RangeProblem->text().contains(refusal), qPrintable(p->RangeProblem->text()));
            const bool fromWrong = !OptionInput::timeRangeProblem(from, QString()).isEmpty();
            QCOMPARE(QApplication::focusWidget(), fromWrong ? p->RangeFrom : p->RangeTo);
            QCOMPARE(QAccessible::queryAccessibleInterface(p->RangeTo)->text(QAccessible::Description),
                     p->RangeProblem->text());
            // Emptied, the boxes mean all of the video: the message goes.
            p->RangeFrom->clear();
            p->RangeTo->clear();
            QVERIFY(!p->RangeProblem->isVisible());
            QCOMPARE(w.engine->recordedArguments().size(), runsBefore);
            return;
        }
        QVERIFY(!p->RangeProblem->isVisible());
        QVERIFY(ended.wait(20000));
        QVERIFY2(ended.at(0).at(0).toBool(), qPrintable(ended.at(0).at(1).toString()));
        VYKYTitem checked;
        checked.videoId = QStringLiteral("single");
        checked.title = QStringLiteral("The single one");
        // The download's own arguments, whatever the launch puts round them.
        const QStringList own = makeQueueItem(checked, expected, w.downloadFolder()).Sufijo;
        const QStringList run = w.engine->recordedArguments().last();
        QCOMPARE(run.mid(run.indexOf(own.first()), own.size()), own);
        // The part belonged to that video: the panel is empty for the next.
        QVERIFY(p->RangeFrom->text().isEmpty() && p->RangeTo->text().isEmpty());
    }

    // An address copied in another program is offered in the search panel's
    // address box once watching is on, once, and never over what the user
    // types there.
    void clipboardFromAnotherProgram()
    {
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 10000);
        SearchPanel *search = w.main->searchPanel();
        QLineEdit *box = search->Edit2;
        QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
        std::vector<std::unique_ptr<QProcess>> copiers;
        // Copies text in a program of its own; true once this window has
        // heard of it.
        const auto copy = [&](const QString &text) {
            const int heard = changed.count();
            auto copier = std::make_unique<QProcess>();
            copier->start(TestPaths::clipboardCopier(), {text});
            const bool copied = copier->waitForReadyRead(10000) && copier->readAll().startsWith("copied");
            copiers.push_back(std::move(copier));
            return copied && QTest::qWaitFor([&] { return changed.count() > heard; }, 10000);
        };
        const auto endCopiers = qScopeGuard([&] {
            for (auto &c : copiers) {
                c->kill();
                c->waitForFinished(5000);
            }
        });
        const QString first = QStringLiteral("https://www.youtube.com/watch?v=first");
        const QString second = QStringLiteral("https://www.youtube.com/playlist?list=PLsecond");
        const QString third = QStringLiteral("https://youtu.be/third");

        // Off until chosen.
        QVERIFY(copy(first));
        QCOMPARE(box->text(), QString());

        w.config->findChild<QCheckBox *>("WatchClipboard")->setChecked(true);
        QVERIFY(w.config->savecfg());
        QVERIFY(copy(second));
        QCOMPARE(box->text(), second);
        QVERIFY(w.main->mstat->text().contains(QStringLiteral("address box")));

        // The user types over it: what is typed stays.
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("calm rain"));
        QVERIFY(copy(third));
        QCOMPARE(box->text(), QStringLiteral("calm rain"));

        // Emptied, the box takes a new address, but not one offered before.
        box->clear();
        search->SearchEdit->setFocus(Qt::MouseFocusReason);
        QVERIFY(copy(second));
        QCOMPARE(box->text(), QString());
        QVERIFY(copy(first));
        QCOMPARE(box->text(), first);
        // Words are not an address.
        QVERIFY(copy(QStringLiteral("just some words")));
        QCOMPARE(box->text(), first);

        // Turned off again: nothing more is offered.
        w.config->findChild<QCheckBox *>("WatchClipboard")->setChecked(false);
        QVERIFY(w.config->savecfg());
        box->clear();
        QVERIFY(copy(QStringLiteral("https://www.youtube.com/watch?v=fourth")));
        QCOMPARE(box->text(), QString());
    }
};

QTEST_MAIN(tst_downloadchoices)
#include "tst_downloadchoices.moc"
