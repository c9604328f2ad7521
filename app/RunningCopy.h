#pragma once
// Start-up's test for a copy that already runs: it is asked to bring its
// window back and this copy ends, before any window, splash or settings of
// this copy exist. Any other program's window of the title counts as a copy.
#include <optional>

class QString;
class SingleInstance;

// Empty when this copy is the one to go on (it holds the claim, or no claim
// can be had here). Otherwise the exit code for this copy: 0 when a running
// copy or window was brought back; 1, said on standard error, when a live
// copy holds the claim but never answered, so that nothing was brought back.
std::optional<int> meetRunningCopy(SingleInstance &instance, const QString &title);
