#pragma once
// The program's start: single-instance test, splash, style, long-lived
// windows in their fixed order, then the message loop.

// The window title by which copies find each other.
extern const char *const ApplicationTitle;

int runClipvane(int argc, char **argv);
