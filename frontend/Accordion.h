#pragma once
// A group of collapsible panels, each under a header bar that expands or
// collapses it. At most one panel is open: expanding one collapses the others.
#include <QVector>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

class Accordion : public QWidget {
    Q_OBJECT
public:
    explicit Accordion(QWidget *parent = nullptr);

    // Adds a panel under a header with the caption. expandedHeight is the
    // content's height while open; 0 lets it take the room that is left.
    int addPanel(const QString &caption, QWidget *content, int expandedHeight = 0);

    int count() const { return panels.size(); }
    bool isExpanded(int index) const;
    QToolButton *header(int index) const;
    QWidget *content(int index) const;

public slots:
    void expand(int index);
    void collapse(int index);

signals:
    void expanded(int index);
    void collapsed(int index);

private:
    struct Panel {
        QToolButton *header = nullptr;
        QWidget *content = nullptr;
        int expandedHeight = 0;
    };
    void setOpen(int index, bool open);
    // The room under the panels: taken up only while no open panel wants it.
    void updateFill();

    QVBoxLayout *layout = nullptr;
    QVector<Panel> panels;
};
