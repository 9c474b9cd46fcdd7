// New, duplicate and rename through the real window, from the game list's action
// rows and from the File menu: the game is made on disk, becomes current, and the
// game list and card list follow; a cancel or a refusal changes nothing.
#include "RunningEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "controls/ActionTimer.h"
#include "controls/PopupList.h"
#include "gamefolders/WinNomDossJeu.h"
#include "mainwindow/WinMain.h"
#include "platform/NativeName.h"
#include "util/Fncts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

QStringList rowsOf(const PopupList *list)
{
    QStringList rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows << list->rowTextAt(i);
    return rows;
}

// The games of the game list: its rows before the separator.
QStringList gamesListed(const PopupList *list)
{
    const QStringList rows = rowsOf(list);
    return rows.mid(0, rows.indexOf(QString()));
}

// The card list of a game without cards: rows 0 to 2 and sixteen blank pairs.
QStringList blankCardRows()
{
    QStringList rows { QStringLiteral("Copyright jeu"), QStringLiteral("Fond jeu"), QStringLiteral("Dos carte") };
    for (int i = 1; i <= 16; ++i)
        rows << QStringLiteral(":Paire %1").arg(i, 2, 10, QLatin1Char('0'));
    return rows;
}

enum class Way { GameList, FileMenu };

} // namespace

Q_DECLARE_METATYPE(Way)

class TestWinMainGameCommands : public QObject
{
    Q_OBJECT

    // Runs the command the user chose, the dialog answered by act.
    static void choose(RunningEditor &e, Way way, const QString &mode, const std::function<void(WinNomDossJeu &)> &act)
    {
        // Cancel after act when the dialog is still open.
        e.seam().windowActions.enqueue([&](QWidget *window) {
            auto *d = qobject_cast<WinNomDossJeu *>(window);
            QVERIFY(d);
            act(*d);
        });
        if (way == Way::FileMenu) {
            const char *item = mode == "+" ? "FichierNouvJeuC" : mode == "d" ? "FichierDupliqJeuC" : "FichierRenomJeuC";
            MenuBar1::instance()->entry(QString::fromLatin1(item))->trigger();
        } else {
            PopupList *list = e.w->PopupJeux();
            const int fromEnd = mode == "+" ? 5 : mode == "d" ? 4 : 3;
            list->setCurrentIndex(list->rowCount() - fromEnd);
            emit list->activated(list->rowCount() - fromEnd);
            // The list is rebuilt by the action timer, after the row's own event.
            if (App::ThrPt1 == QLatin1String("FairePopMjeux")) {
                QSignalSpy spy(e.w->TimerAct(), &ActionTimer::action);
                QVERIFY(spy.wait(3000));
            }
        }
    }

