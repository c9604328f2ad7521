#include "frontend/PanelLook.h"

#include "controls/ButtonFaces.h"
#include "controls/TjoyButton.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace PanelLook {

namespace {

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
    case Face::Search: return {QStringLiteral("Search"), K::Search, wide};
    case Face::Stop: return {QStringLiteral("Stop"), K::Stop, wide};
    case Face::Paste: return {QStringLiteral("Paste"), K::Paste, wide};
    case Face::List: return {QStringLiteral("List URL"), K::Text, wide};
    case Face::AddDownload: return {QStringLiteral("Add to Downloads"), K::Add, QSize(211, 20)};
    case Face::ClearSearch: return {QStringLiteral("Clear Search"), K::Clear, QSize(211, 20)};
    case Face::Check: return {QStringLiteral("Check URL"), K::Text, wide};
    case Face::Download: return {QStringLiteral("Download"), K::Download, wide};
    case Face::Update: return {QStringLiteral("Update"), K::Update, wide};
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
    case Face::Minimise: return QStringLiteral("Minimise");
    case Face::Settings: return QStringLiteral("Settings");
    case Face::Help: return QStringLiteral("Help");
    case Face::Close: return QStringLiteral("Close");
    case Face::Update: return QStringLiteral("Update the video engine now");
    case Face::AutoUpdate: return QStringLiteral("Update the video engine at start");
    case Face::MixingProgram: return QStringLiteral("VYK Gravotte, the DJ mixing program");
    case Face::TrainingProgram: return QStringLiteral("VYK Tamsel, the DJ training program");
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
    const qreal ratio = parent ? parent->devicePixelRatioF() : 1.0;
    b->SetGraphic(face == Face::AutoUpdate ? ButtonFaces::switchStrip(shape.size, ratio)
                                           : ButtonFaces::strip(shape.size, shape.label, shape.kind,
                                                                ratio));
    b->setToolTip(toolTipOf(face));
    b->setAccessibleName(shape.label.isEmpty() ? toolTipOf(face) : shape.label);
    b->move(at);
    return b;
}

void nameField(QLabel *caption, QWidget *field)
{
    caption->setBuddy(field);
    QString name = caption->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    field->setAccessibleName(name.trimmed());
}

} // namespace PanelLook
