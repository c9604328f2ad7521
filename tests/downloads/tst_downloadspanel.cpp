#include <QtTest>
class tst_downloadspanel : public QObject { Q_OBJECT };
QTEST_MAIN(tst_downloadspanel)
#include "tst_downloadspanel.moc"
