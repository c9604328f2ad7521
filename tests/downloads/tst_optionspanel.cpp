/*
 * Drives the options panel through its own widgets and checks what it reports. Every test builds
 * its own panel, so no setting leaks from one case to the next. Selections are made by index on
 * the tabs and lists, then read back through choice() and normalize(); clicks and signals stand in
 * for the user where the reaction itself is tested. The last test saves pictures of both tabs and
 * fails only if the window is not shown or a file cannot be written.
 */
#include <QtTest>
#include <QComboBox>
#include <QTabWidget>

#include "controls/TjoyButton.h"
#include "frontend/OptionsPanel.h"

class tst_optionspanel : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheFirstEntries()
    {
        OptionsPanel panel;
        QCOMPARE(panel.AudioVideo->count(), 2);
        QCOMPARE(panel.AudioVideo->tabText(0), QStringLiteral("Audio"));
        QCOMPARE(panel.AudioVideo->tabText(1), QStringLiteral("Video"));
        QCOMPARE(panel.AudioVideo->widget(0), panel.AudioSheet);
        QCOMPARE(panel.AudioVideo->widget(1), panel.VideoSheet);
        QCOMPARE(panel.AudioVideo->currentIndex(), 0);
        QCOMPARE(panel.combobox3->currentText(),
                 QStringLiteral("MP3 Highest available (Recommended)"));
        QCOMPARE(panel.ComboBox1->currentText(), QStringLiteral("MAX"));
        QCOMPARE(panel.ComboBox2->currentText(), QStringLiteral("WEBM"));
        QStringList shown;
        for (int i = 0; i < panel.combobox3->count(); ++i)
            shown << panel.combobox3->itemText(i);
        // The whole list is compared, order included, because choice() reports an entry by its
        // index: a reordered list would change what a stored number means.
        QCOMPARE(shown, DownloadArgs::audioEntries());
        QCOMPARE(panel.ComboBox1->count(), 7);
        QCOMPARE(panel.ComboBox2->count(), 3);
        QVERIFY(!panel.combobox3->isEditable());
        QVERIFY(!panel.normalize());
    }

    void choiceFollowsTheControls_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("audioEntry");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("normalize");
        // Columns are tab, audioEntry, height, format, normalize. This row expects audio to be
        // true with entry 3, and still height 2 and format 1, though the video tab is not in
        // front.
        QTest::newRow("audio 128 normalised") << 0 << 3 << 2 << 1 << true;
        QTest::newRow("audio wav") << 0 << 5 << 0 << 0 << false;
        QTest::newRow("video mkv 480") << 1 << 1 << 3 << 2 << false;
        QTest::newRow("video mp4 max") << 1 << 0 << 0 << 1 << true;
    }

    void choiceFollowsTheControls()
    {
        QFETCH(int, tab);
        QFETCH(int, audioEntry);
        QFETCH(int, height);
        QFETCH(int, format);
        QFETCH(bool, normalize);

        OptionsPanel panel;
        panel.AudioVideo->setCurrentIndex(tab);
        panel.combobox3->setCurrentIndex(audioEntry);
        panel.ComboBox1->setCurrentIndex(height);
        panel.ComboBox2->setCurrentIndex(format);
        panel.setNormalize(normalize);

        const DownloadChoice c = panel.choice();
        // Tab 0 means audio. The indexes below are expected unchanged whichever tab is current.
        QCOMPARE(c.audio, tab == 0);
        QCOMPARE(c.audioEntry, audioEntry);
        QCOMPARE(c.heightEntry, height);
        QCOMPARE(c.formatEntry, format);
        QCOMPARE(c.normalize, normalize);
        QCOMPARE(panel.bnormalizar->Down(), normalize);
    }

    void normalizeSwitchTogglesOnClick()
    {
        OptionsPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(!panel.normalize());
        // The window has to be exposed first, so that the click reaches a laid-out button. The
        // second click must undo the first.
        QTest::mouseClick(panel.bnormalizar, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(panel.normalize());
        QTest::mouseClick(panel.bnormalizar, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!panel.normalize());
    }

    void choosingAnAudioEntryHandsFocusToTheSearch()
    {
        OptionsPanel panel;
        QSignalSpy spy(&panel, &OptionsPanel::searchFocusRequested);
        // Emitted by hand because setCurrentIndex() does not emit activated(), which Qt keeps for
        // a choice made by the user.
        emit panel.combobox3->activated(2);
        QCOMPARE(spy.count(), 1);
        emit panel.ComboBox1->activated(2); // the video lists keep the focus
        QCOMPARE(spy.count(), 1);
    }

    // Both tabs as PNGs beside the test program, for a person to look at.
    void screenshot()
    {
        OptionsPanel panel;
        panel.resize(600, 80);
        panel.setNormalize(true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        for (int tab : {0, 1}) {
            // The tab is switched before grab(), which renders the panel as it is then; the index
            // also keeps the two file names apart.
            panel.AudioVideo->setCurrentIndex(tab);
            QVERIFY(panel.grab().save(QCoreApplication::applicationDirPath()
                                      + QStringLiteral("/options-panel-%1.png").arg(tab)));
        }
    }
};

QTEST_MAIN(tst_optionspanel)
#include "tst_optionspanel.moc"
