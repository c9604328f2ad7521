#include <QtTest>
class tst_optionspanel : public QObject { Q_OBJECT };
QTEST_MAIN(tst_optionspanel)
#include "tst_optionspanel.moc"
