/*
 * Finds a companion program through the user's settings and starts it detached, or falls back to
 * its download window. A button click goes through companionButtonClicked() to launchCompanion(),
 * which checks the path from companionProgramPath(); when that fails, companionWindow() supplies
 * the window to show. The organisation name is shared state: changing it redirects later lookups.
 */
#include "companions/Launchers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {
const QString InstallPathValue = QStringLiteral("InstallPath");

QString &organisationSlot()
{
    // Built on first use, so it is ready whichever file asks first.
    static QString organisation = QStringLiteral("VYK");
    return organisation;
}
} // namespace

QString companionSettingsOrganisation() { return organisationSlot(); }

void setCompanionSettingsOrganisation(const QString &organisation)
{
    organisationSlot() = organisation.isEmpty() ? QStringLiteral("VYK") : organisation;
}

void createCompanionWindows(QWidget *mainWindow)
{
    // An existing window is kept, along with its parent; mainWindow matters only on creation.
    if (!Fgravotte)
        Fgravotte = new TFgravotte(mainWindow);
    if (!ftamsel)
        ftamsel = new Tftamsel(mainWindow);
}

TCompanionDownloadWindow *companionWindow(Companion which, QWidget *mainWindow)
{
    createCompanionWindows(mainWindow);
    if (which == Companion::Gravotte)
        return Fgravotte;
    return ftamsel;
}

QString companionProgramPath(Companion which)
{
    const CompanionInstance &inst = companionInstance(which);
    const QSettings key(QSettings::NativeFormat, QSettings::UserScope,
                        companionSettingsOrganisation(), inst.registryKey);
    if (!key.contains(InstallPathValue))
        return QString();
    QString folder = QDir::toNativeSeparators(key.value(InstallPathValue).toString());
    // "/opt/dj" and "/opt/dj/" both give "/opt/dj/" plus the executable. An empty value leaves
    // inst.executable alone, and launchCompanion() turns down a relative path.
    if (!folder.isEmpty() && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder + inst.executable;
}

bool launchCompanion(Companion which)
{
    const QString path = companionProgramPath(which);
    if (path.isEmpty())
        return false;
    const QFileInfo program(path);
    if (!program.isAbsolute() || !program.isFile() || !program.isExecutable())
        return false;
    const QString argument = companionInstance(which).argument;
    return QProcess::startDetached(program.absoluteFilePath(),
                                   argument.isEmpty() ? QStringList() : QStringList{argument});
}

bool companionButtonClicked(int which, QWidget *mainWindow)
{
    // Any number but 0 means Tamsel.
    const Companion c = which == 0 ? Companion::Gravotte : Companion::Tamsel;
    if (launchCompanion(c))
        return true;
    companionWindow(c, mainWindow)->showModalFor(mainWindow);
    return false;
}

bool vykdjClick(QWidget *mainWindow) { return companionButtonClicked(0, mainWindow); }
bool tamselClick(QWidget *mainWindow) { return companionButtonClicked(1, mainWindow); }
