#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

// Faces for TjoyButton drawn in code: a strip of five cells (normal, pressed,
// disabled, disabled-and-down, hover) in a plain dark look, carrying a label,
// a small glyph or both, so that every button says what it does.
class TjoyButton;

class ButtonFaces
{
public:
    enum class Kind {
        Text,      // the label alone
        Close,     // ×
        Minimise,  // –
        Settings,  // gear
        Help,      // ?
        Check,     // check mark: an on/off switch
        Search,    // magnifier
        Stop,      // square
        Paste,     // clipboard
        Add,       // +
        Download,  // arrow into a tray
        Update,    // circular arrow
        Clear,     // bin
        Start,     // triangle
    };

    // One strip of cells of `cell` device-independent pixels; `ratio` is the
    // device pixel ratio to draw at (the strip's pixels are cell × 5 × ratio
    // wide). A glyph with a label stands at the left of it.
    static QPixmap strip(QSize cell, const QString &label, Kind kind = Kind::Text, qreal ratio = 1.0);

    // Gives `button` the face of `kind` with `label`, in cells of `cell`
    // device-independent pixels drawn at the button's pixel ratio, wider
    // where the label needs it, and tells the button the label and the room
    // its face gives it.
    static void dress(TjoyButton *button, QSize cell, const QString &label, Kind kind);

    // The font of a label in a cell `height` high.
    static QFont labelFont(int height);
    // The width a cell leaves its label beside the frame and any glyph.
    static qreal labelRoom(QSize cell, const QString &label, Kind kind);

    // The small check-box-like switch: an empty box when up, a ticked box
    // when down.
    static QPixmap switchStrip(QSize cell = QSize(18, 18), qreal ratio = 1.0);

    // The colour of the label in each cell, for those who draw next to a face.
    static QColor textColor(int cell);
};
