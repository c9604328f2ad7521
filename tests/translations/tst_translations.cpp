// The catalogues of the program's words: each one current with the code
// (nothing unfinished, nothing left over from words the code no longer has)
// and each translation keeping its source's placeholders and accelerator.
#include "support/Catalogue.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Catalogue::Message;
using Catalogue::placeholders;

// A single "&" marks the accelerator; "&&" is a shown ampersand.
int accelerators(const QString &text)
{
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
        else if (i + 1 < text.size() && !text[i + 1].isSpace())
            ++count;
    }
    return count;
}

QString where(const Message &m)
{
    return QStringLiteral("%1: \"%2\"").arg(m.context, m.source);
}

// What is wrong with a catalogue as it stands. The English one carries only
// the plural forms of the counts; the others carry every word.
QStringList problems(const QList<Message> &messages, bool english)
{
    QStringList found;
    for (const Message &m : messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            found.append(QStringLiteral("no longer in the code: ") + where(m));
            continue;
        }
        if (english && !m.plural)
            continue;
        if (m.type == QLatin1String("unfinished")
            || std::any_of(m.forms.cbegin(), m.forms.cend(), [](const QString &f) { return f.isEmpty(); })) {
            found.append(QStringLiteral("unfinished: ") + where(m));
            continue;
        }
        for (const QString &form : m.forms) {
            if (placeholders(form) != placeholders(m.source))
                found.append(QStringLiteral("placeholders differ in \"%1\": ").arg(form) + where(m));
            if (accelerators(form) != accelerators(m.source))
                found.append(QStringLiteral("accelerator differs in \"%1\": ").arg(form) + where(m));
        }
    }
    return found;
}

QByteArray catalogue(const QString &messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"de\">"
           "<context><name>Panel</name>"
        + messages.toUtf8() + "</context></TS>";
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void problemsFound_data()
    {
        QTest::addColumn<QString>("messages");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("problem"); // empty: none

        QTest::newRow("finished")
            << "<message><source>&amp;Save %1</source><translation>%1 &amp;speichern</translation></message>"
            << false << "";
        QTest::newRow("unfinished")
            << "<message><source>Save</source><translation type=\"unfinished\">Speichern</translation></message>"
            << false << "unfinished";
        QTest::newRow("empty")
            << "<message><source>Save</source><translation></translation></message>" << false << "unfinished";
        QTest::newRow("vanished")
            << "<message><source>Save</source><translation type=\"vanished\">Speichern</translation></message>"
            << false << "no longer";
        QTest::newRow("obsolete in English too")
            << "<message><source>Save</source><translation type=\"obsolete\"></translation></message>"
            << true << "no longer";
        QTest::newRow("placeholder lost")
            << "<message><source>Saved %1 of %2</source><translation>%1 gespeichert</translation></message>"
            << false << "placeholders";
        QTest::newRow("placeholders reordered")
            << "<message><source>Saved %1 of %2</source><translation>Von %2 %1 gespeichert</translation></message>"
            << false << "";
        QTest::newRow("plural form without its count")
            << "<message numerus=\"yes\"><source>%n files</source><translation>"
               "<numerusform>%n Datei</numerusform><numerusform>Dateien</numerusform></translation></message>"
            << false << "placeholders";
        QTest::newRow("accelerator lost")
            << "<message><source>&amp;Save</source><translation>Speichern</translation></message>" << false
            << "accelerator";
        QTest::newRow("accelerator added")
            << "<message><source>Save</source><translation>&amp;Speichern</translation></message>" << false
            << "accelerator";
        QTest::newRow("a shown ampersand is no accelerator")
            << "<message><source>Rock &amp;&amp; Roll</source><translation>Rock &amp;&amp; Roll</translation>"
               "</message>"
            << false << "";
        QTest::newRow("CJK accelerator after the word")
            << "<message><source>&amp;Settings</source><translation>設定(&amp;S)</translation></message>" << false
            << "";
        QTest::newRow("English leaves words alone")
            << "<message><source>Save</source><translation type=\"unfinished\"></translation></message>" << true
            << "";
        QTest::newRow("English plural unfinished")
            << "<message numerus=\"yes\"><source>%n files</source><translation type=\"unfinished\">"
               "<numerusform></numerusform><numerusform></numerusform></translation></message>"
            << true << "unfinished";
    }
    void problemsFound()
    {
        QFETCH(QString, messages);
        QFETCH(bool, english);
        QFETCH(QString, problem);
        QString why;
        const QList<Message> read = Catalogue::read(catalogue(messages), &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(read.size(), 1);
        const QStringList found = problems(read, english);
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        else
            QVERIFY2(found.size() == 1 && found.first().contains(problem), qPrintable(found.join('\n')));
    }

    void cataloguesComplete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : Catalogue::Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    // Each catalogue as it stands and as lupdate would bring it up to date
    // with the code now: words the code has gained show as unfinished there.
    void cataloguesComplete()
    {
        QFETCH(QString, language);
        const QString name = QStringLiteral("clipvane_%1.ts").arg(language);
        QFile kept(QDir(TestPaths::catalogues()).filePath(name));
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
        const QByteArray keptXml = kept.readAll();

        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString current = scratch.filePath(name);
        QVERIFY(QFile::copy(kept.fileName(), current));
        QFile::setPermissions(current, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QDir sourceRoot(TestPaths::sourceDir());
        QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                              QStringLiteral("-locations"), QStringLiteral("none"),
                              QStringLiteral("-I"), sourceRoot.path()};
        for (const char *dir : {"app", "engine", "frontend", "settings", "updates", "companions", "controls",
                                "platform", "resources"})
            arguments.append(sourceRoot.filePath(QString::fromLatin1(dir)));
        arguments << QStringLiteral("-ts") << current;
        QProcess lupdate;
        lupdate.start(TestPaths::lupdate(), arguments);
        QVERIFY2(lupdate.waitForFinished(120000) && lupdate.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(lupdate.readAllStandardError())));
        QFile updated(current);
        QVERIFY(updated.open(QIODevice::ReadOnly));

        const bool english = language == QLatin1String("en");
        QString why;
        QStringList found = problems(Catalogue::read(keptXml, &why), english);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        for (const QString &problem : problems(Catalogue::read(updated.readAll(), &why), english))
            if (!found.contains(problem))
                found.append(problem);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 problems in %2 (update it with the "
                                                             "update_translations target):\n")
                                                 .arg(found.size())
                                                 .arg(name)
                                             + found.mid(0, 40).join('\n')));
    }

    // The menu entry and the software centre's summary in every language.
    void desktopFilesTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Catalogue::Languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void desktopFilesTranslated()
    {
        QFETCH(QString, language);
        const QDir packaging(QDir(TestPaths::sourceDir()).filePath(QStringLiteral("packaging")));
        QFile entry(packaging.filePath(QStringLiteral("com.vykstudio.Clipvane.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString entryText = QString::fromUtf8(entry.readAll());
        for (const char *key : {"Name", "GenericName", "Comment"}) {
            const QRegularExpression line(QStringLiteral("^%1\\[%2\\]=\\S").arg(QLatin1String(key), language),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(entryText.contains(line), key);
        }
        QFile metainfo(packaging.filePath(QStringLiteral("com.vykstudio.Clipvane.metainfo.xml")));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&metainfo);
        bool summary = false;
        while (!reader.atEnd() && !summary)
            summary = reader.readNextStartElement() && reader.name() == QLatin1String("summary")
                && reader.attributes().value("xml:lang") == language && !reader.readElementText().isEmpty();
        QVERIFY2(summary, "no summary in this language");
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
