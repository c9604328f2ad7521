#include "controls/NamedStyle.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace {

// Qt reports a style sheet it cannot parse only as a warning when the sheet is
// first used; a probe widget catches that warning before the sheet goes live.
bool parseFailed = false;
QtMessageHandler previousHandler = nullptr;

void catchParseWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Could not parse"))) {
        parseFailed = true;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QString namedStylePath(const QString &name)
{
    return QStringLiteral(":/styles/") + name.trimmed().toLower() + QStringLiteral(".qss");
}

bool styleSheetParses(const QString &styleSheet)
{
    QWidget probe;
    parseFailed = false;
    previousHandler = qInstallMessageHandler(catchParseWarning);
    probe.setStyleSheet(styleSheet);
    probe.ensurePolished();
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    return !parseFailed;
}

bool applyStyleSheetText(const QString &styleSheet, QWidget *target)
{
    if (!styleSheetParses(styleSheet))
        return false;
    if (target)
        target->setStyleSheet(styleSheet);
    else if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        app->setStyleSheet(styleSheet);
    else
        return false;
    return true;
}

bool applyNamedStyle(const QString &name, QWidget *target)
{
    // A look is named, never reached by a path.
    const QString plain = name.trimmed();
    if (plain.isEmpty() || plain.contains(QLatin1Char('/')) || plain.contains(QLatin1Char('\\')))
        return false;
    QFile file(namedStylePath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString styleSheet = QString::fromUtf8(file.readAll());
    if (styleSheet.trimmed().isEmpty())
        return false;
    return applyStyleSheetText(styleSheet, target);
}
