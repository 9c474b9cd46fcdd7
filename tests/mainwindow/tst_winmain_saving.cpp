// Saving the card slots of the real main window on small fixture games: every row
// kind writes its file, in its format and resolution; questions come in table
// order with their exact texts, all before anything is written; a refusal or a
// failure at any step leaves every card of the game byte for byte; a card 2 that
// fails keeps its changes; emptied, swapped and renamed cards; links and folders
// at a card's name.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "TestSupport.h"
#include "OutsideMarker.h"
#include "FileSizeLimit.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "platform/SafeFileWriter.h"
#include "util/Fncts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cerrno>

using namespace CardFileFixtures;
using Button = Platform::Button;
using Files = QList<QPair<QString, QByteArray>>;
using SafeFileWriter::Step;
using TestSupport::ReadFile;

namespace {

const QString Game = QStringLiteral("Jeu");

QString replaceQ(const QString &file)
{
    return "Un fichier “" + file + "” existe déjà dans le jeu “Jeu”, souhaitez-vous le remplacer ?";
}

QString oldNameQ(const QString &file)
{
    return "Souhaitez-vous supprimer le fichier avec l'ancien nom “" + file + "” du jeu “Jeu” ?";
}

QString emptiedQ(const QString &file)
{
    return "Êtes-vous sûr de vouloir supprimer le fichier “" + file + "” ?";
}

QString failed(const QString &file, const QString &reason)
{
    return "Le fichier “" + file + "” n'a pas pu être enregistré : " + reason
        + ". Les fichiers du jeu n'ont pas été modifiés.";
}

const QString ReplaceImpossible = QStringLiteral("Remplacement impossible !");

// "format WxH dpi" of a picture file, read back.
QString pictureOf(const QString &path)
{
    const QString format = QString::fromLatin1(QImageReader::imageFormat(path)).toUpper();
    const QImage image(path);
    if (image.isNull())
        return "unreadable";
    const QString size = QString("%1 %2x%3").arg(format).arg(image.width()).arg(image.height());
    // A GIF file holds no resolution.
    return format == "GIF" ? size : size + " " + QString::number(qRound(image.dotsPerMeterX() * 0.0254));
}

// Chooses a save type as the user does, which marks the card unsaved when the
// type changes.
void chooseType(PopupList *pop, const QString &type)
{
    for (int i = 0; i < pop->rowCount(); ++i) {
        if (pop->rowTextAt(i) == type) {
            pop->setSelectedRowIndex(i);
            return;
        }
    }
    QFAIL(qPrintable("no save type " + type));
}

const Files &lunePair()
{
    static const Files files { { "Copyright.txt", "Jeu d'essai\n" },
                               { "Fond.png", Picture(832, 600, 72) },
                               { "Dos.png", Picture(100, 142, 72) },
                               { "Cartes/Lune-1.png", Picture(100, 142, 72) },
                               { "Cartes/Lune-2.png", Picture(200, 284, 144, "PNG", QColor(200, 60, 60)) } };
    return files;
}

// The editor on the game "Jeu" made of files, showing row.
struct Saving : CardSlotsEditor
{
    QString game;

    explicit Saving(const Files &files, int row = 3)
    {
        game = games + "/" + Game;
        if (!MakeCardGame(games, Game, files))
            qFatal("fixture game not made");
        show(Game, row);
        box.seam.clear();
    }

    QString at(const QString &relative) const { return game + "/" + relative; }
    QString path(const QString &relative) const { return box.path(relative); }
    ScriptedPlatform &seam() { return box.seam; }
    void answer(const QList<Button> &answers)
    {
        for (Button b : answers)
            seam().boxAnswers.enqueue(b);
    }
    QString flags() const { return QString(w.DrapSauverCart1 ? "T" : "F") + (w.DrapSauverCart2 ? "T" : "F"); }
    // The files of "Cartes", in code-point order.
    QStringList cardFiles() const
    {
        QStringList entries = QDir(at("Cartes")).entryList(QDir::Files | QDir::Hidden);
        entries.sort();
        return entries;
    }
    int sounds() const { return box.seam.count("playSound"); }
};

} // namespace

