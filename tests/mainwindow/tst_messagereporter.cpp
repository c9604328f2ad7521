// Message boxes one at a time: later reports wait, repeats are dropped, and
// reporting never blocks the caller.
#include "frontend/MessageReporter.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

// Drives a real MessageReporter over a shown window and checks what the user would meet: the open
// box from current(), the number waiting from pending(), and the shown signal as a running count
// of boxes. Each test builds its own window and reporter, so no queue carries over between tests.
// Boxes are closed in code with accept() or a button click, and what follows a close is awaited
// with the QTRY macros, which keep the event loop turning. Slots ending in _data fill the table
// whose rows the slot of the same name runs through.
class tst_messagereporter : public QObject {
    Q_OBJECT
private slots:
    void oneBoxAtATime()
    {
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QSignalSpy shown(&reporter, &MessageReporter::shown);
        reporter.warning(QStringLiteral("first"));
        reporter.critical(QStringLiteral("second"));
        reporter.warning(QStringLiteral("first"));  // open: dropped
        reporter.critical(QStringLiteral("second")); // waiting
        // Compared without waiting: the first box is already up when warning() returns.
        QCOMPARE(shown.size(), 1);
        QVERIFY(reporter.current());
        QCOMPARE(reporter.current()->text(), QStringLiteral("first."));
        QCOMPARE(reporter.current()->windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(reporter.current()->icon(), QMessageBox::Warning);
        // pending() leaves out the open box. Of the four reports one is open, one waits and two
        // were dropped, so it gives 1.
        QCOMPARE(reporter.pending(), 1);

        reporter.current()->accept();
        // The next box may open only after control returns to the event loop, so a plain QCOMPARE
        // here could run too early.
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(reporter.current()->text(), QStringLiteral("second."));
        QCOMPARE(reporter.current()->icon(), QMessageBox::Critical);
        reporter.current()->accept();
        QTRY_VERIFY(!reporter.current());
        QCOMPARE(reporter.pending(), 0);

        // The same text once its box has gone is a new report.
        reporter.warning(QStringLiteral("first"));
        QCOMPARE(shown.size(), 3);
        reporter.current()->accept();
    }

    void engineErrorsDoNotPileUp()
    {
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QSignalSpy shown(&reporter, &MessageReporter::shown);
        // An ordinary warning takes the screen first, so the engine errors that follow have to
        // queue behind it.
        reporter.warning(QStringLiteral("Not a valid URL"));
        reporter.engineError(QStringLiteral("line 1 failed"));
        // Its text differs from the one before, so this is not the rule about repeats: one engine
        // error already waiting is enough to drop the next.
        reporter.engineError(QStringLiteral("line 2 failed"));
        QCOMPARE(reporter.pending(), 1); // the second engine error was dropped
        reporter.current()->accept();
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(reporter.current()->text(), QStringLiteral("line 1 failed."));
        reporter.engineError(QStringLiteral("line 3 failed"));
        QCOMPARE(reporter.pending(), 0);
        // Other messages still wait their turn behind it.
        reporter.warning(QStringLiteral("No file selected"));
        QCOMPARE(reporter.pending(), 1);
        reporter.current()->accept();
        QTRY_COMPARE(shown.size(), 3);
        QCOMPARE(reporter.current()->text(), QStringLiteral("No file selected."));
        reporter.current()->accept();
        QTRY_VERIFY(!reporter.current());
        // Once the box has gone, a new engine error is shown again.
        reporter.engineError(QStringLiteral("next run failed"));
        QCOMPARE(shown.size(), 4);
        reporter.current()->accept();
    }

    // A failed search or check the table of known failures knows: what to
    // do, the engine's words to select beside it, and the remedy's button,
    // which closes the box and then asks for the remedy.
    void engineFailureSaysWhatToDo_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text"); // empty: no box
        QTest::addColumn<QString>("button");
        // The Remedy value as an int, to match the ints the test collects from remedyChosen.
        QTest::addColumn<int>("remedy");
        using R = EngineErrorText::Remedy;
        const QString advice = QStringLiteral("; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= ,"
                                              " filling out the appropriate issue template.");
        QTest::newRow("not a bot")
            << "ERROR: [youtube] abc: Sign in to confirm you're not a bot. Use --cookies-from-browser"
            << "The site wants a sign-in to show it is not a bot. Choose the cookies of a browser in which you are "
               "signed in to the site, then try again."
            << "Choose Browser Cookies..." << int(R::Cookies);
        // The cause stands in the second line, after the advice. The expected text shows that the
        // whole output is searched, and that a runtime warning outweighs the bare "No video
        // formats found!".
        QTest::newRow("no runtime")
            << "ERROR: [youtube] abc: No video formats found!" + advice
                   + "\nWARNING: [youtube] No supported JavaScript runtime could be found."
            << "The video engine has no JavaScript runtime for this site. Fetch the engine kit: it brings a current "
               "engine with the runtime it needs."
            << "Fetch the Engine Kit" << int(R::EngineKit);
        // This line says "Sign in" as the first row's does, yet must get the text about a private
        // video and offer no remedy.
        QTest::newRow("private: no button")
            << "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video"
            << "The video is private. Only the people its owner chose can watch it." << QString() << int(R::None);
        QTest::newRow("404: the status line is enough")
            << "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: File not found" << QString()
            << QString() << int(R::None);
    }
    void engineFailureSaysWhatToDo()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(int, remedy);
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QList<int> chosen;
        connect(&reporter, &MessageReporter::remedyChosen, this,
                [&](EngineErrorText::Remedy r) { chosen << int(r); });
        // The result tells whether the failure is a known one. For the 404 row it is false and no
        // box opens, which leaves the message to the caller.
        QCOMPARE(reporter.engineFailure(line), !text.isEmpty());
        if (text.isEmpty()) {
            QVERIFY(!reporter.current());
            return;
        }
        // This pointer is good only while the box is open. After the box is closed below, the
        // checks go through reporter.current() instead.
        QMessageBox *box = reporter.current();
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        // The engine's own words, whole but for the advice to report a bug,
        // can be selected and copied.
        QCOMPARE(box->informativeText(), EngineErrorText::withoutReportAdvice(line));
        // The comparison above uses the same helper for its expected value, so this checks
        // separately that the advice is really gone.
        QVERIFY(!box->informativeText().contains(QStringLiteral("please report")));
        // Qt's own object name for the label inside a QMessageBox that holds the informative text;
        // QMessageBox has no public accessor for it.
        auto *words = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(words);
        QVERIFY(words->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(words->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        // A second failure while this one is open is dropped.
        QVERIFY(reporter.engineFailure(QStringLiteral("ERROR: [youtube] x: Premieres in 2 hours")));
        // engineFailure() returned true for the dropped failure too: true means the line was
        // recognised, not that a box was opened or queued.
        QCOMPARE(reporter.pending(), 0);

        auto *act = box->findChild<QPushButton *>(QStringLiteral("remedyButton"));
        QCOMPARE(act != nullptr, !button.isEmpty());
        if (!act) {
            box->accept();
            QTRY_VERIFY(!reporter.current());
            // Looked at only once the box has gone, because a remedy would be asked for after the
            // close.
            QVERIFY(chosen.isEmpty());
            return;
        }
        QCOMPARE(act->text(), button);
        act->click();
        // Comparing the whole list also catches a wrong remedy, while the wait allows for a signal
        // that comes after click() has returned.
        QTRY_COMPARE(chosen, QList<int>{remedy});
        // No waiting here: when the remedy arrives the box must already be gone, so that whoever
        // handles it is not working behind an open message.
        QVERIFY(!reporter.current());
    }

    // Every box of a kind has that kind's one caption, and its text ends as
    // a sentence does.
    void oneCaptionPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("warning") << "warning" << "No file selected" << "Warning" << "No file selected.";
        // A text that already ends in a stop, an ellipsis or an exclamation mark stays as it is;
        // "Empty search string..." must not gain a fourth dot.
        QTest::newRow("warning with its ellipsis")
            << "warning" << "Empty search string..." << "Warning" << "Empty search string...";
        QTest::newRow("error") << "critical" << "The look could not be loaded."
                               << "Error" << "The look could not be loaded.";
        QTest::newRow("engine error") << "engine" << "The video engine stopped"
                                      << "Error" << "The video engine stopped.";
        // Information is the one kind captioned with the program's name instead of a word for its
        // kind.
        QTest::newRow("information") << "information" << "Done!" << "VYK Clipvane" << "Done!";
    }
    void oneCaptionPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        if (kind == QLatin1String("warning"))
            reporter.warning(text);
        else if (kind == QLatin1String("critical"))
            reporter.critical(text);
        else if (kind == QLatin1String("engine"))
            reporter.engineError(text);
        else
            reporter.information(text);
        QVERIFY(reporter.current());
        // QTEST compares with the named column of the current data row, so "caption" and "shown"
        // need no QFETCH.
        QTEST(reporter.current()->windowTitle(), "caption");
        QTEST(reporter.current()->text(), "shown");
        reporter.current()->accept();
    }

    // The stop question closes as answered once the download it asks about
    // has ended; the caller then does what was asked.
    void stopQuestionCanBecomeMoot_data()
    {
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("question");
        // With 0 rows after it the clause about waiting is left out; 1 gives "row waits" and 2
        // gives "rows wait".
        QTest::newRow("nothing after it") << 0 << "A download is running. Stop it and close VYK Clipvane?";
        QTest::newRow("one after it")
            << 1 << "A download is running and 1 more row waits after it. Stop it and close VYK Clipvane?";
        QTest::newRow("two after it")
            << 2 << "A download is running and 2 more rows wait after it. Stop it and close VYK Clipvane?";
    }
    void stopQuestionCanBecomeMoot()
    {
        QFETCH(int, after);
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QSignalSpy shown(&reporter, &MessageReporter::shown);
        // Must be set up before the question is asked: askStopDownload() returns only when the
        // question has closed, so the timer has to fire inside the question's own event loop. Set
        // afterwards, it would leave the test hanging.
        QTimer::singleShot(0, &reporter, [&reporter] { reporter.stopQuestionMoot(); });
        // A moot question counts as Yes, hence true. No number of running downloads is passed, and
        // the wording is for a single one.
        QVERIFY(reporter.askStopDownload(QStringLiteral("close VYK Clipvane"), after));
        QCOMPARE(shown.size(), 1);
        // The first argument of shown carries the text of the box, which is how the question can
        // be read after it has closed.
        QTEST(shown.at(0).at(0).toString(), "question");
        QVERIFY(!QApplication::activeModalWidget());
        // With no question open it does nothing.
        reporter.stopQuestionMoot();
    }
};

// Supplies main() with a QApplication, which the widgets here need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_messagereporter)
#include "tst_messagereporter.moc"
