#pragma once
// Answers every message box that opens while it lives and records what each
// one said, so window tests can run code that shows modal boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MessageBoxCatcher : public QObject {
public:
    explicit MessageBoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : answer(answer)
    {
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start(10);
    }

    QStringList texts;
    QStringList captions;
    QList<QMessageBox::Icon> icons;

private:
    void poll()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || box->property("caught").toBool())
                continue;
            box->setProperty("caught", true);
            texts << box->text();
            captions << box->windowTitle();
            icons << box->icon();
            QAbstractButton *b = box->button(answer);
            if (b)
                b->click();
            else
                box->reject();
        }
    }

    QMessageBox::StandardButton answer;
    QTimer timer;
};
