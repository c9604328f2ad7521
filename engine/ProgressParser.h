#pragma once
// One line of a download run: progress, stage and the audio file's name.
#include <QString>

struct ProgressLine {
    bool hasPercent = false; // "[download]" followed by a well-formed percentage
    int percent = 0;         // its whole part, 0..100
    // "ETA 00:03" on a progress line: the seconds the engine expects its
    // download to take yet; -1 when it gives none ("ETA Unknown").
    int etaSeconds = -1;
    int stageCode = 0;       // 200, 300 or 400 for a stage line, else 0
    // "[ExtractAudio] Destination: P" gives P; the file is being written.
    QString extractDestination;
    // A later stage began (or the original was deleted): the audio file is whole.
    bool endsExtraction = false;
    // "[download] ... has already been downloaded"
    bool alreadyDownloaded = false;
    // "[download] ... has already been recorded in the archive": skipped.
    bool inArchive = false;
    // The file the line names as the run's result so far: a download's
    // destination, the file formats are merged into, the extracted audio, or
    // the file that was already there. The last one named is the finished file.
    QString namedFile;
    // Only for "[download] Destination: P": the engine is now writing P.
    bool downloadStarts = false;
    // "[SplitChapters] Chapter 001; Destination: P": chapter 1's part is P.
    int chapterNumber = 0;
    QString chapterPart;
};

// Markers count only at the start of the line (after blanks); any other text,
// such as a file name quoting a marker or holding "." and "%", is no progress.
ProgressLine parseProgressLine(const QString &line);
