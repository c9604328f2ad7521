#include "engine/QueueProgress.h"

#include "engine/Download.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The share of one row's work that is done, in per cent.
int rowPercent(const VYKYTitem &item)
{
    const int code = item.percentaje;
    if (code >= StageCode::Paused)
        return 0; // to be fetched again after its pause
    if (item.Downloaded || code == StageCode::Failed || code == StageCode::NotNormalized)
        return 100;
    if (code > 0 && code < StageCode::Done)
        return code;
    return code >= StageCode::Done ? 100 : 0;
}

} // namespace

QueueProgress queueProgress(const QVector<Download *> &rows, int runningRow)
{
    QueueProgress p;
    p.count = int(rows.size());
    if (runningRow >= 0 && runningRow < p.count)
        p.position = runningRow + 1;
    if (p.count == 0)
        return p;
    qint64 sum = 0;
    for (const Download *d : rows)
        sum += rowPercent(d->item());
    p.percent = int(sum / p.count);
    return p;
}

QString queueProgressText(const QueueProgress &p)
{
    if (p.position == 0)
        return {};
    //: %1: the running row's number, %2: the rows in the queue, %3: the share done in per cent.
    return QCoreApplication::translate("QueueProgress", "Downloading %1 of %2 (%3%)")
        .arg(p.position)
        .arg(p.count)
        .arg(p.percent);
}

QString queueEndText(const QVector<Download *> &rows)
{
    int finished = 0;
    int there = 0;
    int before = 0;
    int failed = 0;
    for (const Download *d : rows) {
        const VYKYTitem &item = d->item();
        const bool already = item.percentaje == StageCode::AlreadyThere;
        const bool archived = item.percentaje == StageCode::DownloadedBefore;
        finished += item.Downloaded && !already && !archived ? 1 : 0;
        there += already ? 1 : 0;
        before += archived ? 1 : 0;
        failed += item.percentaje == StageCode::Failed ? 1 : 0;
    }
    // A phrase for each count, so that each takes its own plural form.
    QStringList counts{QCoreApplication::translate("QueueProgress", "%n finished", nullptr, finished)};
    if (there > 0)
        counts << QCoreApplication::translate("QueueProgress", "%n already in the folder", nullptr, there);
    if (before > 0)
        counts << QCoreApplication::translate("QueueProgress", "%n downloaded before", nullptr, before);
    counts << QCoreApplication::translate("QueueProgress", "%n failed", nullptr, failed);
    QString list = counts.takeFirst();
    for (const QString &count : counts)
        //: The queue's counts one after another: %1 the counts so far, %2 the next one.
        list = QCoreApplication::translate("QueueProgress", "%1, %2").arg(list, count);
    //: %1: what became of the rows ("11 finished, 1 failed").
    return QCoreApplication::translate("QueueProgress", "Queue ended: %1").arg(list);
}
