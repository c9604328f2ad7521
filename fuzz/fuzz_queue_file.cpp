// The kept download list of any content: either damaged with no rows, or
// rows that save and load back the same.
#include "Check.h"
#include "engine/QueueFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QueueFile::Loaded l = QueueFile::loadQueue(bytes);
    if (!l.ok) {
        FUZZ_CHECK(l.rows.isEmpty());
        return 0;
    }
    const auto kept = [](const ListVYKYTitem &rows) {
        QVector<QueueFile::KeptRow> out;
        for (const VYKYTitem &item : rows)
            out.append({item, false, {}});
        return out;
    };
    const QByteArray saved = QueueFile::saveQueue(kept(l.rows));
    const QueueFile::Loaded again = QueueFile::loadQueue(saved);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(again.rows.size() == l.rows.size());
    FUZZ_CHECK(QueueFile::saveQueue(kept(again.rows)) == saved);
    return 0;
}
