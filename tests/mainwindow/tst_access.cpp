// The main window as a screen reader and a keyboard-only user meet it: what
// Qt's accessibility interfaces report for every button, field and list,
// and the road from an address to a started download without the mouse,
// on the fake engine.
#include "WindowFixture.h"
#include "engine/DownloadQueue.h"

#include "companions/Launchers.h"
#include "companions/TForm3.h"
#include "controls/GradientBar.h"
#include "controls/HeaderCheckBox.h"
#include "controls/TjoyButton.h"
#include "frontend/Accordion.h"
#include "frontend/DownloadListModel.h"
#include "engine/EngineArgs.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/OptionsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/TConfig.h"
#include "updates/EngineOffer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QAbstractSpinBox>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <unistd.h>

namespace {

QJsonObject paced(QJsonObject rule, int chunk, int delayMs)
{
    rule.insert(QStringLiteral("chunk"), chunk);
    rule.insert(QStringLiteral("delayMs"), delayMs);
    return rule;
}

// Every accessible object under root, depth first.
QList<QAccessibleInterface *> walk(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    QList<QAccessibleInterface *> todo{root};
    while (!todo.isEmpty()) {
        QAccessibleInterface *a = todo.takeFirst();
        all << a;
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface *c = a->child(i))
                todo << c;
    }
    return all;
}

QAccessibleInterface *findByName(QWidget *window, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *a : walk(QAccessible::queryAccessibleInterface(window)))
        if (a->role() == role && a->text(QAccessible::Name) == name && !a->state().invisible)
            return a;
    return nullptr;
}

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Presses Tab until target has the focus; false after a whole round.
bool tabTo(QWidget *target)
{
    for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// The name the window gives a control: its own accessible name, a label that
// is its buddy, or the caption a button, a tab or a tick box shows. A list's
// or a field's current value is no name, though a screen reader on this
// desktop reads a list by its chosen entry when nothing better is given.
QString givenName(QAccessibleInterface *a)
{
    auto *widget = qobject_cast<QWidget *>(a->object());
    if (widget && !widget->accessibleName().trimmed().isEmpty())
        return widget->accessibleName();
    for (const auto &label : a->relations(QAccessible::Label))
        if (!label.first->text(QAccessible::Name).trimmed().isEmpty())
            return label.first->text(QAccessible::Name);
    static const QList<QAccessible::Role> captioned{QAccessible::Button, QAccessible::CheckBox,
                                                    QAccessible::RadioButton, QAccessible::PageTab};
    if (captioned.contains(a->role()))
        return a->text(QAccessible::Name).trimmed();
    return {};
}

QString describe(QAccessibleInterface *a)
{
    const QObject *o = a->object();
    const QString who = !o ? QStringLiteral("?")
                      : !o->objectName().isEmpty() ? o->objectName()
                                                   : QString::fromLatin1(o->metaObject()->className());
    return QStringLiteral("%1 (role %2, \"%3\")").arg(who).arg(int(a->role())).arg(a->text(QAccessible::Name));
}

// A control Tab can give the focus to, itself rather than through another.
bool takesTab(const QWidget *w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// Controls a screen reader meets in window without a name of their own.
QStringList unnamedControls(QWidget *window)
{
    const QList<QAccessible::Role> named{QAccessible::Button, QAccessible::EditableText,
                                         QAccessible::SpinBox, QAccessible::ComboBox,
                                         QAccessible::CheckBox, QAccessible::RadioButton,
                                         QAccessible::Tree, QAccessible::Table,
                                         QAccessible::ProgressBar, QAccessible::PageTab,
                                         QAccessible::PageTabList};
    QStringList unnamed;
    for (QAccessibleInterface *a : walk(QAccessible::queryAccessibleInterface(window))) {
        auto *widget = qobject_cast<QWidget *>(a->object());
        // A row of tabs is a stop of Tab's of its own, named apart from its tabs.
        const bool control = named.contains(a->role()) || (widget && takesTab(widget));
        if (control && givenName(a).isEmpty())
            unnamed << describe(a);
    }
    return unnamed;
}

// Whether words reach a screen reader somewhere in window: as the name, the
// description or the value of something shown.
bool readable(QWidget *window, const QString &words)
{
    for (QAccessibleInterface *a : walk(QAccessible::queryAccessibleInterface(window))) {
        if (a->state().invisible)
            continue;
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            if (a->text(t).contains(words))
                return true;
    }
    return false;
}

// One of a group of radio buttons, which Tab enters at the chosen one and
// the arrow keys go through.
QWidget *exclusiveGroup(QWidget *w)
{
    auto *button = qobject_cast<QAbstractButton *>(w);
    return button && button->autoExclusive() ? button->parentWidget() : nullptr;
}

// Something to press, type into or choose from, whether or not it takes
// the focus. A list's column header belongs to its list.
bool operable(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const TjoyButton *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w)
        || (qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QHeaderView *>(w));
}

// Where the focus goes as Tab is pressed presses times, starting from the
// focus (from the window itself when nothing in it has the focus yet).
QSet<QWidget *> reachedByTab(QWidget *window, int presses)
{
    QSet<QWidget *> reached;
    // A window just activated gets its focus a moment later (when it never
    // does, the loop below reaches nothing and the caller says what it missed).
    (void)QTest::qWaitFor([window] {
        const QWidget *focus = QApplication::focusWidget();
        return focus && focus->window() == window;
    }, 2000);
    for (int i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() != window)
            break;
        if (focus)
            reached.insert(focus);
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return reached;
}

// Controls of window that Tab does not reach, going once round.
QStringList unreachableByTab(QWidget *window)
{
    QList<QWidget *> wanted;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == window && !w->focusProxy()
            && (takesTab(w) || (operable(w) && w->isVisible() && w->isEnabled())))
            wanted << w;
    const QSet<QWidget *> reached = reachedByTab(window, 2 * wanted.size() + 4);
    QSet<QWidget *> groupsReached;
    for (QWidget *w : reached)
        groupsReached.insert(exclusiveGroup(w));
    QStringList missed;
    for (QWidget *w : wanted)
        if (!reached.contains(w) && !(exclusiveGroup(w) && groupsReached.contains(exclusiveGroup(w))))
            missed << describe(QAccessible::queryAccessibleInterface(w));
    return missed;
}

