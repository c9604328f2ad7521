#pragma once
// What the main window calls for the companion programs.
//
//   createCompanionWindows(mainWindow)  at start-up, right after the main
//                                       window: both download windows, hidden
//   vykdjClick(mainWindow)              the DJ mixing program's button
//   tamselClick(mainWindow)             the DJ training program's button
//   companionButtonClicked(which, w)    the same by number (0 mixing, 1 training)
//
// A button starts its program when the user's settings store (organisation
// "VYK", the program's key) holds an "InstallPath" value and that folder
// holds the program as an executable file; otherwise it shows the program's
// download window modally.
#include "companions/CompanionWindows.h"

#include <QString>

class QWidget;

void createCompanionWindows(QWidget *mainWindow);

// The program's file when its key holds an "InstallPath" value, joined with
// the native separator; empty when the value is absent.
QString companionProgramPath(Companion which);

// Starts the program when it is installed as an executable file; false
// (nothing started) otherwise.
bool launchCompanion(Companion which);

// The launcher: start the program, else show its download window modally.
// Returns true when the program was started.
bool companionButtonClicked(int which, QWidget *mainWindow);
bool vykdjClick(QWidget *mainWindow);
bool tamselClick(QWidget *mainWindow);

// The download window of a companion (created on first use when
// createCompanionWindows has not run).
TCompanionDownloadWindow *companionWindow(Companion which, QWidget *mainWindow = nullptr);

// The organisation the keys are read under ("VYK"); tests use their own.
QString companionSettingsOrganisation();
void setCompanionSettingsOrganisation(const QString &organisation);
