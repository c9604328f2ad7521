#include "frontend/PanelLook.h"

#include "controls/ButtonFaces.h"
#include "controls/TjoyButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleOptionHeader>

namespace PanelLook {

namespace {

// The two programs' names on their faces stay as they are in every language.
struct FaceSpec {
    QString label;
    ButtonFaces::Kind kind;
    QSize size;
};

FaceSpec specOf(Face face)
{
    using K = ButtonFaces::Kind;
    const QSize wide(87, 20);
    const QSize small(19, 19);
    switch (face) {
    case Face::Search: return {QCoreApplication::translate("PanelLook", "Search"), K::Search, wide};
    case Face::Stop: return {QCoreApplication::translate("PanelLook", "Stop"), K::Stop, wide};
    case Face::Paste: return {QCoreApplication::translate("PanelLook", "Paste"), K::Paste, wide};
    case Face::List: return {QCoreApplication::translate("PanelLook", "List URL"), K::Text, wide};
    case Face::AddDownload:
        return {QCoreApplication::translate("PanelLook", "Add to Downloads"), K::Add, QSize(211, 20)};
    case Face::ClearSearch:
        return {QCoreApplication::translate("PanelLook", "Clear Search"), K::Clear, QSize(211, 20)};
    case Face::Check: return {QCoreApplication::translate("PanelLook", "Check URL"), K::Text, wide};
    case Face::Download: return {QCoreApplication::translate("PanelLook", "Download"), K::Download, wide};
    case Face::Update: return {QCoreApplication::translate("PanelLook", "Update"), K::Update, wide};
    case Face::Minimise: return {QString(), K::Minimise, small};
    case Face::Settings: return {QString(), K::Settings, small};
    case Face::Help: return {QString(), K::Help, small};
    case Face::Close: return {QString(), K::Close, small};
    case Face::AutoUpdate: return {QString(), K::Check, QSize(18, 18)};
    case Face::MixingProgram: return {QStringLiteral("Gravotte"), K::Text, wide};
    case Face::TrainingProgram: return {QStringLiteral("Tamsel"), K::Text, wide};
    }
    return {QString(), K::Text, wide};
}

QString toolTipOf(Face face)
{
    switch (face) {
    case Face::Minimise: return QCoreApplication::translate("PanelLook", "Minimise");
    case Face::Settings: return QCoreApplication::translate("PanelLook", "Settings");
    case Face::Help: return QCoreApplication::translate("PanelLook", "Help");
    case Face::Close: return QCoreApplication::translate("PanelLook", "Close");
    case Face::Update: return QCoreApplication::translate("PanelLook", "Update the video engine now");
    case Face::AutoUpdate:
        return QCoreApplication::translate("PanelLook", "Update the video engine at start");
    case Face::MixingProgram:
        return QCoreApplication::translate("PanelLook", "VYK Gravotte, the DJ mixing program");
    case Face::TrainingProgram:
        return QCoreApplication::translate("PanelLook", "VYK Tamsel, the DJ training program");
    default: return {};
    }
}

} // namespace

QLabel *caption(const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit *darkEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFrame(false);
    // The border is there, black, so that the focus ring takes its place
    // without moving the text.
    edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: black; color: white; font-weight: bold; border: 2px solid black; }"
        "QLineEdit:focus { border-color: #ffc43d; }"));
    return edit;
}

TjoyButton *button(Face face, QWidget *parent, const QPoint &at)
{
    const FaceSpec shape = specOf(face);
    auto *b = new TjoyButton(parent);
    if (face == Face::AutoUpdate)
        b->SetGraphic(ButtonFaces::switchStrip(shape.size, b->devicePixelRatioF()));
    else
        ButtonFaces::dress(b, shape.size, shape.label, shape.kind);
    b->setToolTip(toolTipOf(face));
    b->setAccessibleName(shape.label.isEmpty() ? toolTipOf(face) : shape.label);
    b->move(at);
    return b;
}

void keepAfter(const QWidget *before, QWidget *w, int gap)
{
    const int x = before->x() + before->width() + gap;
    if (w->x() < x)
        w->move(x, w->y());
}

namespace {

// The width a section's words take: from where the style puts a section's
// label to where they end, and with the padding on the right as well.
struct SectionWidth
{
    int words;
    int padded;
};

SectionWidth sectionWidth(const QHeaderView *header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.orientation = header->orientation();
    option.rect = QRect(0, 0, header->sectionSize(section), header->height());
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    const int words = label.left() + header->fontMetrics().horizontalAdvance(text);
    return {words, words + option.rect.right() - label.right()};
}

// A section fits when its words end inside it, as the designed English
// headers do with no room to spare. One that must widen gets its padding
// too, as glyphs drawn at other densities come out a little wider, and
// keeps it when the header's font or style changes. The room comes from
// the section `giver`. Fits again whenever the header is shown or its
// font, style or language changes: the window's style sheet reaches a
// panel only once it is placed.
class HeaderFitter : public QObject
{
public:
    HeaderFitter(QHeaderView *header, int giver)
        : QObject(header), m_header(header), m_giver(giver)
    {
        header->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LanguageChange:
            fit();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        if (!m_header->model())
            return;
        int taken = 0;
        for (int section = 0; section < m_header->count(); ++section) {
            if (section == m_giver || m_header->isSectionHidden(section))
                continue;
            const SectionWidth width = sectionWidth(m_header, section);
            const int size = m_header->sectionSize(section);
            if (width.words > size)
                m_widened.insert(section);
            if (m_widened.contains(section) && width.padded > size) {
                taken += width.padded - size;
                m_header->resizeSection(section, width.padded);
            }
        }
        if (taken > 0)
            m_header->resizeSection(m_giver, qMax(sectionWidth(m_header, m_giver).padded,
                                                  m_header->sectionSize(m_giver) - taken));
    }

    QHeaderView *m_header;
    int m_giver;
    QSet<int> m_widened;
};

} // namespace

void fitHeader(QHeaderView *header, int giver)
{
    new HeaderFitter(header, giver);
}

void nameField(QLabel *caption, QWidget *field)
{
    caption->setBuddy(field);
    QString name = caption->text().trimmed();
    // A colon ends a caption, a full-width one in Chinese and Japanese.
    if (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    field->setAccessibleName(name.trimmed());
}

} // namespace PanelLook
