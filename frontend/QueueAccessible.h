#pragma once
// What a screen reader meets in the download list: a tree of rows whose
// cells say what the row shows, and whose status cell gives the row's
// progress as a value from 0 to 100 that is announced as it moves. Qt's own
// table cells carry no value, so the list's view gets this table instead.

// Makes every view over a DownloadListModel show as that table to a screen
// reader. Called before the first such view is made; calling again is
// harmless.
void installQueueAccessible();
