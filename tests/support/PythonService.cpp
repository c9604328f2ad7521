#include "support/PythonService.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpSocket>

PythonService::~PythonService()
{
    stop();
}

bool PythonService::start(const QString &script, const QStringList &arguments,
                          const QRegularExpression &listening, const QString &what, int timeoutMs,
                          const QProcessEnvironment &environment)
{
    stop();
    m_output.clear();
    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessEnvironment(environment);
    m_process->start(QStringLiteral("python3"), QStringList{"-u", "-c", script} + arguments);
    if (!m_process->waitForStarted(timeoutMs))
        return fail(m_process->errorString());

    QDeadlineTimer deadline(timeoutMs);
    while (m_port == 0 && !deadline.hasExpired()) {
        if (!m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        m_output += m_process->readAll();
        const QRegularExpressionMatch m = listening.match(QString::fromUtf8(m_output));
        if (m.hasMatch())
            m_port = quint16(m.captured(1).toUInt());
    }
    if (m_port == 0)
        return fail(QStringLiteral("the %1 did not start: ").arg(what) + QString::fromUtf8(m_output));
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        if (probe.waitForConnected(500))
            return true;
    }
    return fail(QStringLiteral("the %1 does not answer on port %2").arg(what).arg(m_port));
}

bool PythonService::fail(const QString &error)
{
    m_error = error;
    stop();
    return false;
}

void PythonService::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    delete m_process;
    m_process = nullptr;
    m_port = 0;
}

bool PythonService::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

const QByteArray &PythonService::output()
{
    if (m_process) {
        while (m_process->waitForReadyRead(50))
            m_output += m_process->readAll();
        m_output += m_process->readAll();
    }
    return m_output;
}
