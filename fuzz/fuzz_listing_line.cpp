// A listing line of any content: an entry's fields are pieces of the line
// (in a line of bare fields none holds the separator's neighbour fields) or
// JSON strings read from it, never a crash.
#include "Check.h"
#include "engine/EngineWords.h"
#include "engine/ListingParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const ListingLine l = parseListingLine(line);
    if (l.isEntry) {
        if (!line.contains(QLatin1Char('"'))) {
            FUZZ_CHECK(!l.item.videoId.contains(EngineWords::Separator));
            FUZZ_CHECK(!l.item.author.contains(EngineWords::Separator));
        }
        FUZZ_CHECK(l.item.title.size() <= line.size());
        FUZZ_CHECK(l.item.videoId.size() <= line.size());
        FUZZ_CHECK(l.item.webpage.size() <= line.size());
    }
    QString duration;
    durationFromEngine(line, &duration);
    RemExcessSpaces(line);
    return 0;
}
