/*
 * Checks the preferences file format through three calls. Prefs::Write turns a Prefs::Values into
 * seventeen "key :@: value" lines, and Prefs::Read parses such bytes over a starting Values. Both
 * take the program folder, so locations inside it can be stored relative and restored whole.
 * Prefs::WindowPlace decides whether a saved window position is kept on a given screen. Each case
 * is data-driven: a _data slot fills rows, and the slot of the same name fetches them with QFETCH.
 * Read cases carry a predicate (Check) instead of a whole expected Values.
 */
#include "app/Prefs.h"
#include "platform/NativeName.h"

#include <QTest>

#include <functional>

namespace {

// Passed to every Write and Read. A game application or games folder beginning with this text is
// written with that prefix replaced by a single colon, so "Disque:opt:Vambrolith:Jeux:" is stored
// as ":Jeux:".
const QString ProgramFolder = QStringLiteral("Disque:opt:Vambrolith:");

// Every setting away from its default.
Prefs::Values everySettingSet()
{
    // Starts from the defaults (volume 80, window 20,68, text size 10, as the "no location" row
    // shows written) and moves each field off them.
    Prefs::Values v;
    // Written as the date, one blank and a 24-hour time: "2025-03-04 05:06:07".
    v.dateLaunch = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7));
    v.autoCheckUpdate = true;
    v.volume = 35;
    // The negative x is written as it is; only WindowPlace decides whether such a position is
    // used.
    v.window = QPoint(-12, 340);
    // Lies inside ProgramFolder, so it is written as ":Pelomira".
    v.gameApp = QStringLiteral("Disque:opt:Vambrolith:Pelomira");
    v.gamesFolder = QStringLiteral("Disque:home:ana:Documents:RazodAzidaDev:");
    v.currentGame = QStringLiteral("Les Chats");
    // Row 1 is written "@2x" and row 0 "@1x".
    v.dpiRow = 1;
    v.keepProportions = true;
    v.canvasColour = QStringLiteral("&cFFEEDD00");
    v.backdrop = QStringLiteral("Disque:home:ana:Images:fond.png");
    v.showBackdrop = true;
    v.cardFrame = false;
    v.textSize = 14;
    v.importExportFolder = QStringLiteral("Disque:tmp:exp:");
    v.textImportFolder = QStringLiteral("Disque:home:ana:Textes:");
    v.autoCreateGamesFolder = false;
    return v;
}

// The line of the file that holds key.
QByteArray lineOf(const QByteArray &file, const QByteArray &key)
{
    // Splits on LF only. Requiring the whole separator after the key keeps a key that merely
    // begins another line's key from matching.
    for (const QByteArray &line : file.split('\n')) {
        if (line.startsWith(key + " :@: "))
            return line;
    }
    // A marker that no real line can equal, so a missing key makes QCOMPARE fail with a readable
    // value.
    return "<none>";
}

using Check = std::function<bool(const Prefs::Values &)>;

} // namespace

// Registers both types so they can be QTest data columns. The macro specialises a template in the
// global namespace, so it sits outside the anonymous namespace.
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Prefs::Values)

