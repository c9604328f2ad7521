#include "app/RunningCopy.h"

#include "platform/SingleInstance.h"
#include "platform/WindowFinder.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

std::optional<int> meetRunningCopy(SingleInstance &instance, const QString &title)
{
    // The claim comes first and at once, so that of two copies started
    // together exactly one goes on.
    if (instance.askRunningCopy())
        return 0;
    switch (instance.claim()) {
    case SingleInstance::OtherCopy:
        return 0;
    case SingleInstance::NoAnswer:
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                                    "RunningCopy",
                                    "%1: a copy that is already running did not answer, so it was not "
                                    "brought back; this copy ends.")
                                    .arg(title)));
        return 1;
    case SingleInstance::Claimed:
    case SingleInstance::Unavailable:
        break;
    }
    const auto others = WindowFinder::findByTitle(title);
    if (!others.isEmpty()) {
        WindowFinder::restoreAndRaise(others.first());
        return 0;
    }
    return std::nullopt;
}
