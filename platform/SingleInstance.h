#pragma once
// One running copy per user. A copy listens on a local socket named from the
// window title and the user id from early start-up on, before it has any
// window; a second copy asks it to bring its window back and then ends.
#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &title, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Socket name for a title: the title's letters and digits plus the uid.
    static QString serverName(const QString &title);

    // Asks a running copy to restore and raise its window. True when a copy
    // answered within timeoutMs.
    bool askRunningCopy(int timeoutMs = 2000) const;

    // Starts answering other copies. A socket left by a copy that crashed is
    // replaced; call only after askRunningCopy() found nobody.
    bool listen();

    // Set when a request arrived before anyone connected to activateRequested
    // could act on it (the window did not exist yet); cleared by take.
    bool takePendingRequest();

signals:
    // Another copy asked us to restore and raise our window.
    void activateRequested();

private:
    void onNewConnection();

    QString m_name;
    QLocalServer *m_server = nullptr;
    bool m_pending = false;
};
