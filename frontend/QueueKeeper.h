#pragma once
// Keeps the download list across runs: every change of the queue is written
// to the kept-list file in the settings folder (QSaveFile: the file on disk is
// always a whole list, the old one or the new one), and the list is read back
// once at start.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class DownloadListModel;

class QueueKeeper : public QObject {
    Q_OBJECT
public:
    // folder: the settings folder (with or without the trailing separator).
    QueueKeeper(DownloadListModel *model, const QString &folder, QObject *parent = nullptr);

    QString filePath() const { return m_path; }

    // Reads the kept list into the empty queue: a row that was running comes
    // back waiting and its half-written files are removed. A damaged file is
    // renamed aside; the text for the user is returned (empty when all went
    // well). Rows whose engine arguments are not ones this program makes are
    // left out and said so.
    QString restore();
    // Writes the list now when it differs from what was written last.
    // False when the file could not be written.
    bool saveNow();

signals:
    // The list could not be written (a read-only or full folder). Sent once
    // until a write succeeds again, however often the queue changes
    // meanwhile; the queue itself is not touched.
    void cannotSave(const QString &text);

private:
    DownloadListModel *m_model;
    QString m_path;
    // The download archive kept rows may name: the one beside the settings.
    QString m_archive;
    QByteArray m_written;
    QTimer m_pending;
    bool m_failing = false;
};
