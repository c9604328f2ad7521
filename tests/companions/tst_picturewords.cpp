// The picture windows (the two companion download windows and help) show
// their words as translated text over the artwork: each in the language of
// the loaded translation, named so for a screen reader, and whole, without a
// word cut off or lying over another, however long the language makes it.
#include "companions/CompanionWindows.h"
#include "companions/TForm3.h"
#include "controls/GradientBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// A stand-in for a language, made from the English sources.
enum class Language {
    English,
    // Every word 40 % longer, as German and Russian run, with letters of its own.
    Longer,
    // Every word as CJK characters, three for each four letters.
    Cjk,
};

QString translated(Language language, const QString &source)
{
    if (language == Language::English)
        return source;
    static const QRegularExpression word(QStringLiteral("(?<!%)[A-Za-z]+"));
    QString out;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : word.globalMatch(source)) {
        out += source.mid(from, m.capturedStart() - from);
        const QString w = m.captured();
        if (language == Language::Longer)
            out += w + w.left(int(std::ceil(w.size() * 0.4)));
        else
            out += QString(int(std::ceil(w.size() * 0.75)), QChar(0x8a9e)); // 語
        from = m.capturedEnd();
    }
    return out + source.mid(from);
}

class StandInTranslator : public QTranslator {
public:
    explicit StandInTranslator(Language language)
        : language(language)
    {
    }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QLatin1String c(context);
        if (c != QLatin1String("TCompanionDownloadWindow") && c != QLatin1String("TForm3"))
            return {};
        return translated(language, QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }

private:
    Language language;
};

// A shown word: the object that shows it, its English caption and the
// English name a screen reader says for it.
struct Shown {
    const char *object;
    const char *caption;
    const char *name;
};

QList<Shown> shownWords(const QString &window)
{
    if (window == QLatin1String("help"))
        return {
            {"subtitle", "Help and documents", "Help and documents"},
            {"quickStartRow", "Quick-start guide", "Quick-start guide"},
            {"manualRow", "User manual", "User manual"},
            {"channelRow", "Videos and news", "Videos and news"},
            {"translating",
             "Clipvane speaks your language through translations in Qt Linguist's .ts files; to "
             "improve one, open it in Qt Linguist and send it to us.",
             "Clipvane speaks your language through translations in Qt Linguist's .ts files; to "
             "improve one, open it in Qt Linguist and send it to us."},
            {"JvTransparentButton1", "OPEN PDF", "Quick start guide"},
            {"JvTransparentButton3", "OPEN PDF", "Manual"},
            {"JvTransparentButton5", "CHANNEL", "The maker's channel"},
            {"JvTransparentButton8", "CLOSE", "Close"},
        };
    const char *subtitle = window == QLatin1String("gravotte") ? "DJ mixing program" : "DJ training program";
    return {
        {"subtitle", subtitle, subtitle},
        {"notInstalled", "Not installed on this computer yet.", "Not installed on this computer yet."},
        {"startFromHere", "Download the installer and start it from here.",
         "Download the installer and start it from here."},
        {"JvTransparentButton8", "DOWNLOAD", "Download"},
        {"lInfoDescarga",
         window == QLatin1String("gravotte") ? "Download 1,500 kb from 51,200 kb"
                                             : "Downloading 1,500 kb from 51,200 kb",
         nullptr},
    };
}

QString shownText(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return {};
}

// What of a widget's text does not fit its room; empty when all of it does.
QString cutOff(QWidget *w)
{
    const QString text = shownText(w);
    if (text.isEmpty())
        return {};
    const QFontMetrics fm = w->fontMetrics();
    auto *label = qobject_cast<QLabel *>(w);
    if (label && label->wordWrap()) {
        const QRect need = fm.boundingRect(QRect(0, 0, w->width(), 100000),
                                           int(label->alignment()) | Qt::TextWordWrap, text);
        if (need.width() > w->width() || need.height() > w->height())
            return QStringLiteral("%1 needs %2x%3 in %4x%5")
                .arg(w->objectName())
                .arg(need.width())
                .arg(need.height())
                .arg(w->width())
                .arg(w->height());
        return {};
    }
    // A button keeps a pixel of its rim either side of its caption.
    const int room = w->width() - (label ? 0 : 2);
    const int need = fm.horizontalAdvance(text);
    if (need > room || fm.height() > w->height())
        return QStringLiteral("%1 needs %2 in %3").arg(w->objectName()).arg(need).arg(room);
    return {};
}

bool accessiblyNamed(QWidget *window, const QString &name)
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (QAccessibleInterface *child = root->child(i))
            if (child->text(QAccessible::Name) == name)
                return true;
    return false;
}
} // namespace

Q_DECLARE_METATYPE(Language)

class TestPictureWords : public QObject {
    Q_OBJECT
private slots:
    void wordsAreTextThatFits_data();
    void wordsAreTextThatFits();
};

void TestPictureWords::wordsAreTextThatFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Language>("language");
    const std::pair<const char *, Language> languages[] = {
        {"English", Language::English}, {"40% longer", Language::Longer}, {"CJK", Language::Cjk}};
    for (const char *window : {"gravotte", "tamsel", "help"})
        for (const auto &[name, language] : languages)
            QTest::addRow("%s, %s", window, name) << QString(window) << language;
}

void TestPictureWords::wordsAreTextThatFits()
{
    QFETCH(QString, window);
    QFETCH(Language, language);
    StandInTranslator translator(language);
    QCoreApplication::installTranslator(&translator);
    std::unique_ptr<QDialog> w;
    if (window == QLatin1String("help"))
        w = std::make_unique<TForm3>();
    else
        w = std::make_unique<TCompanionDownloadWindow>(
            window == QLatin1String("gravotte") ? Companion::Gravotte : Companion::Tamsel);
    QCoreApplication::removeTranslator(&translator);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (auto *companion = qobject_cast<TCompanionDownloadWindow *>(w.get())) {
        // Part way through a download, its status shown too.
        w->findChild<QLabel *>("lInfoDescarga")->show();
        w->findChild<GradientBar *>()->show();
        QCoreApplication::installTranslator(&translator);
        companion->URL_OnDownloadProgress(1536000, 52428800);
        QCoreApplication::removeTranslator(&translator);
    }

    for (const Shown &s : shownWords(window)) {
        auto *part = w->findChild<QWidget *>(s.object);
        QVERIFY2(part, s.object);
        QCOMPARE(shownText(part), translated(language, s.caption));
        if (s.name)
            QVERIFY2(accessiblyNamed(w.get(), translated(language, s.name)), s.name);
    }

    // Every word shown lies whole inside the window, over no other.
    QList<QWidget *> parts;
    for (QWidget *part : w->findChildren<QWidget *>())
        if (part->isVisible() && !part->inherits("DragPicture"))
            parts << part;
    QVERIFY(parts.size() >= 5);
    const QRect inside = w->rect();
    for (QWidget *part : parts) {
        QVERIFY2(inside.contains(part->geometry()), qPrintable(part->objectName()));
        const QString cut = cutOff(part);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        for (QWidget *other : parts)
            QVERIFY2(other == part || !part->geometry().intersects(other->geometry()),
                     qPrintable(part->objectName() + QStringLiteral(" over ") + other->objectName()));
    }
}

QTEST_MAIN(TestPictureWords)
#include "tst_picturewords.moc"
