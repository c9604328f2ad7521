#pragma once
// A small Python server of the tests' own on 127.0.0.1: its script binds a
// port the system picks and says which on a line of its output. Started, it
// is waited for until it answers there; its output stays readable.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QProcess;

class PythonService {
public:
    PythonService() = default;
    ~PythonService();
    PythonService(const PythonService &) = delete;
    PythonService &operator=(const PythonService &) = delete;

    // Runs python3 with script and arguments. listening captures the port in
    // its first group; what names the service in the error text.
    bool start(const QString &script, const QStringList &arguments, const QRegularExpression &listening,
               const QString &what, int timeoutMs,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    // All it printed so far, what it printed since the last call read as well.
    const QByteArray &output();
    QString errorString() const { return m_error; }

private:
    bool fail(const QString &error);

    QProcess *m_process = nullptr;
    quint16 m_port = 0;
    QByteArray m_output;
    QString m_error;
};
