// The cleaning of a typed game name: what the game-name dialog's field settles
// on, how many beeps it took, and whether OK is enabled.
#include "Sandbox.h"

#include "gamefolders/GameNameCleaning.h"
#include "gamefolders/WinNomDossJeu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestGameNameCleaning : public QObject
{
    Q_OBJECT

private slots:
    void settles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused"); // mode "r": the current name
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("ok");
        const QString a58(58, QLatin1Char('a'));
        const QString a59(59, QLatin1Char('a'));
        QTest::newRow("new game proposal") << "Mon nouveau Jeu de cartes" << "" << "Mon nouveau Jeu de cartes" << 0 << true;
        QTest::newRow("rename, name unchanged") << "Cartes" << "Cartes" << "Cartes" << 0 << false;
        QTest::newRow("rename, a character added") << "Cartes2" << "Cartes" << "Cartes2" << 0 << true;
        QTest::newRow("rename, letter case only") << "CARTES" << "Cartes" << "CARTES" << 0 << false;
        QTest::newRow("58 characters and Bis, cut") << a58 + " Bis" << "" << a58 + " B" << 1 << true;
        QTest::newRow("cut on a space, stripped next") << a59 + " bcd" << "" << a59 + " " << 1 << true;
        QTest::newRow("e acute folded") << u"Jeué"_qs << "" << "Jeue" << 1 << true;
        QTest::newRow("C cedilla folded") << u"Ç"_qs << "" << "C" << 1 << true;
        QTest::newRow("y and Y diaeresis folded") << u"ÿŸ"_qs << "" << "yY" << 1 << true;
        QTest::newRow("slash removed") << "a/b" << "" << "ab" << 1 << true;
        QTest::newRow("colon removed") << "a:b" << "" << "ab" << 1 << true;
        QTest::newRow("question mark removed") << "a?b" << "" << "ab" << 1 << true;
        QTest::newRow("n tilde removed, not folded") << u"añb"_qs << "" << "ab" << 1 << true;
        QTest::newRow("every allowed sign kept") << "a-_.~!'();@&=+$,[]#z" << "" << "a-_.~!'();@&=+$,[]#z" << 0 << true;
        QTest::newRow("one trailing space kept") << "Jeu " << "" << "Jeu " << 0 << true;
        QTest::newRow("second space refused") << "Jeu  " << "" << "Jeu " << 1 << true;
        QTest::newRow("a lone space refused") << " " << "" << "" << 1 << false;
        QTest::newRow("leading spaces stripped") << "  Jeu" << "" << "Jeu" << 1 << true;
        QTest::newRow("full stop at the end refused") << "Jeu." << "" << "Jeu" << 1 << true;
        QTest::newRow("full stop inside kept") << "J.eu" << "" << "J.eu" << 0 << true;
        QTest::newRow("doubled full stop merged") << "J..eu" << "" << "J.eu" << 1 << true;
        QTest::newRow("pasted line ends and Tabs") << "a\nb\tc\r\nd" << "" << "abcd" << 1 << true;
        QTest::newRow("empty") << "" << "" << "" << 0 << false;
        QTest::newRow("nothing allowed") << u"€€"_qs << "" << "" << 1 << false;
    }

    void settles()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QString, field);
        QFETCH(int, beeps);
        QFETCH(bool, ok);
        Sandbox box;
        QString request = QStringLiteral("+\tx");
        WinNomDossJeu dialog(request, FolderItem(), QString(), nullptr);
        // TpNomDossJeu holds the name the field must differ from, the current name when renaming.
        // It is empty for a new game. OK stays disabled when the field matches it ignoring letter
        // case, as the "CARTES" row shows, or when the field is empty.
        dialog.TpNomDossJeu = refused;
        QLineEdit *edit = dialog.EdFieldNomDossJeu();
        // The field held a name; the text comes in whole, as a paste: each rewrite
        // beeps once and runs the cleaning again, until a run changes nothing.
        edit->setText(QStringLiteral("x"));
        // Clears the seam after the field first held "x", so the beep count covers only the typed
        // text.
        box.seam.clear();
        // One setText can trigger several rewrites, yet the rows show one beep per paste: "Jeu  "
        // loses a space and "a\nb\tc\r\nd" loses three characters, each with beeps 1.
        edit->setText(typed);
        QCOMPARE(edit->text(), field);
        QCOMPARE(box.seam.count(QStringLiteral("beep")), beeps);
        QCOMPARE(dialog.PushButtonOk()->isEnabled(), ok);
        // Holds for every row. Both cut rows settle at 60 characters: 58 'a' plus " B", and 59 'a'
        // plus a trailing space.
        QVERIFY(edit->text().size() <= GameNameCleaning::MaxLength + 1);
    }

    void filterAndNameAtOk()
    {
        // With false, the accented letter is dropped like the slash. With true, it is folded to
        // its base letter, giving "ea".
        QCOMPARE(GameNameCleaning::EpurSaufCarAutoris(u"éa/"_qs, false), QStringLiteral("a"));
        QCOMPARE(GameNameCleaning::EpurSaufCarAutoris(u"éa/"_qs, true), QStringLiteral("ea"));
        // The single trailing space that the field allows is removed from the name used at OK.
        QCOMPARE(GameNameCleaning::NameAtOk("Jeu "), QStringLiteral("Jeu"));
        QCOMPARE(GameNameCleaning::NameAtOk("Jeu"), QStringLiteral("Jeu"));
    }
};

QTEST_MAIN(TestGameNameCleaning)
#include "tst_gamenamecleaning.moc"
