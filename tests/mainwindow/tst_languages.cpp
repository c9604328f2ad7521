// The windows in each of the program's languages: every control named for
// a screen reader in that language, every text whole inside its control and
// clear of the others, no accelerator letter shared within a window; and
// screenshots of the main, settings and help windows in some of them.
#include "WindowFixture.h"
#include "WindowText.h"
#include "support/Catalogue.h"
#include "support/TestPaths.h"

#include "app/Translations.h"
#include "companions/Launchers.h"
#include "companions/TForm3.h"
#include "frontend/Accordion.h"

#include <QAccessible>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTranslator>

#include <functional>

namespace {

// The English words of a catalogue that read differently in its language:
// a name that is one of them, or made from one, was left in English.
class EnglishWords {
public:
    bool read(const QString &file, QString *why)
    {
        const QList<Catalogue::Message> messages = Catalogue::readFile(file, why);
        for (const Catalogue::Message &m : messages) {
            // A word the language writes as English does somewhere is no fault.
            if (m.forms.contains(m.source))
                m_same.insert(WindowText::drawn(m.source).trimmed());
            else
                add(m.source);
        }
        m_exact.subtract(m_same);
        return why->isEmpty() && !m_exact.isEmpty();
    }

    bool isEnglish(const QString &name) const
    {
        const QString text = WindowText::drawn(name).trimmed();
        if (m_exact.contains(text))
            return true;
        return std::any_of(m_made.cbegin(), m_made.cend(),
                           [&text](const QRegularExpression &made) { return made.match(text).hasMatch(); });
    }

private:
    void add(const QString &source)
    {
        const QString text = WindowText::drawn(source).trimmed();
        // Words of one or two letters read the same in many languages.
        if (text.size() < 3)
            return;
        const QRegularExpression &placeholder = Catalogue::placeholderMark();
        if (!text.contains(placeholder)) {
            m_exact.insert(text);
            return;
        }
        QString pattern;
        const QStringList pieces = text.split(placeholder);
        for (const QString &piece : pieces)
            pattern += (pattern.isEmpty() && piece == pieces.first() ? QString() : QStringLiteral(".*"))
                + QRegularExpression::escape(piece);
        // A pattern of placeholders alone would match any name.
        if (QString(text).remove(placeholder).trimmed().size() >= 3)
            m_made.append(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')));
    }

    QSet<QString> m_exact;
    QSet<QString> m_same;
    QList<QRegularExpression> m_made;
};

QList<QAccessibleInterface *> walk(QWidget *window)
{
    QList<QAccessibleInterface *> all;
    QList<QAccessibleInterface *> todo{QAccessible::queryAccessibleInterface(window)};
    while (!todo.isEmpty()) {
        QAccessibleInterface *a = todo.takeFirst();
        if (a->state().invisible)
            continue;
        all << a;
        for (int i = 0; i < a->childCount(); ++i)
            if (QAccessibleInterface *c = a->child(i))
                todo << c;
    }
    return all;
}

// What a screen reader says of the shown controls that is still English.
QStringList englishLeft(QWidget *window, const EnglishWords &english)
{
    QStringList left;
    for (QAccessibleInterface *a : walk(window))
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString said = a->text(kind);
            if (!said.isEmpty() && english.isEnglish(said) && !left.contains(said))
                left << said;
        }
    return left;
}

// Calls check in each state the window can show its controls in: every
// page of every tab row, and every part of a folding list opened.
void inEveryState(QWidget *window, const std::function<void(const QString &)> &check)
{
    check(QStringLiteral("as opened"));
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            check(QStringLiteral("page \"%1\"").arg(tabs->tabText(i)));
        }
        tabs->setCurrentIndex(was);
    }
    for (Accordion *accordion : window->findChildren<Accordion *>())
        for (int i = 0; i < accordion->count(); ++i) {
            accordion->expand(i);
            QCoreApplication::processEvents();
            check(QStringLiteral("part %1 open").arg(i));
        }
}

} // namespace

class tst_languages : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (QTranslator *t : std::as_const(m_translators)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        m_translators.clear();
        QLocale::setDefault(QLocale::c());
    }

    void windows_data()
    {
        QTest::addColumn<QString>("language");
        // English too: its texts must fit and its accelerators differ as well.
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : Catalogue::Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void windows()
    {
        QFETCH(QString, language);
        const bool english = language == QLatin1String("en");
        QVERIFY(use(language));
        EnglishWords untranslated;
        QString why;
        QVERIFY2(english
                     || untranslated.read(QDir(TestPaths::catalogues())
                                              .filePath(QStringLiteral("clipvane_%1.ts").arg(language)),
                                          &why),
                 qPrintable(why));

        WindowFixture w;
        QVERIFY(w.open());
        w.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
        auto help = std::make_unique<TForm3>(w.main.get());
        const QList<QPair<QString, QWidget *>> windows{
            {QStringLiteral("main"), w.main.get()},
            {QStringLiteral("settings"), w.config.get()},
            {QStringLiteral("help"), help.get()},
            {QStringLiteral("mixing program"), companionWindow(Companion::Gravotte, w.main.get())},
            {QStringLiteral("training program"), companionWindow(Companion::Tamsel, w.main.get())}};
        QStringList faults;
        for (const auto &[name, window] : windows) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            inEveryState(window, [&, name = name, window = window](const QString &state) {
                const QString where = QStringLiteral("%1 window, %2: ").arg(name, state);
                for (const QString &said : english ? QStringList() : englishLeft(window, untranslated))
                    faults << where + QStringLiteral("English left: \"%1\"").arg(said);
                for (const QString &text : WindowText::cutTexts(window))
                    faults << where + QStringLiteral("cut off: ") + text;
                for (const QString &pair : WindowText::overlappingTexts(window))
                    faults << where + QStringLiteral("overlapping: ") + pair;
                for (const QString &letter : WindowText::sharedAccelerators(window))
                    faults << where + QStringLiteral("one accelerator for several: ") + letter;
            });
            if (name != QLatin1String("main"))
                window->hide();
        }
        faults.removeDuplicates();
        // Each on a line of its own: a failure's message is cut short.
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
    }

    // What a person in these languages sees, for looking at.
    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "ru", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void screenshots()
    {
        QFETCH(QString, language);
        QVERIFY(use(language));
        WindowFixture w;
        QVERIFY(w.open());
        auto help = std::make_unique<TForm3>(w.main.get());
        const qreal ratio = w.main->devicePixelRatioF();
        const QString folder = QCoreApplication::applicationDirPath()
            + QStringLiteral("/../../shots/%1x/%2").arg(qRound(ratio)).arg(language);
        QVERIFY(QDir().mkpath(folder));
        for (const auto &[name, window] : {std::pair<const char *, QWidget *>{"main", w.main.get()},
                                           {"settings", w.config.get()},
                                           {"help", help.get()}}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(window->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
        }
    }

private:
    // The program's words and Qt's own in this language, and its numbers.
    bool use(const QString &language)
    {
        auto *ours = new QTranslator;
        auto *qt = new QTranslator;
        m_translators << ours << qt;
        if (!Translations::loadCatalogue(*ours, language, QStringLiteral("clipvane"), {TestPaths::translations()}))
            return false;
        QCoreApplication::installTranslator(ours);
        if (Translations::loadCatalogue(*qt, language, QStringLiteral("qtbase"),
                                        {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}))
            QCoreApplication::installTranslator(qt);
        QLocale::setDefault(QLocale(language));
        return true;
    }

    QList<QTranslator *> m_translators;
};

QTEST_MAIN(tst_languages)
#include "tst_languages.moc"
