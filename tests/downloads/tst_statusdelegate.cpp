/*
 * Checks how a status code becomes a text, a fraction and a painted cell, and which rows explain
 * themselves in a tooltip. The table tests call the plain functions directly; the painting tests
 * go through showRow(), which rebuilds the one-row queue, and paintCell(), which has the delegate
 * draw that row into an image. Driver, model, view and delegate are shared by all tests, so a
 * painting test chooses the bar form before it paints, and one that sets a style on the view takes
 * it off again.
 */
#include <QtTest>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTreeView>

#include "engine/DownloadQueue.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/DownloadListModel.h"
#include "frontend/StatusDelegate.h"

namespace {

// Records the progress-bar elements the delegate asks the style for.
class RecordingStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style and hands it the real drawing, so the recorded
    // calls don't depend on the desktop's style.
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    struct Call {
        ControlElement element;
        QRect rect;
    };
    // Mutable because drawControl() is const in QStyle, yet has to record.
    mutable QVector<Call> calls;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // Other elements are drawn but not recorded, so a cell gives one entry for the groove and
        // a second one only if contents are drawn.
        if (element == CE_ProgressBarGroove || element == CE_ProgressBarContents)
            calls.append({element, option->rect});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// Compared for exact equality with painted pixels, so these must match the bar's colours to the
// last digit; a blended edge pixel matches neither.
const QColor kBack(235, 235, 235);
const QColor kFill(13, 139, 80);

// Counts the pixels of exactly this colour in one column; each comparison adds 0 or 1. A
// full-height bar in a 20-pixel image gives 18, the margin taking the top and bottom rows.
int countColour(const QImage &image, int x, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += image.pixelColor(x, y) == colour;
    return n;
}

} // namespace

class tst_statusdelegate : public QObject {
    Q_OBJECT

    VYKYouTubeApi driver;
    DownloadListModel *model = nullptr;
    QTreeView *view = nullptr;
    StatusDelegate *delegate = nullptr;

    // The list's one row, made anew in the state code tells.
    void showRow(int code, const QString &errorText = QString())
    {
        // The same error text goes into every kind of row, so a missing tooltip has to come from
        // the row's state and not from a missing text.
        VYKYTitem item;
        item.title = QStringLiteral("row");
        item.errorText = errorText;
        item.Downloaded = code == StageCode::Done;
        // A waiting code carries the seconds left above Paused. The item goes in as failed and is
        // then paused for that time in milliseconds: 1180 gives 180 * 1000, shown as 3:00.
        if (code >= StageCode::Paused) {
            // Waiting for its next try: a failed row the queue holds back.
            item.percentaje = StageCode::Failed;
            driver.DownloadList->clearAll();
            driver.DownloadList->add(item);
            // Only possible after add(), as the pause belongs to the queue's entry and not to the
            // item. Clearing first makes that entry number 0.
            driver.DownloadList->at(0)->pauseBeforeRetry((code - StageCode::Paused) * 1000);
        } else {
            item.percentaje = code;
            driver.DownloadList->clearAll();
            driver.DownloadList->add(item);
        }
        // Proves that the model followed the queue before anything is painted or read. A failed
        // check here marks the test as failed but leaves only this helper; the caller goes on.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, DownloadListModel::Status).data(DownloadListModel::StatusCodeRole).toInt(),
                 code);
    }

    // Paints the status cell of one row with `code` into a fresh image.
    QImage paintCell(int code, const QSize &size = QSize(185, 20))
    {
        showRow(code);
        QImage image(size, QImage::Format_ARGB32);
        // White is neither bar colour, so pixels the delegate left alone can be told apart.
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        // Must come before the lines below: initFrom() also fills in the view's own rectangle and
        // state, which would replace the cell's. The state set afterwards leaves out selection and
        // focus, so neither colours the cell.
        option.initFrom(view);
        option.widget = view;
        option.rect = QRect(QPoint(0, 0), size);
        option.state = QStyle::State_Enabled;
        delegate->paint(&painter, option, model->index(0, DownloadListModel::Status));
        painter.end();
        return image;
    }

