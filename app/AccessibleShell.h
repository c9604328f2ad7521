#pragma once
// What a screen reader is told about the program as a whole: the program
// and its windows, an open menu among them, and the main window as a frame.
// Installed before the first window shows (the program's object is asked
// for once and then kept).
void installAccessibleShell();
