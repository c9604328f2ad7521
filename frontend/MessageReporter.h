#pragma once
// Shows the program's message boxes one at a time. A message that arrives
// while a box is open waits its turn instead of opening a box on top of a
// box; a message that is already open or waiting is not queued again, so a
// run that repeats one error gives one box.
//
// Boxes are opened without a nested event loop, so a report made from inside
// an engine delivery returns at once and the delivery goes on.
#include "engine/EngineErrorText.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>

class MessageReporter : public QObject {
    Q_OBJECT
public:
    explicit MessageReporter(QWidget *parentWindow);

    // Each kind of box has its one caption (AlertCaption.h); a text is shown
    // as a sentence, with its full stop.
    void warning(const QString &text);
    void information(const QString &text);
    void critical(const QString &text);
    // An error of the engine: while one is on screen or waiting, further
    // ones are dropped, so a run that goes wrong line after line gives one box.
    void engineError(const QString &text);
    // A search or check the engine refused for a reason the table of known
    // failures knows: what happened and what to do, the engine's own words
    // beside them to select and copy, and a button for the remedy when there
    // is one. Dropped, as engineError(), while another one is on screen or
    // waiting; false when the table has no advice for line (nothing shown).
    bool engineFailure(const QString &line);

    // A question with Yes and No, answered before it returns (a modal box);
    // true for Yes.
    bool ask(const QString &text);
    // The question that asks before a running download is stopped:
    // "A download is running. Stop it and <action>?", with the number of
    // queue rows that wait after the running one when there are any;
    // "3 downloads are running ... Stop them" when several run at once.
    // action is already in the user's language.
    // The question is moot once no download runs (stopQuestionMoot()):
    // it then closes by itself and answers Yes, as there is nothing to stop.
    bool askStopDownload(const QString &action, int waitingAfter = 0, int running = 1);
    // Closes an open stop question as answered Yes.
    void stopQuestionMoot();
    // The question before Clear All removes rows that are not finished.
    bool askRemoveUnfinished(int rows);

    // The box on screen, or null.
    QMessageBox *current() const { return box; }
    int pending() const { return waiting.size(); }

signals:
    // A box has been shown (the tests wait for it).
    void shown(const QString &text);
    // The remedy button of an engine failure's box was pressed.
    void remedyChosen(EngineErrorText::Remedy remedy);

private:
    struct Message {
        QMessageBox::Icon icon;
        QString text;
        bool engine = false;
        // The engine's own words shown beside text, and the remedy offered.
        QString engineWords;
        EngineErrorText::Remedy remedy = EngineErrorText::Remedy::None;
        bool operator==(const Message &o) const
        {
            return icon == o.icon && text == o.text && engineWords == o.engineWords;
        }
    };
    void report(const Message &m);
    void showNext();
    // ask(), with the box kept in open while it is on screen.
    bool ask(const QString &text, QPointer<QMessageBox> *open);

    QWidget *parentWindow;
    QPointer<QMessageBox> box;
    QPointer<QMessageBox> stopQuestion;
    Message onScreen;
    QQueue<Message> waiting;
    bool engineErrorOnScreen = false;
};
