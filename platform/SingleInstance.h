#pragma once
// Being written: the single-instance channel and the window-title search.