class TestPrefsFile : public QObject
{
    Q_OBJECT
private slots:
    // The 17 lines, exactly, in their order.
    void writesTheSeventeenLines_data()
    {
        QTest::addColumn<Prefs::Values>("values");
        QTest::addColumn<QByteArray>("expected");
        // Only "Chemin PelomiraApp" is inside ProgramFolder and comes out relative; every other
        // location stays absolute.
        QTest::newRow("every setting") << everySettingSet()
                                       << QByteArray("Date Launch :@: 2025-03-04 05:06:07\n"
                                                     "Auto Check Update :@: True\n"
                                                     "Volume Sonore :@: 35\n"
                                                     "Fenetre WinMain :@: -12,340\n"
                                                     "Chemin PelomiraApp :@: :Pelomira\n"
                                                     "Chemin DossJeux :@: Disque:home:ana:Documents:RazodAzidaDev:\n"
                                                     "Nom Jeu Courant :@: Les Chats\n"
                                                     "Format Jeu Dpi :@: @2x\n"
                                                     "Echelle Proport :@: True\n"
                                                     "Couleur Fond :@: &cFFEEDD00\n"
                                                     "Chemin ImageFond :@: Disque:home:ana:Images:fond.png\n"
                                                     "ChBox ImageFond :@: True\n"
                                                     "Afficher carte cadre :@: False\n"
                                                     "Taille texte Cartes :@: 14\n"
                                                     "Chemin DossImpExp :@: Disque:tmp:exp:\n"
                                                     "Chemin DossFichImpTxt :@: Disque:home:ana:Textes:\n"
                                                     "Auto CreeDossierJeu :@: False\n");
        // All fields but these two stay at their defaults, so the expected text below records what
        // Write gives for default values.
        Prefs::Values none;
        none.dateLaunch = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
        none.canvasColour = QStringLiteral("&cFFFFFF00");
        // The five locations empty: their lines end with the separator's blank.
        QTest::newRow("no location") << none
                                     << QByteArray("Date Launch :@: 1999-12-31 23:59:59\n"
                                                   "Auto Check Update :@: False\n"
                                                   "Volume Sonore :@: 80\n"
                                                   "Fenetre WinMain :@: 20,68\n"
                                                   "Chemin PelomiraApp :@: \n"
                                                   "Chemin DossJeux :@: \n"
                                                   "Nom Jeu Courant :@: \n"
                                                   "Format Jeu Dpi :@: @1x\n"
                                                   "Echelle Proport :@: False\n"
                                                   "Couleur Fond :@: &cFFFFFF00\n"
                                                   "Chemin ImageFond :@: \n"
                                                   "ChBox ImageFond :@: False\n"
                                                   "Afficher carte cadre :@: True\n"
                                                   "Taille texte Cartes :@: 10\n"
                                                   "Chemin DossImpExp :@: \n"
                                                   "Chemin DossFichImpTxt :@: \n"
                                                   "Auto CreeDossierJeu :@: True\n");
    }

    // The whole file is compared byte for byte, so key order, spelling, "True"/"False", the
    // separator and the final LF all count.
    void writesTheSeventeenLines()
    {
        QFETCH(Prefs::Values, values);
        QFETCH(QByteArray, expected);
        QCOMPARE(Prefs::Write(values, ProgramFolder), expected);
    }

    // What is written reads back as it was, for every setting and for the defaults.
    void writeThenReadGivesTheSameSettings()
    {
        // Two passes: every setting changed, then plain defaults, whose date can be null.
        for (const Prefs::Values &v : { everySettingSet(), Prefs::Values() }) {
            const QByteArray file = Prefs::Write(v, ProgramFolder);
            // A non-null date in the starting values shows whether Read set the date or left what
            // it started from.
            Prefs::Values start;
            start.dateLaunch = QDateTime(QDate(2001, 1, 1), QTime(0, 0));
            Prefs::Values back = Prefs::Read(file, start, ProgramFolder);
            // Only the defaults pass can reach this. back must then be made null like v for the
            // whole-value comparison to hold.
            if (v.dateLaunch.isNull())
                back.dateLaunch = QDateTime(); // nothing written, the start value stood
            // Relies on Values' operator== covering every field, so one lost setting fails the
            // round trip.
            QVERIFY(back == v);
        }
    }

