// The results table: row i is entry i of the list it shows, through every
// append, removal and clear, with the ticks kept beside the entries.
#include "frontend/ResultsModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {
// The title is derived from the id, so a cell reading "title b" proves that the row belongs to
// entry b.
VYKYTitem entry(const QString &id)
{
    VYKYTitem item;
    item.videoId = id;
    item.title = QStringLiteral("title ") + id;
    item.duration = QStringLiteral("0:01:00");
    return item;
}
// Joins the ids in list order, so one comparison covers which entries are left and in what order
// they stand.
QString ids(const ListVYKYTitem &list)
{
    QStringList out;
    for (const VYKYTitem &i : list)
        out << i.videoId;
    return out.join(QLatin1Char(','));
}
} // namespace

class tst_resultsmodel : public QObject {
    Q_OBJECT
private slots:
    void appendFollowsCounterPattern()
    {
        ListVYKYTitem list;
        // appendEntry moves the counter on itself: from -1 it stands at 0 after the first entry
        // and at 1 after the second, the index of the row just added.
        int counter = -1;
        ResultsModel model(list);
        // The tester listens to the model's signals and checks its structure on each change, so it
        // has to exist before the first append.
        QAbstractItemModelTester tester(&model);
        model.appendEntry(entry(QStringLiteral("a")), counter);
        QCOMPARE(counter, 0);
        model.appendEntry(entry(QStringLiteral("b")), counter);
        QCOMPARE(counter, 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("title b"));
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
    }

    void removeTicked_data()
    {
        QTest::addColumn<QString>("ticks"); // one letter per row, x = ticked
        QTest::addColumn<QString>("left");
        QTest::newRow("none") << "....." << "a,b,c,d,e";
        QTest::newRow("three of five") << "x.xx." << "b,e";
        QTest::newRow("all") << "xxxxx" << "";
        QTest::newRow("first and last") << "x...x" << "b,c,d";
        QTest::newRow("a run in the middle") << ".xxx." << "a,e";
    }
    void removeTicked()
    {
        QFETCH(QString, ticks);
        QFETCH(QString, left);
        // The model works on this very list and not on a copy: the test reads the list after
        // removing rows through the model. The list is declared first so that it outlives the
        // model.
        ListVYKYTitem list;
        int counter = 0;
        ResultsModel model(list);
        QAbstractItemModelTester tester(&model);
        for (const char *id : {"a", "b", "c", "d", "e"})
            model.appendEntry(entry(QString::fromLatin1(id)), counter);
        // Letter i stands for row i: "x.xx." ticks rows 0, 2 and 3, which are a, c and d, so b and
        // e must remain.
        for (int i = 0; i < ticks.size(); ++i)
            if (ticks.at(i) == QLatin1Char('x'))
                QVERIFY(model.setData(model.index(i, 0), Qt::Checked, Qt::CheckStateRole));
        model.removeCheckedRows();
        QCOMPARE(ids(list), left);
        QCOMPARE(model.rowCount(), list.size());
        QVERIFY(!model.anyChecked());
        // The count alone would not show a row left pointing at the wrong entry, so each shown
        // title is compared with the list entry of the same index.
        for (int i = 0; i < list.size(); ++i)
            QCOMPARE(model.index(i, 0).data().toString(), list.at(i).title);
    }

    // A row is one line: the title's line breaks show as blanks; its tooltip
    // and the entry keep the title as the site has it.
    void titleShownOnOneLine_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "a / b: \"c\"" << "a / b: \"c\"";
        QTest::newRow("line feed") << "one\ntwo" << "one two";
        // CR and LF are replaced one by one, so the pair leaves two blanks.
        QTest::newRow("CR LF") << "one\r\ntwo" << "one  two";
        QTest::newRow("Unicode line and paragraph separators")
            << QString("one") + QChar::LineSeparator + "two" + QChar::ParagraphSeparator + "three"
            << "one two three";
        QTest::newRow("tab and double blank stay") << "a\tb  c" << "a\tb  c";
    }
    void titleShownOnOneLine()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        ListVYKYTitem list;
        int counter = 0;
        ResultsModel model(list);
        VYKYTitem item = entry(QStringLiteral("a"));
        item.title = title;
        model.appendEntry(item, counter);
        QCOMPARE(model.index(0, ResultsModel::TitleColumn).data().toString(), shown);
        QCOMPARE(model.index(0, ResultsModel::TitleColumn).data(Qt::ToolTipRole).toString(), title);
        QCOMPARE(model.entries().at(0).title, title);
    }

    void tickAllAndClear()
    {
        ListVYKYTitem list;
        int counter = 0;
        ResultsModel model(list);
        QAbstractItemModelTester tester(&model);
        model.setAllChecked(true); // empty: nothing to do
        for (const char *id : {"a", "b", "c"})
            model.appendEntry(entry(QString::fromLatin1(id)), counter);
        // The spy starts after the appends, so it counts only what the ticking itself reports: one
        // signal for all three rows.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setAllChecked(true);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.checkedRows(), (QVector<int>{0, 1, 2}));
        model.setChecked(1, false);
        QCOMPARE(model.checkedRows(), (QVector<int>{0, 2}));
        model.clearEntries();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(list.isEmpty());
        // Row 0 was ticked before the clear. The new entry takes the same index and must start
        // without a tick, so the ticks have to go with the entries.
        model.appendEntry(entry(QStringLiteral("d")), counter);
        QVERIFY(!model.isChecked(0));
        // Row 7 does not exist; the answer for an index past the end is false.
        QVERIFY(!model.isChecked(7));
    }
};

// The model needs no window, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_resultsmodel)
#include "tst_resultsmodel.moc"
