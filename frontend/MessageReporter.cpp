/*
 * Turns reports into message boxes through one queue, and asks yes/no questions outside it.
 * Reports go through report(), which drops repeats, and showNext(), which opens the head of the
 * queue; when that box finishes, a zero timer calls showNext() again until the queue is empty.
 * Questions run their own modal box and return the answer directly. Messages marked as coming from
 * the engine have a further limit: one on screen or waiting keeps out the next, whatever its text.
 */
#include "frontend/MessageReporter.h"

#include "controls/AlertCaption.h"
#include "engine/EngineErrorText.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
QString captionOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning: return AlertCaption::Warning;
    case QMessageBox::Critical: return AlertCaption::Error;
    case QMessageBox::Question: return AlertCaption::Question;
    default: return AlertCaption::Information;
    }
}
} // namespace

MessageReporter::MessageReporter(QWidget *parentWindow)
    : QObject(parentWindow), parentWindow(parentWindow)
{
}

void MessageReporter::warning(const QString &text)
{
    report({QMessageBox::Warning, text, false, {}, {}});
}

void MessageReporter::information(const QString &text)
{
    report({QMessageBox::Information, text, false, {}, {}});
}

void MessageReporter::critical(const QString &text)
{
    report({QMessageBox::Critical, text, false, {}, {}});
}

bool MessageReporter::ask(const QString &text)
{
    return ask(text, nullptr);
}

// The box lives on this stack frame, so open, when given, points at it only while exec() runs.
// Events are still handled during exec(), which is how stopQuestionMoot() can reach the box.
// Closing with Escape counts as No.
bool MessageReporter::ask(const QString &text, QPointer<QMessageBox> *open)
{
    QMessageBox question(QMessageBox::Question, captionOf(QMessageBox::Question), text,
                         QMessageBox::Yes | QMessageBox::No, parentWindow);
    question.setDefaultButton(QMessageBox::No);
    if (open)
        *open = &question;
    // Emitted before exec(), which does not return until there is an answer.
    emit shown(text);
    const bool yes = question.exec() == QMessageBox::Yes;
    if (open)
        *open = nullptr;
    return yes;
}

// With running 3 and waitingAfter 2 the text becomes "3 downloads are running and 2 more rows wait
// after them. Stop them and ...?". Whole sentences are kept per case so that each can be
// translated on its own; a waitingAfter of zero or less leaves out the rows.
bool MessageReporter::askStopDownload(const QString &action, int waitingAfter, int running)
{
    // %1 is how many run, %2 the caller's words for what comes after the stop.
    const bool several = running > 1;
    const QString runs = several ? tr("%n downloads are running", nullptr, running)
                                 : tr("A download is running");
    QString question;
    if (waitingAfter <= 0)
        question = several ? tr("%1. Stop them and %2?") : tr("%1. Stop it and %2?");
    else if (waitingAfter == 1)
        question = several ? tr("%1 and 1 more row waits after them. Stop them and %2?")
                           : tr("%1 and 1 more row waits after it. Stop it and %2?");
    else
        question = several
                       ? tr("%1 and %n more rows wait after them. Stop them and %2?", nullptr, waitingAfter)
                       : tr("%1 and %n more rows wait after it. Stop it and %2?", nullptr, waitingAfter);
    // Both places are filled in one call, so a "%1" inside action would stay as it is.
    return ask(question.arg(runs, action), &stopQuestion);
}

void MessageReporter::stopQuestionMoot()
{
    // stopQuestion is null unless a stop question is open, so a call at any other time does
    // nothing.
    if (stopQuestion)
        stopQuestion->done(QMessageBox::Yes);
}

bool MessageReporter::askRemoveUnfinished(int rows)
{
    return ask(rows == 1 ? tr("1 row is not finished. Remove it with the others?")
                         : tr("%n rows are not finished. Remove them with the others?", nullptr, rows));
}

void MessageReporter::engineError(const QString &text)
{
    if (engineErrorOnScreen)
        return;
    for (const Message &m : std::as_const(waiting))
        if (m.engine)
            return;
    report({QMessageBox::Critical, text, true, {}, {}});
}

bool MessageReporter::engineFailure(const QString &line)
{
    const EngineErrorText::Guidance g = EngineErrorText::guidanceFor(line);
    // Tested before the two drops below, so false means only that there is no advice; a dropped
    // failure still returns true.
    if (g.advice.isEmpty())
        return false;
    if (engineErrorOnScreen)
        return true;
    for (const Message &m : std::as_const(waiting))
        if (m.engine)
            return true;
    //: What happened, then what to do about it: two sentences.
    const QString text = tr("%1 %2").arg(g.sentence, g.advice);
    report({QMessageBox::Warning, text, true, EngineErrorText::withoutReportAdvice(line), g.remedy});
    return true;
}

void MessageReporter::report(const Message &m)
{
    // onScreen keeps the last message after its box has closed, so it counts only while box is
    // set. The comparison leaves out the engine mark and the remedy.
    if ((box && onScreen == m) || waiting.contains(m))
        return;
    waiting.enqueue(m);
    if (!box)
        showNext();
}

void MessageReporter::showNext()
{
    // A report may arrive between a box's closing and the timer's call, and open the next box
    // itself; the late call then stops here.
    if (box || waiting.isEmpty())
        return;
    onScreen = waiting.dequeue();
    engineErrorOnScreen = onScreen.engine;
    box = new QMessageBox(onScreen.icon, captionOf(onScreen.icon),
                          EngineErrorText::asSentence(onScreen.text), QMessageBox::Ok, parentWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!onScreen.engineWords.isEmpty()) {
        // The engine's words, to be selected and copied into a question
        // elsewhere.
        box->setInformativeText(onScreen.engineWords);
        // The label is found by Qt's internal object name and exists only once the informative
        // text is set. If it is not found, the words are still shown with their default
        // interaction.
        if (auto *words = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            words->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    if (onScreen.remedy != EngineErrorText::Remedy::None) {
        // Copied for the handler, as onScreen is overwritten when the next message is shown.
        const EngineErrorText::Remedy remedy = onScreen.remedy;
        QPushButton *act = box->addButton(EngineErrorText::remedyCaption(remedy), QMessageBox::AcceptRole);
        act->setObjectName(QStringLiteral("remedyButton"));
        // The remedy's window opens once the box has gone.
        connect(act, &QPushButton::clicked, this, [this, remedy] {
            QTimer::singleShot(0, this, [this, remedy] { emit remedyChosen(remedy); });
        });
    }
    connect(box, &QMessageBox::finished, this, [this]() {
        // Cleared at once, not when the box is deleted, so a report made from here on can open its
        // own box.
        box = nullptr;
        engineErrorOnScreen = false;
        // The next box after the closing one has gone, never on top of it.
        QTimer::singleShot(0, this, &MessageReporter::showNext);
    });
    box->open();
    emit shown(box->text());
}
