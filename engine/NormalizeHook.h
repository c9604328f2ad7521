#pragma once
// Connects the normaliser to the downloads: which file of a finished item is
// normalised, and one normalisation run on worker threads that reports by
// signals, so that the window never waits for it.
#include "engine/VYKYTitem.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

// Which file of a finished item gets normalised.
struct NormalizeTarget {
    enum Action {
        Skip,     // nothing to do: a WAV item
        Normalize,
        Unknown,  // reported as not normalised, for the reason given
    };
    Action action = Skip;
    QString path;
    QString reason; // for Unknown
};

// extractedPath: the file the engine named as its extracted audio, or empty.
NormalizeTarget chooseNormalizeTarget(const VYKYTitem &item, const QString &extractedPath);

class NormalizeRun : public QObject {
    Q_OBJECT
public:
    explicit NormalizeRun(QObject *parent = nullptr);
    // A run still going is cancelled and waited for.
    ~NormalizeRun() override;

    // Normalises path in place; progress() and finished() follow.
    void start(const QString &path);
    // finished() follows with the cancelled outcome once the worker stops.
    void cancel();

signals:
    // 510..600: 500 + percent encoded.
    void progress(int stage);
    // message: why it was not normalised (ok false).
    void finished(bool ok, const QString &message);

private:
    QThread *m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel = std::make_shared<std::atomic<bool>>(false);
};
