/*
 * Turns a stage code into words and a share of a bar, and paints both in the status column of the
 * download list. statusLook decodes the code, statusText adds the percentage, and shownStatus
 * joins the two for use as plain text. StatusDelegate reads the code from the model and hands the
 * parts to DrawStatus, which draws with the view's style or in fixed colours. The tooltip check
 * uses the same text area and font as the painting, so the two must change together.
 */
#include "frontend/StatusDelegate.h"

#include "engine/EngineWords.h"
#include "engine/QueueRetry.h"
#include "engine/VYKYTitem.h"
#include "frontend/DownloadListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLocale>
#include <QHelpEvent>
#include <QToolTip>
#include <QPainter>
#include <QProgressBar>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

// The named codes are matched first, then the ranges from the highest down. 45 gives 0.45 and
// "Downloading"; 545 gives (545 - 500) / 100 = 0.45 and "Normalizing". The last value says whether
// the share is added to the words.
StatusLook statusLook(int code)
{
    // Order matters: the failure codes lie above 500 too.
    switch (code) {
    case StageCode::Done: return {1.0f, StatusDelegate::tr("Finished"), true};
    case StageCode::ExtractingAudio:
        return {0.0f, StatusDelegate::tr("Extracting Audio ..."), true};
    case StageCode::WritingTags: return {1.0f, StatusDelegate::tr("Adding ID3V2"), true};
    case StageCode::CoverArt: return {1.0f, StatusDelegate::tr("Adding Cover"), true};
    case StageCode::Failed: return {0.0f, StatusDelegate::tr("Failed"), true};
    case StageCode::NotNormalized:
        return {1.0f, StatusDelegate::tr("Not normalized"), false};
    case StageCode::AlreadyThere:
        return {1.0f, StatusDelegate::tr("Already in the folder"), false};
    case StageCode::DownloadedBefore:
        return {1.0f, EngineWords::shown(EngineWords::DownloadedBefore), false};
    default: break;
    }
    // What lies above Paused is the waiting time: Paused + 90 hands 90000 to timeLeft. This must
    // come before the next test, which these codes would pass too.
    if (code >= StageCode::Paused)
        return {0.0f,
                StatusDelegate::tr("Retry in %1").arg(QueueRetry::timeLeft((code - StageCode::Paused) * 1000)),
                false};
    // 500 itself: the file waits for its turn at the normaliser.
    if (code >= StageCode::Normalizing)
        return {float(code - StageCode::Normalizing) / 100.0f, StatusDelegate::tr("Normalizing"),
                true};
    // A waiting row shows an empty bar and no words.
    if (code == StageCode::Waiting)
        return {0.0f, QString(), true};
    return {float(code) / 100.0f, StatusDelegate::tr("Downloading"), true};
}

QString statusText(float progress, const QString &txt)
{
    // Without progress the words stand alone, so a stage with share 0 shows no "0%". Written as a
    // negation, the test also catches a value that is not a number.
    if (!(progress > 0))
        return txt;
    // Halves go to the even neighbour (the default rounding mode).
    const long percent = std::lrint(double(progress) * 100.0);
    //: A stage, then the share of it done in per cent ("Downloading 45%").
    return StatusDelegate::tr("%1 %2%").arg(txt, QLocale().toString(percent));
}

namespace {

QRect statusTextRect(const QRect &cell)
{
    // One pixel is left free on each side. A cell of two pixels or less leaves no area, which
    // DrawStatus tests before painting.
    return cell.adjusted(1, 1, -1, -1);
}

// The text fills the cell's height, as far as the font's line allows.
QFont statusFont(const QFont &base, int height)
{
    QFont font(base);
    font.setPixelSize(height);
    const int lineHeight = QFontMetrics(font).height();
    // Scales down when the font's line is taller than its pixel size: at height 18 with a line of
    // 21, 18 * 18 / 21 gives 15. The lower bound of 1 is there because a pixel size must be above
    // zero.
    if (lineHeight > height)
        font.setPixelSize(qMax(1, height * height / lineHeight));
    return font;
}

} // namespace

QString shownStatus(int code)
{
    const StatusLook look = statusLook(code);
    return look.percent ? statusText(look.fraction, look.text) : look.text;
}

