#include "app/RunningCopy.h"

#include "platform/SingleInstance.h"
#include "platform/WindowFinder.h"

std::optional<int> meetRunningCopy(SingleInstance &instance, const QString &title)
{
    // The claim comes first and at once, so that of two copies started
    // together exactly one goes on.
    if (instance.askRunningCopy())
        return 0;
    if (instance.claim() == SingleInstance::OtherCopy)
        return 0;
    const auto others = WindowFinder::findByTitle(title);
    if (!others.isEmpty()) {
        WindowFinder::restoreAndRaise(others.first());
        return 0;
    }
    return std::nullopt;
}
