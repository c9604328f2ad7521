#pragma once
// Fetches a companion's installer into a private folder of its own, hashing
// the bytes as they arrive. The file is reported good only when the transfer
// succeeded with HTTP 200 and its SHA-256 digest equals the expected one;
// otherwise it is removed.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QTemporaryDir;

class InstallerDownload : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Verified, Failed, DigestMismatch, Aborted };
    Q_ENUM(Outcome)

    explicit InstallerDownload(QObject *parent = nullptr);
    ~InstallerDownload() override;

    // Starts a download into a fresh private folder, replacing the folder of
    // the previous download. expectedSha256 is hexadecimal; an empty one
    // matches nothing. False when a download is already running or the file
    // cannot be created.
    bool start(const QUrl &url, const QString &fileName, const QByteArray &expectedSha256);
    void abort();
    bool running() const { return reply != nullptr; }
    // Where the file is (or was) written.
    QString filePath() const;

signals:
    void progress(quint64 received, quint64 total);
    void finished(InstallerDownload::Outcome outcome, const QString &filePath);

private:
    void onReadyRead();
    void onFinished();
    void consume(QNetworkReply *r);

    QNetworkAccessManager *manager = nullptr;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QTemporaryDir> folder;
    QFile file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    QByteArray expected;
    bool aborted = false;
};
