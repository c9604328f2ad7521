#pragma once
// How far the whole queue is: the row being fetched and the share of the
// queue's work that is done, for the status line.
#include <QString>
#include <QVector>

class Download;

struct QueueProgress {
    int position = 0; // 1-based number of the running row, 0 when none runs
    int count = 0;    // rows in the queue
    int percent = 0;  // the queue's work done, 0..100
};

// Every row counts alike: a finished, failed or not normalised row is done,
// the running row counts by its download percentage (its later stages as
// done), a waiting row not at all.
QueueProgress queueProgress(const QVector<Download *> &rows, int runningRow);

// "Downloading 3 of 12 (27%)"; empty when no row runs.
QString queueProgressText(const QueueProgress &p);

// What the status line says when the queue has ended:
// "Queue ended: 11 finished, 1 failed", with "2 already in the folder"
// after the finished ones when the engine found files there.
QString queueEndText(const QVector<Download *> &rows);
