#pragma once
// Two ways for a test to know where the normaliser's worker is without any
// hook in it: hold a file against being opened (a lease: whoever opens it
// waits until the holder lets go, and the holder can see that someone
// waits), and wait for a file to be moved into a folder (the normalised file
// put in place of the fetched one).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>

class OpenGate {
public:
    OpenGate() = default;
    OpenGate(const OpenGate &) = delete;
    OpenGate &operator=(const OpenGate &) = delete;
    ~OpenGate() { release(); }

    // Nobody else may have the file open. The notice of an opener waiting
    // is a signal that would end the process: it is ignored while held.
    bool hold(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return false;
        m_oldNotice = ::signal(SIGIO, SIG_IGN);
        return ::fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0;
    }
    // Someone opens the file and waits for the holder.
    bool someoneWaits() const { return m_fd >= 0 && ::fcntl(m_fd, F_GETLEASE) != F_WRLCK; }
    void release()
    {
        if (m_fd < 0)
            return;
        ::fcntl(m_fd, F_SETLEASE, F_UNLCK);
        ::close(m_fd);
        m_fd = -1;
        ::signal(SIGIO, m_oldNotice);
    }

private:
    int m_fd = -1;
    sighandler_t m_oldNotice = SIG_DFL;
};

class MoveWatch {
public:
    explicit MoveWatch(const QString &folder) : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    MoveWatch(const MoveWatch &) = delete;
    MoveWatch &operator=(const MoveWatch &) = delete;
    ~MoveWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Blocks this thread, events and all, until a file named name was moved
    // into the folder since the watch began; false after timeout.
    bool waitForMoveTo(const QString &name, std::chrono::milliseconds timeout)
    {
        const QByteArray wanted = QFile::encodeName(name);
        const auto until = std::chrono::steady_clock::now() + timeout;
        alignas(inotify_event) char buf[4096];
        while (m_fd >= 0) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buf + at);
                if (e->len > 0 && wanted == e->name)
                    return true;
                at += ssize_t(sizeof(inotify_event)) + e->len;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{m_fd, POLLIN, 0};
            ::poll(&p, 1, int(left.count()));
        }
        return false;
    }

private:
    int m_fd;
};
