#include "frontend/MessageReporter.h"

#include <QTimer>

MessageReporter::MessageReporter(QWidget *parentWindow)
    : QObject(parentWindow), parentWindow(parentWindow)
{
}

void MessageReporter::warning(const QString &caption, const QString &text)
{
    report({QMessageBox::Warning, caption, text});
}

void MessageReporter::information(const QString &caption, const QString &text)
{
    report({QMessageBox::Information, caption, text});
}

void MessageReporter::critical(const QString &caption, const QString &text)
{
    report({QMessageBox::Critical, caption, text});
}

bool MessageReporter::ask(const QString &caption, const QString &text)
{
    QMessageBox question(QMessageBox::Question, caption, text,
                         QMessageBox::Yes | QMessageBox::No, parentWindow);
    question.setDefaultButton(QMessageBox::No);
    emit shown(text);
    return question.exec() == QMessageBox::Yes;
}

bool MessageReporter::askStopDownload(const QString &action)
{
    return ask(QStringLiteral("VYK Clipvane"),
               QStringLiteral("A download is running. Stop it and %1?").arg(action));
}

bool MessageReporter::askRemoveUnfinished(int rows)
{
    return ask(QStringLiteral("VYK Clipvane"),
               rows == 1 ? QStringLiteral("1 row is not finished. Remove it with the others?")
                         : QStringLiteral("%1 rows are not finished. Remove them with the others?").arg(rows));
}

void MessageReporter::engineError(const QString &caption, const QString &text)
{
    if (engineErrorOnScreen)
        return;
    for (const Message &m : std::as_const(waiting))
        if (m.engine)
            return;
    report({QMessageBox::Critical, caption, text, true});
}

void MessageReporter::report(const Message &m)
{
    if ((box && onScreen == m) || waiting.contains(m))
        return;
    waiting.enqueue(m);
    if (!box)
        showNext();
}

void MessageReporter::showNext()
{
    if (box || waiting.isEmpty())
        return;
    onScreen = waiting.dequeue();
    engineErrorOnScreen = onScreen.engine;
    box = new QMessageBox(onScreen.icon, onScreen.caption, onScreen.text, QMessageBox::Ok,
                          parentWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this]() {
        box = nullptr;
        engineErrorOnScreen = false;
        // The next box after the closing one has gone, never on top of it.
        QTimer::singleShot(0, this, &MessageReporter::showNext);
    });
    box->open();
    emit shown(onScreen.text);
}
