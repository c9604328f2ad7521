#pragma once
// The look shared by the main window's panels: captions, the dark entry
// boxes and image buttons whose faces say what they do.
#include <QPoint>
#include <QRect>
#include <QString>

class QHeaderView;
class QLabel;
class QLineEdit;
class QWidget;
class TjoyButton;

namespace PanelLook {

enum class Face {
    Search, Stop, Paste, List, AddDownload, ClearSearch, Check, Download,
    Minimise, Settings, Help, Close, Update, AutoUpdate, MixingProgram, TrainingProgram
};

// A caption at its designed place.
QLabel *caption(const QString &text, QWidget *parent, int x, int y);
// Black box, white bold text, no border.
QLineEdit *darkEdit(QWidget *parent, const QRect &geometry);
// An image button with the face and size of its kind.
TjoyButton *button(Face face, QWidget *parent, const QPoint &at = QPoint());
// Moves w to the right, if need be, so that it starts `gap` pixels after
// where `before` now ends: a row placed by design makes room for longer words.
void keepAfter(const QWidget *before, QWidget *w, int gap = 6);
// Widens each shown section of header that is narrower than its words,
// taking the room from the section `giver` as far as it can spare it; again
// whenever the header is shown or its font, style or language changes.
void fitHeader(QHeaderView *header, int giver);
// Names field by the caption beside it, for screen readers and the
// caption's own mnemonic.
void nameField(QLabel *caption, QWidget *field);

} // namespace PanelLook