private slots:
    void initTestCase()
    {
        model = new DownloadListModel(driver.DownloadList, this);
        // Has no parent, so cleanupTestCase() deletes it.
        view = new QTreeView;
        view->setModel(model);
        delegate = new StatusDelegate(view);
        view->setItemDelegate(delegate);
    }

    void cleanupTestCase() { delete view; }

    void codeTable_data()
    {
        // Each row gives a code, the bar's fraction and the full text. From 501 to 600 the
        // fraction is (code - 500) / 100, so 550 gives 0.5 and "Normalizing 50%".
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("fraction");
        QTest::addColumn<QString>("shown");

        QTest::newRow("waiting") << 0 << 0.0f << "";
        QTest::newRow("1") << 1 << 0.01f << "Downloading 1%";
        QTest::newRow("45") << 45 << 0.45f << "Downloading 45%";
        QTest::newRow("99") << 99 << 0.99f << "Downloading 99%";
        QTest::newRow("done") << 100 << 1.0f << "Finished 100%";
        QTest::newRow("extracting") << 200 << 0.0f << "Extracting Audio ...";
        QTest::newRow("tags") << 300 << 1.0f << "Adding ID3V2 100%";
        QTest::newRow("cover") << 400 << 1.0f << "Adding Cover 100%";
        QTest::newRow("normalising 10") << 510 << 0.1f << "Normalizing 10%";
        QTest::newRow("normalising 50") << 550 << 0.5f << "Normalizing 50%";
        QTest::newRow("normalising 100") << 600 << 1.0f << "Normalizing 100%";
        // Above 500, yet not normalising: tested first.
        QTest::newRow("failed") << 700 << 0.0f << "Failed";
        QTest::newRow("not normalised") << 710 << 1.0f << "Not normalized"; // the full bar says finished
        QTest::newRow("downloaded before") << 730 << 1.0f << "Downloaded before";
        // Waiting for one more try after the site limited it: the time left.
        QTest::newRow("next try in 3:00") << 1180 << 0.0f << "Retry in 3:00";
        QTest::newRow("next try in 0:09") << 1009 << 0.0f << "Retry in 0:09";
        QTest::newRow("next try now") << 1000 << 0.0f << "Retry in 0:00";
    }

    void codeTable()
    {
        QFETCH(int, code);
        QFETCH(float, fraction);
        QFETCH(QString, shown);

        const StatusLook look = statusLook(code);
        // QCOMPARE allows floats a small relative error, so 0.45 need not match bit for bit, but
        // an expected 0 is met only by 0.
        QCOMPARE(look.fraction, fraction);
        // Only looks with the percent flag get a number added. Code 710 has a full bar but no
        // flag, or it would read "Not normalized 100%".
        QCOMPARE(look.percent ? statusText(look.fraction, look.text) : look.text, shown);
    }

    void percentRoundsHalvesToEven_data()
    {
        QTest::addColumn<float>("progress");
        QTest::addColumn<QString>("shown");
        // 0.125, 0.375 and 0.625 are exact in binary, so times 100 they are true halves: 12.5 goes
        // down to the even 12, 37.5 up to 38, 62.5 down to 62. Rounding halves upwards would give
        // 13 and 63.
        QTest::newRow("12.5") << 0.125f << "X 12%";
        QTest::newRow("37.5") << 0.375f << "X 38%";
        QTest::newRow("62.5") << 0.625f << "X 62%";
        QTest::newRow("0.4") << 0.004f << "X 0%"; // a bar, but too small for a whole per cent
        // At zero or below there is no number at all, unlike 0.004, which still shows 0%.
        QTest::newRow("zero") << 0.0f << "X";
        QTest::newRow("negative") << -0.5f << "X";
    }

    void percentRoundsHalvesToEven()
    {
        QFETCH(float, progress);
        QFETCH(QString, shown);
        QCOMPARE(statusText(progress, QStringLiteral("X")), shown);
    }

    // The plain form: a light rounded back, a green bar of the fraction's
    // width with a square right end, a one-pixel margin all round.
    void plainBar_data()
    {
        QTest::addColumn<float>("progress");
        QTest::addColumn<int>("greenUpTo"); // first column that is no longer green
        QTest::newRow("empty") << 0.0f << 1;
        // 183 is the 185-pixel width less the margin on both sides. 183 * 0.45 is 82.35, cut to
        // 82, so columns 1 to 82 are green and 83 is the first that is not.
        QTest::newRow("45%") << 0.45f << 1 + int(183 * 0.45f);
        QTest::newRow("half") << 0.5f << 1 + int(183 * 0.5f);
        QTest::newRow("full") << 1.0f << 184;
        // Fractions outside 0 to 1 are held at the ends: 2.1 ends where 1.0 does, and -0.3 looks
        // like 0.
        QTest::newRow("beyond full stays in the cell") << 2.1f << 184;
        QTest::newRow("below empty") << -0.3f << 1;
    }

    void plainBar()
    {
        QFETCH(float, progress);
        QFETCH(int, greenUpTo);
        QImage image(185, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // No text is passed, as letters over the bar would break the column counts below.
        DrawStatus(&painter, image.rect(), QStyle::State_Enabled, progress, QString(), QFont(),
                   nullptr, nullptr, false);
        painter.end();

        // Columns 1, 2, 182 and 183 are left out because the rounded corners there don't fill all
        // 18 rows.
        for (int x = 3; x < 182; ++x) {
            const QColor expected = x < greenUpTo ? kFill : kBack;
            QVERIFY2(countColour(image, x, expected) == 18,
                     qPrintable(QStringLiteral("column %1").arg(x)));
        }
        // Holds for the 45% and half rows only; an empty or full bar ends at the rounded corners,
        // where a square end can't be expected.
        if (greenUpTo > 6 && greenUpTo < 180) { // square right end
            QCOMPARE(image.pixelColor(greenUpTo - 1, 1), kFill);
            QCOMPARE(image.pixelColor(greenUpTo - 1, 18), kFill);
        }
        for (int y = 0; y < 20; ++y) {
            QCOMPARE(image.pixelColor(0, y), QColor(Qt::white));
            QCOMPARE(image.pixelColor(184, y), QColor(Qt::white));
        }
        // The two white pixels are the top and bottom margin rows, whichever colour the bar has at
        // column 90.
        QCOMPARE(countColour(image, 90, QColor(Qt::white)), 2);
    }

    void plainBarShowsTextOnlyWhenThereIsSome()
    {
        // Set before painting, since the delegate keeps the form an earlier test chose.
        delegate->setStyledBars(false);
        auto textPixels = [](const QImage &image) {
            int n = 0;
            for (int y = 3; y < 17; ++y) // clear of the rounded corners
                for (int x = 3; x < 182; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Whatever is neither background, fill nor white counts as text, blended
                    // letter edges included. The limit of 30 below is loose so that the test
                    // doesn't hang on one font.
                    n += c != kBack && c != kFill && c != QColor(Qt::white);
                }
            return n;
        };
        QCOMPARE(textPixels(paintCell(0)), 0);
        QVERIFY(textPixels(paintCell(200)) > 30);
        QVERIFY(textPixels(paintCell(45)) > 30);
    }

    // The styled form: the style's groove over the cell less one pixel, its
    // contents over that less two, cut to the fraction.
    void styledBar_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("contentsWidth"); // -1: no contents drawn
        QTest::newRow("waiting") << 0 << -1;
        // 179 is the groove's 183 less two pixels on each side. 179 * 0.45 is 80.55, cut to 80;
        // half gives 89.
        QTest::newRow("45") << 45 << int(179 * 0.45f);
        QTest::newRow("done") << 100 << 179;
        QTest::newRow("extracting") << 200 << -1;
        QTest::newRow("tags") << 300 << 179;
        QTest::newRow("normalising 50") << 550 << int(179 * 0.5f);
        QTest::newRow("failed") << 700 << -1;
    }

    void styledBar()
    {
        QFETCH(int, code);
        QFETCH(int, contentsWidth);
        RecordingStyle style;
        // The view doesn't own the style, which lives on this function's stack, so it has to be
        // taken off before the function ends.
        view->setStyle(&style);
        delegate->setStyledBars(true);
        const QImage image = paintCell(code);
        // Done before the checks, because a failed one returns at once and would leave the view
        // pointing at a destroyed style.
        view->setStyle(nullptr);

        // Tested first, as first() must not be called on an empty list.
        QVERIFY(!style.calls.isEmpty());
        QCOMPARE(style.calls.first().element, QStyle::CE_ProgressBarGroove);
        // The 185 by 20 cell less one pixel on every side.
        QCOMPARE(style.calls.first().rect, QRect(1, 1, 183, 18));
        if (contentsWidth < 0) {
            QCOMPARE(style.calls.size(), 1);
        } else {
            QCOMPARE(style.calls.size(), 2);
            QCOMPARE(style.calls.at(1).element, QStyle::CE_ProgressBarContents);
            // The groove moved in by two pixels: it starts at 3, and its height goes from 18 to
            // 14. Only the width follows the fraction.
            QCOMPARE(style.calls.at(1).rect, QRect(3, 3, contentsWidth, 14));
        }
        Q_UNUSED(image);
    }

    // A full bar and an empty one differ at the right end, and half a bar
    // looks like the full one on the left and like the empty one on the right.
    void styledBarLooks()
    {
        delegate->setStyledBars(true);
        view->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // The codes are picked for their fractions: 700 gives 0, 710 gives 1 and 550 gives 0.5.
        // Their texts differ, so columns can be compared only near the ends, where no text
        // reaches.
        const QImage empty = paintCell(700);
        const QImage full = paintCell(710);
        const QImage half = paintCell(550);
        auto column = [](const QImage &image, int x) {
            QVector<QRgb> c;
            for (int y = 4; y < 16; ++y)
                c << image.pixel(x, y);
            return c;
        };
        QVERIFY(column(empty, 178) != column(full, 178));
        QVERIFY(column(half, 6) != column(empty, 6));
        // Half the contents, 89 pixels from column 3, end at column 91, so column 178 shows the
        // bare groove in both images.
        QCOMPARE(column(half, 178), column(empty, 178));
        view->setStyle(nullptr);
    }

    void failedRowsTellWhyInTheirTooltip_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("advised"); // the advice of a known failure before the engine's words
        QTest::newRow("failed") << 700 << true << true;
        // Such a row is stored as failed and merely held back, so it keeps the same advice and
        // error as a failed one.
        QTest::newRow("waiting for its next try") << 1042 << true << true;
        // The normaliser's reason, not an engine's failure.
        QTest::newRow("not normalised") << 710 << true << false;
        QTest::newRow("finished") << 100 << false << false;
        QTest::newRow("waiting") << 0 << false << false;
    }

    void failedRowsTellWhyInTheirTooltip()
    {
        QFETCH(int, code);
        QFETCH(bool, shown);
        QFETCH(bool, advised);
        const QString error = QStringLiteral("ERROR: [generic] Requested format is not available");
        showRow(code, error);
        const QString advice = QStringLiteral("The chosen quality is not available for this video. Choose another "
                                              "quality (or \"Best\") and add the video again.\n\n");
        // The tooltip belongs to the row, so every column has to give the same one.
        for (int column = 0; column < DownloadListModel::ColumnCount; ++column) {
            const QVariant tip = model->index(0, column).data(Qt::ToolTipRole);
            // A row with nothing to tell must return an invalid QVariant; an empty string would
            // count as valid and fail here.
            QCOMPARE(tip.isValid(), shown);
            if (shown)
                QCOMPARE(tip.toString(), (advised ? advice : QString()) + error);
        }
    }
};

QTEST_MAIN(tst_statusdelegate)
#include "tst_statusdelegate.moc"
