// Message boxes one at a time: later reports wait, repeats are dropped, and
// reporting never blocks the caller.
#include "frontend/MessageReporter.h"

#include <QWidget>
#include <QtTest>

class tst_messagereporter : public QObject {
    Q_OBJECT
private slots:
    void oneBoxAtATime()
    {
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QSignalSpy shown(&reporter, &MessageReporter::shown);
        reporter.warning(QStringLiteral("WARNING"), QStringLiteral("first"));
        reporter.critical(QStringLiteral("VYK Clipvane"), QStringLiteral("second"));
        reporter.warning(QStringLiteral("WARNING"), QStringLiteral("first"));  // open: dropped
        reporter.critical(QStringLiteral("VYK Clipvane"), QStringLiteral("second")); // waiting
        QCOMPARE(shown.size(), 1);
        QVERIFY(reporter.current());
        QCOMPARE(reporter.current()->text(), QStringLiteral("first"));
        QCOMPARE(reporter.current()->windowTitle(), QStringLiteral("WARNING"));
        QCOMPARE(reporter.current()->icon(), QMessageBox::Warning);
        QCOMPARE(reporter.pending(), 1);

        reporter.current()->accept();
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(reporter.current()->text(), QStringLiteral("second"));
        QCOMPARE(reporter.current()->icon(), QMessageBox::Critical);
        reporter.current()->accept();
        QTRY_VERIFY(!reporter.current());
        QCOMPARE(reporter.pending(), 0);

        // The same text once its box has gone is a new report.
        reporter.warning(QStringLiteral("WARNING"), QStringLiteral("first"));
        QCOMPARE(shown.size(), 3);
        reporter.current()->accept();
    }

    void engineErrorsDoNotPileUp()
    {
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QSignalSpy shown(&reporter, &MessageReporter::shown);
        reporter.warning(QStringLiteral("WARNING"), QStringLiteral("Not a valid URL"));
        reporter.engineError(QStringLiteral("VYK Clipvane"), QStringLiteral("line 1 failed"));
        reporter.engineError(QStringLiteral("VYK Clipvane"), QStringLiteral("line 2 failed"));
        QCOMPARE(reporter.pending(), 1); // the second engine error was dropped
        reporter.current()->accept();
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(reporter.current()->text(), QStringLiteral("line 1 failed"));
        reporter.engineError(QStringLiteral("VYK Clipvane"), QStringLiteral("line 3 failed"));
        QCOMPARE(reporter.pending(), 0);
        // Other messages still wait their turn behind it.
        reporter.warning(QStringLiteral("WARNING"), QStringLiteral("No file selected"));
        QCOMPARE(reporter.pending(), 1);
        reporter.current()->accept();
        QTRY_COMPARE(shown.size(), 3);
        QCOMPARE(reporter.current()->text(), QStringLiteral("No file selected"));
        reporter.current()->accept();
        QTRY_VERIFY(!reporter.current());
        // Once the box has gone, a new engine error is shown again.
        reporter.engineError(QStringLiteral("VYK Clipvane"), QStringLiteral("next run failed"));
        QCOMPARE(shown.size(), 4);
        reporter.current()->accept();
    }
};

QTEST_MAIN(tst_messagereporter)
#include "tst_messagereporter.moc"
