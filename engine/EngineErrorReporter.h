#pragma once
// Shows the driver's errors one box at a time. The window connects the
// driver's errorRaised() to report() and supplies the box; while a box is
// open (its nested event loop keeps the engine's output flowing) further
// errors are not stacked on it but dropped.
#include <QObject>
#include <QString>
#include <functional>

class EngineErrorReporter : public QObject {
    Q_OBJECT
public:
    explicit EngineErrorReporter(std::function<void(const QString &)> showBox,
                                 QObject *parent = nullptr);

    bool boxOpen() const { return m_open; }

public slots:
    void report(const QString &text);

private:
    std::function<void(const QString &)> m_showBox;
    bool m_open = false;
};