    static std::function<void(WinNomDossJeu &)> typeAndOk(const QString &name)
    {
        return [name](WinNomDossJeu &d) {
            d.EdFieldNomDossJeu()->setText(name);
            d.PushButtonOk()->click();
        };
    }

private slots:
    void commands_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("games");
        for (Way way : { Way::GameList, Way::FileMenu }) {
            const char *by = way == Way::GameList ? "game list" : "File menu";
            QTest::addRow("new, %s", by) << way << "+" << "Mon jeu" << QStringList { "Essai", "Mon jeu" };
            QTest::addRow("duplicate, %s", by) << way << "d" << "Essai Bis" << QStringList { "Essai", "Essai Bis" };
            QTest::addRow("rename, %s", by) << way << "r" << "Jeu renomme" << QStringList { "Jeu renomme" };
        }
    }

    void commands()
    {
        QFETCH(Way, way);
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QStringList, games);
        RunningEditor e;
        QVERIFY(e.w);
        Fncts::DrapMenu = true;
        const QString gamesFolder = e.home.documents() + "/RazodAzidaDev";
        const QStringList essaiCards = rowsOf(e.w->PopupCartes());
        QCOMPARE(e.w->NomJeuCour, QStringLiteral("Essai"));

        choose(e, way, mode, typeAndOk(typed));

        QCOMPARE(e.w->NomJeuCour, typed);
        QCOMPARE(QDir(gamesFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), games);
        QCOMPARE(gamesListed(e.w->PopupJeux()), games);
        QCOMPARE(e.w->PopupJeux()->rowTextAt(e.w->PopupJeux()->selectedRowIndex()), typed);
        if (mode == "+") {
            QVERIFY(QDir(gamesFolder + "/" + typed + "/Cartes").isEmpty());
            QCOMPARE(rowsOf(e.w->PopupCartes()), blankCardRows());
        } else {
            QCOMPARE(rowsOf(e.w->PopupCartes()), essaiCards);
        }
        QVERIFY(Fncts::DrapMenu);
    }

    // A game whose folder's name is not UTF-8: the copy and the new name are made
    // of that very folder, and the copy opens with its cards.
    void gameWhoseNameIsNotUtf8_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<QByteArray>>("entries");
        QTest::newRow("duplicate") << "d" << QList<QByteArray> { "Copie", "Ess\xE9i" };
        QTest::newRow("rename") << "r" << QList<QByteArray> { "Copie" };
    }

    void gameWhoseNameIsNotUtf8()
    {
        QFETCH(QString, mode);
        QFETCH(QList<QByteArray>, entries);
        RunningEditor e;
        QVERIFY(e.w);
        Fncts::DrapMenu = true;
        const QStringList essaiCards = rowsOf(e.w->PopupCartes());
        const QByteArray games = QFile::encodeName(e.home.documents() + "/RazodAzidaDev");
        QVERIFY(::rename(games + "/Essai", games + "/Ess\xE9i") == 0);
        e.w->NomJeuCour = NativeName::Decode("Ess\xE9i");
        e.w->FairePopJeux(true);
        QCOMPARE(gamesListed(e.w->PopupJeux()), QStringList { QStringLiteral("Ess\uFFFDi") });

        choose(e, Way::GameList, mode, typeAndOk(QStringLiteral("Copie")));

        QCOMPARE(TestSupport::RawEntries(games), entries);
        QCOMPARE(e.w->NomJeuCour, QStringLiteral("Copie"));
        QCOMPARE(rowsOf(e.w->PopupCartes()), essaiCards);
    }

    // Cancelled, or refused and then cancelled: nothing on disk, no rebuild.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("typed"); // "": Cancel at once
        QTest::addColumn<int>("messages");
        QTest::newRow("cancel, game list") << Way::GameList << "" << 0;
        QTest::newRow("cancel, File menu") << Way::FileMenu << "" << 0;
        QTest::newRow("name of the game in capitals") << Way::FileMenu << "ESSAI" << 1;
    }

    void cancelChangesNothing()
    {
        QFETCH(Way, way);
        QFETCH(QString, typed);
        QFETCH(int, messages);
        RunningEditor e;
        QVERIFY(e.w);
        Fncts::DrapMenu = true;
        const QStringList gameRows = rowsOf(e.w->PopupJeux());
        const int cardRow = e.w->PopupCartes()->selectedRowIndex();
        choose(e, way, "+", [&](WinNomDossJeu &d) {
            if (!typed.isEmpty())
                typeAndOk(typed)(d);
        });
        QCOMPARE(e.w->NomJeuCour, QStringLiteral("Essai"));
        QCOMPARE(rowsOf(e.w->PopupJeux()), gameRows);
        QCOMPARE(e.w->PopupCartes()->selectedRowIndex(), cardRow);
        QCOMPARE(e.seam().messages().size(), messages);
        QCOMPARE(QDir(e.home.documents() + "/RazodAzidaDev").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList { "Essai" });
    }

    // With unsaved cards, "Revenir" ends the command before any dialog.
    void unsavedCardsFirst()
    {
        RunningEditor e;
        QVERIFY(e.w);
        Fncts::DrapMenu = true;
        e.w->DrapSauverCart1 = true;
        e.seam().boxAnswers.enqueue(Platform::Button::Action); // "Revenir"
        bool shown = false;
        choose(e, Way::FileMenu, "d", [&](WinNomDossJeu &) { shown = true; });
        QVERIFY(!shown);
        QCOMPARE(e.seam().messages().size(), 1);
        QCOMPARE(e.w->NomJeuCour, QStringLiteral("Essai"));
    }
};

QTEST_MAIN(TestWinMainGameCommands)
#include "tst_winmain_gamecommands.moc"
