#pragma once
// Which address copied to the clipboard, in this program or any other, is
// offered in the address box. Only the decision lives here; the window
// hands over what the clipboard holds and what the box shows.
//
// An address is offered once, and never over what the user is typing: not
// while the box has the keyboard and holds text, and not while it holds
// text the user put there (anything but the address offered last).
#include <QSet>
#include <QString>

class ClipboardOffer {
public:
    // Off until the user chooses it in the settings.
    void setWatching(bool on) { watch = on; }
    bool watching() const { return watch; }

    // The address to put into the box for the clipboard's new text, or an
    // empty text to leave the box as it is.
    QString offer(const QString &clipboardText, const QString &boxText, bool boxFocused);

    // An address of one video or of a playlist on the video site.
    static bool isVideoAddress(const QString &text);

private:
    bool watch = false;
    // What the box was given last: while it shows just that, it holds
    // nothing of the user's.
    QString lastOffered;
    QSet<QString> offered;
};
