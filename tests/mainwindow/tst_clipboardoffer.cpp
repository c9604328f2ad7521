// Which copied address the address box is offered: a new one once, never
// over what the user types, nothing while watching is off.
#include "frontend/ClipboardOffer.h"

#include <QtTest>

namespace {
// One copy: what the clipboard gets, what the box shows and whether it has
// the keyboard at that moment, and what the box is to be given.
struct Copy {
    QString clipboard;
    // Nothing carries an offer over into the next copy's box, so a row has to write the earlier
    // address here itself to show it as still standing.
    QString box;
    bool focused;
    // Empty means the box must be left alone.
    QString offered;
};
const QString A = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
const QString B = QStringLiteral("https://www.youtube.com/playlist?list=PL0123456789");
} // namespace

// QTest keeps column values in a QVariant, which needs the list's type declared, at global scope
// and before its first use in addColumn.
Q_DECLARE_METATYPE(QList<Copy>)

class tst_clipboardoffer : public QObject {
    Q_OBJECT
private slots:
    void offers_data()
    {
        QTest::addColumn<bool>("watching");
        QTest::addColumn<QList<Copy>>("copies");
        QTest::newRow("a new address, empty box") << true << QList<Copy>{{A, "", false, A}};
        QTest::newRow("a new address, empty box with the keyboard") << true << QList<Copy>{{A, "", true, A}};
        // The expected text is A alone, so the blanks and the line end must not reach the box.
        QTest::newRow("blanks and a line end round it") << true
                                                        << QList<Copy>{{" " + A + "\n", "", false, A}};
        QTest::newRow("the same address twice, box emptied between")
            << true << QList<Copy>{{A, "", false, A}, {A, "", false, ""}};
        // By the third copy the last offer is B, yet A is still refused: remembering only the
        // latest offer would fail here.
        QTest::newRow("an address again after another")
            << true << QList<Copy>{{A, "", false, A}, {B, A, false, B}, {A, B, false, ""}};
        QTest::newRow("the user typing in the box")
            << true << QList<Copy>{{A, "https://www.youtube.com/wat", true, ""}};
        QTest::newRow("the user's text in the box, keyboard elsewhere")
            << true << QList<Copy>{{A, "rain sounds", false, ""}};
        QTest::newRow("the last offer still shown replaced by a new one")
            << true << QList<Copy>{{A, "", false, A}, {B, A, false, B}};
        // Same texts as the row above; only the keyboard in the box turns the replacement into a
        // refusal.
        QTest::newRow("the last offer being edited") << true << QList<Copy>{{A, "", false, A}, {B, A, true, ""}};
        // With "&t=42" added the box no longer equals the last offer, so it counts as the user's
        // text even without the keyboard.
        QTest::newRow("the last offer changed by the user")
            << true << QList<Copy>{{A, "", false, A}, {B, A + "&t=42", false, ""}};
        // An address found in the box counts as already offered, so emptying the box does not
        // bring it back.
        QTest::newRow("the address already in the box, then copied again")
            << true << QList<Copy>{{A, A, false, ""}, {A, "", false, ""}};
        // The opposite of the row above: a copy refused because of the user's words is not used
        // up, and A is offered the second time.
        QTest::newRow("passed over while typing, offered when copied again")
            << true << QList<Copy>{{A, "words", true, ""}, {A, "", false, A}};
        QTest::newRow("not an address") << true << QList<Copy>{{"calm rain sounds", "", false, ""}};
        QTest::newRow("watching off") << false << QList<Copy>{{A, "", false, ""}, {B, "", false, ""}};
    }

    void offers()
    {
        QFETCH(bool, watching);
        QFETCH(QList<Copy>, copies);
        // One object serves all copies of a row, since later answers depend on earlier ones; a
        // fresh one for each row keeps the rows independent.
        ClipboardOffer offer;
        QVERIFY(!offer.watching()); // off until chosen
        offer.setWatching(watching);
        for (int i = 0; i < copies.size(); ++i) {
            const Copy &c = copies.at(i);
            QCOMPARE(offer.offer(c.clipboard, c.box, c.focused), c.offered);
        }
    }

    void recognisesAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("address");
        QTest::newRow("watch page") << A << true;
        QTest::newRow("watch page in a playlist") << A + "&list=PL0123&index=2" << true;
        QTest::newRow("plain http, no www") << "http://youtube.com/watch?v=abc" << true;
        QTest::newRow("phone site") << "https://m.youtube.com/watch?v=abc" << true;
        QTest::newRow("playlist") << B << true;
        QTest::newRow("short video") << "https://www.youtube.com/shorts/abcDEF123" << true;
        QTest::newRow("live") << "https://www.youtube.com/live/abcDEF123" << true;
        QTest::newRow("short link") << "https://youtu.be/dQw4w9WgXcQ" << true;
        QTest::newRow("short link with a time") << "https://youtu.be/dQw4w9WgXcQ?t=42" << true;
        QTest::newRow("the site's front page") << "https://www.youtube.com/" << false;
        QTest::newRow("a channel") << "https://www.youtube.com/@somebody" << false;
        QTest::newRow("watch page without a video") << "https://www.youtube.com/watch" << false;
        QTest::newRow("playlist without a list") << "https://www.youtube.com/playlist?x=1" << false;
        QTest::newRow("short link without an id") << "https://youtu.be/" << false;
        QTest::newRow("another site") << "https://example.com/watch?v=abc" << false;
        // The host ends in "youtube.com", so comparing only the end of the name would wrongly
        // accept it.
        QTest::newRow("the site's name inside another's") << "https://notyoutube.com/watch?v=abc" << false;
        QTest::newRow("not the web") << "ftp://www.youtube.com/watch?v=abc" << false;
        QTest::newRow("words round an address") << "see " + A << false;
        // A line break inside the text refuses it, unlike the one at the end in offers_data.
        QTest::newRow("two addresses on two lines") << A + "\n" + B << false;
        QTest::newRow("engine option before an address") << "--exec=rm#" + A << false;
        QTest::newRow("empty") << "" << false;
    }

    void recognisesAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, address);
        // Called without an object, so neither watching nor earlier offers play a part.
        QCOMPARE(ClipboardOffer::isVideoAddress(text), address);
    }
};

// The clipboard and box are plain strings here, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_clipboardoffer)
#include "tst_clipboardoffer.moc"
