/*
 * Turns one line of engine output into a ProgressLine, keeping nothing between calls, so the
 * caller has to combine the lines of a run. Leading spaces are dropped, then the marker at the
 * start picks the branch. Download and audio extraction lines are complete in their own branch and
 * return at once. Everything else falls through the chapter, merge and stage checks to the last
 * test, which decides whether extraction is over.
 */
#include "engine/ProgressParser.h"

#include "engine/EngineWords.h"

#include <QRegularExpression>

namespace {

bool startsWithMarker(const QString &line, const QString &marker)
{
    return line.startsWith(marker, Qt::CaseInsensitive);
}

} // namespace

ProgressLine parseProgressLine(const QString &text)
{
    ProgressLine out;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    const QString line = text.mid(start);

    // The marker matches in any case, but the sentences and destinations inside this branch are
    // compared exactly.
    if (startsWithMarker(line, EngineWords::DownloadMarker)) {
        // digits, a point, digits, "%", right after the marker's blanks
        static const QRegularExpression percent(
            QStringLiteral("^\\[download\\] +([0-9]+)\\.[0-9]+%"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = percent.match(line);
        if (m.hasMatch()) {
            // The engine's estimate can pass 100 for fragmented formats.
            QString digits = m.captured(1);
            // Leading zeros go first so that the length tells the size: "007" becomes "7", while
            // four or more digits mean at least 1000 and give 100 without toInt(), which returns 0
            // on overflow.
            while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
                digits.remove(0, 1);
            out.hasPercent = true;
            out.percent = digits.size() > 3 ? 100 : qMin(100, digits.toInt());
            static const QRegularExpression eta(QStringLiteral(" ETA (?:([0-9]+):)?([0-9]+):([0-5][0-9])$"));
            const QRegularExpressionMatch e = eta.match(line.trimmed());
            // An absent hour group converts to 0, so "00:03" gives 3 and "01:02:03" gives (1 * 60
            // + 2) * 60 + 3 = 3723. At most four digits per group keep the sum within int.
            if (e.hasMatch() && e.captured(1).size() <= 4 && e.captured(2).size() <= 4)
                out.etaSeconds = (e.captured(1).toInt() * 60 + e.captured(2).toInt()) * 60 + e.captured(3).toInt();
        }
        // The engine's own sentence closes the line; the same words inside a
        // file name (say on a "Destination:" line) are no such report.
        if (line.trimmed().endsWith(EngineWords::AlreadyDownloaded))
            out.alreadyDownloaded = true;
        for (const QString &recorded : EngineWords::RecordedInArchive)
            out.inArchive = out.inArchive || line.trimmed().endsWith(recorded);
        if (line.startsWith(EngineWords::DownloadDestination)) {
            out.namedFile = line.mid(EngineWords::DownloadDestination.size());
            // This test uses the untrimmed line because the name is cut out by length; with
            // trailing blanks only the flag is set.
            out.downloadStarts = true;
        } else if (out.alreadyDownloaded && line.endsWith(EngineWords::AlreadyDownloaded)) {
            const int from = int(EngineWords::DownloadMarker.size()) + 1;
            out.namedFile = line.mid(from, line.size() - from - EngineWords::AlreadyDownloaded.size());
        }
        out.endsExtraction = true;
        return out;
    }
    // Returns before the bracket test at the end, so endsExtraction stays false while the audio
    // file is still being written.
    if (startsWithMarker(line, EngineWords::ExtractAudioMarker)) {
        out.stageCode = 200;
        if (line.startsWith(EngineWords::ExtractDestination))
            out.extractDestination = out.namedFile = line.mid(EngineWords::ExtractDestination.size());
        return out;
    }
    if (line.startsWith(EngineWords::SplitChapter)) {
        const qsizetype at = line.indexOf(EngineWords::PartDestination);
        bool ok = false;
        // The text between the two phrases must be a number above 0: "001" gives 1, anything else
        // leaves the chapter fields at their defaults.
        const int number = at > 0 ? line.mid(EngineWords::SplitChapter.size(), at - EngineWords::SplitChapter.size()).toInt(&ok) : 0;
        if (ok && number > 0) {
            out.chapterNumber = number;
            out.chapterPart = line.mid(at + EngineWords::PartDestination.size());
        }
    }
    if (line.startsWith(EngineWords::MergingInto) && line.endsWith(QLatin1Char('"')))
        out.namedFile = line.mid(EngineWords::MergingInto.size(),
                                 line.size() - EngineWords::MergingInto.size() - 1);
    if (startsWithMarker(line, EngineWords::MetadataMarker))
        out.stageCode = 300;
    else if (startsWithMarker(line, EngineWords::ThumbnailsMarker))
        out.stageCode = 400;
    // Download and extraction lines have returned by now, so any other bracketed line means a
    // later step has begun.
    if (line.startsWith(QLatin1Char('[')) || line.startsWith(EngineWords::DeletingOriginal))
        out.endsExtraction = true;
    return out;
}
