// The check box in the first header section of a list, clicked through the
// header's viewport under a real X server.
#include "controls/HeaderCheckBox.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <memory>

// Drives a real tree view with real mouse events and checks where the header's box sits, what
// clicks on and beside it report, and how it is painted. init builds a fresh view, model and
// header before each test and each data row, and cleanup takes them down, so every run starts with
// an unticked box. Signal spies record toggled and sectionClicked, which shows whether a click
// went to the box or to the section under it.
class TestHeaderCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placement();
    void clicks_data();
    void clicks();
    void setCheckedIsSilent();
    void boxIsPainted();

private:
    // Owns the model and the header as its children, so header below is a plain pointer that is
    // valid as long as the view is.
    std::unique_ptr<QTreeView> view;
    HeaderCheckBox *header = nullptr;
};

void TestHeaderCheckBox::init()
{
    view = std::make_unique<QTreeView>();
    auto *model = new QStandardItemModel(3, 2, view.get());
    model->setHorizontalHeaderLabels({QStringLiteral("     Title"), QStringLiteral("Duration")});
    header = new HeaderCheckBox(view.get());
    view->setHeader(header);
    view->setModel(model);
    // Sets known places for the clicks: section 0 covers 0 to 199 and section 1 starts at 200. It
    // has to follow setModel, which creates the sections.
    view->setColumnWidth(0, 200);
    view->resize(400, 200);
    // Away from the middle of the screen, where the X server's own pointer rests.
    view->move(20, 20);
    // A header emits sectionClicked for clickable sections alone, and the click counts rely on
    // that signal.
    header->setSectionsClickable(true);
    view->show();
    // Until the window is exposed there may be no final geometry, and clicks sent to it could get
    // lost.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
}

void TestHeaderCheckBox::cleanup()
{
    view.reset();
    // The header went with the view, so the pointer is cleared rather than left dangling.
    header = nullptr;
}

void TestHeaderCheckBox::placement()
{
    const QRect box = header->checkBoxRect();
    QVERIFY(!box.isEmpty());
    // The box is centred in height, and the same gap is used at its left: a header of 25 with a
    // box of 13 would put it 6 from the top and 6 from the start of the section.
    const int top = (header->height() - box.height()) / 2;
    QCOMPARE(box.top(), top);
    QCOMPARE(box.left(), header->sectionViewportPosition(0) + top);
    QVERIFY(box.right() < header->sectionViewportPosition(0) + header->sectionSize(0));
}

void TestHeaderCheckBox::clicks_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<bool>>("reported");
    QTest::addColumn<int>("sectionClicks");

    // "box" clicks the box; "title" clicks section 0 beside it; "duration"
    // section 1; "drag" presses on the box and lets go on the title.
    QTest::newRow("one click ticks") << "box" << QList<bool>{true} << 0;
    QTest::newRow("second click clears") << "box box" << QList<bool>{true, false} << 0;
    QTest::newRow("beside the box") << "title" << QList<bool>{} << 1;
    QTest::newRow("other column") << "duration" << QList<bool>{} << 1;
    // Neither signal may come: the press was on the box and the release was not, so it counts as a
    // click on neither.
    QTest::newRow("pressed and dragged off") << "drag" << QList<bool>{} << 0;
    // The second press of a double click has to flip the box again, or quick clicking would lose a
    // change.
    QTest::newRow("double click flips twice") << "double" << QList<bool>{true, false} << 0;
}

void TestHeaderCheckBox::clicks()
{
    QFETCH(QString, steps);
    QFETCH(QList<bool>, reported);
    QFETCH(int, sectionClicks);

    QSignalSpy toggled(header, &HeaderCheckBox::toggled);
    QSignalSpy sectionClicked(header, &QHeaderView::sectionClicked);
    // Through the window, so that presses, releases and double clicks come
    // in the order a real pointer gives.
    QWindow *port = view->windowHandle();
    // The view is the top-level widget, so its coordinates are also those of the window that gets
    // the events.
    const auto inWindow = [this](QPoint p) { return header->viewport()->mapTo(view.get(), p); };
    const QPoint box = inWindow(header->checkBoxRect().center());
    // 120 lies inside the 200 of section 0 and well to the right of the box.
    const QPoint title = inWindow(QPoint(header->sectionViewportPosition(0) + 120, header->height() / 2));
    const QPoint duration = inWindow(QPoint(header->sectionViewportPosition(1) + 30, header->height() / 2));
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("box")) {
            QTest::mouseClick(port, Qt::LeftButton, {}, box);
        } else if (step == QLatin1String("title")) {
            QTest::mouseClick(port, Qt::LeftButton, {}, title);
        } else if (step == QLatin1String("duration")) {
            QTest::mouseClick(port, Qt::LeftButton, {}, duration);
        } else if (step == QLatin1String("drag")) {
            QTest::mousePress(port, Qt::LeftButton, {}, box);
            QTest::mouseMove(port, title);
            QTest::mouseRelease(port, Qt::LeftButton, {}, title);
        } else if (step == QLatin1String("double")) {
            QTest::mouseDClick(port, Qt::LeftButton, {}, box);
        }
    }
    QList<bool> got;
    for (const QList<QVariant> &call : toggled)
        got << call.at(0).toBool();
    QCOMPARE(got, reported);
    // The state must agree with the last report, and with no report it stays unticked as init left
    // it.
    QCOMPARE(header->isChecked(), reported.isEmpty() ? false : reported.last());
    // Clicks on the box must not reach sectionClicked as well, or ticking it would also act as a
    // click on the column.
    QCOMPARE(sectionClicked.count(), sectionClicks);
}

void TestHeaderCheckBox::setCheckedIsSilent()
{
    QSignalSpy toggled(header, &HeaderCheckBox::toggled);
    header->setChecked(true);
    QVERIFY(header->isChecked());
    header->setChecked(false);
    header->setChecked(true);
    QCOMPARE(toggled.count(), 0);
    // A click after it flips from the state set.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->checkBoxRect().center());
    // The last setChecked left the box ticked, so the one click reports false.
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
}

void TestHeaderCheckBox::boxIsPainted()
{
    const QRect box = header->checkBoxRect();
    const QImage off = header->viewport()->grab(box).toImage();
    header->setChecked(true);
    const QImage on = header->viewport()->grab(box).toImage();
    QVERIFY(off != on);
    // The rest of the header does not change with the tick.
    const QRect title(box.right() + 20, 0, 60, header->height());
    // Both pictures of the title strip are taken with known states, unticked and then ticked, as
    // the box was left ticked above.
    header->setChecked(false);
    const QImage titleOff = header->viewport()->grab(title).toImage();
    header->setChecked(true);
    QCOMPARE(header->viewport()->grab(title).toImage(), titleOff);
}

QTEST_MAIN(TestHeaderCheckBox)
#include "tst_headercheckbox.moc"
