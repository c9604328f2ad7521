#include "settings/UserStore.h"

QSettings userSettingsStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VYK"),
                     QStringLiteral("VYK Clipvane"));
}
