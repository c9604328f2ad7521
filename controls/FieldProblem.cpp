#include "controls/FieldProblem.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

FieldProblem::FieldProblem(QList<QLineEdit *> fieldList, QLabel *message,
                           std::function<QString()> checkValues, QObject *parent)
    : QObject(parent), fields(std::move(fieldList)), label(message), check(std::move(checkValues))
{
    lookOfMessage(label);
    const QIcon warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (QLineEdit *field : std::as_const(fields)) {
        QAction *mark = field->addAction(warning, QLineEdit::TrailingPosition);
        mark->setVisible(false);
        // The mark is a button of its own to a screen reader: named by what
        // it says, without a caption that its icon's room would cut.
        for (QObject *shown : mark->associatedObjects())
            if (auto *button = qobject_cast<QWidget *>(shown); button && button != field)
                button->setAccessibleName(tr("Value refused"));
        marks << mark;
        descriptions << field->accessibleDescription();
        connect(field, &QLineEdit::editingFinished, this, &FieldProblem::show);
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!label->isHidden())
                show();
        });
    }
}

void FieldProblem::lookOfMessage(QLabel *message)
{
    message->setWordWrap(true);
    // A style sheet, so that the window's own sheet does not paint it over;
    // a window with a dark background gives it a lighter red of its own.
    message->setStyleSheet(QStringLiteral("color: #c62828;"));
    message->hide();
}

QString FieldProblem::show()
{
    const QString text = check();
    showText(text);
    return text;
}

void FieldProblem::clear() { showText(QString()); }

QString FieldProblem::message() const { return label->isHidden() ? QString() : label->text(); }

void FieldProblem::showText(const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
    for (int i = 0; i < fields.size(); ++i) {
        marks.at(i)->setVisible(!text.isEmpty());
        marks.at(i)->setToolTip(text);
        fields.at(i)->setAccessibleDescription(text.isEmpty() ? descriptions.at(i) : text);
    }
}
