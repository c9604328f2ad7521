// Every window as it looks, at the scale this run was started with (the
// test runs once as it is and once with QT_SCALE_FACTOR=2): captions that
// fit, columns the user can widen, cut cells that show their text as a
// tooltip, faces drawn for the screen's pixel density, and a screenshot of
// each window written to shots/<scale>x/ in the build folder, as large as
// the window at that density and with its chief parts drawn.
#include "WindowFixture.h"
#include "WindowText.h"

#include "app/Tsplashform.h"
#include "companions/Launchers.h"
#include "companions/TForm3.h"
#include "companions/WindowParts.h"
#include "controls/TjoyButton.h"
#include "frontend/Accordion.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "support/ShotCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

namespace {

QString shotFolder()
{
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QString folder = QCoreApplication::applicationDirPath()
                         + QStringLiteral("/../../shots/%1x/").arg(ratio);
    QDir().mkpath(folder);
    return QDir::cleanPath(folder) + QLatin1Char('/');
}

// Grabs window into shots/<scale>x/<name>.png and says what is wrong with
// the picture, if anything: it must be the window's size in pixels of this
// run's density, and the window and each of parts must show more than a
// background.
QString shoot(QWidget *window, const QString &name, const QList<QWidget *> &parts = {})
{
    QTest::qWait(50);
    const QPixmap shot = window->grab();
    if (!shot.save(shotFolder() + name + QStringLiteral(".png")))
        return name + QStringLiteral(": not saved");
    const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0;
    const QSize pixels = (QSizeF(window->size()) * ratio).toSize();
    if (!qFuzzyCompare(shot.devicePixelRatio(), ratio) || shot.size() != pixels)
        return QStringLiteral("%1: %2x%3 at %4, not %5x%6 at %7")
            .arg(name).arg(shot.width()).arg(shot.height()).arg(shot.devicePixelRatio())
            .arg(pixels.width()).arg(pixels.height()).arg(ratio);
    const QImage image = shot.toImage();
    if (ShotCheck::colours(image) < ShotCheck::Drawn)
        return name + QStringLiteral(": blank");
    for (QWidget *part : parts) {
        const QRectF area(QPointF(part->mapTo(window, QPoint(0, 0))), QSizeF(part->size()));
        const QRect device = QRectF(area.topLeft() * ratio, area.size() * ratio).toRect();
        const int colours = ShotCheck::colours(image, device);
        if (!part->isVisible() || colours < ShotCheck::Drawn)
            return QStringLiteral("%1: %2 not drawn (%3 colours)").arg(name, part->objectName()).arg(colours);
    }
    return {};
}

// Captions of labels, push buttons, radio buttons and tabs that their
// widget's width cuts, in the window's visible part.
VYKYTitem queued(int n, int code, bool video)
{
    VYKYTitem item;
    item.title = QStringLiteral("Queued title number %1 with a long name").arg(n);
    item.duration = QStringLiteral("3:2%1").arg(n);
    item.AudioorVideo = video ? QStringLiteral("VIDEO") : QStringLiteral("AUDIO");
    item.FormatAudio = video ? QString() : QStringLiteral("MP3 320 (Best Quality)");
    item.FormatVideo = video ? QStringLiteral("1080 MP4") : QString();
    item.Normalize = video ? QStringLiteral("NO") : QStringLiteral("YES");
    item.percentaje = code;
    item.Downloaded = code == StageCode::Done;
    return item;
}

} // namespace

