#pragma once
// What is wrong with a typed value, told where it is typed: the message in
// red under the fields, a warning mark inside each of them, and the message
// as their description, so that a screen reader reads it with the field.
//
// The message shows when the user leaves a field (not at every key while a
// value is still being typed) or when show() is called, for example by a
// button that refuses to go on; once shown, it follows every change, so it
// goes as soon as the value is right.
#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;

class FieldProblem : public QObject {
    Q_OBJECT
public:
    // check returns the message for the fields' values, empty when they are
    // fine. message is hidden while there is nothing to say.
    FieldProblem(QList<QLineEdit *> fields, QLabel *message, std::function<QString()> check,
                 QObject *parent = nullptr);

    // Checks now and shows the outcome; returns the message (empty: fine).
    QString show();
    // Takes the message and the marks away without checking, for fields
    // emptied or filled anew by the program.
    void clear();
    QString message() const;

    // The look of such a message, for one that is not about a typed field.
    static void lookOfMessage(QLabel *message);

private:
    void showText(const QString &text);

    QList<QLineEdit *> fields;
    QList<QAction *> marks;
    QLabel *label;
    std::function<QString()> check;
    // The fields carry a description of their own besides the message.
    QList<QString> descriptions;
};
