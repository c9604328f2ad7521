#pragma once
// The built program run for real, as a user runs it: a copy in a folder of
// its own (its settings and kept download list land beside it) with
// Debian's yt-dlp on PATH, on a session bus of the test's own that carries
// the accessibility bus, so that its buttons are pressed by name the way a
// screen reader presses them. And what /proc shows of the processes it
// starts.
#include "engine/VYKYTitem.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace RealProgram {

// A process as /proc shows it.
struct Proc {
    qint64 pid = 0;
    QList<QByteArray> argv;
    QByteArray name() const;
    // Runs this program (Debian's yt-dlp is a script: its interpreter comes first).
    bool runs(const QByteArray &program) const;
    bool mentions(const QString &text) const;
};

// The running processes that the program with this pid launched, or that
// were launched by them: the ones carrying its engine marker.
QList<Proc> processesOf(qint64 programPid);
QString describe(const QList<Proc> &procs);

// A session bus with the accessibility bus on it, for the programs started
// with its environment; both end with it.
class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    bool start(const QProcessEnvironment &base, QString *why);
    // base with the bus and with accessibility on.
    QProcessEnvironment environment() const { return m_env; }

    // Waits up to timeoutMs for the button of this name in a shown window
    // of the program and asks it, once, to act; false (and why) when none
    // shows in time or the program ends first. The program's answer is not
    // waited for: it answers once the press is handled, and a press that
    // opens a question box is handled only when the box is answered.
    bool press(const QProcess &program, const QString &name, int timeoutMs, QString *why) const;
    // Waits as press does for the button, without pressing it.
    bool shows(const QProcess &program, const QString &name, int timeoutMs, QString *why) const;

private:
    enum class Act { Look, Press };
    bool find(qint64 pid, const QString &name, Act act, QString *why) const;
    bool waitFor(const QProcess &program, const QString &name, Act act, int timeoutMs, QString *why) const;

    QProcess m_bus;          // the session bus
    QProcess m_launcher;     // puts the accessibility bus on it
    QString m_address;       // the accessibility bus
    QProcessEnvironment m_env;
};

// A copy of the built program in a folder of its own; everything it starts
// is ended when it goes.
class ProgramCopy {
public:
    explicit ProgramCopy(const QString &parentFolder);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy &) = delete;
    ProgramCopy &operator=(const ProgramCopy &) = delete;

    // False (and why) when the copy could not be made.
    bool make(QString *why);
    QString folder() const { return m_dir.path(); }
    QString downloads() const; // ends in the separator
    QString keptList() const;

    // The kept list holds the row the add button queues for this listed
    // entry with MP3 128 chosen and Normalize ticked, waiting.
    bool keepAudioRow(const VYKYTitem &listed);
    // The kept list's row, as the file holds it now.
    QJsonObject keptRow(int index = 0) const;

    // A start of the copy with its own home and settings folder; null when
    // it did not start.
    QProcess *start(const QProcessEnvironment &env);
    // Each start and its pid.
    const QList<QPair<QProcess *, qint64>> &runs() const { return m_runs; }

private:
    QString program() const;
    QTemporaryDir m_dir;
    QList<QPair<QProcess *, qint64>> m_runs;
};

} // namespace RealProgram