class tst_screens : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // No companion program is installed for this test's settings owner.
        setCompanionSettingsOrganisation(QStringLiteral("VYK-screens-test"));
    }
    void cleanup() { setCompanionSettingsOrganisation(QString()); }

    void mainWindow()
    {
        WindowFixture w;
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 12}}});
        QVERIFY(w.open());
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        TMain *m = w.main.get();
        SearchPanel *search = m->searchPanel();

        QTest::keyClicks(search->SearchEdit, QStringLiteral("calm rain"));
        QTest::keyClick(search->SearchEdit, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(search->ListView->model()->rowCount(), 12, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        search->resultsModel()->setChecked(1, true);
        search->resultsModel()->setChecked(4, true);
        // The focus ring on the search switch, as after a Tab.
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        search->joyButton5->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(search->joyButton5->hasFocus());
        QVERIFY2(WindowText::cutTexts(m).isEmpty(), qPrintable(WindowText::cutTexts(m).join(", ")));
        QCOMPARE(shoot(m, QStringLiteral("main-search"),
                       {search->ListView->viewport(), search->SearchEdit, search->joyButton5,
                        search->AddDownload, m->Image1}),
                 QString());

        m->panelGroup()->expand(1);
        SinglePanel *single = m->singlePanel();
        single->txtVideoURL->setText(QStringLiteral("https://www.youtube.com/watch?v=abc"));
        single->txtvideotitle->setText(QStringLiteral("A checked title"));
        single->mprogress->setPosition(45);
        // A reversed part, told under its boxes once the keyboard leaves them.
        single->RangeFrom->setText(QStringLiteral("5:00"));
        single->RangeTo->setText(QStringLiteral("1:00"));
        single->RangeTo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(single->RangeTo, Qt::Key_Tab);
        QTRY_VERIFY(single->RangeProblem->isVisible());
        QVERIFY2(WindowText::cutTexts(m).isEmpty(), qPrintable(WindowText::cutTexts(m).join(", ")));
        QCOMPARE(shoot(m, QStringLiteral("main-single"),
                       {single->txtVideoURL, single->txtvideotitle, single->RangeFrom, single->RangeTo,
                        single->RangeProblem, single->mprogress, single->bdownload}),
                 QString());
        m->panelGroup()->expand(0);

        DownloadsPanel *downloads = m->downloadsPanel();
        const int codes[] = {StageCode::Done, 45, StageCode::ExtractingAudio, StageCode::WritingTags,
                             StageCode::Normalizing + 50, StageCode::Failed,
                             StageCode::NotNormalized, StageCode::Waiting};
        int n = 0;
        for (int code : codes) {
            ++n;
            downloads->appendItem(queued(n, code, n == 3 || n == 8));
        }
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        downloads->Dview->setCurrentIndex(downloads->model()->index(1, 0));
        QVERIFY2(WindowText::cutTexts(m).isEmpty(), qPrintable(WindowText::cutTexts(m).join(", ")));
        QCOMPARE(shoot(m, QStringLiteral("main-downloads"),
                       {downloads->Dview->viewport(), downloads->bclearall, downloads->joyButton7}),
                 QString());

        // Every face, the logo and the engine picture drawn for this screen.
        const qreal ratio = m->devicePixelRatioF();
        for (TjoyButton *b : m->findChildren<TjoyButton *>())
            QVERIFY2(qFuzzyCompare(b->Grafico().devicePixelRatio(), ratio), qPrintable(b->objectName()));
        for (QLabel *picture : {m->Image1, m->Image3, m->Image5})
            QVERIFY(qFuzzyCompare(picture->pixmap().devicePixelRatio(), ratio));
    }

    // Where the keyboard is shows at a glance: Tab's arrival on a field, a
    // list of choices, a row of tabs or a list's row draws a ring round it,
    // not only a caret or a faint dotted line. The part round the control is
    // grabbed with the focus elsewhere and with the focus on it; a ring is a
    // line of clearly changed pixels at least as long as the part's edge.
    void focusRingShows_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("search box") << "SearchEdit";
        QTest::newRow("address box") << "Edit2";
        QTest::newRow("single address box") << "txtVideoURL";
        QTest::newRow("folder box") << "Edit1";
        QTest::newRow("audio quality") << "combobox3";
        QTest::newRow("result count") << "results";
        QTest::newRow("main tabs") << "TBSearch";
        QTest::newRow("audio or video tabs") << "AudioVideo";
        QTest::newRow("result row") << "ListView";
        QTest::newRow("queue row") << "Dview";
    }

    void focusRingShows()
    {
        QFETCH(QString, control);
        WindowFixture w;
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 3}}});
        QVERIFY(w.open());
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        TMain *m = w.main.get();
        SearchPanel *search = m->searchPanel();
        DownloadsPanel *downloads = m->downloadsPanel();
        if (control == QLatin1String("txtVideoURL"))
            m->panelGroup()->expand(1);
        QWidget *target = m->findChild<QWidget *>(control);
        QVERIFY(target);
        QRect part(target->mapTo(m, QPoint(0, 0)), target->size()); // in the window
        if (auto *tabs = qobject_cast<QTabWidget *>(target)) {
            target = tabs->tabBar();
            const QRect tab = tabs->tabBar()->tabRect(tabs->currentIndex());
            part = QRect(tabs->tabBar()->mapTo(m, tab.topLeft()), tab.size());
        } else if (auto *list = qobject_cast<QTreeView *>(target)) {
            if (list == search->ListView) {
                search->SearchEdit->setText(QStringLiteral("words"));
                search->joyButton5Click();
                QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 3, 30000);
                QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
            } else {
                for (int n = 1; n <= 3; ++n)
                    downloads->appendItem(queued(n, StageCode::Waiting, false));
                m->TBSearch->setCurrentWidget(m->TBDownloads);
            }
            list->setCurrentIndex(list->model()->index(1, 0));
            const QRect row = list->visualRect(list->currentIndex());
            part = QRect(list->viewport()->mapTo(m, QPoint(0, row.top())),
                         QSize(list->viewport()->width(), row.height()));
        }
        // Room for a ring drawn just outside the part.
        part.adjust(-3, -3, 3, 3);
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        QWidget *elsewhere = m->findChild<TjoyButton *>(QStringLiteral("bconfig"));
        elsewhere->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(elsewhere->hasFocus());
        QTest::qWait(50);
        const QImage before = m->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        QTest::qWait(50);
        const QImage after = m->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        after.save(shotFolder() + QStringLiteral("focus-%1.png").arg(control));
        before.save(shotFolder() + QStringLiteral("nofocus-%1.png").arg(control));

        QCOMPARE(after.size(), before.size());
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                const QRgb a = after.pixel(x, y);
                const QRgb b = before.pixel(x, y);
                const int distance = qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                                   + qAbs(qBlue(a) - qBlue(b));
                changed += distance >= 120 ? 1 : 0;
            }
        const qreal ratio = after.devicePixelRatio();
        const int edge = int(2 * (part.width() - 6 + part.height() - 6) * ratio);
        QVERIFY2(changed >= edge, qPrintable(QStringLiteral("%1 pixels changed, an edge of %2").arg(changed).arg(edge)));
    }

    void columnsWidenAndCutCellsShowTheirText_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("type") << int(DownloadListModel::Type) << "AUDIO";
        QTest::newRow("quality") << int(DownloadListModel::Quality) << "MP3 320 (Best Quality)";
        QTest::newRow("status") << int(DownloadListModel::Status) << "Downloading 45%";
    }

    void columnsWidenAndCutCellsShowTheirText()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        WindowFixture w;
        QVERIFY(w.open());
        TMain *m = w.main.get();
        DownloadsPanel *downloads = m->downloadsPanel();
        downloads->appendItem(queued(1, 45, false));
        m->TBSearch->setCurrentWidget(m->TBDownloads);
        QTreeView *view = downloads->Dview;
        QHeaderView *header = view->header();
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::Interactive);

        const auto tipAt = [&]() {
            QToolTip::hideText();
            const QRect cell = view->visualRect(view->model()->index(0, column));
            QHelpEvent tip(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
            QApplication::sendEvent(view->viewport(), &tip);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        header->resizeSection(column, 20);
        QTRY_COMPARE(tipAt(), text);
        // Wide enough: the text is all there, no tooltip repeats it.
        header->resizeSection(column, 400);
        QTRY_COMPARE(tipAt(), QString());
    }

    void smallWindows_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("settings") << "settings";
        QTest::newRow("help") << "help";
        QTest::newRow("mixing program") << "gravotte";
        QTest::newRow("training program") << "tamsel";
    }

    void smallWindows()
    {
        QFETCH(QString, which);
        WindowFixture w;
        QVERIFY(w.open());
        std::unique_ptr<QWidget> help;
        QWidget *window = nullptr;
        if (which == QLatin1String("settings")) {
            window = w.config.get();
        } else if (which == QLatin1String("help")) {
            help = std::make_unique<TForm3>(w.main.get());
            window = help.get();
        } else {
            window = companionWindow(which == QLatin1String("gravotte") ? Companion::Gravotte
                                                                        : Companion::Tamsel,
                                     w.main.get());
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY2(WindowText::cutTexts(window).isEmpty(), qPrintable(WindowText::cutTexts(window).join(", ")));
        // The picture, the fields and the buttons, each drawn.
        QList<QWidget *> parts;
        for (QWidget *part : window->findChildren<QWidget *>())
            if (part->isVisible() && (qobject_cast<DragPicture *>(part) || qobject_cast<TjoyButton *>(part)
                                      || qobject_cast<QPushButton *>(part) || qobject_cast<QLineEdit *>(part)))
                parts << part;
        QVERIFY(!parts.isEmpty());
        QCOMPARE(shoot(window, which, parts), QString());
        for (DragPicture *picture : window->findChildren<DragPicture *>())
            QVERIFY(qFuzzyCompare(picture->pixmap().devicePixelRatio(), window->devicePixelRatioF()));
        window->hide();
    }

    // The splash shows its picture pixel for pixel as drawn for this density,
    // not a smaller one blown up.
    void splashDrawnForTheScreen()
    {
        Tsplashform splash;
        splash.showAndPaint();
        const qreal ratio = splash.devicePixelRatioF();
        const QImage shot = splash.grab().toImage();
        QCOMPARE(shoot(&splash, QStringLiteral("splash")), QString());
        const QString name = ratio > 1 ? QStringLiteral(":/images/splash@2x.png")
                                       : QStringLiteral(":/images/splash.png");
        const QImage drawn(name);
        QCOMPARE(shot.size(), drawn.size());
        // The play mark, clear of the labels.
        const QRect mark = QRect(QPoint(40, 80), QPoint(160, 220));
        const QRect device(mark.topLeft() * ratio, mark.size() * ratio);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                QCOMPARE(shot.pixelColor(x, y).rgb(), drawn.pixelColor(x, y).rgb());
    }
};

QTEST_MAIN(tst_screens)
#include "tst_screens.moc"