// A null style selects the fixed colours. Progress may lie above 1: the words show it as it is,
// while the bar stops at full width.
void DrawStatus(QPainter *painter, const QRect &R, QStyle::State State, float Progress,
                const QString &Txt, const QFont &Font, const QStyle *style,
                const QWidget *widget, bool withPercent)
{
    const QRect textRect = statusTextRect(R);
    if (textRect.width() <= 0 || textRect.height() <= 0)
        return;
    const QString shown = withPercent ? statusText(Progress, Txt) : Txt;
    const float bar = std::clamp(Progress, 0.0f, 1.0f); // codes beyond 600 stay in the cell

    painter->save();
    QColor textColor(0, 0, 0);
    if (style) {
        QStyleOptionProgressBar opt;
        // initFrom overwrites state, rectangle and palette, so it must come before the settings
        // below.
        if (widget)
            opt.initFrom(widget);
        // The cell's state is added to the widget's, but without the focus flag, so the bar gets
        // no focus look of its own.
        opt.state = (opt.state | State | QStyle::State_Horizontal) & ~QStyle::State_HasFocus;
        opt.rect = textRect;
        opt.minimum = 0;
        opt.maximum = 100;
        opt.progress = 0;
        opt.textVisible = false;
        style->drawControl(QStyle::CE_ProgressBarGroove, &opt, painter, widget);
        QRect fill = textRect.adjusted(2, 2, -2, -2);
        // The share is made by narrowing the rectangle and then drawing the contents as complete:
        // a text area 104 wide leaves 100 inside the groove, and 0.5 fills 50 of them.
        fill.setWidth(int(float(fill.width()) * bar));
        if (fill.width() > 0 && fill.height() > 0) {
            opt.rect = fill;
            opt.progress = opt.maximum;
            style->drawControl(QStyle::CE_ProgressBarContents, &opt, painter, widget);
        }
        textColor = opt.palette.color(QPalette::Text);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setRenderHint(QPainter::Antialiasing, true);
        const QRectF back(textRect);
        painter->setBrush(QColor(235, 235, 235));
        painter->drawRoundedRect(back, 1.5, 1.5);
        QRectF fill = back;
        fill.setWidth(std::floor(back.width() * double(bar)));
        if (fill.width() > 0) {
            painter->setBrush(QColor(13, 139, 80));
            painter->drawRoundedRect(fill, 1.5, 1.5);
            // The extra rectangle covers the rounded corners on the right. A fill of 3 pixels or
            // less keeps its round shape.
            if (fill.left() + 3 < fill.right()) // square right end
                painter->drawRect(QRectF(fill.right() - 3, fill.top(), 3, fill.height()));
        }
    }

    if (!shown.isEmpty()) {
        const QFont font = statusFont(Font, textRect.height());
        painter->setFont(font);
        painter->setPen(textColor);
        painter->setBackgroundMode(Qt::TransparentMode);
        const QString fitted =
            QFontMetrics(font).elidedText(shown, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, fitted);
    }
    painter->restore();
}

StatusDelegate::StatusDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

bool StatusDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                               const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A tooltip supplied by the model has priority; the words of the cell are offered only when
    // there is none.
    if (event->type() == QEvent::ToolTip && index.isValid()
        && !index.data(Qt::ToolTipRole).isValid()) {
        const QString words = index.data(Qt::AccessibleTextRole).toString();
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The room the view's style leaves for text in this cell, or the
        // status bar's own room and font.
        const QStyle *style = view ? view->style() : QApplication::style();
        // The style works out the text's room from the option, so the words must be in it before
        // the question is asked.
        opt.text = words;
        QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        QFont font = opt.font;
        if (index.column() == DownloadListModel::Status) {
            room = statusTextRect(option.rect);
            font = statusFont(opt.font, room.height());
        }
        // Only words wider than their room get a tooltip, since the others can be read in full in
        // the cell.
        if (!words.isEmpty() && QFontMetrics(font).horizontalAdvance(words) > room.width()) {
            QToolTip::showText(event->globalPos(), words, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

StatusDelegate::~StatusDelegate()
{
    // A bar with a parent is deleted by that parent, the view; only one without a parent has to be
    // deleted here.
    if (m_bar && !m_bar->parentWidget()) // painted without a view
        delete m_bar;
}

void StatusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    if (index.column() != DownloadListModel::Status) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget *view = opt.widget;
    QStyle *viewStyle = view ? view->style() : QApplication::style();
    // Background and selection go first, as the status bar is painted over them.
    viewStyle->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, view);

    const StatusLook look = statusLook(index.data(DownloadListModel::StatusCodeRole).toInt());
    if (m_styled) {
        QWidget *owner = const_cast<QWidget *>(view);
        // The bar is kept between paints and made again only when another view asks. As a child of
        // the view it takes part in that view's style sheet; it is never shown and only lends its
        // look.
        if (!m_bar || m_bar->parentWidget() != owner) {
            delete m_bar;
            m_bar = new QProgressBar(owner);
            m_bar->setObjectName(QStringLiteral("statusBarLook"));
            m_bar->setTextVisible(false);
            m_bar->hide();
        }
        // Qt polishes a widget when it is first shown, which never happens to this one, so its
        // style sheet colours have to be applied by hand before DrawStatus reads them.
        m_bar->ensurePolished();
        DrawStatus(painter, opt.rect, opt.state, look.fraction, look.text, opt.font, viewStyle,
                   m_bar, look.percent);
    } else {
        DrawStatus(painter, opt.rect, opt.state, look.fraction, look.text, opt.font, nullptr,
                   nullptr, look.percent);
    }
}
