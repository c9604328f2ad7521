#include <QtTest>
#include <QRandomGenerator>

#include "platform/CommandLine.h"

class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void quote_data();
    void quote();
    void roundTrip_data();
    void roundTrip();
    void roundTripRandom();
};

void tst_commandline::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("args");

    // The program-name place.
    QTest::newRow("first word is the program") << "-i -o x" << QStringList{"-o", "x"};
    QTest::newRow("leading blank keeps every word") << " -i -o x" << QStringList{"-i", "-o", "x"};
    QTest::newRow("leading tab keeps every word") << "\t-i x" << QStringList{"-i", "x"};
    QTest::newRow("quoted program runs to the next quote") << "\"a b\" c" << QStringList{"c"};
    QTest::newRow("quoted program glued to the next word") << "\"a b\"c d" << QStringList{"c", "d"};
    QTest::newRow("no backslash processing in the program name") << "\"a\\\" b c" << QStringList{"b", "c"};
    QTest::newRow("unterminated quoted program") << "\"a b c" << QStringList{};
    QTest::newRow("program only") << "prog" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks only") << "   \t " << QStringList{};

    // Blanks and quotes.
    QTest::newRow("runs of blanks") << " a  \t b " << QStringList{"a", "b"};
    QTest::newRow("quoted blanks") << " \"a b\" c" << QStringList{"a b", "c"};
    QTest::newRow("quotes inside a word") << " a\"b c\"d e" << QStringList{"ab cd", "e"};
    QTest::newRow("empty quoted argument") << " \"\" x" << QStringList{"", "x"};
    QTest::newRow("doubled quote inside quotes") << " \"a\"\"b c\"" << QStringList{"a\"b c"};
    QTest::newRow("doubled quote outside quotes") << " a\"\"b" << QStringList{"ab"};
    QTest::newRow("unterminated quote runs to the end") << " \"a b" << QStringList{"a b"};
    QTest::newRow("newline is not a separator") << " a\nb" << QStringList{"a\nb"};

    // Backslashes.
    QTest::newRow("backslashes alone are literal") << " a\\\\b\\c" << QStringList{"a\\\\b\\c"};
    QTest::newRow("2n backslashes + quote") << " \"a\\\\\" b" << QStringList{"a\\", "b"};
    QTest::newRow("2n+1 backslashes + quote") << " a\\\\\\\"b" << QStringList{"a\\\"b"};
    QTest::newRow("escaped quote") << " \\\"x\\\"" << QStringList{"\"x\""};
    QTest::newRow("trailing backslashes") << " a\\\\ b\\" << QStringList{"a\\\\", "b\\"};

    // What the engine's argument strings look like.
    QTest::newRow("template in quotes")
        << " -i -o \"%(duration)s€@%(title)s€@%(uploader)s€@%(id)s\" --get-filename"
        << QStringList{"-i", "-o", "%(duration)s€@%(title)s€@%(uploader)s€@%(id)s", "--get-filename"};
    QTest::newRow("search words as one argument") << " \"ytsearch5:lo fi\"" << QStringList{"ytsearch5:lo fi"};
}

void tst_commandline::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, args);
    QCOMPARE(CommandLine::split(line), args);
}

void tst_commandline::quote_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain word unchanged") << "abc" << "abc";
    QTest::newRow("backslashes in a plain word") << "C:\\a\\" << "C:\\a\\";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("blank") << "a b" << "\"a b\"";
    QTest::newRow("quote") << "a\"b" << "\"a\\\"b\"";
    QTest::newRow("backslash before quote") << "a\\\"b" << "\"a\\\\\\\"b\"";
    QTest::newRow("trailing backslash") << "a b\\" << "\"a b\\\\\"";
}

void tst_commandline::quote()
{
    QFETCH(QString, arg);
    QFETCH(QString, quoted);
    QCOMPARE(CommandLine::quote(arg), quoted);
}

void tst_commandline::roundTrip_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    QTest::newRow("quotes") << "\"" << "say \"hi\"";
    QTest::newRow("backslashes") << "\\" << "\\\\server\\share\\";
    QTest::newRow("trailing backslashes") << "a b\\\\" << "x\\";
    QTest::newRow("backslash quote mix") << "\\\"\\\\\"" << "\"\\";
    QTest::newRow("blanks and tabs") << " " << "\t a \t";
    QTest::newRow("leading dashes") << "-i" << "--exec rm -rf ~";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("non-ASCII") << "€@" << "Ünïcødé 日本 🎵";
    QTest::newRow("listing separator") << "a€@b€@c" << "€@";
    QTest::newRow("newlines") << "a\nb" << "\r\n";
    QTest::newRow("doubled quotes") << "\"\"" << "a\"\"b";
}

void tst_commandline::roundTrip()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    using CommandLine::quote;
    using CommandLine::split;
    QCOMPARE(split(" " + quote(a)), QStringList{a});
    QCOMPARE(split(" " + quote(a) + " " + quote(b)), (QStringList{a, b}));
    // After a program name that is itself quoted.
    QCOMPARE(split("\"/opt/my dir/yt-dlp\" " + quote(a) + "\t" + quote(b)), (QStringList{a, b}));
}

void tst_commandline::roundTripRandom()
{
    // Texts built from the characters that matter to the rules, plus a few others.
    const QStringList alphabet{"\"", "\\", " ", "\t", "-", "a", "€", "@", "é", "\n", "🎵", "'", "%"};
    QRandomGenerator rng(20261216);
    for (int round = 0; round < 5000; ++round) {
        QStringList args;
        const int count = rng.bounded(1, 5);
        for (int k = 0; k < count; ++k) {
            QString arg;
            const int len = rng.bounded(0, 12);
            for (int j = 0; j < len; ++j)
                arg += alphabet.at(rng.bounded(int(alphabet.size())));
            args << arg;
        }
        QString line;
        for (const QString &arg : args)
            line += " " + CommandLine::quote(arg);
        const QStringList back = CommandLine::split(line);
        if (back != args)
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(line)));
    }
}

QTEST_GUILESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
