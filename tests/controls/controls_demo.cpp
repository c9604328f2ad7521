// A window showing every face, the header check box, both bars and the two
// named looks, for looking at by eye: controls_demo [picture.png | - milliseconds]
#include "controls/ButtonFaces.h"
#include "controls/GradientBar.h"
#include "controls/HeaderCheckBox.h"
#include "controls/NamedStyle.h"
#include "controls/TjoyButton.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

// Builds one window where still pictures of the button faces, live widgets and styles stand side
// by side, then hands it to the event loop. The grid fills row by row, with r as the running row
// number that both lambdas move on, so the order of calls is the order on screen. Cut-out cells
// show each state as a picture, while live buttons reach those states through their own setters.
// Timers started before exec move the pointer, take the picture or end the run.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!applyNamedStyle(QStringLiteral("Gravotte")))
        qWarning("Gravotte did not load");

    QWidget window;
    window.setWindowTitle(QStringLiteral("controls demo"));
    if (!applyNamedStyle(QStringLiteral("Surface"), &window))
        qWarning("Surface did not load");
    auto *grid = new QGridLayout(&window);

    struct Row { QSize cell; QString label; ButtonFaces::Kind kind; };
    using K = ButtonFaces::Kind;
    const QList<Row> rows = {
        {{19, 19}, {}, K::Minimise}, {{19, 19}, {}, K::Settings}, {{19, 19}, {}, K::Help},
        {{19, 19}, {}, K::Close},    {{87, 20}, QStringLiteral("Search"), K::Search},
        {{87, 20}, QStringLiteral("Stop"), K::Stop}, {{87, 20}, QStringLiteral("Paste"), K::Paste},
        {{87, 20}, QStringLiteral("List URL"), K::Text}, {{87, 20}, QStringLiteral("Add"), K::Add},
        {{87, 20}, QStringLiteral("Download"), K::Download}, {{87, 20}, QStringLiteral("Update"), K::Update},
        {{87, 20}, QStringLiteral("Clear All"), K::Clear}, {{87, 20}, QStringLiteral("Start"), K::Start},
        {{87, 20}, QStringLiteral("Normalize"), K::Check},
    };
    const QStringList heads = {QStringLiteral("up"), QStringLiteral("pressed"), QStringLiteral("disabled"),
                               QStringLiteral("disabled down"), QStringLiteral("hover"), QStringLiteral("live")};
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(new QLabel(heads.at(c)), 0, c);
    int r = 1;
    // Splits a strip into equal cells by its pixel width, so the 90 pixel switch strip gives five
    // cells of 18 in columns 0 to 4. The whole strip then goes to a live button in column 5, and r
    // moves on for the next call.
    auto addStrip = [&](const QPixmap &strip, bool isSwitch) {
        const int cell = strip.width() / TjoyButton::Glyphs;
        for (int c = 0; c < TjoyButton::Glyphs; ++c) {
            auto *label = new QLabel;
            label->setPixmap(strip.copy(c * cell, 0, cell, strip.height()));
            grid->addWidget(label, r, c);
        }
        auto *live = new TjoyButton;
        live->setStrip(strip);
        if (isSwitch)
            live->setStyle(TjoyButton::bsSwitch);
        grid->addWidget(live, r, 5);
        ++r;
    };
    for (const Row &row : rows)
        addStrip(ButtonFaces::strip(row.cell, row.label, row.kind), row.kind == K::Check);
    addStrip(ButtonFaces::switchStrip(), true);
    // Live buttons put into each state; the pointer is moved onto the hover one.
    TjoyButton *hovered = nullptr;
    // Column c gets the button state that cell c pictures. Down and disabled are set apart, so
    // DisabledDown takes both, while EnabledOver takes neither and needs the pointer on it to
    // differ from EnabledUp. The first EnabledOver button, the Download one, is kept in hovered.
    auto addLive = [&](const QPixmap &strip) {
        for (int c = 0; c < TjoyButton::Glyphs; ++c) {
            auto *b = new TjoyButton;
            b->setStrip(strip);
            b->setStyle(TjoyButton::bsSwitch);
            b->setDown(c == TjoyButton::EnabledDown || c == TjoyButton::DisabledDown);
            b->setEnabled(c != TjoyButton::DisabledUp && c != TjoyButton::DisabledDown);
            grid->addWidget(b, r, c);
            if (c == TjoyButton::EnabledOver && !hovered)
                hovered = b;
        }
        ++r;
    };
    grid->addWidget(new QLabel(QStringLiteral("live buttons:")), r++, 0, 1, 2);
    addLive(ButtonFaces::strip(QSize(87, 20), QStringLiteral("Download"), K::Download));
    addLive(ButtonFaces::strip(QSize(19, 19), QString(), K::Close));
    addLive(ButtonFaces::switchStrip());

    auto *plain = new TjoyButton;
    plain->setCaption(QStringLiteral("jvbutton"));
    plain->setcolover(Qt::blue);
    plain->setcoldown(Qt::red);
    plain->setcolnormal(Qt::black);
    grid->addWidget(plain, r++, 0, 1, 2);

    auto *tabs = new QTabWidget;
    auto *page = new QWidget;
    auto *pageGrid = new QGridLayout(page);
    auto *model = new QStandardItemModel(0, 2, page);
    // The leading spaces keep the title clear of the check box that the header draws at the left
    // of section 0.
    model->setHorizontalHeaderLabels({QStringLiteral("     Title"), QStringLiteral("Duration")});
    for (int i = 0; i < 4; ++i) {
        auto *title = new QStandardItem(QStringLiteral("Some video %1").arg(i + 1));
        title->setCheckable(true);
        model->appendRow({title, new QStandardItem(QStringLiteral("0:03:3%1").arg(i))});
    }
    auto *view = new QTreeView;
    auto *header = new HeaderCheckBox(view);
    view->setHeader(header);
    view->setModel(model);
    view->setRootIsDecorated(false);
    // Has to follow setModel, as the header has no sections to size before that.
    view->setColumnWidth(0, 220);
    QObject::connect(header, &HeaderCheckBox::toggled, model, [model](bool on) {
        for (int i = 0; i < model->rowCount(); ++i)
            model->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    // setChecked emits no toggled, so this ticks the header box and leaves the four rows as they
    // were built.
    header->setChecked(true);
    pageGrid->addWidget(view, 0, 0, 1, 4);
    pageGrid->addWidget(new QLineEdit(QStringLiteral("https://example.invalid/watch?v=x")), 1, 0, 1, 2);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("MP3 320 (Best Quality)"), QStringLiteral("MP3 128")});
    pageGrid->addWidget(combo, 1, 2);
    auto *spin = new QSpinBox;
    spin->setRange(5, 100);
    spin->setValue(25);
    pageGrid->addWidget(spin, 1, 3);
    pageGrid->addWidget(new QRadioButton(QStringLiteral("Audio")), 2, 0);
    auto *bar = new GradientBar;
    bar->setMinimumSize(300, 20);
    bar->setPosition(40);
    pageGrid->addWidget(bar, 3, 0, 1, 3);
    auto *thin = new GradientBar(nullptr, GradientBar::Look::Thin);
    thin->setFixedSize(104, 9);
    thin->setRange(0, 52428800);
    // 1536000 * 20 is 30720000, about 59% of the range.
    thin->setPosition(1536000 * 20);
    pageGrid->addWidget(thin, 3, 3);
    tabs->addTab(page, QStringLiteral("Search and Paste URLs"));
    tabs->addTab(new QWidget, QStringLiteral("Downloads (Start and Cancel)"));
    // r has counted up to 21 by now, so the tabs span the height of all the button rows. A row
    // added later would fall outside that span.
    grid->addWidget(tabs, 1, 6, r, 1);

    window.show();
    // The delay lets the window be shown and laid out first, since mapToGlobal depends on the
    // button's final place.
    QTimer::singleShot(200, hovered, [hovered] {
        QCursor::setPos(hovered->mapToGlobal(QPoint(hovered->width() / 2, hovered->height() / 2)));
    });
    // With two arguments the first is not read, so a dash will do there. A second argument that is
    // not a number turns into 0 and ends the run as soon as the event loop starts.
    if (argc > 2) {
        // Stay on screen for a screenshot of the whole display.
        QTimer::singleShot(QString::fromLocal8Bit(argv[2]).toInt(), &app, &QApplication::quit);
    } else if (argc > 1) {
        const QString out = QString::fromLocal8Bit(argv[1]);
        // Set later than the 200 ms pointer move, so that the hover face can be in the picture.
        // out is captured by value because its block ends before the timer fires, whereas window
        // lives until exec returns.
        QTimer::singleShot(500, &window, [&window, out] {
            window.grab().save(out);
            QApplication::quit();
        });
    }
    return app.exec();
}
