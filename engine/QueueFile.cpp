/*
 * Converts the queue's rows to JSON bytes and back, and writes such bytes to disk. Saving and
 * loading share one table of text fields and one set of state words, so both directions stay in
 * step. Loading is all or nothing for malformed rows: the first one discards those already read.
 * File paths are treated differently, as a path outside its row's folder is just left out.
 */
#include "engine/QueueFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include "platform/CommandLine.h"

namespace {

// loadQueue() takes only this number, so raising it makes every list saved before count as
// damaged.
constexpr int kFormat = 1;

// These words are stored in the file: stateOf() writes them and applyState() reads them. Changing
// one makes a saved list that holds it unreadable.
const QString kWaiting = QStringLiteral("waiting");
const QString kRunning = QStringLiteral("running");
const QString kFinished = QStringLiteral("finished");
const QString kFailed = QStringLiteral("failed");
const QString kNotNormalized = QStringLiteral("not normalized");
const QString kDownloadedBefore = QStringLiteral("downloaded before");

// The text fields of a row, by their keys in the file.
struct TextField {
    const char *key;
    // A pointer to member lets one loop read or write any of the row's text fields.
    QString VYKYTitem::*field;
};
// The engine's arguments are kept as one command line.
const char kArguments[] = "arguments";
// A new entry here is both saved and loaded. Lists without its key still load, with the field
// empty; for the same reason a renamed key silently loses the text saved under the old one.
const TextField kTexts[] = {
    {"title", &VYKYTitem::title},
    {"duration", &VYKYTitem::duration},
    {"id", &VYKYTitem::videoId},
    {"author", &VYKYTitem::author},
    {"page", &VYKYTitem::webpage},
    {"type", &VYKYTitem::AudioorVideo},
    {"formatAudio", &VYKYTitem::FormatAudio},
    {"formatVideo", &VYKYTitem::FormatVideo},
    {"height", &VYKYTitem::SizeVideo},
    {"normalize", &VYKYTitem::Normalize},
    {"cover", &VYKYTitem::Cover},
    {"folder", &VYKYTitem::folder},
    {"error", &VYKYTitem::errorText},
    {"file", &VYKYTitem::file},
};

// The order of the tests matters. A running row is saved as such whatever its code, and the
// special codes come before Downloaded because applyState() sets that mark for two of them too;
// tested earlier, it would turn "not normalized" into "finished".
QString stateOf(const VYKYTitem &item, bool running)
{
    if (running)
        return kRunning;
    if (item.percentaje == StageCode::Failed)
        return kFailed;
    if (item.percentaje == StageCode::NotNormalized)
        return kNotNormalized;
    if (item.percentaje == StageCode::DownloadedBefore)
        return kDownloadedBefore;
    if (item.Downloaded)
        return kFinished;
    return kWaiting;
}

// Sets the row's code and mark from its state; false for an unknown state.
bool applyState(const QString &state, VYKYTitem &item)
{
    // No engine works on a row that has just been loaded, so one that was running starts over as
    // waiting.
    if (state == kWaiting || state == kRunning) {
        item.percentaje = StageCode::Waiting;
        item.Downloaded = false;
    } else if (state == kFinished) {
        // Any downloaded row without a special code was saved as finished, so its exact code is
        // not kept and becomes Done here.
        item.percentaje = StageCode::Done;
        item.Downloaded = true;
    } else if (state == kFailed) {
        item.percentaje = StageCode::Failed;
        item.Downloaded = false;
    } else if (state == kNotNormalized) {
        item.percentaje = StageCode::NotNormalized;
        item.Downloaded = true;
    } else if (state == kDownloadedBefore) {
        item.percentaje = StageCode::DownloadedBefore;
        item.Downloaded = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

namespace QueueFile {

// Compares the file's parent with the folder as cleaned text, so subfolders do not count: for the
// folder "/m", "/m/a.mp3" passes, while "/m/sub/a.mp3" and "/m/../x/a.mp3" do not. Relative paths
// are refused because their meaning depends on the working directory.
bool insideFolder(const QString &path, const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(path).isAbsolute())
        return false;
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(folder);
}

QByteArray saveQueue(const QVector<KeptRow> &rows)
{
    QJsonArray list;
    for (const KeptRow &kept : rows) {
        const VYKYTitem &item = kept.item;
        QJsonObject row;
        for (const TextField &t : kTexts)
            row.insert(QLatin1String(t.key), item.*t.field);
        row.insert(QLatin1String(kArguments), CommandLine::join(item.Sufijo));
        row.insert(QStringLiteral("state"), stateOf(item, kept.running));
        if (!item.parts.isEmpty())
            row.insert(QStringLiteral("parts"), QJsonArray::fromStringList(item.parts));
        // Only a running row has unfinished files; loadQueue() likewise reads this key for that
        // state alone.
        if (kept.running)
            row.insert(QStringLiteral("writing"), QJsonArray::fromStringList(kept.writing));
        list.append(row);
    }
    QJsonObject top;
    top.insert(QStringLiteral("format"), kFormat);
    top.insert(QStringLiteral("rows"), list);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

bool writeQueueFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile does not create missing folders. If this fails, the open below fails too and
    // reports the error.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    // The bytes wait in the file's buffer; a full disk shows only when they
    // are flushed, and commit() would rename a cut file over the old list.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit())
        return true;
    // Without a commit the temporary file is discarded when out goes out of scope, and path keeps
    // its old content.
    if (error)
        *error = out.errorString();
    return false;
}

Loaded loadQueue(const QByteArray &bytes)
{
    Loaded out;
    if (bytes.trimmed().isEmpty()) {
        out.ok = true;
        return out;
    }
    // Resetting out drops the rows and paths gathered so far: an error in row 3 also discards rows
    // 1 and 2, so a caller never gets part of a list.
    const auto damaged = [&out](const QString &why) {
        out = Loaded();
        out.error = why;
        return out;
    };
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (doc.isNull())
        return damaged(parseError.errorString());
    const QJsonObject top = doc.object();
    // A missing or non-numeric format reads as -1 and so never equals kFormat.
    if (!doc.isObject() || top.value(QStringLiteral("format")).toInt(-1) != kFormat
        || !top.value(QStringLiteral("rows")).isArray())
        return damaged(QCoreApplication::translate("QueueFile", "not a download list of this program"));
    const QJsonArray list = top.value(QStringLiteral("rows")).toArray();
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i).isObject())
            return damaged(QCoreApplication::translate("QueueFile", "row %1 is not a row").arg(i + 1));
        const QJsonObject row = list.at(i).toObject();
        VYKYTitem item;
        for (const TextField &t : kTexts) {
            const QJsonValue v = row.value(QLatin1String(t.key));
            // A missing key is accepted and gives an empty text; a value of another type, such as
            // a number, makes the list damaged.
            if (!v.isString() && !v.isUndefined())
                return damaged(QCoreApplication::translate("QueueFile", "row %1: \"%2\" is not a text")
                                   .arg(i + 1)
                                   .arg(QLatin1String(t.key)));
            item.*t.field = v.toString();
        }
        const QJsonValue arguments = row.value(QLatin1String(kArguments));
        if (!arguments.isString() && !arguments.isUndefined())
            return damaged(QCoreApplication::translate("QueueFile", "row %1: \"%2\" is not a text")
                               .arg(i + 1)
                               .arg(QLatin1String(kArguments)));
        item.Sufijo = CommandLine::split(arguments.toString());
        // A missing state reads as an empty text, which applyState() refuses like any unknown
        // word.
        const QString state = row.value(QStringLiteral("state")).toString();
        if (!applyState(state, item))
            return damaged(QCoreApplication::translate("QueueFile", "row %1 has no known state").arg(i + 1));
        // A download split by its chapters: only parts in its own folder
        // (normalising one rewrites it).
        for (const QJsonValue &v : row.value(QStringLiteral("parts")).toArray())
            if (insideFolder(v.toString(), item.folder))
                item.parts << v.toString();
        // Tests the saved word, not the item, since applyState() has already turned running into
        // waiting. The folder check relies on item.folder, filled by the text loop above.
        if (state == kRunning) {
            for (const QJsonValue &v : row.value(QStringLiteral("writing")).toArray()) {
                const QString path = v.toString();
                if (insideFolder(path, item.folder))
                    out.halfWritten << path;
            }
        }
        out.rows.append(item);
    }
    out.ok = true;
    return out;
}

} // namespace QueueFile
