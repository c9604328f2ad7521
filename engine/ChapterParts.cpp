#include "engine/ChapterParts.h"

#include <QFile>
#include <QFileInfo>

#include <taglib/fileref.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

namespace {

TagLib::String toTag(const QString &text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

// The title, album and track of a part; the album is the title the part
// came with, unless it had one already.
void setPartProperties(TagLib::File &file, const QString &title, int number, int total)
{
    TagLib::PropertyMap properties = file.properties();
    const TagLib::StringList whole = properties[TagLib::String("TITLE")];
    if (properties[TagLib::String("ALBUM")].isEmpty() && !whole.isEmpty())
        properties.replace(TagLib::String("ALBUM"), whole);
    properties.replace(TagLib::String("TITLE"), TagLib::StringList(toTag(title)));
    properties.replace(TagLib::String("TRACKNUMBER"),
                       TagLib::StringList(toTag(QStringLiteral("%1/%2").arg(number).arg(total))));
    file.setProperties(properties);
}

} // namespace

namespace ChapterParts {

QString chapterTitle(const QString &partFile, int number)
{
    const QString name = QFileInfo(partFile).completeBaseName();
    const QString mark = QStringLiteral(" - %1 ").arg(number, 3, 10, QLatin1Char('0'));
    const qsizetype at = name.lastIndexOf(mark);
    if (at < 0)
        return name;
    return name.mid(at + mark.size());
}

bool tagPart(const QString &partFile, int number, int total)
{
    const QByteArray path = QFile::encodeName(partFile);
    const QString title = chapterTitle(partFile, number);
    if (QFileInfo(partFile).suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0) {
        TagLib::MPEG::File file(path.constData(), false);
        if (!file.isValid())
            return false;
        setPartProperties(file, title, number, total);
        return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                         TagLib::File::DoNotDuplicate);
    }
    TagLib::FileRef ref(path.constData(), false);
    if (ref.isNull())
        return false;
    setPartProperties(*ref.file(), title, number, total);
    return ref.save();
}

} // namespace ChapterParts
