#pragma once
// One running copy per user. The first copy claims a lock file in the
// user's runtime folder (XDG_RUNTIME_DIR, which only this user can write)
// and at once listens on a local socket beside it, before it has settings,
// splash or window; a later copy asks it to bring its window back and ends.
// Nobody else can place a socket there, so no other user can make a copy
// quit at start.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &title, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Socket path for a title: in the user's runtime folder, named from the
    // title's letters and digits; empty when there is no safe runtime folder.
    static QString serverName(const QString &title);

    // Asks a running copy to restore and raise its window. True when a copy
    // answered within timeoutMs.
    bool askRunningCopy(int timeoutMs = 2000) const;

    enum Claim {
        Claimed,     // we are the one copy and listen from now on
        OtherCopy,   // a live copy holds the lock and was asked to come back
        NoAnswer,    // a live copy holds the lock but never answered
        Unavailable, // no runtime folder or socket: run without the test
    };
    // Takes the lock, atomically, and starts answering other copies. When a
    // live copy holds the lock but is still starting, waits up to waitMs for
    // it to answer the request to come back.
    Claim claim(int waitMs = 10000);

    // Set when a request arrived before anyone connected to activateRequested
    // could act on it (the window did not exist yet); cleared by take.
    bool takePendingRequest();

signals:
    // Another copy asked us to restore and raise our window.
    void activateRequested();

private:
    void onNewConnection();

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    bool m_pending = false;
};
