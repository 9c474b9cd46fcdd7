#include "ScriptedPlatform.h"
#include "util/Fncts_TextForms.h"

#include <QTest>

class TestFnctsTextForms : public QObject
{
    Q_OBJECT

private slots:
    void writeColour_data()
    {
        QTest::addColumn<QColor>("colour"); // Qt's alpha: 255 opaque
        QTest::addColumn<QString>("text");
        QTest::newRow("opaque red") << QColor(255, 0, 0) << "&cFF000000";
        QTest::newRow("opaque white") << QColor(255, 255, 255) << "&cFFFFFF00";
        QTest::newRow("transparent black") << QColor(0, 0, 0, 0) << "&c000000FF";
        QTest::newRow("digits") << QColor(18, 52, 86) << "&c12345600";
        QTest::newRow("half transparent green") << QColor(0, 255, 0, 127) << "&c00FF0080";
        QTest::newRow("not an RGB colour") << QColor::fromHsv(0, 255, 255) << "&cFF000000";
    }

    void writeColour()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QCOMPARE(Fncts::ColConvEcrire(colour), text);
        QColor back(1, 2, 3);
        QVERIFY(Fncts::ColConvLire(back, text));
        QCOMPARE(back.rgba(), colour.toRgb().rgba());
    }

    void readColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("colour");
        const QColor untouched(1, 2, 3, 4);
        QTest::newRow("lower-case digits") << "&cff000000" << true << QColor(255, 0, 0);
        QTest::newRow("upper-case prefix") << "&CFF000000" << true << QColor(255, 0, 0);
        QTest::newRow("as written") << "&cFF000000" << true << QColor(255, 0, 0);
        QTest::newRow("half transparent") << "&c00FF0080" << true << QColor(0, 255, 0, 127);
        QTest::newRow("fully transparent") << "&cabcdefFF" << true << QColor(0xAB, 0xCD, 0xEF, 0);
        QTest::newRow("short form") << "&cFF0000" << false << untouched;
        QTest::newRow("leading space") << " &cFF000000" << false << untouched;
        QTest::newRow("other prefix") << "#cFF000000" << false << untouched;
        QTest::newRow("not a digit") << "&cFF00000G" << false << untouched;
        QTest::newRow("full-width digit") << QStringLiteral("&cFF00000\uff11") << false << untouched;
        QTest::newRow("empty") << "" << false << untouched;
    }

    void readColour()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QColor read(1, 2, 3, 4);
        QTEST(Fncts::ColConvLire(read, text), "valid");
        QCOMPARE(read.rgba(), colour.rgba());
    }

    void everyTransparencyRoundTrips()
    {
        for (int t = 0; t <= 255; ++t) {
            const QColor c = Fncts::ColDeTransp(10, 20, 30, t);
            QCOMPARE(Fncts::ColTransp(c), t);
            QColor back;
            QVERIFY(Fncts::ColConvLire(back, Fncts::ColConvEcrire(c)));
            QCOMPARE(back, c);
        }
    }

    void hexDigits_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("digits");
        QTest::newRow("0") << qint64(0) << "00";
        QTest::newRow("10") << qint64(10) << "0A";
        QTest::newRow("255") << qint64(255) << "FF";
        QTest::newRow("256") << qint64(256) << "--";
        QTest::newRow("-1") << qint64(-1) << "--";
    }

    void hexDigits()
    {
        QFETCH(qint64, value);
        QTEST(Fncts::ColConvDecHex(value), "digits");
    }

    void hexValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint16>("value");
        QTest::newRow("empty") << "" << qint16(0);
        QTest::newRow("one digit") << "F" << qint16(15);
        QTest::newRow("last two count") << "1FF" << qint16(255);
        QTest::newRow("lower case") << "a0" << qint16(160);
        QTest::newRow("bad high") << "G1" << qint16(-1);
        QTest::newRow("bad low") << "1G" << qint16(-1);
    }

    void hexValue()
    {
        QFETCH(QString, text);
        QTEST(Fncts::ColConvHexDec(text), "value");
    }

    void boolText_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readBack"); // MyCbool of the text
        QTest::newRow("True style 0") << true << 0 << "True" << true;
        QTest::newRow("False style 0") << false << 0 << "False" << false;
        QTest::newRow("True style 1") << true << 1 << "1" << false;
        QTest::newRow("False style 1") << false << 1 << "0" << false;
        QTest::newRow("True style 2") << true << 2 << "Y" << false;
        QTest::newRow("False style 2") << false << 2 << "N" << false;
        QTest::newRow("style 3") << true << 3 << "" << false;
        QTest::newRow("style -1") << false << -1 << "" << false;
    }

    void boolText()
    {
        QFETCH(bool, value);
        QFETCH(int, style);
        QFETCH(QString, text);
        QCOMPARE(Fncts::MyCstr(value, qint8(style)), text);
        QTEST(Fncts::MyCbool(text), "readBack");
    }

    void boolRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("any case") << "tRUE" << true;
        QTest::newRow("with space") << "True " << false;
        QTest::newRow("yes") << "Y" << false;
        QTest::newRow("empty") << "" << false;
    }

    void boolRead()
    {
        QFETCH(QString, text);
        QTEST(Fncts::MyCbool(text), "value");
    }

    void fracTexte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("alert");
        const QString nbCartes = QStringLiteral("Le dossier doit contenir 32 fichiers cartes, et non \u00bf%.");
        const QString copFd = QStringLiteral(" \u00bf% copyright, \u00bf% fond, \u00bf% dos, \u00bf% cartes - \u00bf% paires");
        QTest::newRow("part 1") << nbCartes << 1 << "Le dossier doit contenir 32 fichiers cartes, et non " << false;
        QTest::newRow("part 2") << nbCartes << 2 << "." << false;
        QTest::newRow("past the last part") << nbCartes << 3 << "" << true;
        QTest::newRow("no mark, part 1") << "Sans marque" << 1 << "Sans marque" << false;
        QTest::newRow("no mark, part 2") << "Sans marque" << 2 << "" << true;
        QTest::newRow("part 0") << nbCartes << 0 << "" << true;
        QTest::newRow("part -1") << nbCartes << -1 << "" << true;
        QTest::newRow("five marks, first") << copFd << 1 << " " << false;
        QTest::newRow("five marks, last") << copFd << 6 << " paires" << false;
        QTest::newRow("marks side by side") << QStringLiteral("a\u00bf%\u00bf%b") << 2 << "" << false;
        QTest::newRow("mark at the end") << QStringLiteral("a\u00bf%") << 2 << "" << false;
        QTest::newRow("a lone ¿ is no mark") << QStringLiteral("\u00bfa %") << 1 << QStringLiteral("\u00bfa %") << false;
        QTest::newRow("empty text has one part") << "" << 1 << "" << false;
    }

    void fracTexte()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(bool, alert);
        ScriptedPlatform scripted;
        QTEST(Fncts::FracTexte(text, qint16(n)), "part");
        QCOMPARE(scripted.alerts(), alert ? QStringList { QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ")
                                                          + QString::number(n) + QStringLiteral("\n \n") + text }
                                          : QStringList());
        QCOMPARE(scripted.count(QStringLiteral("beep")), 0);
    }

    void fillingKeepsTheValuesInOrder()
    {
        const QString text = QStringLiteral("Un fichier \u201c\u00bf%\u201d existe d\u00e9j\u00e0 dans le jeu \u201c\u00bf%\u201d, souhaitez-vous le remplacer ?");
        const QString filled = Fncts::FracTexte(text, 1) + QStringLiteral("Lion-1.png") + Fncts::FracTexte(text, 2)
            + QStringLiteral("Zoo") + Fncts::FracTexte(text, 3);
        QCOMPARE(filled, QStringLiteral("Un fichier \u201cLion-1.png\u201d existe d\u00e9j\u00e0 dans le jeu \u201cZoo\u201d, souhaitez-vous le remplacer ?"));
    }

    void fillMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QList<int>>("alertedParts");
        const QString copFd = QStringLiteral(" \u00bf% copyright, \u00bf% fond, \u00bf% dos, \u00bf% cartes - \u00bf% paires");
        QTest::newRow("one mark") << QStringLiteral("Supprimer \u201c\u00bf%\u201d ?") << QStringList { "Zoo" }
                                  << QStringLiteral("Supprimer \u201cZoo\u201d ?") << QList<int>();
        QTest::newRow("five marks, in order") << copFd << QStringList { "1", "0", "1", "32", "16" }
                                              << " 1 copyright, 0 fond, 1 dos, 32 cartes - 16 paires" << QList<int>();
        QTest::newRow("a value holding a mark stays as it is")
            << QStringLiteral("[\u00bf%]") << QStringList { QStringLiteral("\u00bf%") } << QStringLiteral("[\u00bf%]")
            << QList<int>();
        QTest::newRow("no value: the first part") << QStringLiteral("a\u00bf%b") << QStringList() << "a" << QList<int>();
        QTest::newRow("more values than marks") << QStringLiteral("a\u00bf%b") << QStringList { "1", "2", "3" }
                                                << "a1b23" << QList<int> { 3, 4 };
    }

    void fillMarks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, alertedParts);
        ScriptedPlatform scripted;
        QTEST(Fncts::FillMarks(text, values), "filled");
        QStringList alerts;
        for (int n : alertedParts)
            alerts << QStringLiteral("Error ! Please contact the authors.\nFracTexte. Partie = ") + QString::number(n)
                    + QStringLiteral("\n \n") + text;
        QCOMPARE(scripted.alerts(), alerts);
    }

    void menuLabEt_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("toControl");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("alert");
        QTest::newRow("to the game list") << "A&B" << true << 2 << "A&&B" << false;
        QTest::newRow("to a kind 0 control") << "A&&B" << true << 0 << "A&&&&B" << false;
        QTest::newRow("back from the game list") << "A&&B" << false << 2 << "A&&B" << false;
        QTest::newRow("back from kind 0") << "A&&B" << false << 0 << "A&B" << false;
        QTest::newRow("three in a row back from kind 1") << "A&&&B" << false << 1 << "A&&B" << false;
        QTest::newRow("four in a row back from kind 3") << "&&&&" << false << 3 << "&&" << false;
        QTest::newRow("no ampersand") << "Jeu 1" << true << 3 << "Jeu 1" << false;
        QTest::newRow("kind 4") << "A&B" << true << 4 << "A&B" << true;
        QTest::newRow("kind -1 back") << "A&&B" << false << -1 << "A&&B" << true;
    }

    void menuLabEt()
    {
        QFETCH(QString, label);
        QFETCH(bool, toControl);
        QFETCH(int, kind);
        QFETCH(bool, alert);
        ScriptedPlatform scripted;
        QTEST(Fncts::MenuLabEt(label, toControl, qint16(kind)), "result");
        QCOMPARE(scripted.alerts(), alert ? QStringList { QStringLiteral("Error !\nPlease contact the authors.\nMenuLabEt, CeTypObj = ")
                                                          + QString::number(kind) }
                                          : QStringList());
    }
};

QTEST_GUILESS_MAIN(TestFnctsTextForms)
#include "tst_fncts_textforms.moc"