// What the X11 platform makes of the Menu key: a context-menu request of the
// keyboard to the window (for its focus widget), then the key itself.
void pressMenuKey(QWidget *window)
{
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
    QApplication::sendEvent(window->windowHandle(), &request);
    QTest::keyClick(window->windowHandle(), Qt::Key_Menu);
}

// What a screen reader does as it starts or stops: it says so on the
// desktop's accessibility bus, and the program starts or stops telling it
// what changes. False when there is no such bus to say it on.
bool turnScreenReader(bool on)
{
    return QProcess::execute(QStringLiteral("dbus-send"),
                             {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                              QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                              QStringLiteral("org.freedesktop.DBus.Properties.Set"),
                              QStringLiteral("string:org.a11y.Status"),
                              QStringLiteral("string:ScreenReaderEnabled"),
                              QStringLiteral("variant:boolean:") + (on ? "true" : "false")})
        == 0;
}

// The value-change notices a screen reader would get: which object (by the
// id it knows it by), what value.
using ValueChange = QPair<QAccessible::Id, int>;
QList<ValueChange> s_valueChanges;

void recordValueChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged)
        s_valueChanges << ValueChange{event->uniqueId(),
                                      static_cast<QAccessibleValueChangeEvent *>(event)->value().toInt()};
}

VYKYTitem queued(const QString &title, int code)
{
    VYKYTitem item;
    item.title = title;
    item.duration = QStringLiteral("3:20");
    item.AudioorVideo = QStringLiteral("AUDIO");
    item.FormatAudio = QStringLiteral("MP3 320");
    item.percentaje = code;
    item.Downloaded = code == StageCode::Done;
    return item;
}

// The queue table of an open window holding a waiting row "First" and a row
// "Second" at code, laid out; null when the view gives no table.
QAccessibleInterface *queueOfTwo(WindowFixture &w, int code)
{
    DownloadsPanel *downloads = w.main->downloadsPanel();
    downloads->appendItem(queued(QStringLiteral("First"), 0));
    downloads->appendItem(queued(QStringLiteral("Second"), code));
    w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(downloads->Dview);
    if (!table || !table->tableInterface()
        || !QTest::qWaitFor([table] { return table->tableInterface()->rowCount() == 2; }))
        return nullptr;
    return table;
}

} // namespace

class tst_access : public QObject {
    Q_OBJECT

public:
    // Before the application is made. A screen reader finds the program
    // through the desktop's session bus; the test runner gives none, so the
    // tests start again under a session bus of their own, which brings up
    // the accessibility bus when it is asked for.
    static void initMain()
    {
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return;
        QFile self(QStringLiteral("/proc/self/cmdline"));
        if (!self.open(QIODevice::ReadOnly))
            return;
        QList<QByteArray> args = self.readAll().split('\0');
        args.removeLast(); // what follows the last argument's end
        QByteArray runner("dbus-run-session"), separator("--");
        std::vector<char *> argv{runner.data(), separator.data()};
        for (QByteArray &arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execvp(argv.front(), argv.data());
        // Without dbus-run-session the tests run on with no bus.
    }

private slots:
    void init() { QAccessible::setActive(true); }

    void imageButtonsAreNamedButtons_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<int>("role"); // a push or toggle button; a tick box is a check box
        const int push = QAccessible::Button;
        const int tick = QAccessible::CheckBox;

        QTest::newRow("close") << "bclose" << "Close" << false << push;
        QTest::newRow("minimise") << "joyButton1" << "Minimise" << false << push;
        QTest::newRow("settings") << "bconfig" << "Settings" << false << push;
        QTest::newRow("help") << "joyButton8" << "Help" << false << push;
        QTest::newRow("mixing program") << "vykdj" << "Gravotte" << false << push;
        QTest::newRow("training program") << "tamsel" << "Tamsel" << false << push;
        QTest::newRow("search") << "joyButton5" << "Search" << true << push;
        QTest::newRow("stop the search") << "joyButton9" << "Stop search" << false << push;
        QTest::newRow("stop the listing") << "joyButton10" << "Stop listing" << false << push;
        QTest::newRow("paste") << "joyButton4" << "Paste" << false << push;
        QTest::newRow("list address") << "joyButton3" << "List URL" << false << push;
        QTest::newRow("add") << "AddDownload" << "Add to Downloads" << false << push;
        QTest::newRow("clear search") << "clearsearch" << "Clear Search" << false << push;
        QTest::newRow("check address") << "bffd1" << "Check URL" << false << push;
        QTest::newRow("single download") << "bdownload" << "Download" << false << push;
        QTest::newRow("normalise")
            << "bnormalizar" << "Normalize 0 Db ( recommended ) " << true << tick;
        QTest::newRow("clear all") << "bclearall" << "Clear All" << false << push;
        QTest::newRow("clear downloaded")
            << "bcleardownloaded" << "Clear Downloaded" << false << push;
        QTest::newRow("cancel") << "bcancel" << "Cancel" << false << push;
        QTest::newRow("start") << "joyButton7" << "Start" << true << push;
        QTest::newRow("update engine") << "bupdate" << "Update" << false << push;
        QTest::newRow("auto update") << "autoupdate" << "Auto update" << true << tick;
    }

    void imageButtonsAreNamedButtons()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QFETCH(bool, toggle);
        QFETCH(int, role);