    // Locations inside the program folder are kept relative to it (game application
    // and games folder only), and read back whole.
    void programFolderRule_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("written");
        // The prefix up to and including the program folder's final colon becomes ":", so
        // "Disque:opt:Vambrolith:Pelomira" gives ":Pelomira".
        QTest::newRow("application beside the program")
            << QByteArray("Chemin PelomiraApp") << "Disque:opt:Vambrolith:Pelomira" << QByteArray(":Pelomira");
        QTest::newRow("games folder inside") << QByteArray("Chemin DossJeux") << "Disque:opt:Vambrolith:Jeux:"
                                             << QByteArray(":Jeux:");
        QTest::newRow("games folder in a sub-folder")
            << QByteArray("Chemin DossJeux") << "Disque:opt:Vambrolith:sub:Jeux:" << QByteArray(":sub:Jeux:");
        // Nothing remains after the prefix, so the stored value is the lone colon.
        QTest::newRow("the program folder itself")
            << QByteArray("Chemin DossJeux") << "Disque:opt:Vambrolith:" << QByteArray(":");
        // "Vambrolith2" shares the letters but not the colon after the folder name, so the prefix
        // does not match and the path stays absolute.
        QTest::newRow("sibling whose name begins alike")
            << QByteArray("Chemin DossJeux") << "Disque:opt:Vambrolith2:Jeux:"
            << QByteArray("Disque:opt:Vambrolith2:Jeux:");
        // Linux's disks tell letter case apart: another folder.
        QTest::newRow("other letter case") << QByteArray("Chemin PelomiraApp") << "Disque:opt:vambrolith:Pelomira"
                                           << QByteArray("Disque:opt:vambrolith:Pelomira");
        QTest::newRow("elsewhere") << QByteArray("Chemin DossJeux") << "Disque:home:ana:Jeux:"
                                   << QByteArray("Disque:home:ana:Jeux:");
        // The backdrop and, below, the import folder are never made relative, even when inside the
        // program folder.
        QTest::newRow("backdrop inside stays absolute")
            << QByteArray("Chemin ImageFond") << "Disque:opt:Vambrolith:fond.png"
            << QByteArray("Disque:opt:Vambrolith:fond.png");
        QTest::newRow("import folder inside stays absolute")
            << QByteArray("Chemin DossImpExp") << "Disque:opt:Vambrolith:exp:"
            << QByteArray("Disque:opt:Vambrolith:exp:");
        // Stored path texts: "::" and two hex digits stand for a byte that is not UTF-8.
        QTest::newRow("games folder inside, its name not UTF-8")
            << QByteArray("Chemin DossJeux") << "Disque:opt:Vambrolith:Jeux-::E9t::E9:"
            << QByteArray(":Jeux-::E9t::E9:");
        // The program folder's name goes on with such a byte: a sibling.
        QTest::newRow("sibling whose name goes on with a byte not UTF-8")
            << QByteArray("Chemin DossJeux") << "Disque:opt:Vambrolith::E9:"
            << QByteArray("Disque:opt:Vambrolith::E9:");
        // As with the games folder, an escaped byte right after the folder name means a different
        // folder, not a location inside it.
        QTest::newRow("application in such a sibling")
            << QByteArray("Chemin PelomiraApp") << "Disque:opt:Vambrolith::E9:Pelomira"
            << QByteArray("Disque:opt:Vambrolith::E9:Pelomira");
    }

    void programFolderRule()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, path);
        QFETCH(QByteArray, written);
        Prefs::Values v;
        // Picks the Values field that the row's key names. Any key not listed falls to
        // importExportFolder, the one other key these rows use.
        QString Prefs::Values::*field = key == "Chemin PelomiraApp" ? &Prefs::Values::gameApp
                                        : key == "Chemin DossJeux"  ? &Prefs::Values::gamesFolder
                                        : key == "Chemin ImageFond" ? &Prefs::Values::backdrop
                                                                    : &Prefs::Values::importExportFolder;
        // Only this field differs from the defaults, so the line checked below comes from it
        // alone.
        v.*field = path;
        const QByteArray file = Prefs::Write(v, ProgramFolder);
        QCOMPARE(lineOf(file, key), key + " :@: " + written);
        // Read must turn a relative form such as ":sub:Jeux:" back into the full path given, and
        // leave absolute ones unchanged.
        QCOMPARE(Prefs::Read(file, Prefs::Values(), ProgramFolder).*field, path);
    }

    // A value holding a line break would cut its line: it is written empty, and the
    // file keeps its 17 lines.
    void lineBreaksAreNotWritten_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("folder");
        // A lone CR counts as a line break too, as the next row shows.
        QTest::newRow("LF in the game name") << "Les\nChats" << "Disque:a:";
        QTest::newRow("CR in the game name") << "Les\rChats" << "Disque:a:";
        QTest::newRow("LF in a folder name") << "Chats" << "Disque:a\nb:";
    }

    void lineBreaksAreNotWritten()
    {
        QFETCH(QString, game);
        QFETCH(QString, folder);
        Prefs::Values v;
        v.currentGame = game;
        v.importExportFolder = folder;
        const QByteArray file = Prefs::Write(v, ProgramFolder);
        // A break kept inside a value would add a line, pushing the count of LF past 17.
        QCOMPARE(file.count('\n'), 17);
        QVERIFY(!file.contains('\r'));
        const Prefs::Values back = Prefs::Read(file, Prefs::Values(), ProgramFolder);
        // A game name holding LF or CR must come back empty. The folder is checked only for LF,
        // the one break its rows contain.
        QCOMPARE(back.currentGame, game.contains(u'\n') || game.contains(u'\r') ? QString() : game);
        QCOMPARE(back.importExportFolder, folder.contains(u'\n') ? QString() : folder);
    }

    // A current game whose folder's name is not UTF-8 is kept in the UTF-8 file
    // with each such byte as "::" and two hex digits, and comes back to the very
    // bytes; any other name is written as it is.
    void currentGameWithBytesNotUtf8_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QByteArray>("line");
        // As the game list has them: each byte that is not UTF-8 kept.
        const auto decoded = [](const char *bytes) { return NativeName::Decode(bytes); };
        // A lone byte E9 is not valid UTF-8, so Write stores it as "::E9" and Read turns it back
        // into the string Decode gave.
        QTest::newRow("Latin-1 accent") << decoded("Caf\xE9") << QByteArray("Nom Jeu Courant :@: Caf::E9");
        // Each of the two bytes is escaped on its own; the slash passes through unchanged.
        QTest::newRow("two bytes, a slash") << decoded("\xFF\xFE" "a/b") << QByteArray("Nom Jeu Courant :@: ::FF::FEa/b");
        // A real UTF-8 accent is written as its two UTF-8 bytes, not escaped.
        QTest::newRow("UTF-8 name unchanged") << QStringLiteral("Caf\u00E9") << QByteArray("Nom Jeu Courant :@: Caf\xC3\xA9");
        // A U+FFFD typed in a name is written as its three UTF-8 bytes, so Write must tell it
        // apart from a kept invalid byte.
        QTest::newRow("U+FFFD in a UTF-8 name") << QStringLiteral("Caf\uFFFD") << QByteArray("Nom Jeu Courant :@: Caf\xEF\xBF\xBD");
    }

    void currentGameWithBytesNotUtf8()
    {
        QFETCH(QString, game);
        QFETCH(QByteArray, line);
        Prefs::Values v;
        v.currentGame = game;
        const QByteArray file = Prefs::Write(v, ProgramFolder);
        QCOMPARE(lineOf(file, "Nom Jeu Courant"), line);
        // Whatever the name, the file as a whole must stay valid UTF-8.
        QVERIFY(file.isValidUtf8());
        QCOMPARE(Prefs::Read(file, Prefs::Values(), ProgramFolder).currentGame, game);
    }

    // How each line is read: limits, malformed values, keys, repeats, line ends and
    // bytes.
    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Check>("check");
        // Each row pairs the file bytes with a predicate on the values read, so a row checks only
        // the setting it is about.
        const auto row = [](const char *name, const QByteArray &file, Check check) {
            QTest::newRow(name) << file << check;
        };
        using V = const Prefs::Values &;
        row("empty file", "", [](V v) { return v == Prefs::Values(); });
        // Volume is not clamped: 150 stays 150.
        row("volume kept as read", "Volume Sonore :@: 150\n", [](V v) { return v.volume == 150; });
        // A value that is not a number reads as 0 rather than leaving the default 80.
        row("volume not a number", "Volume Sonore :@: fort\n", [](V v) { return v.volume == 0; });
        // Text size is clamped to 9..19, so 25 gives 19 and 3 gives 9.
        row("text size above", "Taille texte Cartes :@: 25\n", [](V v) { return v.textSize == 19; });
        row("text size below", "Taille texte Cartes :@: 3\n", [](V v) { return v.textSize == 9; });
        // The fraction is cut off: 12.7 gives 12.
        row("text size with a fraction", "Taille texte Cartes :@: 12.7\n", [](V v) { return v.textSize == 12; });
        // Not a number ends at the lower limit 9, as a 0 would after the clamp.
        row("text size not a number", "Taille texte Cartes :@: grand\n", [](V v) { return v.textSize == 9; });
        row("dpi @2x", "Format Jeu Dpi :@: @2x\n", [](V v) { return v.dpiRow == 1; });
        row("dpi @1x", "Format Jeu Dpi :@: @1x\n", [](V v) { return v.dpiRow == 0; });
        // Only "@1x" and an empty value give row 0; "@2x" and "@3x" both give row 1.
        row("dpi @3x", "Format Jeu Dpi :@: @3x\n", [](V v) { return v.dpiRow == 1; });
        // The second, empty line overrides the first, so the row falls back to 0.
        row("dpi empty", "Format Jeu Dpi :@: @2x\nFormat Jeu Dpi :@: \n", [](V v) { return v.dpiRow == 0; });
        row("window position", "Fenetre WinMain :@: -10,100\n", [](V v) { return v.window == QPoint(-10, 100); });
        // A missing second field reads as 0.
        row("window, one field", "Fenetre WinMain :@: 100\n", [](V v) { return v.window == QPoint(100, 0); });
        // Numbers beyond int range are clamped to the int limits, not wrapped.
        row("window far away", "Fenetre WinMain :@: 9e99,-9e99\n",
            [](V v) { return v.window == QPoint(2147483647, -2147483647 - 1); });
        // "True" is matched without regard to case, after trimming blanks and tabs; "1" and "Yes"
        // are both false.
        row("true in lower case", "Auto Check Update :@: true\n", [](V v) { return v.autoCheckUpdate; });
        row("true with blanks", "Echelle Proport :@:  True \t\n", [](V v) { return v.keepProportions; });
        row("1 is false", "Afficher carte cadre :@: 1\n", [](V v) { return !v.cardFrame; });
        row("Yes is false", "Auto CreeDossierJeu :@: Yes\n", [](V v) { return !v.autoCreateGamesFolder; });
        // Keys match without regard to letter case, but an extra blank makes the key unknown, so
        // the date stays null.
        row("key in another case", "date launch :@: 2024-01-02 03:04:05\n",
            [](V v) { return v.dateLaunch == QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)); });
        row("key with an extra blank", "Date Launch  :@: 2024-01-02 03:04:05\n",
            [](V v) { return v.dateLaunch.isNull(); });
        // A date without a time reads as midnight.
        row("date alone", "Date Launch :@: 2024-05-06\n",
            [](V v) { return v.dateLaunch == QDateTime(QDate(2024, 5, 6), QTime(0, 0)); });
        row("date not a date", "Date Launch :@: hier\n", [](V v) { return v.dateLaunch.isNull(); });
        // Later lines overwrite earlier ones with the same key.
        row("last line of a key wins", "Nom Jeu Courant :@: Chats\nNom Jeu Courant :@: Chiens\n",
            [](V v) { return v.currentGame == QLatin1String("Chiens"); });
        // The line is split only at the first separator; the rest is the value.
        row("separator inside the value", "Nom Jeu Courant :@: A :@: B\n",
            [](V v) { return v.currentGame == QLatin1String("A :@: B"); });
        // A name beginning with a colon reads as empty.
        row("a request is no name", "Nom Jeu Courant :@: :Chats\n", [](V v) { return v.currentGame.isEmpty(); });
        row("slash stands for a colon", "Nom Jeu Courant :@: Chats/Chiens\n",
            [](V v) { return v.currentGame == QLatin1String("Chats/Chiens"); });
        // "." and ".." read as no game.
        row("parent folder is no game", "Nom Jeu Courant :@: ..\n", [](V v) { return v.currentGame.isEmpty(); });
        row("dot is no game", "Nom Jeu Courant :@: .\n", [](V v) { return v.currentGame.isEmpty(); });
        // An empty games folder is ignored, so the earlier line stands. An empty backdrop, by
        // contrast, clears it.
        row("empty games folder keeps the earlier",
            "Chemin DossJeux :@: Disque:a:Jeux:\nChemin DossJeux :@: \n",
            [](V v) { return v.gamesFolder == QLatin1String("Disque:a:Jeux:"); });
        // A games folder lacking its final colon gets one.
        row("games folder gets its colon", "Chemin DossJeux :@: Disque:a:Jeux\n",
            [](V v) { return v.gamesFolder == QLatin1String("Disque:a:Jeux:"); });
        // The leading colon is replaced by ProgramFolder, giving the full path back.
        row("relative games folder", "Chemin DossJeux :@: :Jeux\n",
            [](V v) { return v.gamesFolder == QLatin1String("Disque:opt:Vambrolith:Jeux:"); });
        row("relative application", "Chemin PelomiraApp :@: :Pelomira\n",
            [](V v) { return v.gameApp == QLatin1String("Disque:opt:Vambrolith:Pelomira"); });
        row("empty backdrop clears it", "Chemin ImageFond :@: Disque:f.png\nChemin ImageFond :@: \n",
            [](V v) { return v.backdrop.isEmpty(); });
        // The colour is kept as the text read; it is not parsed.
        row("colour kept as text", "Couleur Fond :@: &c11223380\n",
            [](V v) { return v.canvasColour == QLatin1String("&c11223380"); });
        // Three lines are skipped: an unknown key, a line without a separator, and an empty key.
        // Comparing with defaults plus volume 12 proves none of them changed anything.
        row("unknown key and no separator skipped",
            "Fenetre Prefs :@: 1,2\nVolume Sonore 12\n :@: 7\nVolume Sonore :@: 12\n",
            [](V v) { return v.volume == 12 && v == [] { Prefs::Values d; d.volume = 12; return d; }(); });
        // CR LF and a lone CR both end a line.
        row("CR LF line ends", "Volume Sonore :@: 12\r\nTaille texte Cartes :@: 15\r\n",
            [](V v) { return v.volume == 12 && v.textSize == 15; });
        row("CR line ends", "Volume Sonore :@: 12\rTaille texte Cartes :@: 15\r",
            [](V v) { return v.volume == 12 && v.textSize == 15; });
        // A byte that is not UTF-8 and not written as a "::" escape is dropped, while the valid
        // accent is kept.
        row("invalid byte dropped", "Nom Jeu Courant :@: Caf\xC3\xA9\xFF!\n",
            [](V v) { return v.currentGame == QString::fromUtf8("Café!"); });
        // The value begins with a colon, so it is a request even though the rest is an escape.
        row("a request with a byte not UTF-8 is no name", "Nom Jeu Courant :@: :::E9\n",
            [](V v) { return v.currentGame.isEmpty(); });
        // "::" followed by something other than two hex digits stays as plain text.
        row("\"::\" without two hex digits kept", "Nom Jeu Courant :@: a::b\n",
            [](V v) { return v.currentGame == QLatin1String("a::b"); });
        // Settings after the last line keep their starting values, e.g. autoCreateGamesFolder
        // stays true.
        row("cut after a line", "Volume Sonore :@: 12\nTaille texte Cartes :@: 15\n",
            [](V v) { return v.volume == 12 && v.textSize == 15 && v.autoCreateGamesFolder; });
        // A last line without LF is still read: "1" is then clamped up to 9.
        row("cut inside a line", "Volume Sonore :@: 12\nTaille texte Cartes :@: 1",
            [](V v) { return v.volume == 12 && v.textSize == 9; });
        // A cut key is unknown, so text size keeps its default 10.
        row("cut inside a key", "Volume Sonore :@: 12\nTaille tex", [](V v) { return v.textSize == 10; });
    }

    void readsLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(Check, check);
        // Every row reads over default values, so a setting a row does not set must equal its
        // default.
        QVERIFY(check(Prefs::Read(file, Prefs::Values(), ProgramFolder)));
    }

    // The window stays where it was put only when it lies on the first screen,
    // below its top 68 points.
    void windowPlace_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QPoint>("placed");
        // With a 940x758 window on a 1440x900 screen, x must lie in 0..500 (1440-940) and y in
        // 68..142 (900-758). Otherwise the window goes to (20,68).
        QTest::newRow("left of the screen") << QPoint(-10, 100) << QPoint(20, 68);
        QTest::newRow("too high") << QPoint(100, 40) << QPoint(20, 68);
        QTest::newRow("0, 68") << QPoint(0, 68) << QPoint(0, 68);
        QTest::newRow("right edge on the screen's") << QPoint(500, 100) << QPoint(500, 100);
        QTest::newRow("right edge beyond") << QPoint(501, 100) << QPoint(20, 68);
        QTest::newRow("bottom edge on the screen's") << QPoint(100, 142) << QPoint(100, 142);
        QTest::newRow("bottom edge beyond") << QPoint(100, 143) << QPoint(20, 68);
        QTest::newRow("on a second screen") << QPoint(1500, 100) << QPoint(20, 68);
        // The largest numbers a file can give: the edges' sums must not wrap round.
        QTest::newRow("largest left") << QPoint(2147483647, 100) << QPoint(20, 68);
        QTest::newRow("largest top") << QPoint(100, 2147483647) << QPoint(20, 68);
    }

    void windowPlace()
    {
        QFETCH(QPoint, pos);
        QFETCH(QPoint, placed);
        // Window and screen sizes are passed in, so no real screen is needed.
        QCOMPARE(Prefs::WindowPlace(pos, QSize(940, 758), QSize(1440, 900)), placed);
    }
};

// Runs without a GUI application object; nothing here opens a window.
QTEST_GUILESS_MAIN(TestPrefsFile)
#include "tst_prefs_file.moc"
