#pragma once
// Connects the normaliser to the downloads: the driver calls its
// normalizeHook for a finished queue item or single download marked for
// normalising, and this decides which file that is, runs the normaliser on
// it and reports on the item's row or in the single download's events.
#include "engine/VYKYouTubeApi.h"

#include <QString>

// Which file of a finished item gets normalised.
struct NormalizeTarget {
    enum Action {
        Skip,     // nothing to do: a WAV item
        Normalize,
        Unknown,  // reported as not normalised, for the reason given
    };
    Action action = Skip;
    QString path;
    QString reason; // for Unknown
};

NormalizeTarget chooseNormalizeTarget(const NormalizeJob &job);

// Sets api->normalizeHook to run the whole normalisation of a finished item.
void installNormalizer(VYKYouTubeApi *api);

// Normalises innorma into outnorma for the queue item at index (the driver's
// current item when index is -1), or for the single download when single,
// sending the stage events 510..600 and the final 100 through the driver,
// or the not-normalised code with a reason.
void normalizo(VYKYouTubeApi *api, const QString &innorma, const QString &outnorma,
               int index = -1, bool single = false);
