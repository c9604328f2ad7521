// queue-writer PATH: writes two different kept lists to PATH in turn, as
// fast as it can, until it is killed. The kept-list test kills it at a
// random moment and reads what is left.
#include "engine/QueueFile.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 2;
    QVector<QueueFile::KeptRow> lists[2];
    for (int n = 0; n < 2; ++n) {
        // Large enough that a write takes several system calls.
        for (int i = 0; i < 200 * (n + 1); ++i) {
            QueueFile::KeptRow row;
            row.item.title = QStringLiteral("List %1 row %2 ").arg(n).arg(i) + QString(100, QLatin1Char('x'));
            row.item.Sufijo = QStringList{QStringLiteral("https://example.org/%1").arg(i)};
            lists[n].append(row);
        }
    }
    const QByteArray bytes[2] = {QueueFile::saveQueue(lists[0]), QueueFile::saveQueue(lists[1])};
    // One whole list is there before the test may kill us.
    if (!QueueFile::writeQueueFile(args.at(1), bytes[0]))
        return 1;
    QTextStream(stdout) << "writing" << Qt::endl;
    for (quint64 round = 1;; ++round) {
        if (!QueueFile::writeQueueFile(args.at(1), bytes[round % 2]))
            return 1;
    }
}
