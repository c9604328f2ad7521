#pragma once
// What a person reads in a window, as the window shows it now: the texts
// cut off by their control or hidden by a panel or the window's edge, the texts lying over one another, and the
// accelerator letters two shown controls share. Only what is shown counts:
// a page behind another takes no keys and shows no text.
#include "controls/ButtonFaces.h"
#include "controls/TjoyButton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

namespace WindowText {

inline bool shown(const QWidget *w, const QWidget *window)
{
    return w->isVisibleTo(window) && w->isVisible() && w->width() > 0 && w->height() > 0;
}

// The text as drawn: without the accelerator marks, and plain.
inline QString drawn(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return plain;
}

inline QString plainOf(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->buddy() ? drawn(label->text()) : label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The room a button gives its text: what the style leaves inside the frame
// and beside the tick or the dot.
inline int textRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(button))
        return button->contentsRect().width();
    int room = button->style()->subElementRect(element, &option, button).width();
    if (!button->icon().isNull() && element == QStyle::SE_PushButtonContents)
        room -= button->iconSize().width() + 4;
    return room;
}

// Where a shown text lies in its widget: what the widget's alignment makes
// of the width the text needs, over the widget's whole height.
inline QRect textPlace(const QWidget *w, const QRect &room, int need, Qt::Alignment alignment)
{
    const QRect line = QStyle::alignedRect(w->layoutDirection(), alignment & Qt::AlignHorizontal_Mask,
                                           QSize(qMin(need, room.width()), room.height()), room);
    return QRect(line.left(), 0, line.width(), w->height());
}

// The part of w (in its own coordinates) that its ancestors up to the
// window leave in sight. Inside a scrolled list or page the scroll bars
// bring the rest into sight, so that is where the clipping stops counting.
inline QRect inSight(const QWidget *w, const QWidget *window)
{
    QRect sight = w->rect();
    const QWidget *child = w;
    for (const QWidget *up = w->parentWidget(); up && child != window; child = up, up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up))
            break;
        sight &= QRect(w->mapFrom(up, QPoint(0, 0)), up->size());
    }
    return sight;
}

// Each shown text of the window that its control cuts off or that a panel
// or the window's edge hides in part, with how much room it has and needs.
inline QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto note = [&cut](const QString &text, int need, int room) {
        if (need > room + 1)
            cut << QStringLiteral("\"%1\" (needs %2 px, has %3)").arg(text).arg(need).arg(room);
    };
    // The text's place must be in sight, give or take a pixel of frame.
    const auto noteHidden = [&cut, window](const QWidget *w, const QString &text, const QRect &place) {
        const QRect sight = inSight(w, window).adjusted(-1, -1, 1, 1);
        if (!sight.contains(place))
            cut << QStringLiteral("\"%1\" (%2 of %3 px wide in sight)")
                       .arg(text)
                       .arg(qMax(0, (sight & place).width() - 2))
                       .arg(place.width());
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!shown(label, window) || label->text().isEmpty())
            continue;
        const QString text = plainOf(label);
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        int widest = 0;
        if (label->wordWrap()) {
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                                   Qt::TextWordWrap, text);
            note(text, needed.height(), room.height());
            note(text, needed.width(), room.width());
            widest = needed.width();
        } else {
            for (const QString &line : text.split(QLatin1Char('\n')))
                widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
            note(text, widest, room.width());
        }
        noteHidden(label, text, textPlace(label, room, widest, label->alignment()));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!shown(button, window) || button->text().isEmpty())
            continue;
        const QString text = drawn(button->text());
        note(text, button->fontMetrics().horizontalAdvance(text), textRoom(button));
        noteHidden(button, text, button->rect());
    }
    for (TjoyButton *button : window->findChildren<TjoyButton *>()) {
        if (!shown(button, window))
            continue;
        if (!button->caption().isEmpty())
            note(button->caption(), QFontMetrics(button->font()).horizontalAdvance(button->caption()),
                 button->width());
        // The face elides a label that is a fraction of a pixel too wide.
        const qreal needed =
            QFontMetricsF(ButtonFaces::labelFont(button->height())).horizontalAdvance(button->faceLabel());
        if (needed > button->faceLabelRoom())
            cut << QStringLiteral("\"%1\" (needs %2 px, has %3)")
                       .arg(button->faceLabel())
                       .arg(qCeil(needed))
                       .arg(button->faceLabelRoom());
        if (!button->caption().isEmpty() || !button->faceLabel().isEmpty())
            noteHidden(button, button->caption().isEmpty() ? button->faceLabel() : button->caption(),
                       button->rect());
    }
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        if (shown(box, window) && !box->title().isEmpty())
            note(box->title(), box->fontMetrics().horizontalAdvance(drawn(box->title())), box->width() - 16);
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!shown(bar, window))
            continue;
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = drawn(bar->tabText(i));
            note(text, bar->fontMetrics().horizontalAdvance(text), bar->tabRect(i).width() - padding);
            noteHidden(bar, text, bar->tabRect(i));
        }
    }
    // A list's column headers: each section's words end inside it. They
    // start where the style puts a section's label and may run into the
    // padding on its right.
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        if (!shown(header, window) || !header->model() || header->orientation() != Qt::Horizontal)
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (header->isSectionHidden(section) || text.isEmpty())
                continue;
            QStyleOptionHeader option;
            option.initFrom(header);
            option.section = section;
            option.orientation = Qt::Horizontal;
            option.rect = QRect(0, 0, header->sectionSize(section), header->height());
            const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            note(text, label.left() + header->fontMetrics().horizontalAdvance(text), header->sectionSize(section));
        }
    }
    return cut;
}

// The shown texts of the window that lie over another shown text.
inline QStringList overlappingTexts(QWidget *window)
{
    struct Placed {
        QWidget *widget;
        QString text;
        QRect rect;
    };
    QList<Placed> placed;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w, window))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text().isEmpty() ? QString() : plainOf(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = drawn(button->text());
        else if (auto *joy = qobject_cast<TjoyButton *>(w))
            // A face without words still covers what lies under it.
            text = !joy->caption().isEmpty()     ? joy->caption()
                : !joy->faceLabel().isEmpty() ? joy->faceLabel()
                                              : joy->accessibleName();
        if (!text.trimmed().isEmpty())
            placed.append({w, text, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    QStringList overlapping;
    for (int i = 0; i < placed.size(); ++i)
        for (int j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i];
            const Placed &b = placed[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            if (a.rect.intersects(b.rect))
                overlapping << QStringLiteral("\"%1\" and \"%2\"").arg(a.text, b.text);
        }
    return overlapping;
}

// The accelerator letters that more than one shown control of the window
// answers to, each with the texts that carry it.
inline QStringList sharedAccelerators(QWidget *window)
{
    QHash<QString, QStringList> byLetter;
    const auto add = [&byLetter](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byLetter[key.toString().toLower()] << drawn(text);
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (shown(button, window))
            add(button->text());
    for (QLabel *label : window->findChildren<QLabel *>())
        if (shown(label, window) && label->buddy())
            add(label->text());
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        if (shown(box, window))
            add(box->title());
    for (QTabBar *bar : window->findChildren<QTabBar *>())
        if (shown(bar, window))
            for (int i = 0; i < bar->count(); ++i)
                add(bar->tabText(i));
    QStringList shared;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it->size() > 1)
            shared << QStringLiteral("%1: %2").arg(it.key(), it->join(QLatin1String(", ")));
    return shared;
}

} // namespace WindowText
