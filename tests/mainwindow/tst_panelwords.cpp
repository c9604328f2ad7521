// The main window's panels in another language: every word they show or give
// a screen reader reaches the translator, none is made before a translator is
// loaded, and what stays as it is stays so.
//
// A marking translator stands for a catalogue: it answers every text with
// the text between « and », so a word that never went through translation is
// the one without the marks.
#include "engine/DownloadQueue.h"
#include "engine/EngineLaunch.h"
#include "engine/VYKYTitem.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/MessageReporter.h"
#include "frontend/OptionsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "frontend/StatusDelegate.h"
#include "controls/GradientBar.h"
#include "controls/TjoyButton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {

class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("«") + QString::fromUtf8(source) + QStringLiteral("»");
    }
};

bool marked(const QString &text)
{
    return text.contains(QStringLiteral("«")) && text.contains(QStringLiteral("»"));
}

// Every word a person reads on widget or hears of it: "where: words" for
// each one that missed the translator.
QStringList unmarkedWords(QWidget *widget)
{
    QStringList missed;
    auto check = [&missed](const QObject *owner, const char *what, const QString &text) {
        if (!text.isEmpty() && !marked(text))
            missed << QStringLiteral("%1 %2 %3: %4")
                          .arg(QString::fromLatin1(owner->metaObject()->className()), owner->objectName(),
                               QString::fromLatin1(what), text);
    };
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *w : std::as_const(widgets)) {
        check(w, "tool tip", w->toolTip());
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            check(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(w, "text", button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            check(w, "placeholder", edit->placeholderText());
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                check(w, "tab", tabs->tabText(i));
        if (auto *view = qobject_cast<QTreeView *>(w))
            for (int c = 0; view->model() && c < view->model()->columnCount(); ++c)
                check(w, "column", view->model()->headerData(c, Qt::Horizontal).toString());
    }
    for (QAction *a : widget->findChildren<QAction *>()) {
        check(a, "text", a->text());
        check(a, "tool tip", a->toolTip());
    }
    return missed;
}

// A queue whose engine is never started in this test.
DownloadQueue *idleQueue(QObject *owner)
{
    auto *queue = new DownloadQueue([] {
        EngineLaunch launch;
        launch.program = QStringLiteral("/bin/true");
        return launch;
    });
    queue->setParent(owner);
    return queue;
}

} // namespace

class tst_panelwords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&translator)); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&translator); }

    void panelsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("search") << QStringLiteral("search");
        QTest::newRow("single address") << QStringLiteral("single");
        QTest::newRow("options") << QStringLiteral("options");
        QTest::newRow("downloads") << QStringLiteral("downloads");
    }

    void panelsSpeakTheLanguage()
    {
        QFETCH(QString, panel);
        // What the panels read from outlives the window that holds them.
        VYKYouTubeApi engine;
        ListVYKYTitem found;
        int count = 0;
        QWidget window;
        MessageReporter reporter(&window);
        QWidget *shown = nullptr;
        if (panel == QLatin1String("search")) {
            auto *search = new SearchPanel(&engine, found, count, &window);
            search->installHeaderCheckBox();
            shown = search;
        } else if (panel == QLatin1String("single")) {
            shown = new SinglePanel(
                &engine, &reporter, [] { return DownloadChoice(); }, [] { return QString(); }, &window);
        } else if (panel == QLatin1String("options")) {
            shown = new OptionsPanel(&window);
        } else {
            shown = new DownloadsPanel(idleQueue(&window), &window, &reporter);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList missed = unmarkedWords(shown);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1Char('\n'))));
    }

    // Each kind of box has its caption in the language; the program's name
    // is the same in every one.
    void boxCaptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("warning") << int(QMessageBox::Warning) << QStringLiteral("«Warning»");
        QTest::newRow("error") << int(QMessageBox::Critical) << QStringLiteral("«Error»");
    }

    void boxCaptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        if (kind == QMessageBox::Warning)
            reporter.warning(QStringLiteral("words"));
        else
            reporter.critical(QStringLiteral("words"));
        QVERIFY(reporter.current());
        QCOMPARE(reporter.current()->windowTitle(), caption);
        reporter.current()->accept();
        QTRY_VERIFY(!reporter.current());
    }

    // The words a status cell shows and a screen reader reads for it.
    void stageWords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("downloading") << 45 << QStringLiteral("««Downloading» 45%»");
        QTest::newRow("finished") << int(StageCode::Done) << QStringLiteral("««Finished» 100%»");
        QTest::newRow("extracting") << int(StageCode::ExtractingAudio) << QStringLiteral("«Extracting Audio ...»");
        QTest::newRow("tags") << int(StageCode::WritingTags) << QStringLiteral("««Adding ID3V2» 100%»");
        QTest::newRow("cover") << int(StageCode::CoverArt) << QStringLiteral("««Adding Cover» 100%»");
        QTest::newRow("failed") << int(StageCode::Failed) << QStringLiteral("«Failed»");
        QTest::newRow("normalising") << StageCode::Normalizing + 40 << QStringLiteral("««Normalizing» 40%»");
        QTest::newRow("not normalised") << int(StageCode::NotNormalized) << QStringLiteral("«Not normalized»");
        QTest::newRow("already there") << int(StageCode::AlreadyThere) << QStringLiteral("«Already in the folder»");
        QTest::newRow("retry") << StageCode::Paused + 75 << QStringLiteral("«Retry in 1:15»");
    }

    void stageWords()
    {
        QFETCH(int, code);
        QFETCH(QString, words);
        QCOMPARE(shownStatus(code), words);
    }

    // A count in a question is the translator's to word, in the plural forms
    // of the language; the caller's words finish the question.
    void countsInQuestions()
    {
        QWidget window;
        window.show();
        MessageReporter reporter(&window);
        QSignalSpy shown(&reporter, &MessageReporter::shown);
        QTimer::singleShot(0, &reporter, [&reporter] { reporter.stopQuestionMoot(); });
        QVERIFY(reporter.askStopDownload(QStringLiteral("«go on»"), 3, 2));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(),
                 QStringLiteral("««2 downloads are running» and 3 more rows wait after them. Stop them and "
                                "«go on»?»"));
    }

    // What the queue row keeps stays as the engine wrote it; the list shows
    // it in the language.
    void rowKindShownNotKept()
    {
        QObject owner;
        DownloadQueue *queue = idleQueue(&owner);
        VYKYTitem item;
        item.title = QStringLiteral("A song");
        item.AudioorVideo = QStringLiteral("AUDIO");
        queue->add(item);
        DownloadListModel model(queue);
        QCOMPARE(model.index(0, DownloadListModel::Type).data().toString(), QStringLiteral("«AUDIO»"));
        QCOMPARE(queue->at(0)->item().AudioorVideo, QStringLiteral("AUDIO"));
    }

    // The progress bar tells a screen reader its share in the language's way.
    void barValue()
    {
        GradientBar bar(nullptr, GradientBar::Look::Smooth);
        bar.setRange(0, 100);
        bar.setPosition(30);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("«30%»"));
    }

    // A screen reader names the key that presses an image button in the
    // language too.
    void buttonKeyName()
    {
        TjoyButton button;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(face && face->actionInterface());
        QCOMPARE(face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("«Space»")});
    }

private:
    MarkingTranslator translator;
};

QTEST_MAIN(tst_panelwords)
#include "tst_panelwords.moc"
