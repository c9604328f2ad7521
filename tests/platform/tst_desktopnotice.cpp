// The desktop notice on a session bus of this test's own (dbus-daemon), with
// a stand-in notification service on it, and with none (the bus's monitor
// shows what went out).
#include <QtTest>

#include "platform/DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QScopeGuard>

// What the desktop's notification service would show.
class NotificationStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList shown;
public slots:
    uint Notify(const QString &app, uint replaces, const QString &icon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(icon);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        Q_UNUSED(timeout);
        shown << app + QLatin1Char('|') + summary + QLatin1Char('|') + body;
        return uint(shown.size());
    }
};

class tst_desktopnotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingWithoutTheService();
    void shownByTheService();

private:
    // The stand-in as the desktop's notification service, on a connection
    // of its own ("desktop").
    bool offerService(NotificationStandIn &service);

    QProcess bus;
    QString address;
};

void tst_desktopnotice::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("dbus-monitor")).isEmpty())
        QSKIP("needs dbus-daemon and dbus-monitor (package dbus)");
    bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    QVERIFY(bus.waitForStarted());
    QTRY_VERIFY(bus.canReadLine());
    address = QString::fromUtf8(bus.readLine()).trimmed();
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void tst_desktopnotice::cleanupTestCase()
{
    bus.kill();
    bus.waitForFinished();
}

// The notice goes out all the same and the bus answers that nobody is
// there; it is not kept for a service that comes later, and the program's
// bus still carries the next notice.
void tst_desktopnotice::nothingWithoutTheService()
{
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(QLatin1String(DesktopNotice::Service)));
    // What goes over the bus, as the bus's own monitor shows it.
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
                  {"--address", address, "type='method_call',interface='org.freedesktop.Notifications'",
                   "type='error'", "type='signal',interface='org.clipvane.Probe'"});
    QVERIFY(monitor.waitForStarted());
    const auto stopMonitor = qScopeGuard([&monitor] {
        monitor.kill();
        monitor.waitForFinished();
    });
    QByteArray seen;
    const auto monitorSees = [&](const QByteArray &text) {
        seen += monitor.readAllStandardOutput();
        return seen.contains(text);
    };
    const auto probe = [&] {
        QDBusConnection::sessionBus().send(QDBusMessage::createSignal(
            QStringLiteral("/"), QStringLiteral("org.clipvane.Probe"), QStringLiteral("Ready")));
        return monitorSees("member=Ready");
    };
    QTRY_VERIFY(probe());

    DesktopNotice::show(QStringLiteral("VYK Clipvane"), QStringLiteral("Queue ended: 1 finished, 0 failed"));
    QTRY_VERIFY2(monitorSees("error_name=org.freedesktop.DBus.Error.ServiceUnknown"), seen.constData());
    QVERIFY2(seen.contains("member=Notify") && seen.contains("Queue ended: 1 finished, 0 failed"), seen.constData());

    NotificationStandIn service;
    QVERIFY(offerService(service));
    DesktopNotice::show(QStringLiteral("VYK Clipvane"), QStringLiteral("Queue ended: 2 finished, 0 failed"));
    QTRY_COMPARE(service.shown.size(), 1);
    QVERIFY2(service.shown.first().endsWith(QStringLiteral("Queue ended: 2 finished, 0 failed")),
             qPrintable(service.shown.first()));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QLatin1String(DesktopNotice::Service)));
}

bool tst_desktopnotice::offerService(NotificationStandIn &service)
{
    QDBusConnection desktop = QDBusConnection::connectToBus(address, QStringLiteral("desktop"));
    return desktop.isConnected()
        && desktop.registerObject(QLatin1String(DesktopNotice::Path), &service, QDBusConnection::ExportAllSlots)
        && desktop.registerService(QLatin1String(DesktopNotice::Service));
}

void tst_desktopnotice::shownByTheService()
{
    NotificationStandIn service;
    QVERIFY(offerService(service));
    QCoreApplication::setApplicationName(QStringLiteral("VYK Clipvane"));
    DesktopNotice::show(QStringLiteral("VYK Clipvane"), QStringLiteral("Queue ended: 11 finished, 1 failed"));
    QTRY_COMPARE(service.shown,
                 QStringList{QStringLiteral("VYK Clipvane|VYK Clipvane|Queue ended: 11 finished, 1 failed")});
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
}

QTEST_GUILESS_MAIN(tst_desktopnotice)
#include "tst_desktopnotice.moc"
