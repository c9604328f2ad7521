#include "platform/EngineProcess.h"
// Being written.
EngineProcess::EngineProcess(QObject *parent) : QObject(parent) {}
EngineProcess::~EngineProcess() = default;
void EngineProcess::setProgram(const QString &p) { m_program = p; }
void EngineProcess::setArguments(const QStringList &a) { m_arguments = a; }
void EngineProcess::setWorkingDirectory(const QString &d) { m_workingDirectory = d; }
void EngineProcess::setExtraEnvironment(const QProcessEnvironment &e) { m_extraEnv = e; }
bool EngineProcess::start() { return false; }
bool EngineProcess::isWaiting() const { return false; }
qint64 EngineProcess::processId() const { return 0; }
quint64 EngineProcess::launchNumber() const { return m_launchNumber; }
void EngineProcess::closeApplication() {}
void EngineProcess::terminate() {}
void EngineProcess::detach() {}
