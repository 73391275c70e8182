#include <QtTest>
class TestPanel : public QObject { Q_OBJECT private slots: void placeholder() { QVERIFY(true); } };
QTEST_MAIN(TestPanel)
#include "test_panel.moc"