class TestWinMainSaving : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SafeFileWriter::SetFaultHook({}); }

    // ---- Every row kind, every picture type.

    void eachRowWritesItsFile_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("background as JPEG, in the game folder")
            << 1 << 0 << "Jpeg" << "Fond.jpg" << "JPEG 832x600 72" << QStringList { "Fond.png" }
            << QStringList { replaceQ("Fond.png") };
        QTest::newRow("back as GIF") << 2 << 0 << "Gif" << "Dos.gif" << "GIF 100x142" << QStringList { "Dos.png" }
                                     << QStringList { replaceQ("Dos.png") };
        QTest::newRow("back as PNG over its own file") << 2 << 0 << "Png" << "Dos.png" << "PNG 100x142 72"
                                                       << QStringList() << QStringList { replaceQ("Dos.png") };
        QTest::newRow("pair card as BMP, -1") << 3 << 0 << "Bmp" << "Cartes/Lune-1.bmp" << "BMP 100x142 72"
                                              << QStringList { "Cartes/Lune-1.png" }
                                              << QStringList { replaceQ("Lune-1.png") };
        // Ordered now: the cards lie under other names, their old files are offered.
        QTest::newRow("pair card as TIFF, ordered: -A")
            << 3 << 1 << "Tiff" << "Cartes/Lune-A.tiff" << "TIFF 100x142 72"
            << QStringList { "Cartes/Lune-1.png", "Cartes/Lune-2.png" }
            << QStringList { oldNameQ("Lune-1.png"), oldNameQ("Lune-2.png") };
    }

    void eachRowWritesItsFile()
    {
        QFETCH(int, row);
        QFETCH(int, order);
        QFETCH(QString, type);
        QFETCH(QString, written);
        QFETCH(QString, picture);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, messages);
        Saving s(lunePair(), row);
        chooseType(s.w.PopMenuTypFichC1(), type);
        s.w.DrapSauverCart1 = true; // also when the type stays
        if (order) {
            // A new order concerns both cards.
            s.w.RadGrpOrdo()->setSelectedIndex(order);
            s.w.DrapSauverCart2 = true;
        }
        s.answer({ Button::Action, Button::Action });

        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), messages);
        QCOMPARE(pictureOf(s.at(written)), picture);
        for (const QString &g : gone)
            QVERIFY2(!QFileInfo::exists(s.at(g)), qPrintable(g));
        QVERIFY(!QFileInfo::exists(s.at("Cartes/" + QFileInfo(written).fileName())) || written.startsWith("Cartes"));
        // Saved: the sound, both flags cleared, the row shown again from its new file.
        QCOMPARE(s.sounds(), 1);
        QCOMPARE(s.flags(), "FF");
        QCOMPARE(s.w.PopupCartes()->selectedRowIndex(), row);
        QCOMPARE(s.w.C1Nom + s.w.C1Ext, QFileInfo(written).fileName());
        if (order)
            QCOMPARE(s.w.C2Nom + s.w.C2Ext, "Lune-B.png");
        QCOMPARE(QDir(s.at("Cartes")).entryList(QDir::Hidden | QDir::Files).filter(".vambrolith").size(), 0);
    }

    // A card whose file has no save type of its own (a PDF) is told about once and
    // written as PNG; its PDF is the file the save replaces.
    void pictureWithoutSaveType()
    {
        Files files = lunePair();
        files[3] = qMakePair(QString("Cartes/Lune-1.pdf"), Pdf(QSizeF(100, 142)));
        Saving s(files, 3);
        QCOMPARE(s.w.PopMenuTypFichC1()->selectedRowIndex(), -1);
        s.w.DrapSauverCart1 = true;
        s.answer({ Button::Action, Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(),
                 (QStringList { "Ce format d'image ne peut être sauvegardé, le format Png sera utilisé.",
                                replaceQ("Lune-1.pdf") }));
        QCOMPARE(s.seam().eventsOf("messageBox").first().box.actionCaption, "Continuer");
        QCOMPARE(pictureOf(s.at("Cartes/Lune-1.png")), "PNG 100x142 72");
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Lune-1.pdf")));
    }

    // A card at 2x is written at 2x, with the resolution of its picture.
    void cardAt2xStays2x()
    {
        Saving s(lunePair(), 3);
        QCOMPARE(s.w.LabDpi2()->text(), "@2x");
        chooseType(s.w.PopMenuTypFichC2(), "Bmp");
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Lune-2.png") });
        QCOMPARE(s.seam().count("messageBox"), 1);
        // Nothing was answered: the question kept the file, nothing was written.
        QVERIFY(QFileInfo::exists(s.at("Cartes/Lune-2.png")));
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Lune-2.bmp")));
        QCOMPARE(s.flags(), "FT");

        s.seam().clear();
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(pictureOf(s.at("Cartes/Lune-2.bmp")), "BMP 200x284 144");
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Lune-2.png")));
        QCOMPARE(s.flags(), "FF");
    }

    // The copyright text is written alone, whatever card 1's text format; a text
    // card gets its header line; accents survive a reload.
    void texts()
    {
        Files files = lunePair();
        files.append(qMakePair(QString("Cartes/Soleil-1.txt"), QByteArray("Soleil\n")));
        Saving s(files, 0);
        s.w.EdTailleTextCart1 = 14;
        s.w.CoulTextCart1 = QColor(255, 0, 0, 255);
        s.w.TxtAreaC1()->setPlainText(QString::fromUtf8("Été\u00a02024\r\nNoël"));
        s.w.DrapSauverCart1 = true;
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Copyright.txt") });
        QCOMPARE(ReadFile(s.at("Copyright.txt")), QByteArray("\xc3\x89t\xc3\xa9\xc2\xa0" "2024\nNo\xc3\xabl\n"));
        QCOMPARE(s.w.TxtAreaC1()->toPlainText(), QString::fromUtf8("Été 2024\nNoël\n"));
        QCOMPARE(s.w.TxtAreaC1()->document()->toRawText().contains(QChar(0xa0)), true);

        // The text card row (Soleil is the row after Lune).
        s.pick(4);
        QCOMPARE(s.w.TypCart1, "CarteTypeTxt");
        s.w.EdTailleTextCart1 = 12;
        s.w.ChBoxPrLgTitr()->setChecked(true);
        s.w.SegButtCentrTxt()->setSegmentSelected(0, true);
        s.w.TxtAreaC1()->setPlainText(QString::fromUtf8("Soleil\nÀ midi"));
        s.w.DrapSauverCart1 = true;
        s.seam().clear();
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Soleil-1.txt") });
        QCOMPARE(ReadFile(s.at("Cartes/Soleil-1.txt")), QByteArray("#12ch\nSoleil\n\xc3\x80 midi\n"));
        QCOMPARE(s.w.TxtAreaC1()->toPlainText(), QString::fromUtf8("Soleil\nÀ midi\n"));
        QCOMPARE(s.w.EdTailleTextCart1, 12);
    }

    // A sound is written byte for byte; one loaded from ".aif" is saved as ".aiff",
    // and its ".aif" file is the one the save asks to replace.
    void soundByteForByte()
    {
        QByteArray sound = Wav(200);
        sound[sound.size() - 1] = '\xff';
        Files files = lunePair();
        files.append(qMakePair(QString("Cartes/Bouc-1.aif"), sound));
        files.append(qMakePair(QString("Cartes/Bouc-2.txt"), QByteArray("Bouc\n")));
        Saving s(files, 3); // Bouc sorts before Lune
        QCOMPARE(s.w.TypCart1, "CarteTypeSon");
        QCOMPARE(s.w.PopMenuTypFichC1()->selectedRowText(), "Aiff");
        s.w.DrapSauverCart1 = true;
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Bouc-1.aif") });
        QCOMPARE(ReadFile(s.at("Cartes/Bouc-1.aiff")), sound);
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Bouc-1.aif")));
    }

    // ---- Questions, refusals and faults.

    // Every file of the card's name is asked about in table order (pictures, then
    // texts, then sounds), each after one beep; a refusal stops the questions and
    // leaves the folder byte for byte as it was.
    void questionsInTableOrder_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("saved");
        QTest::newRow("all replaced") << QList<int> { 1, 1, 1, 1 } << 4 << true;
        QTest::newRow("third kept") << QList<int> { 1, 1, 2 } << 3 << false;
        QTest::newRow("first kept") << QList<int> { 2 } << 1 << false;
        QTest::newRow("closed without an answer") << QList<int> { 0 } << 1 << false;
    }

    void questionsInTableOrder()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, asked);
        QFETCH(bool, saved);
        Saving s(lunePair(), 3);
        // Files that bear card 1's name under other card extensions.
        QVERIFY(TestSupport::WriteFile(s.at("Cartes/Lune-1.gif"), Picture(100, 142, 72, "GIF")));
        QVERIFY(TestSupport::WriteFile(s.at("Cartes/Lune-1.txt"), "texte\n"));
        QVERIFY(TestSupport::WriteFile(s.at("Cartes/Lune-1.wav"), Wav(10)));
        chooseType(s.w.PopMenuTypFichC1(), "Jpeg");
        const auto before = OutsideMarker::snapshot(s.game);
        for (int a : answers)
            s.seam().boxAnswers.enqueue(Button(a));

        s.w.ActSauvF();
        const QStringList all { replaceQ("Lune-1.png"), replaceQ("Lune-1.gif"), replaceQ("Lune-1.txt"),
                                replaceQ("Lune-1.wav") };
        QCOMPARE(s.seam().messages(), all.mid(0, asked));
        QCOMPARE(s.seam().count("beep"), asked);
        for (const auto &e : s.seam().eventsOf("messageBox")) {
            QCOMPARE(e.box.actionCaption, "Remplacer");
            QCOMPARE(e.box.cancelCaption, "Ne pas remplacer");
            QCOMPARE(e.box.safeAnswer, Button::Cancel);
        }
        if (saved) {
            const QStringList left = QDir(s.at("Cartes")).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(left, (QStringList { "Lune-1.jpg", "Lune-2.png" }));
            QCOMPARE(s.flags(), "FF");
        } else {
            QCOMPARE(OutsideMarker::snapshot(s.game), before);
            QCOMPARE(s.flags(), "TF");
            QCOMPARE(s.sounds(), 0);
        }
    }

    // A failure injected at each step of a save in turn: after each, every card the
    // game held is there byte for byte, the message names the failure and the card
    // stays unsaved.
    void faultAtEachStep_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("beeps");
        const QStringList asked { replaceQ("Lune-1.gif"), replaceQ("Lune-1.txt") };
        QTest::newRow("first question kept") << "first" << asked.mid(0, 1) << 1;
        QTest::newRow("second question kept") << "second" << asked << 2;
        QTest::newRow("temporary write: file-size limit")
            << "size limit" << asked + QStringList { failed("Lune-1.png", "le fichier dépasse la taille permise") } << 3;
        QTest::newRow("temporary write: full disk")
            << "write" << asked + QStringList { failed("Lune-1.png", "le disque est plein") } << 3;
        QTest::newRow("flush to disk") << "sync"
                                       << asked + QStringList { failed("Lune-1.png", "le disque n'a pas pu être lu ou écrit") }
                                       << 3;
        QTest::newRow("rename") << "rename"
                                << asked + QStringList { failed("Lune-1.png", "le disque est en lecture seule") } << 3;
        QTest::newRow("removal of the replaced files") << "remove" << asked + QStringList { ReplaceImpossible } << 3;
    }

    void faultAtEachStep()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, messages);
        QFETCH(int, beeps);
        Files files = lunePair();
        files[3] = { "Cartes/Lune-1.gif", Picture(100, 142, 72, "GIF") };
        Saving s(files, 3);
        QCOMPARE(s.w.C1Nom + s.w.C1Ext, "Lune-1.gif");
        QVERIFY(TestSupport::WriteFile(s.at("Cartes/Lune-1.txt"), "texte\n"));
        chooseType(s.w.PopMenuTypFichC1(), "Png");
        const auto before = OutsideMarker::snapshot(s.game);
        s.answer({ Button::Action, fault == "second" ? Button::Cancel : Button::Action });
        if (fault == "first") {
            s.seam().boxAnswers.clear();
            s.seam().boxAnswers.enqueue(Button::Cancel);
        }

        const QHash<QString, std::pair<Step, int>> hooks { { "write", { Step::Write, ENOSPC } },
                                                            { "sync", { Step::Sync, EIO } },
                                                            { "rename", { Step::Rename, EROFS } },
                                                            { "remove", { Step::Remove, EPERM } } };
        int injected = 0;
        if (hooks.contains(fault)) {
            const auto [step, error] = hooks.value(fault);
            SafeFileWriter::SetFaultHook([&injected, step, error](Step st) {
                if (st != step)
                    return 0;
                ++injected;
                return error;
            });
        }
        if (fault == "size limit") {
            FileSizeLimit limit(16);
            s.w.ActSauvF();
        } else {
            s.w.ActSauvF();
        }
        if (hooks.contains(fault))
            QVERIFY(injected > 0); // the fault really happened

        QCOMPARE(s.seam().messages(), messages);
        QCOMPARE(s.seam().count("beep"), beeps);
        auto after = OutsideMarker::snapshot(s.game);
        if (fault == "remove") {
            // The new card is in place; the files it was to replace are all still there.
            QCOMPARE(pictureOf(s.at("Cartes/Lune-1.png")), "PNG 100x142 72");
            after.remove("Cartes/Lune-1.png");
        }
        QCOMPARE(after, before);
        QCOMPARE(s.flags(), "TF");
        QCOMPARE(s.sounds(), 0);
    }

    // Text and sound writes that fail sound three beeps before their message.
    void textWriteFailure()
    {
        Saving s(lunePair(), 0);
        s.w.TxtAreaC1()->setPlainText("Nouveau");
        s.w.DrapSauverCart1 = true;
        s.answer({ Button::Action });
        SafeFileWriter::SetFaultHook([](Step st) { return st == Step::Write ? ENOSPC : 0; });
        const QByteArray old = ReadFile(s.at("Copyright.txt"));
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(),
                 (QStringList { replaceQ("Copyright.txt"), failed("Copyright.txt", "le disque est plein") }));
        QCOMPARE(s.seam().count("beep"), 4);
        QCOMPARE(ReadFile(s.at("Copyright.txt")), old);
        QCOMPARE(s.seam().eventsOf("messageBox").last().box.icon, Platform::IconKind::Caution);
    }

    // Card 1 saved, card 2 failed: card 1 is done, card 2 keeps its mark and its
    // pending file, its old file is untouched, and no success sound plays.
    void card2FailureKeepsItsChanges()
    {
        Saving s(lunePair(), 3);
        chooseType(s.w.PopMenuTypFichC1(), "Bmp");
        chooseType(s.w.PopMenuTypFichC2(), "Gif");
        const FolderItem pending(s.path("elsewhere.png"));
        s.w.Co2_Elt = pending;
        const QByteArray card2 = ReadFile(s.at("Cartes/Lune-2.png"));
        s.answer({ Button::Action, Button::Action });
        int writes = 0;
        SafeFileWriter::SetFaultHook([&writes](Step st) { return st == Step::Write && ++writes == 2 ? ENOSPC : 0; });

        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), (QStringList { replaceQ("Lune-1.png"), replaceQ("Lune-2.png"),
                                                     failed("Lune-2.gif", "le disque est plein") }));
        QCOMPARE(pictureOf(s.at("Cartes/Lune-1.bmp")), "BMP 100x142 72");
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Lune-1.png")));
        QCOMPARE(ReadFile(s.at("Cartes/Lune-2.png")), card2);
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Lune-2.gif")));
        QCOMPARE(s.flags(), "FT");
        QCOMPARE(s.w.Co2_Elt, pending);
        QCOMPARE(s.sounds(), 0);
        QCOMPARE(s.w.C1Nom + s.w.C1Ext, "Lune-1.bmp");
        QCOMPARE(s.w.TypCart2, "CarteTypeImg");
        QVERIFY(s.w.PushButtSauvFich()->isEnabled());

        // Saving again writes card 2 only; card 1's new file is its own now.
        SafeFileWriter::SetFaultHook({});
        s.seam().clear();
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Lune-2.png") });
        QCOMPARE(pictureOf(s.at("Cartes/Lune-2.gif")), "GIF 200x284");
        QVERIFY(QFileInfo::exists(s.at("Cartes/Lune-1.bmp")));
        QCOMPARE(s.flags(), "FF");
        QCOMPARE(s.sounds(), 1);
    }

    // Card 1 failed: card 2 is not written, nothing is asked about it, the list is
    // not rebuilt and both cards stay unsaved.
    void card1FailureSavesNothingElse()
    {
        Saving s(lunePair(), 3);
        chooseType(s.w.PopMenuTypFichC1(), "Bmp");
        chooseType(s.w.PopMenuTypFichC2(), "Gif");
        s.answer({ Button::Action, Button::Action });
        SafeFileWriter::SetFaultHook([](Step st) { return st == Step::Rename ? EROFS : 0; });
        const auto before = OutsideMarker::snapshot(s.game);
        s.w.PopupCartes()->setItemText(4, "Marque");
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(),
                 (QStringList { replaceQ("Lune-1.png"), failed("Lune-1.bmp", "le disque est en lecture seule") }));
        QCOMPARE(OutsideMarker::snapshot(s.game), before);
        QCOMPARE(s.flags(), "TT");
        QCOMPARE(s.sounds(), 0);
        QCOMPARE(s.w.PopupCartes()->rowTextAt(4), "Marque");
    }

    // A folder bearing a card file's name is never emptied to make room.
    void folderAtTheCardsName()
    {
        Saving s(lunePair(), 3);
        QVERIFY(TestSupport::WriteFile(s.at("Cartes/Lune-1.gif/garde.txt"), "garde"));
        chooseType(s.w.PopMenuTypFichC1(), "Gif");
        const auto before = OutsideMarker::snapshot(s.game);
        s.answer({ Button::Action, Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), (QStringList { replaceQ("Lune-1.png"), replaceQ("Lune-1.gif"), ReplaceImpossible }));
        QCOMPARE(OutsideMarker::snapshot(s.game), before);
        QCOMPARE(s.flags(), "TF");
    }

    // A link at the card's name is replaced, never written through, whether it
    // leads to a file, to a folder or nowhere; what it led to is untouched.
    void linkAtTheCardsName_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("link to a file outside") << "keep.txt";
        QTest::newRow("link to a folder outside") << "Fond.png";
        QTest::newRow("link leading nowhere") << "absent.gif";
    }

    void linkAtTheCardsName()
    {
        QFETCH(QString, target);
        Saving s(lunePair(), 3);
        const OutsideMarker marker(s.path("marker"));
        QVERIFY(TestSupport::MakeLink(marker.path(target), s.at("Cartes/Lune-1.gif")));
        chooseType(s.w.PopMenuTypFichC1(), "Gif");
        s.answer({ Button::Action, Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), (QStringList { replaceQ("Lune-1.png"), replaceQ("Lune-1.gif") }));
        QVERIFY(!QFileInfo(s.at("Cartes/Lune-1.gif")).isSymLink());
        QCOMPARE(pictureOf(s.at("Cartes/Lune-1.gif")), "GIF 100x142");
        QVERIFY(marker.unchanged());
        QVERIFY(!QFileInfo::exists(s.at("Cartes/Lune-1.png")));
        QCOMPARE(s.flags(), "FF");
    }

    // The cards folder swapped while the replacement question is up: for a file, for
    // a link to a folder outside, for a link to the game's own folder. The write
    // lands nowhere, the failure is told, and nothing outside changes.
    void cardsFolderSwappedDuringTheQuestion_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::newRow("file") << "file";
        QTest::newRow("link outside") << "link outside";
        QTest::newRow("link to a copy") << "link to a copy";
    }

    void cardsFolderSwappedDuringTheQuestion()
    {
        QFETCH(QString, swap);
        Saving s(lunePair(), 3);
        const OutsideMarker marker(s.path("marker"));
        chooseType(s.w.PopMenuTypFichC1(), "Gif");
        const QString cards = s.at("Cartes");
        bool swapped = false;
        s.seam().onMessageBox = [&](const Platform::MessageBoxRequest &) {
            if (swapped || !QDir().rename(cards, s.path("moved")))
                return;
            swapped = true;
            if (swap == "file")
                TestSupport::WriteFile(cards, "plain file");
            else if (swap == "link outside")
                TestSupport::MakeLink(marker.path("Cartes"), cards);
            else if (QDir().mkdir(s.path("copy")))
                TestSupport::MakeLink(s.path("copy"), cards);
        };
        const auto moved = [&] { return OutsideMarker::snapshot(s.path("moved")); };
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QVERIFY(swapped);
        QCOMPARE(s.seam().messages(),
                 (QStringList { replaceQ("Lune-1.png"), failed("Lune-1.gif", "son dossier n'existe plus") }));
        QVERIFY(marker.unchanged());
        QCOMPARE(moved().keys(), (QList<QByteArray> { "Lune-1.png", "Lune-2.png" }));
        if (swap == "link to a copy")
            QVERIFY(QDir(s.path("copy")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QCOMPARE(s.flags(), "TF");
    }

    // ---- Names.

    // A pair name holding "/" is written with ":" and shown with "/".
    void slashInThePairName()
    {
        Files files = lunePair();
        files.append(qMakePair(QString("Cartes/Jour:Nuit-1.png"), Picture(100, 142)));
        Saving s(files, 3);
        QCOMPARE(s.w.TxtFieldNomC()->text(), "Jour/Nuit");
        chooseType(s.w.PopMenuTypFichC1(), "Jpeg");
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Jour/Nuit-1.png") });
        QCOMPARE(pictureOf(s.at("Cartes/Jour:Nuit-1.jpg")), "JPEG 100x142 72");
        QCOMPARE(s.w.PopupCartes()->selectedRowText(), "Jour/Nuit");
    }

    // A blank pair still showing its placeholder, or a pair without a name, is not
    // saved under it.
    void unnamedPairIsNotSaved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank pair's placeholder") << "";
        QTest::newRow("name emptied") << "-";
    }

    void unnamedPairIsNotSaved()
    {
        QFETCH(QString, name);
        Saving s(lunePair(), 3);
        s.pick(4);
        QVERIFY(s.w.TxtFieldNomC()->text().startsWith(":Paire"));
        if (!name.isEmpty())
            s.w.TxtFieldNomC()->clear();
        s.w.TypCart1 = "CarteTypeTxt";
        s.w.TxtAreaC1()->setPlainText("Texte");
        s.w.DrapSauverCart1 = true;
        const auto before = OutsideMarker::snapshot(s.game);
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { "Cette paire n'a pas encore de nom : donnez-lui un nom avant "
                                                    "d'enregistrer ses cartes." });
        QCOMPARE(OutsideMarker::snapshot(s.game), before);
        QCOMPARE(s.flags(), "TF");
    }

    // A pair renamed: the cards are written under the new name, and the old files
    // are offered for deletion, one question each.
    void renamedPair_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files");
        // The rename marks both cards: both are written under the new name.
        const QStringList oldNames { oldNameQ("Lune-1.png"), oldNameQ("Lune-2.png") };
        QTest::newRow("old files deleted") << "Soleil" << int(Button::Action) << oldNames
                                           << QStringList { "Soleil-1.png", "Soleil-2.png" };
        QTest::newRow("old files kept") << "Soleil" << int(Button::Cancel) << oldNames
                                        << QStringList { "Lune-1.png", "Lune-2.png", "Soleil-1.png", "Soleil-2.png" };
        // Found under another letter case, asked about, removed once the new one is in
        // place, and not offered again as an old name.
        QTest::newRow("only the letter case changes")
            << "lune" << int(Button::Action) << QStringList { replaceQ("Lune-1.png"), replaceQ("Lune-2.png") }
            << QStringList { "lune-1.png", "lune-2.png" };
    }

    void renamedPair()
    {
        QFETCH(QString, newName);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        Saving s(lunePair(), 3);
        s.w.TxtFieldNomC()->setText(newName); // as the user renames it
        QCOMPARE(s.flags(), "TT");
        s.answer({ Button(answer), Button(answer) });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), messages);
        QCOMPARE(QDir(s.at("Cartes")).entryList(QDir::Files | QDir::Hidden), files);
        QCOMPARE(s.flags(), "FF");
    }

    // A card whose file could not be read is shown empty and not written: under a
    // new pair name or order its file goes with its pair as a copy, byte for byte and
    // with its own extension, and its former file gets the old-name question as the
    // written card's does: "Supprimer" moves the pair whole, "Ne pas supprimer" keeps
    // the old pair whole beside the new one. Where the copy can't be made, nothing
    // is saved and the pair stays whole.
    void unreadableCardFollowsItsPair_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("newName"); // "" keeps the name and orders the pair
        QTest::addColumn<int>("failingStep"); // a step of the safe writer that fails once, or -1
        QTest::addColumn<QList<Button>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("cardFiles");
        QTest::addColumn<QStringList>("unreadable"); // where the unreadable bytes stand after
        QTest::addColumn<QString>("flags");

        const QByteArray text("pas une image");
        const QByteArray jpeg = Picture(100, 142, 72, "JPEG");
        const QByteArray picture = Picture(100, 142, 72);
        const QString broken = "Le fichier “%1” n'est pas une image lisible : il est endommagé ou d'un autre format.";
        const QString taken = "Le fichier “Lune-1.png” doit suivre sa paire sous le nom “Soleil-1.png”, mais le "
                              "fichier “%1” est déjà dans le jeu. Les fichiers du jeu n'ont pas été modifiés.";
        const QString copyFailed = "Le fichier “Lune-1.png” n'a pas pu suivre sa paire sous le nom “Soleil-1.png”. "
                                   "Les fichiers du jeu n'ont pas été modifiés.";
        const Files lune { { "Cartes/Lune-1.png", text }, { "Cartes/Lune-2.png", picture } };
        const QList<Button> deleteBoth { Button::Action, Button::Action };
        const QList<Button> keepBoth { Button::Cancel, Button::Cancel };
        const int none = -1;

        QTest::newRow("renamed, card 1 not a picture, old files deleted")
            << lune << "Soleil" << none << deleteBoth
            << QStringList { oldNameQ("Lune-1.png"), oldNameQ("Lune-2.png"), broken.arg("Soleil-1.png") }
            << QStringList { "Soleil-1.png", "Soleil-2.png" } << QStringList { "Soleil-1.png" } << "FF";
        QTest::newRow("renamed, card 2 a text, old files kept")
            << Files { { "Cartes/P03-1.png", picture }, { "Cartes/P03-2.png", text } } << "Trois" << none << keepBoth
            << QStringList { oldNameQ("P03-1.png"), oldNameQ("P03-2.png"), broken.arg("Trois-2.png") }
            << QStringList { "P03-1.png", "P03-2.png", "Trois-1.png", "Trois-2.png" }
            << QStringList { "P03-2.png", "Trois-2.png" } << "FF";
        QTest::newRow("ordered, card 1 a cut-short JPEG, old files deleted")
            << Files { { "Cartes/Lune-1.jpg", jpeg.left(jpeg.size() - 40) }, { "Cartes/Lune-2.png", picture } } << ""
            << none << deleteBoth
            << QStringList { oldNameQ("Lune-1.jpg"), oldNameQ("Lune-2.png"), broken.arg("Lune-A.jpg") }
            << QStringList { "Lune-A.jpg", "Lune-B.png" } << QStringList { "Lune-A.jpg" } << "FF";
        // The ordered pair is the one saved, and shown again.
        QTest::newRow("ordered, card 2 an empty file, old files kept")
            << Files { { "Cartes/P04-1.png", picture }, { "Cartes/P04-2.png", "" } } << "" << none << keepBoth
            << QStringList { oldNameQ("P04-1.png"), oldNameQ("P04-2.png"), broken.arg("P04-B.png") }
            << QStringList { "P04-1.png", "P04-2.png", "P04-A.png", "P04-B.png" }
            << QStringList { "P04-2.png", "P04-B.png" } << "FF";
        QTest::newRow("renamed, card 2 an empty file, old files deleted")
            << Files { { "Cartes/Lune-1.png", picture }, { "Cartes/Lune-2.png", "" } } << "Soleil" << none << deleteBoth
            << QStringList { oldNameQ("Lune-1.png"), oldNameQ("Lune-2.png"), broken.arg("Soleil-2.png") }
            << QStringList { "Soleil-1.png", "Soleil-2.png" } << QStringList { "Soleil-2.png" } << "FF";
        // No old-name question can come for a name that only changes its letter case:
        // the file is moved, as the written card's twin is replaced.
        QTest::newRow("only the letter case changes: moved")
            << lune << "lune" << none << QList<Button> { Button::Action }
            << QStringList { replaceQ("Lune-2.png"), broken.arg("lune-1.png") }
            << QStringList { "lune-1.png", "lune-2.png" } << QStringList { "lune-1.png" } << "FF";
        QTest::newRow("only the letter case changes, the other card kept its file: moved back")
            << lune << "lune" << none << QList<Button> { Button::Cancel } << QStringList { replaceQ("Lune-2.png") }
            << QStringList { "Lune-1.png", "Lune-2.png" } << QStringList { "Lune-1.png" } << "FT";
        QTest::newRow("its new name taken by another kind: nothing saved")
            << lune + Files { { "Cartes/Soleil-1.txt", "Soleil" } } << "Soleil" << none << QList<Button>()
            << QStringList { taken.arg("Soleil-1.txt") }
            << QStringList { "Lune-1.png", "Lune-2.png", "Soleil-1.txt" } << QStringList { "Lune-1.png" } << "FT";
        QTest::newRow("its new name taken in another letter case: nothing saved")
            << lune + Files { { "Cartes/SOLEIL-1.PNG", picture } } << "Soleil" << none << QList<Button>()
            << QStringList { taken.arg("SOLEIL-1.PNG") }
            << QStringList { "Lune-1.png", "Lune-2.png", "SOLEIL-1.PNG" } << QStringList { "Lune-1.png" } << "FT";
        QTest::newRow("the other card kept its file: the copy taken back")
            << lune + Files { { "Cartes/Soleil-2.png", picture } } << "Soleil" << none
            << QList<Button> { Button::Cancel } << QStringList { replaceQ("Soleil-2.png") }
            << QStringList { "Lune-1.png", "Lune-2.png", "Soleil-2.png" } << QStringList { "Lune-1.png" } << "FT";
        QTest::newRow("the other card kept its file, the copy can't be removed")
            << lune + Files { { "Cartes/Soleil-2.png", picture } } << "Soleil" << int(Step::Remove)
            << QList<Button> { Button::Cancel }
            << QStringList { replaceQ("Soleil-2.png"),
                             "La copie “Soleil-1.png” du fichier “Lune-1.png” n'a pas pu être supprimée : elle reste "
                             "dans le jeu." }
            << QStringList { "Lune-1.png", "Lune-2.png", "Soleil-1.png", "Soleil-2.png" }
            << QStringList { "Lune-1.png", "Soleil-1.png" } << "FT";
        for (const Step step : { Step::CreateTemporary, Step::Write, Step::Sync, Step::Rename }) {
            QTest::addRow("the copy fails at step %d: nothing saved", int(step))
                << lune << "Soleil" << int(step) << QList<Button>() << QStringList { copyFailed }
                << QStringList { "Lune-1.png", "Lune-2.png" } << QStringList { "Lune-1.png" } << "FT";
        }
    }

    void unreadableCardFollowsItsPair()
    {
        QFETCH(Files, files);
        QFETCH(QString, newName);
        QFETCH(int, failingStep);
        QFETCH(QList<Button>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, cardFiles);
        QFETCH(QStringList, unreadable);
        QFETCH(QString, flags);
        Saving s(files, 3);
        // The card shown empty is the one whose file could not be read.
        const QByteArray unreadableBytes = ReadFile(s.at(files.at(s.w.TypCart1.isEmpty() ? 0 : 1).first));
        if (newName.isEmpty())
            s.w.RadGrpOrdo()->setSelectedIndex(1); // as the user orders it
        else
            s.w.TxtFieldNomC()->setText(newName); // as the user renames it
        for (Button b : answers)
            s.seam().boxAnswers.enqueue(b);
        bool failed = false;
        SafeFileWriter::SetFaultHook([&](Step step) {
            if (int(step) != failingStep || failed)
                return 0;
            failed = true;
            return EIO;
        });
        s.w.ActSauvF();
        SafeFileWriter::SetFaultHook({});

        QCOMPARE(failed, failingStep >= 0);
        QCOMPARE(s.seam().messages(), messages);
        QCOMPARE(s.cardFiles(), cardFiles);
        for (const QString &name : unreadable)
            QCOMPARE(ReadFile(s.at("Cartes/" + name)), unreadableBytes);
        QVERIFY(QDir(s.at("Cartes")).entryList({ ".vambrolith-*" }, QDir::AllEntries | QDir::Hidden).isEmpty());
        QCOMPARE(s.flags(), flags);
    }

    // A game made where names are stored decomposed ("E" + U+0301): the name shown
    // and typed is composed. Each file is found under either form, asked about once,
    // replaced without loss, and a file of one card never taken for the other's.
    void namesInEitherUnicodeForm_data()
    {
        const QString nfc = QStringLiteral("\u00C9t\u00E9");
        const QString nfd = nfc.normalized(QString::NormalizationForm_D);
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<QString>("typed"); // the pair renamed to this, when not empty
        QTest::addColumn<bool>("swapped");  // the cards swapped, card 2 then emptied
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("decomposed files, card 1 saved as BMP")
            << nfd << "" << false << QStringList { replaceQ(nfc + "-1.png") }
            << QStringList { nfc + "-1.bmp", nfd + "-2.png" };
        QTest::newRow("decomposed files, cards swapped and card 2 emptied")
            << nfd << "" << true << QStringList { replaceQ(nfc + "-1.png"), oldNameQ(nfc + "-2.png") }
            << QStringList { nfc + "-1.png" };
        QTest::newRow("composed files, the name typed decomposed")
            << nfc << nfd << false << QStringList { replaceQ(nfc + "-1.png"), replaceQ(nfc + "-2.png") }
            << QStringList { nfd + "-1.png", nfd + "-2.png" };
    }

    void namesInEitherUnicodeForm()
    {
        QFETCH(QString, onDisk);
        QFETCH(QString, typed);
        QFETCH(bool, swapped);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        Files game { { "Cartes/" + onDisk + "-1.png", Picture(100, 142, 72) },
                     { "Cartes/" + onDisk + "-2.png", Picture(100, 142, 72, "PNG", QColor(200, 60, 60)) } };
        Saving s(game, 3);
        QCOMPARE(s.w.C1Nom, onDisk + "-1");
        if (swapped) {
            std::swap(s.w.C1Nom, s.w.C2Nom);
            std::swap(s.w.C1Ext, s.w.C2Ext);
            s.w.TypCart2.clear();
            s.w.ImgCarte2 = QImage();
            s.w.DrapSauverCart1 = s.w.DrapSauverCart2 = true;
        } else if (!typed.isEmpty()) {
            s.w.TxtFieldNomC()->setText(typed);
        } else {
            chooseType(s.w.PopMenuTypFichC1(), "Bmp");
        }
        s.answer({ Button::Action, Button::Action, Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), messages);
        files.sort();
        QCOMPARE(s.cardFiles(), files);
        QCOMPARE(s.flags(), "FF");
    }

    // A card's own name present beside a twin in another letter case or Unicode
    // form: each is asked about, and once replaced, only the file written stays.
    void twinsOfTheCardsName_data()
    {
        const QString nfc = QStringLiteral("\u00C9t\u00E9");
        const QString nfd = nfc.normalized(QString::NormalizationForm_D);
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("twin");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("other letter case, both replaced")
            << "Lune" << "Lune-1.PNG" << QList<int> { 1, 1 }
            << QStringList { replaceQ("Lune-1.png"), replaceQ("Lune-1.PNG") } << QStringList { "Lune-1.png", "Lune-2.png" };
        QTest::newRow("other letter case, twin kept")
            << "Lune" << "Lune-1.PNG" << QList<int> { 1, 2 }
            << QStringList { replaceQ("Lune-1.png"), replaceQ("Lune-1.PNG") }
            << QStringList { "Lune-1.PNG", "Lune-1.png", "Lune-2.png" };
        QTest::newRow("other Unicode form, both replaced")
            << nfc << nfd + "-1.png" << QList<int> { 1, 1 }
            << QStringList { replaceQ(nfc + "-1.png"), replaceQ(nfc + "-1.png") }
            << QStringList { nfc + "-1.png", nfc + "-2.png" };
    }

    void twinsOfTheCardsName()
    {
        QFETCH(QString, card);
        QFETCH(QString, twin);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        const QByteArray twinBytes = Picture(100, 142, 72, "PNG", QColor(10, 200, 10));
        Files game { { "Cartes/" + card + "-1.png", Picture(100, 142, 72) },
                     { "Cartes/" + card + "-2.png", Picture(100, 142, 72, "PNG", QColor(200, 60, 60)) } };
        Saving s(game, 3);
        QVERIFY(TestSupport::WriteFile(s.at("Cartes/" + twin), twinBytes));
        const auto before = OutsideMarker::snapshot(s.game);
        s.w.DrapSauverCart1 = true;
        for (int a : answers)
            s.seam().boxAnswers.enqueue(Button(a));
        s.w.ActSauvF();

        QCOMPARE(s.seam().messages(), messages);
        files.sort();
        QCOMPARE(s.cardFiles(), files);
        if (answers.contains(2)) {
            QCOMPARE(OutsideMarker::snapshot(s.game), before);
            QCOMPARE(s.flags(), "TF");
        } else {
            QCOMPARE(s.flags(), "FF");
        }
    }

    // The folder a save writes into is moved away, or replaced by a file or by a
    // link to a twin folder holding files of the same names, while a question about
    // a removal is up: nothing is removed anywhere but in the folder seen at first,
    // and every card it held is still there, byte for byte.
    void folderChangedDuringAQuestion_data()
    {
        QTest::addColumn<QString>("change");   // "moved", "file", "link"
        QTest::addColumn<QString>("question"); // "old name", "emptied"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("flags");
        const QString refused = QStringLiteral("Suppression impossible !");
        // Said by the list rebuilt after the save, when "Cartes" is no folder.
        const QString noCards = QStringLiteral("Le dossier “Cartes” de ce dossier de jeu de cartes n'existait pas et "
                                               "n'a pas pu être créé.");
        for (const QString change : { "moved", "file", "link" }) {
            // Card 2's old file at its name now is another entry: not offered.
            QTest::addRow("%s, at the old name question", qPrintable(change))
                << change << "old name"
                << (change == "moved" ? QStringList { oldNameQ("Lune-1.png") }
                                      : QStringList { oldNameQ("Lune-1.png"), refused, noCards })
                << "FF";
            QTest::addRow("%s, at the emptied card's question", qPrintable(change))
                << change << "emptied"
                << (change == "moved" ? QStringList { emptiedQ("Lune-1.png") }
                                      : QStringList { emptiedQ("Lune-1.png"), refused })
                << (change == "moved" ? "FF" : "TF");
        }
    }

    void folderChangedDuringAQuestion()
    {
        QFETCH(QString, change);
        QFETCH(QString, question);
        QFETCH(QStringList, messages);
        QFETCH(QString, flags);
        Saving s(lunePair(), 3);
        const QString cards = s.at("Cartes");
        const QString moved = s.path("ailleurs");
        const QString twin = s.path("jumeau");
        QVERIFY(TestSupport::WriteFile(twin + "/Lune-1.png", "jumeau 1"));
        QVERIFY(TestSupport::WriteFile(twin + "/Lune-2.png", "jumeau 2"));
        QVERIFY(TestSupport::WriteFile(twin + "/Soleil-1.png", "jumeau 3"));
        const auto twinBefore = OutsideMarker::snapshot(twin);
        const auto before = OutsideMarker::snapshot(cards);

        if (question == "old name") {
            s.w.TxtFieldNomC()->setText("Soleil");
        } else {
            s.w.TypCart1.clear();
            s.w.ImgCarte1 = QImage();
            s.w.C1Ext = ":" + s.w.C1Ext;
            s.w.DrapSauverCart1 = true;
        }
        bool changed = false;
        s.seam().onMessageBox = [&](const Platform::MessageBoxRequest &) {
            if (changed)
                return;
            changed = true;
            QVERIFY(QDir().rename(cards, moved));
            if (change == "file")
                QVERIFY(TestSupport::WriteFile(cards, "pas un dossier"));
            else if (change == "link")
                QVERIFY(TestSupport::MakeLink(twin, cards));
        };
        s.answer({ Button::Action, Button::Action, Button::Action });
        s.w.ActSauvF();
        s.seam().onMessageBox = {};
        QVERIFY(changed);

        QCOMPARE(s.seam().messages(), messages);
        QCOMPARE(OutsideMarker::snapshot(twin), twinBefore);
        if (change == "file")
            QCOMPARE(ReadFile(cards), QByteArray("pas un dossier"));
        // Every card of the folder seen at first is still there, as it was.
        const auto after = OutsideMarker::snapshot(moved);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        QCOMPARE(s.flags(), flags);
    }

    // A card whose file name takes all 255 bytes the system allows loads and is
    // saved in place; one byte more in the pair's name is told as too long, and
    // every old file stays.
    void longestNames()
    {
        const QString base = QString(124, QChar(0xE9)) + "x"; // 249 bytes in UTF-8
        Files files = lunePair();
        files.append(qMakePair("Cartes/" + base + "-1.png", Picture(100, 142)));
        files.append(qMakePair("Cartes/" + base + "-2.png", Picture(100, 142)));
        Saving s(files, 3);
        int row = -1;
        for (int i = 0; i < s.w.PopupCartes()->rowCount(); ++i) {
            if (s.w.PopupCartes()->rowTextAt(i) == base)
                row = i;
        }
        QVERIFY(row > 2);
        s.pick(row);
        s.seam().clear();
        QCOMPARE(s.w.C1Nom + s.w.C1Ext, base + "-1.png");
        chooseType(s.w.PopMenuTypFichC1(), "Gif");
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ(base + "-1.png") });
        QCOMPARE(pictureOf(s.at("Cartes/" + base + "-1.gif")), "GIF 100x142");
        QCOMPARE(s.flags(), "FF");

        s.seam().clear();
        const auto before = OutsideMarker::snapshot(s.game);
        s.w.TxtFieldNomC()->setText(base + "y");
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { failed(base + "y-1.gif", "son nom est trop long") });
        QCOMPARE(OutsideMarker::snapshot(s.game), before);
        QCOMPARE(s.flags(), "TT");
    }

    // ---- Emptied and swapped cards.

    void emptiedCard1_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("Supprimer") << int(Button::Action) << true;
        QTest::newRow("Ne pas supprimer") << int(Button::Cancel) << false;
    }

    void emptiedCard1()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        Saving s(lunePair(), 3);
        s.w.TypCart1.clear();
        s.w.ImgCarte1 = QImage();
        s.w.C1Ext = ":" + s.w.C1Ext;
        s.w.DrapSauverCart1 = true;
        s.answer({ Button(answer) });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { emptiedQ("Lune-1.png") });
        const auto box = s.seam().eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, "Supprimer");
        QCOMPARE(box.cancelCaption, "Ne pas supprimer");
        QCOMPARE(box.safeAnswer, Button::Cancel);
        QCOMPARE(QFileInfo::exists(s.at("Cartes/Lune-1.png")), !removed);
        QVERIFY(QFileInfo::exists(s.at("Cartes/Lune-2.png")));
        QCOMPARE(s.flags(), removed ? "FF" : "TF");
        QCOMPARE(s.sounds(), removed ? 1 : 0);
    }

    // An emptied card 1 that never had a file, beside a card 2 without file: nothing
    // to write or ask, yet the save ends as a save does.
    void emptyPairWithoutFiles()
    {
        Saving s(lunePair(), 3);
        for (QString *name : { &s.w.C1Nom, &s.w.C1Ext, &s.w.C2Nom, &s.w.C2Ext })
            name->clear();
        s.w.TypCart1.clear();
        s.w.DrapSauverCart1 = true;
        const auto before = OutsideMarker::snapshot(s.game);
        s.w.ActSauvF();
        QVERIFY(s.seam().messages().isEmpty());
        QCOMPARE(OutsideMarker::snapshot(s.game), before);
        QCOMPARE(s.flags(), "FF");
        QCOMPARE(s.sounds(), 1);
    }

    // After a swap card 1 is written under card 2's old name; the emptied card 2's
    // old file is card 1's file now: no question for it. Card 1's own old file is
    // offered.
    void swappedCards()
    {
        Saving s(lunePair(), 3);
        std::swap(s.w.C1Nom, s.w.C2Nom);
        std::swap(s.w.C1Ext, s.w.C2Ext);
        s.w.TypCart2.clear();
        s.w.ImgCarte2 = QImage();
        s.w.DrapSauverCart1 = s.w.DrapSauverCart2 = true;
        s.answer({ Button::Action, Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), (QStringList { replaceQ("Lune-1.png"), oldNameQ("Lune-2.png") }));
        QCOMPARE(QDir(s.at("Cartes")).entryList(QDir::Files | QDir::Hidden), QStringList { "Lune-1.png" });
        QCOMPARE(s.flags(), "FF");
    }

    // After a swap each card is written under the other's name. A card whose
    // replacement is refused keeps its file: it stays the pair's own and is never
    // offered as an old name. After a rename, only the file the pair really left is.
    void refusedReplacementKeepsThePairsFile_data()
    {
        QTest::addColumn<QString>("newName"); // "" swaps the cards
        QTest::addColumn<QList<Button>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("files"); // name and colour, in code-point order
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("card2Shown");
        QTest::newRow("swapped, both replaced")
            << "" << QList<Button> { Button::Action, Button::Action }
            << QStringList { replaceQ("Aa-1.png"), replaceQ("Aa-2.png") }
            << QStringList { "Aa-1.png blue", "Aa-2.png red" } << "FF" << "red";
        QTest::newRow("swapped, card 2's replacement refused")
            << "" << QList<Button> { Button::Action, Button::Cancel }
            << QStringList { replaceQ("Aa-1.png"), replaceQ("Aa-2.png") }
            << QStringList { "Aa-1.png blue", "Aa-2.png blue" } << "FT" << "red";
        QTest::newRow("swapped, card 1's replacement refused")
            << "" << QList<Button> { Button::Cancel } << QStringList { replaceQ("Aa-1.png") }
            << QStringList { "Aa-1.png red", "Aa-2.png blue" } << "TT" << "red";
        QTest::newRow("renamed, card 2's replacement refused")
            << "Bb" << QList<Button> { Button::Cancel, Button::Action }
            << QStringList { replaceQ("Bb-2.png"), oldNameQ("Aa-1.png") }
            << QStringList { "Aa-2.png blue", "Bb-1.png red", "Bb-2.png green" } << "FT" << "blue";
    }

    void refusedReplacementKeepsThePairsFile()
    {
        QFETCH(QString, newName);
        QFETCH(QList<Button>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, files);
        QFETCH(QString, flags);
        QFETCH(QString, card2Shown);
        const QColor red(200, 60, 60);
        const QColor blue(40, 120, 200);
        const QColor green(60, 160, 60);
        Saving s(Files { { "Cartes/Aa-1.png", Picture(100, 142, 72, "PNG", red) },
                         { "Cartes/Aa-2.png", Picture(100, 142, 72, "PNG", blue) },
                         { "Cartes/Bb-2.png", Picture(100, 142, 72, "PNG", green) } },
                 3);
        QCOMPARE(s.w.PopupCartes()->selectedRowText(), "Aa");
        if (newName.isEmpty())
            s.w.PushButtInvCart()->click();
        else
            s.w.TxtFieldNomC()->setText(newName);
        QCOMPARE(s.flags(), "TT");
        s.answer(answers);
        s.w.ActSauvF();

        const auto colourOf = [&](const QImage &image) {
            const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
            return c == red ? "red" : c == blue ? "blue" : c == green ? "green" : c.name();
        };
        QStringList found;
        for (const QString &name : s.cardFiles()) {
            if (name != "Bb-2.png" || newName == "Bb")
                found << name + " " + colourOf(QImage(s.at("Cartes/" + name)));
        }
        QCOMPARE(s.seam().messages(), messages);
        QCOMPARE(found, files);
        QCOMPARE(s.flags(), flags);
        // A card whose write was refused keeps its changes on screen.
        QCOMPARE(colourOf(s.w.ImgCarte2.image()), card2Shown);
    }

    // After the save the row saved is shown again, its name and its order, also
    // beside a pair of the same name in the other order.
    void savedRowIsShownAgain_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("newName"); // "" keeps the name and changes the order
        QTest::addColumn<QList<Button>>("answers");
        QTest::addColumn<QStringList>("cardFiles");
        QTest::addColumn<QString>("shown"); // card 1's file
        const QByteArray jpeg = Picture(100, 142, 72, "JPEG");
        const QByteArray bmp = Picture(100, 142, 72, "BMP");
        const QList<Button> keep { Button::Cancel, Button::Cancel };
        const QList<Button> remove { Button::Action, Button::Action };
        QTest::newRow("ordered, old files kept")
            << Files { { "Cartes/logo-1.jpg", jpeg }, { "Cartes/logo-2.bmp", bmp } } << "" << keep
            << QStringList { "logo-1.jpg", "logo-2.bmp", "logo-A.jpg", "logo-B.bmp" } << "logo-A.jpg";
        QTest::newRow("unordered, old files kept")
            << Files { { "Cartes/logo-A.jpg", jpeg }, { "Cartes/logo-B.bmp", bmp } } << "" << keep
            << QStringList { "logo-1.jpg", "logo-2.bmp", "logo-A.jpg", "logo-B.bmp" } << "logo-1.jpg";
        QTest::newRow("renamed to an ordered pair's name")
            << Files { { "Cartes/logo-1.jpg", jpeg }, { "Cartes/logo-2.bmp", bmp },
                       { "Cartes/Soleil-A.png", Picture(100, 142, 72) }, { "Cartes/Soleil-B.png", Picture(100, 142, 72) } }
            << "Soleil" << remove << QStringList { "Soleil-1.jpg", "Soleil-2.bmp", "Soleil-A.png", "Soleil-B.png" }
            << "Soleil-1.jpg";
        QTest::newRow("renamed to an unordered pair's name")
            << Files { { "Cartes/logo-A.jpg", jpeg }, { "Cartes/logo-B.bmp", bmp },
                       { "Cartes/Soleil-1.png", Picture(100, 142, 72) }, { "Cartes/Soleil-2.png", Picture(100, 142, 72) } }
            << "Soleil" << remove << QStringList { "Soleil-1.png", "Soleil-2.png", "Soleil-A.jpg", "Soleil-B.bmp" }
            << "Soleil-A.jpg";
    }

    void savedRowIsShownAgain()
    {
        QFETCH(Files, files);
        QFETCH(QString, newName);
        QFETCH(QList<Button>, answers);
        QFETCH(QStringList, cardFiles);
        QFETCH(QString, shown);
        Saving s(files, 3);
        QCOMPARE(s.w.PopupCartes()->selectedRowText(), "logo");
        const int order = s.w.RadGrpOrdo()->selectedIndex();
        if (newName.isEmpty())
            s.w.RadGrpOrdo()->setSelectedIndex(1 - order);
        else
            s.w.TxtFieldNomC()->setText(newName);
        s.answer(answers);
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages().size(), answers.size());
        QCOMPARE(s.cardFiles(), cardFiles);
        const bool ordered = newName.isEmpty() ? order == 0 : order == 1;
        QCOMPARE(s.w.PopupCartes()->selectedRowText(), newName.isEmpty() ? "logo" : newName);
        QCOMPARE(s.w.PopOrdo.at(s.w.PopupCartes()->selectedRowIndex()), ordered);
        QCOMPARE(s.w.RadGrpOrdo()->selectedIndex(), ordered ? 1 : 0);
        QCOMPARE(s.w.C1Nom + s.w.C1Ext, shown);
        QCOMPARE(s.flags(), "FF");
    }

    // ---- Pictures composed from the canvas.

    // The saved picture is the canvas: its colour, the backdrop, the picture at its centre.
    void savedAsOnTheCanvas_data()
    {
        QTest::addColumn<bool>("backdrop");
        QTest::newRow("with the backdrop") << true;
        QTest::newRow("without") << false;
    }

    void savedAsOnTheCanvas()
    {
        QFETCH(bool, backdrop);
        Saving s(lunePair(), 3);
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(QColor(250, 250, 0));
        s.w.ImgFond = picture;
        s.w.ChBoxImgFond()->setChecked(backdrop);
        s.w.CoulFondCanv = QColor(0, 255, 0);
        s.w.Canv1X = 0; // the picture's right half on the canvas' left edge
        s.w.Canv1Y = 0;
        s.w.DrapSauverCart1 = true;
        s.answer({ Button::Action });
        s.w.ActSauvF();
        const QImage saved(s.at("Cartes/Lune-1.png"));
        QCOMPARE(saved.size(), QSize(100, 142));
        QCOMPARE(saved.pixel(99, 141), backdrop ? qRgb(250, 250, 0) : qRgb(0, 255, 0));
        QCOMPARE(saved.pixel(20, 20), qRgb(40, 120, 200)); // the fixture's colour
        QCOMPARE(saved.pixel(60, 20), backdrop ? qRgb(250, 250, 0) : qRgb(0, 255, 0));
    }

    // A picture card without picture, or whose label names no factor, is saved at
    // the list's factor, 72 dpi a step; nothing crashes.
    void pictureCardWithoutPicture()
    {
        Saving s(lunePair(), 3);
        s.w.PopupDpi()->setSelectedRowIndex(1);
        QCOMPARE(s.w.PopupDpi()->selectedRowText(), "@2x");
        s.w.ImgCarte1 = QImage();
        s.w.LabDpi1()->setText("#?#");
        s.w.DrapSauverCart1 = true;
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(pictureOf(s.at("Cartes/Lune-1.png")), "PNG 200x284 144");
        QCOMPARE(s.flags(), "FF");
    }

    // ---- The commands.

    // The Save button saves; a save during text editing ends it and writes card 1.
    void saveButtonAndTextEditing()
    {
        Saving s(lunePair(), 0);
        App::EnableMenuBoutons();
        QVERIFY(!s.w.PushButtSauvFich()->isEnabled());
        s.w.SegButtEditTxt()->setSegmentSelected(0, true);
        s.w.TxtAreaC1()->setPlainText("Nouveau texte");
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QVERIFY(!s.w.SegButtEditTxt()->isSegmentSelected(0));
        QCOMPARE(ReadFile(s.at("Copyright.txt")), QByteArray("Nouveau texte\n"));

        s.w.TxtAreaC1()->setPlainText("Encore");
        s.w.DrapSauverCart1 = true;
        App::EnableMenuBoutons();
        QVERIFY(s.w.PushButtSauvFich()->isEnabled());
        s.seam().clear();
        s.answer({ Button::Action });
        s.w.PushButtSauvFich()->click();
        QCOMPARE(ReadFile(s.at("Copyright.txt")), QByteArray("Encore\n"));
        QCOMPARE(s.sounds(), 1);
    }

    // No game folder, or no "Cartes" on a pair row: told, nothing saved.
    void missingFolders()
    {
        Saving s(lunePair(), 3);
        chooseType(s.w.PopMenuTypFichC1(), "Bmp");
        QVERIFY(QDir(s.at("Cartes")).removeRecursively());
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { "Le dossier “Cartes” de ce dossier de jeu de cartes n'existait pas "
                                                    "et n'a pas pu être créé." });
        QCOMPARE(s.seam().count("beep"), 1);
        QCOMPARE(s.flags(), "TF");

        // The background and the back go into the game folder: no "Cartes" needed.
        s.pick(1);
        s.seam().clear();
        chooseType(s.w.PopMenuTypFichC1(), "Gif");
        s.answer({ Button::Action });
        s.w.ActSauvF();
        QCOMPARE(s.seam().messages(), QStringList { replaceQ("Fond.png") });
        QCOMPARE(pictureOf(s.at("Fond.gif")), "GIF 832x600");
        QCOMPARE(s.flags(), "FF");

        s.seam().clear();
        s.w.DrapSauverCart1 = true;
        s.w.NomJeuCour = "Absent";
        s.w.ActSauvF();
        QCOMPARE(s.seam().alerts(), QStringList { "Error ! Please contact the authors.\n"
                                                  "ActSauvF, DossJeux doesn't exist or NomJeuCour is ''!" });
        QCOMPARE(s.seam().count("beep"), 1);
        QVERIFY(s.seam().messages().isEmpty());
        QCOMPARE(s.flags(), "TF");
    }
};

QTEST_MAIN(TestWinMainSaving)
#include "tst_winmain_saving.moc"
