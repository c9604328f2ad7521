#pragma once
// The engine's child process and its output deliveries.
//
// Output (stdout and stderr merged) is read in blocks of at most 1024 bytes,
// decoded as UTF-8 with a stateful decoder (a character split between two
// reads arrives whole) and cut into deliveries by the console line rules:
//   CR   moves the write position back to the start of the current line
//   LF   delivers the current line (complete) and starts a new one
//   TAB  writes 8 blanks;  BS moves the write position back one
//   NUL, BEL become blanks
// A CR also delivers the line as it stands, as ended (ended == true,
// complete == false), when it was written to since. Only ended lines are
// whole: progress is read from those. A line is kept to 64 KiB; characters
// past that are dropped until its LF.
// At the end of every block the unfinished current line is delivered as it
// stands (complete == false, ended == false) and stays the current line; a block that ends
// right after a LF delivers an empty text. (A block that held only the first
// bytes of a character changes nothing and delivers nothing.) A form feed is
// passed through as text (the driver ignores a delivery that is exactly "\f").
// When the process has ended and all its output is read, a last unfinished
// line is delivered once more as complete, then terminated() follows.
// A handler may spin a nested event loop: what arrives meanwhile, the end
// included, is delivered after it returns, in order.
//
// Each start() uses a fresh QProcess and a new launch number, so deliveries
// of a process that was stopped or replaced are never emitted. The engine
// runs in a process group of its own, so closeApplication() and terminate()
// also end its children (ffmpeg).
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <memory>
#include <vector>

class QProcess;

class EngineProcess : public QObject {
    Q_OBJECT
public:
    // Environment variable holding the pid of the program that launched an
    // engine; the process killer recognises our engines (and leftovers of
    // earlier runs) by it.
    static constexpr const char *OwnerMarker = "CLIPVANE_ENGINE_OWNER";

    explicit EngineProcess(QObject *parent = nullptr);
    ~EngineProcess() override;

    // Launch settings, taken fresh by every start().
    void setProgram(const QString &program);
    void setArguments(const QStringList &arguments);
    void setWorkingDirectory(const QString &dir);
    // Added on top of the inherited environment (PYTHONIOENCODING, marker...).
    void setExtraEnvironment(const QProcessEnvironment &env);

    // Starts the program; stdin is the null device. Returns false when the
    // program could not be started: failedToStart() has then been emitted
    // (once) and terminated() will not be.
    bool start();

    // True while the process launched last has not had its end delivered.
    bool isWaiting() const;
    qint64 processId() const;
    quint64 launchNumber() const;

    // Polite (SIGTERM) then hard (SIGKILL) stop of the process group
    // launched last. Deliveries of that launch are dropped from now on.
    void closeApplication();
    void terminate();
    // Forgets the current launch without touching the process.
    void detach();

    // Destroying the component ends the process groups it still runs.

    // From now on SIGINT and SIGTERM to the program end the process groups
    // of all running engines before the program ends by that signal. (Engines
    // die with the program anyway; this also reaches their children.)
    static void endEnginesOnTerminationSignals();

signals:
    // One delivery. startsOnNewLine: the delivery begins a new line.
    // complete: the text ended with a line feed (or is the last line of the
    // run, flushed when the process ended). ended: complete, or ended by a
    // carriage return; false for the unfinished line at the end of a block.
    void read(const QString &text, bool startsOnNewLine, bool complete, bool ended);
    // After every delivery of the run. crashed: killed by a signal, whose
    // number is then exitCode. Never for a launch that was stopped, replaced
    // or detached.
    void terminated(int exitCode, bool crashed);
    // The program was not found or could not be executed.
    void failedToStart(const QString &program, const QString &systemMessage);
    // A launch stopped by closeApplication() or terminate() has ended: its
    // leader was reaped and whatever was left of its group was killed, so
    // nothing of it writes any more.
    void stopped();

private:
    struct Launch;
    using LaunchPtr = std::shared_ptr<Launch>;

    void onReadyRead(const LaunchPtr &launch);
    void onFinished(const LaunchPtr &launch, int exitCode, bool crashed);
    void readBlocks(const LaunchPtr &launch);
    void deliverEnd(const LaunchPtr &launch);
    void parseBlock(const LaunchPtr &launch, const QByteArray &block);
    void retire(LaunchPtr launch);
    void signalLastGroup(int signal);
    bool isCurrent(const LaunchPtr &launch) const;

    LaunchPtr m_launch;                 // whose deliveries are emitted
    LaunchPtr m_last;                   // launched last, stopped or not
    std::vector<LaunchPtr> m_retired;   // stopped or replaced, still running
    QString m_program;
    QStringList m_arguments;
    QString m_workingDirectory;
    QProcessEnvironment m_extraEnv;
    quint64 m_launchNumber = 0;
};
