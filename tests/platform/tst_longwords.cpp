#include "platform/LongWords.h"
#include "platform/RealPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Long words get invisible break opportunities in the message boxes' labels, so
// that a long name without spaces no longer makes a box as wide as Qt allows.
class TestLongWords : public QObject
{
    Q_OBJECT
private slots:
    void breakOpportunityAfterEveryLongRun_data()
    {
        const QChar zwsp(0x200B);
        const auto times = [](int n, const QString &s) { return s.repeated(n); };
        const QString a = QStringLiteral("a");
        const QString boldA = QStringLiteral("\U0001D400"); // a letter outside the BMP: two UTF-16 units
        const QString eAcute = QStringLiteral("e\u0301"); // a letter and its accent, two code points
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("words") << QStringLiteral("Un jeu de cartes") << QStringLiteral("Un jeu de cartes");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("a run of the longest length") << times(30, a) << times(30, a);
        QTest::newRow("one more") << times(31, a) << times(30, a) + zwsp + a;
        QTest::newRow("a long name in a sentence")
            << QStringLiteral("nom “") + times(65, a) + QStringLiteral("” ici")
            << QStringLiteral("nom “") + times(29, a) + zwsp + times(30, a) + zwsp + times(6, a) + QStringLiteral("” ici");
        QTest::newRow("surrogate pairs stay whole") << times(31, boldA) << times(30, boldA) + zwsp + boldA;
        QTest::newRow("accents stay with their letter") << times(31, eAcute) << times(30, eAcute) + zwsp + eAcute;
        // Where the line breaker breaks already, a run starts again.
        QTest::newRow("hyphen") << times(20, a) + QLatin1Char('-') + times(20, a)
                                << times(20, a) + QLatin1Char('-') + times(20, a);
        QTest::newRow("line end") << times(20, a) + QLatin1Char('\n') + times(20, a)
                                  << times(20, a) + QLatin1Char('\n') + times(20, a);
        QTest::newRow("ideographs break anywhere") << times(40, QStringLiteral("\u6F22")) << times(40, QStringLiteral("\u6F22"));
    }

    void breakOpportunityAfterEveryLongRun()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(LongWords::Breakable(text), shown);
    }

    // The "replace?" question about a game of 200 letters: without break
    // opportunities the box is as wide as Qt allows (960 pixels on this
    // 1440-pixel screen, 1,000 on a wider one); it keeps the width of an
    // ordinary question, and its labels read the request's texts.
    void longNameKeepsTheBoxWidth()
    {
        const QString name(200, QLatin1Char('W'));
        Platform::MessageBoxRequest request;
        request.message = QStringLiteral("Un jeu de cartes avec le nom “%1” existe déjà, souhaitez-vous le remplacer ?").arg(name);
        request.explanation = QStringLiteral("/home/jeux/") + name;
        request.actionCaption = QStringLiteral("Remplacer");
        request.cancelCaption = QStringLiteral("Annuler");
        request.icon = Platform::IconKind::Caution;
        request.defaultAnswer = Platform::Button::Cancel;
        request.safeAnswer = Platform::Button::Cancel;

        QSize shown;
        QString text;
        QString explanation;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->size();
            text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            explanation = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        RealPlatform real;
        QCOMPARE(real.messageBox(request), Platform::Button::Cancel);
        QCOMPARE(shown.width(), 500);
        QCOMPARE(text, LongWords::Breakable(request.message));
        QCOMPARE(explanation, LongWords::Breakable(request.explanation));
    }
};

QTEST_MAIN(TestLongWords)
#include "tst_longwords.moc"
