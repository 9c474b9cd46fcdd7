// The program-wide flags of the utility module.
#include "util/Fncts.h"

#include <QTest>

class TestFncts : public QObject
{
    Q_OBJECT
private slots:
    void moduleStateStartValues()
    {
        Fncts::DrapMenu = true;
        Fncts::ArretUrg = true;
        // Both flags are set first, so the checks show that ResetModuleState() clears set values
        // rather than only finding defaults.
        Fncts::ResetModuleState();
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!Fncts::AinitProg);
        QVERIFY(!Fncts::DrapDiagBox);
        QVERIFY(!Fncts::ArretUrg);
        // FnctsPivImgNbre is an atomic and is read through load().
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 0);
        QVERIFY(!Fncts::DefAppEncod);
        QVERIFY(!Fncts::AlocaleProg);
        QVERIFY(Fncts::DossierPref.isNull());
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
        QVERIFY(!Fncts::AlertVerAjour);
        QVERIFY(!Fncts::AffHelpTag);
    }
};

QTEST_MAIN(TestFncts)
#include "tst_fncts.moc"