        WindowFixture w;
        QVERIFY(w.open());
        auto *button = w.main->findChild<TjoyButton *>(objectName);
        QVERIFY(button);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(a->role(), QAccessible::Role(role));
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(bool(a->state().checkable), toggle);
        QCOMPARE(bool(a->state().checked), toggle && button->Down());
        QVERIFY(a->state().focusable);
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
    }

    void everyButtonAndFieldNamed()
    {
        // Nothing a screen reader reaches in the window is an unnamed control.
        WindowFixture w;
        QVERIFY(w.open());
        int buttons = 0;
        for (QAccessibleInterface *a : walk(QAccessible::queryAccessibleInterface(w.main.get()))) {
            if (a->role() == QAccessible::Client && qobject_cast<TjoyButton *>(a->object()))
                QFAIL("an image button shows as a plain client area");
            buttons += qobject_cast<TjoyButton *>(a->object()) ? 1 : 0;
        }
        QVERIFY(buttons > 0);
        const QStringList unnamed = unnamedControls(w.main.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    // Each window and question as a screen reader and a keyboard meet it:
    // every control has a name of its own and Tab reaches it.
    void everyWindowNamedAndReachable_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("words"); // what the window tells, in words a reader gets
        // What a reader calls the window; for a question, only that it has a name.
        QTest::addColumn<QString>("title");
        QTest::newRow("main window, search") << "main" << "Search on YouTube" << "VYK Clipvane";
        QTest::newRow("main window, queue") << "queue" << "Downloads" << "VYK Clipvane";
        QTest::newRow("settings") << "bconfig" << "Download Folder" << "Settings";
        QTest::newRow("settings, download options") << "download options" << "SponsorBlock" << "Settings";
        QTest::newRow("main window, single download") << "single" << "Download from" << "VYK Clipvane";
        QTest::newRow("help") << "joyButton8" << "Help and documents" << "VYK Clipvane Help";
        QTest::newRow("mixing program") << "vykdj" << "Not installed on this computer yet" << "VYK Gravotte";
        QTest::newRow("training program") << "tamsel" << "Not installed on this computer yet" << "VYK Tamsel";
        QTest::newRow("engine-kit question") << "kit" << "days old" << QString();
        QTest::newRow("close question") << "close" << "Stop it and close VYK Clipvane?" << QString();
        QTest::newRow("stop question") << "stop" << "Stop it and update the video engine?" << QString();
        QTest::newRow("queue-busy warning") << "joyButton11" << "Please wait until they finish." << QString();
        QTest::newRow("message box") << "message" << "Not a valid URL" << QString();
    }

    void everyWindowNamedAndReachable()
    {
        QFETCH(QString, which);
        QFETCH(QString, words);
        QFETCH(QString, title);
        // No companion program is installed for this test's settings owner.
        setCompanionSettingsOrganisation(QStringLiteral("VYK-access-test"));
        const auto ownerBack = qScopeGuard([] { setCompanionSettingsOrganisation(QString()); });
        const bool queueRuns = QStringList{"close", "stop", "joyButton11"}.contains(which);
        WindowFixture w;
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 1}},
                    QJsonObject{{"match", "--extract-audio"}, {"hang", true}}});
        w.offerEngineKit = which == QLatin1String("kit");
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        if (!w.offerEngineKit)
            QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        if (queueRuns) {
            SearchPanel *search = w.main->searchPanel();
            search->SearchEdit->setText(QStringLiteral("words"));
            search->joyButton5Click();
            QTRY_COMPARE_WITH_TIMEOUT(search->ListView->model()->rowCount(), 1, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
            search->resultsModel()->setChecked(0, true);
            w.main->AddDownloadClick();
            w.main->joyButton7Click();
            QTRY_VERIFY_WITH_TIMEOUT(w.driver()->DownloadList->count() == 1
                                         && w.driver()->DownloadList->at(0)->engineRunning(),
                                     30000);
        }

        QString shown, called;
        QAccessible::Role role = QAccessible::NoRole;
        bool active = false;
        bool told = false;
        QStringList unnamed, unreachable;
        const auto inspect = [&](QWidget *window) {
            shown = window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
            active = QTest::qWaitForWindowExposed(window) && activate(window);
            QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
            called = top->text(QAccessible::Name);
            role = top->role();
            told = readable(window, words);
            unnamed = unnamedControls(window);
            unreachable = unreachableByTab(window);
        };
        // A window shown modally is looked at from inside its own loop.
        const auto whileModal = [&](const std::function<void()> &open) {
            QTimer poll;
            connect(&poll, &QTimer::timeout, this, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal)
                    return;
                poll.stop();
                // The settings' second page, as Ctrl+Tab brings it.
                if (which == QLatin1String("download options"))
                    modal->findChild<QTabWidget *>(QStringLiteral("ConfigPages"))->setCurrentIndex(1);
                inspect(modal);
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
            });
            poll.start(10);
            open();
        };

        if (which == QLatin1String("main")) {
            inspect(w.main.get());
        } else if (which == QLatin1String("single")) {
            w.main->panelGroup()->expand(1);
            inspect(w.main.get());
        } else if (which == QLatin1String("queue")) {
            w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
            inspect(w.main.get());
        } else if (which == QLatin1String("kit")) {
            EngineOffer *offer = w.main->engineOffer();
            QTRY_VERIFY_WITH_TIMEOUT(offer->question() && offer->question()->isVisible(), 30000);
            inspect(offer->question());
            offer->question()->reject();
        } else if (which == QLatin1String("close")) {
            whileModal([&] { w.main->close(); });
            QVERIFY(w.main->isVisible());
        } else if (which == QLatin1String("stop")) {
            whileModal([&] { w.main->bupdateClick(); });
            QVERIFY(w.driver()->DownloadList->at(0)->engineRunning());
        } else if (which == QLatin1String("message")) {
            w.main->panelGroup()->expand(1);
            w.main->singlePanel()->txtVideoURL->setText(QStringLiteral("just words"));
            w.main->singlePanel()->bffd1->pressFromKeyboard();
            QTRY_VERIFY(w.reporter()->current());
            inspect(w.reporter()->current());
        } else {
            auto *opener = w.main->findChild<TjoyButton *>(
                which == QLatin1String("download options") ? QStringLiteral("bconfig") : which);
            QVERIFY(opener);
            if (which == QLatin1String("joyButton11"))
                w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
            whileModal([&] { opener->pressFromKeyboard(); });
        }
        QVERIFY2(!shown.isEmpty(), "no window came up");
        QVERIFY2(active, qPrintable(shown));
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QStringLiteral("; "))));
        QVERIFY2(unreachable.isEmpty(),
                 qPrintable(QStringLiteral("Tab misses: ") + unreachable.join(QStringLiteral("; "))));
        QVERIFY2(told, qPrintable(words));
        if (title.isEmpty())
            QVERIFY2(!called.trimmed().isEmpty(), qPrintable(shown));
        else
            QCOMPARE(called, title);
        // A window, a dialog or an alert, not a plain area inside something.
        QVERIFY2(QList<QAccessible::Role>({QAccessible::Window, QAccessible::Dialog,
                                           QAccessible::AlertMessage})
                     .contains(role),
                 qPrintable(QString::number(int(role))));
    }

    // Enter presses the button that has the focus in the small windows, as
    // Space does there and Enter does on the main window's buttons.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("button"); // its accessible name
        QTest::addColumn<bool>("closes");    // the press ends the window

        QTest::newRow("settings, folder") << "bconfig" << "Choose the download folder" << false;
        QTest::newRow("settings, Save") << "bconfig" << "Save" << true;
        QTest::newRow("help, quick start") << "joyButton8" << "Quick start guide" << false;
        QTest::newRow("help, Close") << "joyButton8" << "Close" << true;
        QTest::newRow("mixing program, Close") << "vykdj" << "Close" << true;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, opener);
        QFETCH(QString, button);
        QFETCH(bool, closes);
        // No companion program is installed for this test's settings owner,
        // and the folder chooser only counts its openings.
        setCompanionSettingsOrganisation(QStringLiteral("VYK-access-test"));
        int chooserOpened = 0;
        TConfig::setFolderPicker([&chooserOpened](QWidget *, const QString &) {
            ++chooserOpened;
            return QString();
        });
        const auto putBack = qScopeGuard([] {
            setCompanionSettingsOrganisation(QString());
            TConfig::setFolderPicker({});
        });
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));

        QString shown;
        QWidget *pressed = nullptr;
        int clicks = 0;
        bool stillOpen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll.stop();
            shown = modal->objectName();
            activate(modal);
            if (QAccessibleInterface *a = findByName(modal, QAccessible::Button, button))
                pressed = qobject_cast<QWidget *>(a->object());
            if (pressed) {
                pressed->setFocus(Qt::TabFocusReason);
                QSignalSpy spy(pressed, SIGNAL(clicked()));
                QTest::keyClick(pressed, Qt::Key_Return);
                clicks = spy.count();
            }
            stillOpen = modal->isVisible();
            if (stillOpen)
                modal->close();
        });
        poll.start(10);
        auto *open = w.main->findChild<TjoyButton *>(opener);
        QVERIFY(open);
        open->pressFromKeyboard();
        QVERIFY2(!shown.isEmpty(), "no window came up");
        QVERIFY2(pressed, qPrintable(shown));
        QCOMPARE(clicks, 1);
        QCOMPARE(stillOpen, !closes);
        if (button == QLatin1String("Choose the download folder"))
            QCOMPARE(chooserOpened, 1);
    }

    // The box that ticks every result is painted in the list's header: no
    // key reaches it and a screen reader does not know it is there (Space
    // ticks one row at a time).
    void tickAllBox()
    {
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTreeView *list = w.main->searchPanel()->ListView;
        bool named = false;
        for (QAccessibleInterface *a : walk(QAccessible::queryAccessibleInterface(list)))
            named = named || (a->role() == QAccessible::CheckBox && !givenName(a).isEmpty());
        QEXPECT_FAIL("", "the tick-all box is drawn by the header, not a control of its own", Continue);
        QVERIFY(named);
        const QSet<QWidget *> reached = reachedByTab(w.main.get(), 100);
        QVERIFY(reached.contains(list));
        QEXPECT_FAIL("", "the tick-all box is drawn by the header, not a control of its own", Continue);
        QVERIFY(reached.contains(w.main->searchPanel()->headerCheckBox()));
    }

    void fieldsNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");

        QTest::newRow("search words") << "SearchEdit" << "Search on YouTube";
        QTest::newRow("result count") << "results" << "Results on Search";
        QTest::newRow("playlist address") << "Edit2" << "Paste Video or PlayList URL";
        QTest::newRow("single address") << "txtVideoURL" << "Video URL";
        QTest::newRow("single title") << "txtvideotitle" << "Title";
        QTest::newRow("single part from") << "RangeFrom" << "Download from";
        QTest::newRow("single part to") << "RangeTo" << "Download to";
        QTest::newRow("download folder") << "Edit1" << "Download Folder";
        // A list's name is its chosen entry; its caption labels it.
        QTest::newRow("audio quality") << "combobox3" << "Select Quality:";
        QTest::newRow("video quality") << "ComboBox1" << "Select Quality:";
        QTest::newRow("video format") << "ComboBox2" << "Select Format:";
    }

    void fieldsNamedByTheirLabels()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        WindowFixture w;
        QVERIFY(w.open());
        auto *field = w.main->findChild<QWidget *>(objectName);
        QVERIFY(field);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(field);
        if (a->role() == QAccessible::ComboBox) {
            const auto labels = a->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), name);
        } else {
            QCOMPARE(a->text(QAccessible::Name), name);
        }
    }

    // The single download's bar says how far it is.
    void singleBarIsAProgressBar()
    {
        WindowFixture w;
        QVERIFY(w.open());
        GradientBar *bar = w.main->singlePanel()->mprogress;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(a->role(), QAccessible::ProgressBar);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Download / Conversion Progress"));
        QAccessibleValueInterface *value = a->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toLongLong(), 0);
        QCOMPARE(value->maximumValue().toLongLong(), 100);

        bar->setPosition(45);
        QCOMPARE(value->currentValue().toLongLong(), 45);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("45%"));
    }

    void searchThroughTheAccessibleAction()
    {
        WindowFixture w;
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 4}}});
        QVERIFY(w.open());
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        w.engine->clearRecords();

        QAccessibleInterface *words =
            findByName(w.main.get(), QAccessible::EditableText, QStringLiteral("Search on YouTube"));
        QVERIFY(words && words->editableTextInterface());
        words->editableTextInterface()->insertText(0, QStringLiteral("calm rain"));
        QAccessibleInterface *search =
            findByName(w.main.get(), QAccessible::Button, QStringLiteral("Search"));
        QVERIFY(search && search->actionInterface());
        search->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

        QTreeView *list = w.main->searchPanel()->ListView;
        QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 4, 30000);
        const QList<QStringList> runs = w.engine->recordedArguments();
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs.first().join(QLatin1Char(' ')).contains(QStringLiteral("calm rain")));

        // The results show as a table whose cells say what the rows show.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Search results"));
        // The tree lays its rows out on its next pass, not when the model grows.
        QTRY_COMPARE(table->tableInterface()->rowCount(), 4);
        QAccessibleInterface *cell = table->tableInterface()->cellAt(1, ResultsModel::TitleColumn);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Title 2"));
        QVERIFY(cell->state().checkable);
    }

    void downloadRowsSayTheirStatus_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("status");

        QTest::newRow("waiting") << int(StageCode::Waiting) << "";
        QTest::newRow("downloading") << 45 << "Downloading 45%";
        QTest::newRow("done") << int(StageCode::Done) << "Finished 100%";
        QTest::newRow("extracting") << int(StageCode::ExtractingAudio) << "Extracting Audio ...";
        QTest::newRow("normalising") << int(StageCode::Normalizing) + 30 << "Normalizing 30%";
        QTest::newRow("failed") << int(StageCode::Failed) << "Failed";
        QTest::newRow("not normalised") << int(StageCode::NotNormalized) << "Not normalized";
    }

    void downloadRowsSayTheirStatus()
    {
        QFETCH(int, code);
        QFETCH(QString, status);
        WindowFixture w;
        QVERIFY(w.open());
        QAccessibleInterface *table = queueOfTwo(w, code);
        QVERIFY(table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Downloads"));
        const auto cellText = [&](int column) {
            QAccessibleInterface *cell = table->tableInterface()->cellAt(1, column);
            return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
        };
        QCOMPARE(cellText(DownloadListModel::Title), QStringLiteral("Second"));
        QCOMPARE(cellText(DownloadListModel::Type), QStringLiteral("AUDIO"));
        QCOMPARE(cellText(DownloadListModel::Quality), QStringLiteral("MP3 320"));
        QCOMPARE(cellText(DownloadListModel::Status), status);
    }

    // A screen reader reads each row's progress as a value, the share its
    // bar is drawn full, not only as the words beside the bar.
    void downloadRowsGiveTheirProgress_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("progress");

        QTest::newRow("waiting") << int(StageCode::Waiting) << 0;
        QTest::newRow("downloading") << 45 << 45;
        QTest::newRow("done") << int(StageCode::Done) << 100;
        QTest::newRow("normalising") << int(StageCode::Normalizing) + 30 << 30;
        QTest::newRow("failed") << int(StageCode::Failed) << 0;
    }

    void downloadRowsGiveTheirProgress()
    {
        QFETCH(int, code);
        QFETCH(int, progress);
        WindowFixture w;
        QVERIFY(w.open());
        QAccessibleInterface *table = queueOfTwo(w, code);
        QVERIFY(table);
        QAccessibleInterface *status = table->tableInterface()->cellAt(1, DownloadListModel::Status);
        QVERIFY(status && status->valueInterface());
        QCOMPARE(status->valueInterface()->currentValue().toInt(), progress);
        QCOMPARE(status->valueInterface()->minimumValue().toInt(), 0);
        QCOMPARE(status->valueInterface()->maximumValue().toInt(), 100);
        // The waiting row beside it has its own value; only status cells are values.
        QAccessibleInterface *waiting = table->tableInterface()->cellAt(0, DownloadListModel::Status);
        QVERIFY(waiting && waiting->valueInterface());
        QCOMPARE(waiting->valueInterface()->currentValue().toInt(), 0);
        QVERIFY(!table->tableInterface()->cellAt(1, DownloadListModel::Title)->valueInterface());
        // The cell is the one the view names when its row is reached.
        QCOMPARE(table->indexOfChild(status),
                 (1 + 1) * DownloadListModel::ColumnCount + DownloadListModel::Status);
        QCOMPARE(table->child(table->indexOfChild(status)), status);
    }

    // As a row's bar moves the screen reader is told the new value, once a
    // move, and the cell stays with its row when a row above it goes.
    void rowProgressMoveIsAnnounced()
    {
        WindowFixture w;
        // The second row's engine reports 45 %, then 60 % twice, and waits.
        const QString line = QStringLiteral("\r[download]  %1.0% of    1.00MiB");
        w.useRules({QJsonObject{{"match", "v=second"},
                                {"text", line.arg(45) + line.arg(60) + line.arg(60) + QStringLiteral("\r")},
                                {"chunk", int(line.arg(45).size())},
                                {"delayMs", 100},
                                {"sync", true},
                                {"hang", true}}});
        QVERIFY(w.open());
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        DownloadsPanel *downloads = w.main->downloadsPanel();
        downloads->appendItem(queued(QStringLiteral("First"), StageCode::Done));
        VYKYTitem second = queued(QStringLiteral("Second"), 0);
        second.Sufijo = QStringList{QStringLiteral("https://www.youtube.com/watch?v=second")};
        downloads->appendItem(second);
        w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(downloads->Dview);
        QVERIFY(table && table->tableInterface());
        QTRY_COMPARE(table->tableInterface()->rowCount(), 2);
        QAccessibleInterface *status = table->tableInterface()->cellAt(1, DownloadListModel::Status);
        QVERIFY(status && status->valueInterface());
        const QAccessible::Id statusId = QAccessible::uniqueId(status);

        // Notices go out only while a screen reader listens.
        QVERIFY2(turnScreenReader(true), "no accessibility bus to tell the program a reader is on");
        const auto readerOff = qScopeGuard([] { turnScreenReader(false); });
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        s_valueChanges.clear();
        const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(recordValueChange);
        const auto restore = qScopeGuard([before] { QAccessible::installUpdateHandler(before); });

        // The engine's lines move the bar; the same line again tells nothing new.
        QTest::mouseClick(downloads->joyButton7, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(status->valueInterface()->currentValue().toInt(), 60, 20000);
        QTest::qWait(300); // room for the repeated line, which must not be told
        QCOMPARE(s_valueChanges, (QList<ValueChange>{{statusId, 45}, {statusId, 60}}));

        // The cell stays with its row when the row above goes; its cancel,
        // back to waiting, is told as a move to 0.
        downloads->RemoveItemAt(0);
        QCOMPARE(table->tableInterface()->rowCount(), 1);
        QCOMPARE(QAccessible::uniqueId(table->tableInterface()->cellAt(0, DownloadListModel::Status)), statusId);
        QCOMPARE(status->tableCellInterface()->rowIndex(), 0);
        QSignalSpy ended(w.driver()->DownloadList, &DownloadQueue::ended);
        QTest::mouseClick(downloads->bcancel, Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QCOMPARE(status->valueInterface()->currentValue().toInt(), 0);
        QCOMPARE(s_valueChanges, (QList<ValueChange>{{statusId, 45}, {statusId, 60}, {statusId, 0}}));
    }

    // Why a row failed reaches a user without a mouse: a screen reader reads
    // it as the description of the row's cells, and the row's menu shows it.
    void failedRowSaysWhyWithoutTheMouse_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");

        QTest::newRow("failed") << int(StageCode::Failed)
                                << "ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found";
        QTest::newRow("not normalised") << int(StageCode::NotNormalized)
                                        << "Not normalized: the file is silent";
        QTest::newRow("finished") << int(StageCode::Done) << "";
    }

    void failedRowSaysWhyWithoutTheMouse()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        DownloadsPanel *downloads = w.main->downloadsPanel();
        downloads->appendItem(queued(QStringLiteral("First"), 0));
        VYKYTitem row = queued(QStringLiteral("Second"), code);
        row.errorText = reason;
        downloads->appendItem(row);
        w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(downloads->Dview);
        QVERIFY(table && table->tableInterface());
        QTRY_COMPARE(table->tableInterface()->rowCount(), 2);
        for (int column : {int(DownloadListModel::Title), int(DownloadListModel::Status)}) {
            QAccessibleInterface *cell = table->tableInterface()->cellAt(1, column);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Description), reason);
        }

        QVERIFY(tabTo(downloads->Dview));
        QTest::keyClick(downloads->Dview, Qt::Key_End);
        QTest::keyClick(w.main->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = downloads->DescargasPopup;
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(downloads->WhyFailed1->isEnabled(), !reason.isEmpty());
        if (reason.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            return;
        }
        for (int i = 0; i < 10 && menu->activeAction() != downloads->WhyFailed1; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), downloads->WhyFailed1);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(w.reporter()->current());
        QVERIFY(readable(w.reporter()->current(), reason));
        QVERIFY(readable(w.reporter()->current(), QStringLiteral("Second")));
    }

    void keyboardOnlyRoad()
    {
        WindowFixture w;
        w.useRules({
            QJsonObject{{"match", "--yes-playlist"}, {"listing", 3}},
            paced(FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                      QStringLiteral("download-mp3-128k.out")),
                  64, 5),
        });
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        w.engine->clearRecords();
        SearchPanel *search = w.main->searchPanel();
        DownloadsPanel *downloads = w.main->downloadsPanel();
        QCOMPARE(QApplication::focusWidget(), search->SearchEdit);

        QVERIFY(tabTo(search->Edit2));
        QTest::keyClicks(search->Edit2, QStringLiteral("https://www.youtube.com/playlist?list=PL1"));
        QTest::keyClick(search->Edit2, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(search->ListView->model()->rowCount(), 3, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);

        QVERIFY(tabTo(search->ListView));
        QTest::keyClick(search->ListView, Qt::Key_Down);
        QTest::keyClick(search->ListView, Qt::Key_Space);
        QCOMPARE(search->resultsModel()->checkedRows(), QList<int>{1});

        // The audio quality picked from its list: opened, moved and chosen
        // by keyboard, after which the search box has the keyboard again.
        QComboBox *quality = w.main->optionsPanel()->combobox3;
        QVERIFY(tabTo(quality));
        QTest::keyClick(quality, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(quality->view()->isVisible());
        QTest::keyClick(quality->view(), Qt::Key_Down);
        QTest::keyClick(quality->view(), Qt::Key_Down);
        QTest::keyClick(quality->view(), Qt::Key_Return);
        QTRY_VERIFY(!quality->view()->isVisible());
        QCOMPARE(quality->currentText(), DownloadArgs::audioEntries().at(2));
        QTRY_COMPARE(QApplication::focusWidget(), search->SearchEdit);

        QVERIFY(tabTo(search->AddDownload));
        QTest::keyClick(search->AddDownload, Qt::Key_Space);
        QCOMPARE(w.driver()->DownloadList->count(), 1);
        QCOMPARE(w.driver()->DownloadList->at(0)->item().title, QStringLiteral("Title 2"));

        // Back and forth between the tabs by keyboard, ending on the queue.
        QTabWidget *tabs = w.main->TBSearch;
        QVERIFY(tabTo(downloads->Dview));
        QTest::keyClick(downloads->Dview, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), w.main->Searchs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentWidget(), w.main->TBDownloads);

        QVERIFY(tabTo(downloads->joyButton7));
        QTest::keyClick(downloads->joyButton7, Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(w.driver()->DownloadList->at(0)->item().percentaje, int(StageCode::Done), 60000);
        QStringList downloadRuns;
        for (const QStringList &args : w.engine->recordedArguments())
            if (args.contains(QStringLiteral("--extract-audio")))
                downloadRuns << args.join(QLatin1Char(' '));
        QCOMPARE(downloadRuns.size(), 1);
        QVERIFY(downloadRuns.first().contains(QStringLiteral("watch?v=id2")));
        QVERIFY2(downloadRuns.first().contains(QStringLiteral("--audio-quality 192k")),
                 qPrintable(downloadRuns.first()));
    }

    // After a step by keyboard the focus waits where the next step is, not on
    // whatever Qt finds next when the pressed button goes away or its tab is
    // left.
    void focusWaitsForTheNextStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("next"); // the object that has the focus after it

        QTest::newRow("single download ends") << "single" << "txtVideoURL";
        QTest::newRow("added to the queue") << "add" << "joyButton7";
    }

    void focusWaitsForTheNextStep()
    {
        QFETCH(QString, step);
        QFETCH(QString, next);
        WindowFixture w;
        w.useRules({
            QJsonObject{{"match", "ytsearch"}, {"listing", 2}},
            QJsonObject{{"match", "--skip-download"},
                        {"text", QString::fromUtf8("213\xE2\x82\xAC@One title\xE2\x82\xAC@Uploader"
                                                   "\xE2\x82\xAC@one\n")}},
            FakeEngineDir::rule(QStringLiteral("--extract-audio"), QStringLiteral("download-mp3-128k.out")),
        });
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        if (step == QLatin1String("single")) {
            SinglePanel *single = w.main->singlePanel();
            w.main->panelGroup()->expand(1);
            single->txtVideoURL->setFocus();
            QTest::keyClicks(single->txtVideoURL, QStringLiteral("https://www.youtube.com/watch?v=one"));
            QTest::keyClick(single->txtVideoURL, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(single->txtvideotitle->text(), QStringLiteral("One title"), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
            QVERIFY(tabTo(single->bdownload));
            QTest::keyClick(single->bdownload, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(single->txtVideoURL->text().isEmpty(), 30000);
            QVERIFY(!single->bdownload->isEnabled());
        } else {
            // The queue's tab last had the focus on Clear All, the worst
            // place for a key meant for the rows just added.
            DownloadsPanel *downloads = w.main->downloadsPanel();
            w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
            downloads->bclearall->setFocus();
            QTRY_VERIFY(downloads->bclearall->hasFocus());
            w.main->TBSearch->setCurrentWidget(w.main->Searchs);
            SearchPanel *search = w.main->searchPanel();
            search->SearchEdit->setFocus();
            QTest::keyClicks(search->SearchEdit, QStringLiteral("words"));
            QTest::keyClick(search->SearchEdit, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(search->ListView->model()->rowCount(), 2, 30000);
            QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
            search->resultsModel()->setChecked(0, true);
            QVERIFY(tabTo(search->AddDownload));
            QTest::keyClick(search->AddDownload, Qt::Key_Space);
            QCOMPARE(w.main->TBSearch->currentWidget(), w.main->TBDownloads);
        }
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), next);
    }

    // Clear All asks before rows that are not finished go; finished ones
    // go without a question.
    void clearAllAsksForUnfinishedRows_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QString>("answer"); // "" when no question is expected
        QTest::addColumn<int>("left");

        const int done = StageCode::Done;
        QTest::newRow("all finished") << QList<int>{done, done} << "" << 0;
        QTest::newRow("one waiting, kept") << QList<int>{done, 0} << "No" << 2;
        QTest::newRow("one waiting, removed") << QList<int>{done, 0} << "Yes" << 0;
        QTest::newRow("one failed, kept") << QList<int>{int(StageCode::Failed)} << "No" << 1;
    }

    void clearAllAsksForUnfinishedRows()
    {
        QFETCH(QList<int>, codes);
        QFETCH(QString, answer);
        QFETCH(int, left);
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        DownloadsPanel *downloads = w.main->downloadsPanel();
        for (int code : codes) {
            VYKYTitem item = queued(QStringLiteral("Row"), code);
            item.Downloaded = code == StageCode::Done;
            downloads->appendItem(item);
        }
        w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
        QString asked;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!question)
                return;
            poll.stop();
            asked = question->text();
            question->button(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        poll.start(10);
        downloads->bclearall->setFocus();
        QTest::keyClick(downloads->bclearall, Qt::Key_Space);
        QCOMPARE(!asked.isEmpty(), !answer.isEmpty());
        if (!asked.isEmpty())
            QVERIFY2(asked.contains(QStringLiteral("not finished")), qPrintable(asked));
        QCOMPARE(w.driver()->DownloadList->count(), left);
    }

    // The queue's row menu without the mouse: opened on the row that has the
    // keyboard, wherever the pointer is, and its running download cancelled.
    void rowMenuByKeyboard_data()
    {
        QTest::addColumn<bool>("menuKey"); // else Shift+F10
        QTest::newRow("Menu key") << true;
        QTest::newRow("Shift+F10") << false;
    }

    void rowMenuByKeyboard()
    {
        QFETCH(bool, menuKey);
        WindowFixture w;
        w.useRules({QJsonObject{{"match", "ytsearch"}, {"listing", 2}},
                    QJsonObject{{"match", "--extract-audio"},
                                {"text", "\r[download]  42.0% of    1.00MiB at  1.00MiB/s ETA 00:09\r"},
                                {"hang", true}}});
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        SearchPanel *search = w.main->searchPanel();
        search->SearchEdit->setText(QStringLiteral("words"));
        search->joyButton5Click();
        QTRY_COMPARE_WITH_TIMEOUT(search->ListView->model()->rowCount(), 2, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        search->resultsModel()->setChecked(0, true);
        search->resultsModel()->setChecked(1, true);
        w.main->AddDownloadClick();
        w.main->joyButton7Click();
        // Both rows run at once, each at 42 %.
        QTRY_COMPARE_WITH_TIMEOUT(w.driver()->DownloadList->at(0)->item().percentaje, 42, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(w.driver()->DownloadList->at(1)->item().percentaje, 42, 30000);

        // The pointer rests on the second row; the keyboard goes to the first.
        DownloadsPanel *downloads = w.main->downloadsPanel();
        QTreeView *list = downloads->Dview;
        QCOMPARE(w.main->TBSearch->currentWidget(), w.main->TBDownloads);
        const QRect second = list->visualRect(downloads->model()->index(1, 0));
        QCursor::setPos(list->viewport()->mapToGlobal(second.center()));
        QVERIFY(tabTo(list));
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_Home);
        QVERIFY(list->selectionModel()->isRowSelected(0));

        if (menuKey)
            pressMenuKey(w.main.get());
        else
            QTest::keyClick(w.main->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu *menu = downloads->DescargasPopup;
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QVERIFY(downloads->CancelDownload1->isEnabled());
        // A screen reader walking the program's windows meets the open menu
        // and its entries; a closed one it does not.
        const auto menuInTree = [menu] {
            for (QAccessibleInterface *a : walk(QAccessible::queryAccessibleInterface(qApp)))
                if (a->object() == menu && a->role() == QAccessible::PopupMenu && !a->state().invisible)
                    return readable(menu, QStringLiteral("Cancel Download"));
            return false;
        };
        QVERIFY(menuInTree());
        const QRect first = list->visualRect(downloads->model()->index(0, 0));
        const QPoint firstTop = list->viewport()->mapToGlobal(first.topLeft());
        QVERIFY2(menu->geometry().top() >= firstTop.y() && menu->geometry().top() <= firstTop.y() + first.height(),
                 qPrintable(QStringLiteral("menu at %1, row from %2").arg(menu->geometry().top()).arg(firstTop.y())));

        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), downloads->CancelDownload1);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!menuInTree());
        // The row waits again; the second row runs on.
        const DownloadQueue *queue = w.driver()->DownloadList;
        QTRY_VERIFY_WITH_TIMEOUT(!queue->at(0)->engineRunning(), 30000);
        QCOMPARE(queue->count(), 2);
        QCOMPARE(queue->at(0)->item().percentaje, int(StageCode::Waiting));
        QCOMPARE(queue->at(1)->item().percentaje, 42);
        QVERIFY(queue->at(1)->engineRunning());
        QVERIFY(queue->isRunning());
        QCOMPARE(QApplication::focusWidget(), list);
    }

    void deleteRemovesWhereRemoveIsAllowed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("current"); // the second row: chosen, only focused, or none is
        QTest::addColumn<bool>("removed");

        // With the queue idle every row may go, as the row menu allows.
        QTest::newRow("waiting") << int(StageCode::Waiting) << "chosen" << true;
        QTest::newRow("failed") << int(StageCode::Failed) << "chosen" << true;
        QTest::newRow("half done") << 45 << "chosen" << true;
        QTest::newRow("done") << int(StageCode::Done) << "chosen" << true;
        // The row the keyboard is on is the one acted on, chosen or not (Tab
        // brings the keyboard to a row without choosing it); the menu offers
        // its removal too.
        QTest::newRow("focused, not chosen") << int(StageCode::Waiting) << "focused" << true;
        QTest::newRow("no current row") << int(StageCode::Waiting) << "none" << false;
    }

    void deleteRemovesWhereRemoveIsAllowed()
    {
        QFETCH(int, code);
        QFETCH(QString, current);
        QFETCH(bool, removed);
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy(), 30000);
        DownloadsPanel *downloads = w.main->downloadsPanel();
        downloads->appendItem(queued(QStringLiteral("First"), 0));
        downloads->appendItem(queued(QStringLiteral("Second"), code));
        downloads->appendItem(queued(QStringLiteral("Third"), 0));
        w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
        downloads->Dview->setFocus();
        QTRY_VERIFY(downloads->Dview->hasFocus());
        QItemSelectionModel *selection = downloads->Dview->selectionModel();
        selection->clear();
        if (current == QLatin1String("chosen")) {
            downloads->Dview->setCurrentIndex(downloads->model()->index(1, 0));
            QVERIFY(selection->isRowSelected(1));
        } else if (current == QLatin1String("focused")) {
            // Chosen, then unchosen again with Ctrl+Space: the focus stays.
            downloads->Dview->setCurrentIndex(downloads->model()->index(1, 0));
            QTest::keyClick(downloads->Dview, Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(selection->currentIndex().row(), 1);
            QVERIFY(!selection->hasSelection());
        }
        downloads->DescargasPopupPopup();
        QCOMPARE(downloads->RemoveItem1->isEnabled(), removed);

        QTest::keyClick(downloads->Dview, Qt::Key_Delete);
        QStringList titles;
        for (const Download *d : w.driver()->DownloadList->rows())
            titles << d->item().title;
        const QStringList expected = removed ? QStringList{"First", "Third"}
                                             : QStringList{"First", "Second", "Third"};
        QCOMPARE(titles, expected);
    }

    void shortcutsFocusTheBoxes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("fromDownloads");

        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << "Edit2" << false;
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << "SearchEdit" << false;
        QTest::newRow("Ctrl+L from the queue") << int(Qt::Key_L) << "Edit2" << true;
        QTest::newRow("Ctrl+F from the queue") << int(Qt::Key_F) << "SearchEdit" << true;
    }

    void shortcutsFocusTheBoxes()
    {
        QFETCH(int, key);
        QFETCH(QString, field);
        QFETCH(bool, fromDownloads);
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        // The search panel folded away behind the single download panel.
        w.main->panelGroup()->expand(1);
        if (fromDownloads) {
            w.main->TBSearch->setCurrentWidget(w.main->TBDownloads);
            w.main->downloadsPanel()->Dview->setFocus();
        }
        auto *box = w.main->findChild<QLineEdit *>(field);
        box->setText(QStringLiteral("old words"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(w.main->TBSearch->currentWidget(), w.main->Searchs);
        QVERIFY(w.main->panelGroup()->isExpanded(0));
        QCOMPARE(box->selectedText(), QStringLiteral("old words"));
        QVERIFY(box->toolTip().contains(QStringLiteral("Ctrl+%1").arg(QChar(key))));
    }

    void escapeClosesTheSmallWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("settings") << "bconfig";
        QTest::newRow("help") << "joyButton8";
        QTest::newRow("mixing program") << "vykdj";
        QTest::newRow("training program") << "tamsel";
    }

    void escapeClosesTheSmallWindows()
    {
        QFETCH(QString, button);
        // No companion program is installed for this test's settings owner.
        setCompanionSettingsOrganisation(QStringLiteral("VYK-access-test"));
        WindowFixture w;
        QVERIFY(w.open());
        QVERIFY(activate(w.main.get()));
        QString shown;
        bool stillOpen = false;
        QTimer::singleShot(0, this, [&]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            shown = modal->objectName();
            activate(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
            stillOpen = modal->isVisible();
            if (stillOpen)
                modal->close();
        });
        auto *opener = w.main->findChild<TjoyButton *>(button);
        QVERIFY(opener);
        opener->setFocus();
        QTest::keyClick(opener, Qt::Key_Return);
        setCompanionSettingsOrganisation(QString());
        QVERIFY(!shown.isEmpty());
        QVERIFY2(!stillOpen, qPrintable(shown));
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(tst_access)
#include "tst_access.moc"
