#pragma once
// The parts of a download split by its chapters. The engine copies the whole
// file's tags into every part, so each part would carry the video's title;
// the engine cannot write a chapter's own title and number into its part,
// so the program does, once the run has ended.
#include <QString>

namespace ChapterParts {

// The chapter's title in the name of its part, made by the template
// DownloadArgs::ChapterPartTemplate ("<title> - 001 <chapter title>.<ext>");
// the name without its extension when it does not follow the template.
QString chapterTitle(const QString &partFile, int number);

// Tags the part as the track number of total, titled by its chapter, its
// album the video's title (the title the part came with). An MP3 keeps its
// ID3v2.3 tag. False when the file could not be read or written.
bool tagPart(const QString &partFile, int number, int total);

} // namespace ChapterParts
