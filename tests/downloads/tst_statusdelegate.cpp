#include <QtTest>
class tst_statusdelegate : public QObject { Q_OBJECT };
QTEST_MAIN(tst_statusdelegate)
#include "tst_statusdelegate.moc"
