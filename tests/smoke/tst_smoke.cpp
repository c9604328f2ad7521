/*
 * Checks, without a GUI, that a default-constructed VYKYTitem starts at zero, not downloaded and
 * with empty texts.
 */
#include <QtTest>
#include "engine/VYKYTitem.h"

class tst_smoke : public QObject {
    Q_OBJECT
private slots:
    void freshRecordIsEmpty()
    {
        VYKYTitem item;
        QCOMPARE(item.percentaje, 0);
        QVERIFY(!item.Downloaded);
        QVERIFY(item.title.isEmpty() && item.Sufijo.isEmpty());
    }
};
QTEST_GUILESS_MAIN(tst_smoke)
#include "tst_smoke.moc"
