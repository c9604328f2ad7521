#pragma once
// The program's translation catalogues (translations/clipvane_<code>.ts) as
// the tests read them: each message with its context, its English source and
// its translated forms.
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace Catalogue {

// The languages the program is translated into, English aside.
inline const QStringList Languages{"es", "de", "fr", "pt_BR", "it", "ru", "pl", "tr", "zh_CN", "ja"};

struct Message {
    QString context;
    QString source;
    bool plural = false;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList forms; // the translation, or each plural form
};

inline QList<Message> read(const QByteArray &xml, QString *why)
{
    QList<Message> messages;
    QXmlStreamReader reader(xml);
    QString context;
    Message current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            if (reader.isEndElement() && reader.name() == QLatin1String("message"))
                messages.append(current);
            continue;
        }
        const auto name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, reader.attributes().value("numerus") == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            current.source = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = reader.attributes().value("type").toString();
            if (!current.plural)
                current.forms.append(reader.readElementText());
        } else if (name == QLatin1String("numerusform")) {
            current.forms.append(reader.readElementText());
        }
    }
    if (reader.hasError())
        *why = reader.errorString();
    return messages;
}

inline QList<Message> readFile(const QString &path, QString *why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = path + QStringLiteral(": ") + f.errorString();
        return {};
    }
    return read(f.readAll(), why);
}

// "%1", "%L2" or "%n".
inline const QRegularExpression &placeholderMark()
{
    static const QRegularExpression mark(QStringLiteral("%L?(\\d+|n)"));
    return mark;
}

// The placeholders of a text, sorted: the order may change, the set may not.
inline QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const auto &m : placeholderMark().globalMatch(text))
        found.append(m.captured(1));
    found.sort();
    return found;
}

} // namespace Catalogue
