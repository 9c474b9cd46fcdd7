// Files dragged onto card 1's canvas and onto the backdrop check box of the real
// main window offscreen, with temporary files: a picture, a PDF, a sound, a text,
// links that lead somewhere and nowhere, a folder, two files at once. Each case
// shows the highlight (or none), the message, and what card 1 or the backdrop
// holds afterwards. Also the highlight's own placing and drawing, and the
// backdrop chosen through its dialog.
#include "GameTexts.h"
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "util/FileTypes.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace CardFileFixtures;

using namespace GameTexts;

namespace {

const QString KindMessage = QStringLiteral("Vous ne pouvez ouvrir que des fichiers images, textes ou sons.");
const QString PicturesMessage =
    QStringLiteral("Vous ne pouvez ouvrir que des fichiers images pour le fond et le dos.");
const QString Card1Full =
    QStringLiteral("La carte 1 doit être vide, vous devez d'abord effacer la carte actuelle.");

// The window on a game without background, back or cards ("Vide"), and one
// whose first pair holds two pictures ("Plein"); files to drag lie in "drops".
struct DropEditor : CardSlotsEditor
{
    DropEditor()
    {
        FileTypes::Initialize();
        MakeCardGame(games, "Vide", { { "Copyright.txt", "©" } });
        MakeCardGame(games, "Plein",
                     { { "Cartes/Lune-1.png", Picture(100, 142) }, { "Cartes/Lune-2.png", Picture(100, 142) } });
        const QString d = box.path("drops/");
        TestSupport::WriteFile(d + "photo.png", Picture(120, 90, 72, "PNG", QColor(200, 40, 40)));
        TestSupport::WriteFile(d + "PHOTO2.PNG", Picture(50, 71));
        TestSupport::WriteFile(d + "page.pdf", Pdf(QSizeF(200, 150)));
        TestSupport::WriteFile(d + "son.wav", Wav());
        TestSupport::WriteFile(d + "texte.txt", "Bonjour");
        TestSupport::WriteFile(d + "image.webp", "RIFF");
        TestSupport::WriteFile(d + "sansextension", "x");
        TestSupport::WriteFile(d + ".png", Picture(40, 40));
        TestSupport::WriteFile(d + "photo.heic", "x");
        TestSupport::WriteFile(d + "lettre.docx", "x");
        TestSupport::WriteFile(d + "chant.mp3", "x");
        TestSupport::WriteFile(d + "casse.png", "pas une image");
        TestSupport::MakeFolder(d + "dossier.png");
        TestSupport::MakeLink(d + "photo.png", d + "lien.png");
        TestSupport::MakeLink(d + "rien.png", d + "lien-casse.png");
        TestSupport::MakeLink(d + "dossier.png", d + "lien-dossier");
        // As the window's opening registers them.
        w.CanvC1()->setAcceptDrops(true);
        w.ChBoxImgFond()->setAcceptDrops(true);
        w.show();
        ready = QTest::qWaitForWindowExposed(&w);
        show("Vide", 3);
        settle();
    }

    void settle()
    {
        w.DrapSauverCart1 = w.DrapSauverCart2 = false;
        App::EnableMenuBoutons();
        box.seam.clear();
    }

    QList<QUrl> urls(const QStringList &names) const
    {
        QList<QUrl> list;
        for (const QString &n : names)
            list << (n.contains(QLatin1Char(':')) ? QUrl(n) : QUrl::fromLocalFile(box.path("drops/" + n)));
        return list;
    }

    // A drag comes over the target: whether it is let drop.
    bool enter(QWidget *target, const QStringList &names)
    {
        QMimeData mime;
        mime.setUrls(urls(names));
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    }

    void leave(QWidget *target)
    {
        QDragLeaveEvent e;
        QApplication::sendEvent(target, &e);
    }

    // The drop as Qt delivers it: only to a target that took the drag.
    void drop(QWidget *target, const QStringList &names)
    {
        QMimeData mime;
        mime.setUrls(urls(names));
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    // A drop reaching the handler whatever the drag's entry said (as when the
    // window's state changed during the drag).
    void dropAnyway(QWidget *target, const QStringList &names)
    {
        QMimeData mime;
        mime.setUrls(urls(names));
        if (target == w.CanvC1())
            w.CanvC1_DropObject(w.CanvC1(), &mime);
        else
            w.ChBoxImgFond_DropObject(w.ChBoxImgFond(), &mime);
    }

    // The highlight lies exactly over the target, anchored like it.
    bool highlightOver(const QWidget *target) const
    {
        const Canvas *c = w.CanvDrag();
        return c->isVisibleTo(&w) && c->geometry() == target->geometry()
            && Controls::Locks(c) == Controls::Locks(target);
    }

    // Hidden (as it is until the first drag, or after a drag that was refused).
    bool highlightHidden() const { return !w.CanvDrag()->isVisibleTo(&w); }

    // The highlight hidden and parked.
    bool highlightParked() const
    {
        const Canvas *c = w.CanvDrag();
        return !c->isVisibleTo(&w) && c->geometry() == QRect(0, 18, 16, 16)
            && Controls::Locks(c) == (Qt::LeftEdge | Qt::TopEdge);
    }

    // "Img WxH name", "Txt name", "Son name" or "-".
    QString card1() const
    {
        if (w.TypCart1.isEmpty())
            return QStringLiteral("-");
        QString s = SlotText::KindOf(w.TypCart1);
        if (!w.ImgOrg1.isNull())
            s += QStringLiteral(" %1x%2").arg(w.ImgOrg1.width()).arg(w.ImgOrg1.height());
        return s + QLatin1Char(' ') + w.Co1_Elt.name();
    }

    bool ready = false;
};

} // namespace

class TestWinMainDrops : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { App::FichImgFond = FolderItem(); }

    // ---- Card 1's canvas

    void canvasDrops_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QString>("message"); // after one beep; empty: none
        QTest::addColumn<QString>("card1");
        QTest::addColumn<QString>("pairName");

        const QString blank = QStringLiteral(":Paire 01");
        QTest::newRow("picture on a blank pair") << 3 << QStringList { "photo.png" } << true << QString()
                                                 << "Img 120x90 photo.png" << "photo";
        QTest::newRow("extension in capitals") << 3 << QStringList { "PHOTO2.PNG" } << true << QString()
                                               << "Img 50x71 PHOTO2.PNG" << "PHOTO2";
        QTest::newRow("sound") << 3 << QStringList { "son.wav" } << true << QString() << "Son 100x142 son.wav" << "son";
        QTest::newRow("text") << 3 << QStringList { "texte.txt" } << true << QString() << "Txt 100x142 texte.txt"
                              << "texte";
        QTest::newRow("link to a picture: its target") << 3 << QStringList { "lien.png" } << true << QString()
                                                       << "Img 120x90 photo.png" << "photo";
        QTest::newRow("link leading nowhere") << 3 << QStringList { "lien-casse.png" } << true << KindMessage << "-"
                                              << blank;
        QTest::newRow("link to a folder") << 3 << QStringList { "lien-dossier" } << true << KindMessage << "-"
                                          << blank;
        QTest::newRow("folder") << 3 << QStringList { "dossier.png" } << false << KindMessage << "-" << blank;
        QTest::newRow("two files") << 3 << QStringList { "photo.png", "texte.txt" } << false << KindMessage << "-"
                                   << blank;
        QTest::newRow("webp") << 3 << QStringList { "image.webp" } << false << KindMessage << "-" << blank;
        QTest::newRow("no extension") << 3 << QStringList { "sansextension" } << false << KindMessage << "-"
                                      << blank;
        QTest::newRow("heic") << 3 << QStringList { "photo.heic" } << false << KindMessage << "-" << blank;
        QTest::newRow("a name that is only an extension") << 3 << QStringList { ".png" } << false << KindMessage
                                                          << "-" << blank;
        QTest::newRow("not a file here") << 3 << QStringList { "https://example.org/photo.png" } << false
                                         << KindMessage << "-" << blank;
        QTest::newRow("picture as the background") << 1 << QStringList { "photo.png" } << true << QString()
                                                   << "Img 120x90 photo.png" << "";
        QTest::newRow("PDF as the back") << 2 << QStringList { "page.pdf" } << true << QString()
                                         << "Img 200x150 page.pdf" << "";
        QTest::newRow("sound on the background row") << 1 << QStringList { "son.wav" } << false << PicturesMessage
                                                     << "-" << "";
        QTest::newRow("text on the back row") << 2 << QStringList { "texte.txt" } << false << PicturesMessage << "-"
                                              << "";
        QTest::newRow("mp3 on the back row") << 2 << QStringList { "chant.mp3" } << false << PicturesMessage << "-"
                                             << "";
        QTest::newRow("docx on the background row") << 1 << QStringList { "lettre.docx" } << false << PicturesMessage
                                                    << "-" << "";
    }

    void canvasDrops()
    {
        QFETCH(int, row);
        QFETCH(QStringList, items);
        QFETCH(bool, highlighted);
        QFETCH(QString, message);
        QFETCH(QString, card1);
        QFETCH(QString, pairName);
        DropEditor e;
        QVERIFY(e.ready);
        WinMain &w = e.w;
        if (row != 3) {
            e.pick(row);
            e.settle();
        }
        QVERIFY(w.PushButtOuvFich()->isEnabled());
        w.PopupCartes()->setFocus();

        QCOMPARE(e.enter(w.CanvC1(), items), highlighted);
        QCOMPARE(e.highlightOver(w.CanvC1()), highlighted);
        QVERIFY(highlighted || e.highlightHidden());
        e.drop(w.CanvC1(), items);
        if (!highlighted) {
            // A drag not taken never drops: nothing happened. The handler's own
            // checks still refuse it when a drop comes.
            QVERIFY(e.box.seam.events.isEmpty());
            QVERIFY(w.PopupCartes()->hasFocus());
            e.dropAnyway(w.CanvC1(), items);
        }

        QVERIFY(e.highlightParked());
        QCOMPARE(e.box.seam.messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(e.box.seam.count("beep"), message.isEmpty() ? 0 : 1);
        QCOMPARE(e.card1(), card1);
        QCOMPARE(w.DrapSauverCart1, card1 != "-");
        if (row == 3)
            QCOMPARE(w.TxtFieldNomC()->text(), pairName);
        // From the check of card 1 on, the keyboard goes to its sink.
        QVERIFY(w.CanvFocus()->hasFocus());
        if (!message.isEmpty()) {
            const auto box = e.box.seam.eventsOf("messageBox").first().box;
            QCOMPARE(box.actionCaption, QStringLiteral("Ok"));
            QCOMPARE(box.cancelCaption, QString());
            QCOMPARE(box.icon, Platform::IconKind::Note);
            QCOMPARE(box.window, &w);
        }
    }

    // Card 1 already holds a card: no drag is taken, and a drop says why.
    void canvasWithCard1Full()
    {
        DropEditor e;
        WinMain &w = e.w;
        e.show("Plein", 3);
        e.settle();
        QVERIFY(!w.PushButtOuvFich()->isEnabled());
        const QImage before = w.ImgOrg1;
        QVERIFY(!e.enter(w.CanvC1(), { "photo.png" }));
        QVERIFY(e.highlightHidden());
        e.dropAnyway(w.CanvC1(), { "photo.png" });
        QCOMPARE(e.box.seam.messages(), QStringList { Card1Full });
        QCOMPARE(e.box.seam.count("beep"), 1);
        QCOMPARE(w.ImgOrg1, before);
        QVERIFY(w.Co1_Elt.isNull());
        QVERIFY(!w.DrapSauverCart1);
    }

    void canvasWithoutGame_data()
    {
        QTest::addColumn<bool>("menusFree");
        QTest::addColumn<bool>("gamesFolder");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("games folder there") << true << true << QStringList { CreateGame };
        QTest::newRow("no games folder") << true << false << QStringList { ChooseFolder };
        QTest::newRow("menus busy: the beep alone") << false << true << QStringList();
    }

    // No current game (or the menus busy): refused while dragging; a drop beeps
    // and, with the menus free, tells what to do first.
    void canvasWithoutGame()
    {
        QFETCH(bool, menusFree);
        QFETCH(bool, gamesFolder);
        QFETCH(QStringList, messages);
        DropEditor e;
        WinMain &w = e.w;
        w.NomJeuCour.clear();
        if (!gamesFolder)
            App::DossJeux = FolderItem();
        Fncts::DrapMenu = menusFree;
        App::EnableMenuBoutons();
        e.box.seam.clear();
        QVERIFY(!e.enter(w.CanvC1(), { "photo.png" }));
        QVERIFY(e.highlightHidden());
        e.dropAnyway(w.CanvC1(), { "photo.png" });
        QCOMPARE(e.box.seam.messages(), messages);
        QCOMPARE(e.box.seam.count("beep"), 1);
        QCOMPARE(e.card1(), QStringLiteral("-"));
    }

    // ---- The highlight

    // In and out again leaves nothing; from one target to the other it moves and
    // takes the new target's anchors.
    void highlightFollowsTheDrag()
    {
        DropEditor e;
        WinMain &w = e.w;
        QVERIFY(e.enter(w.CanvC1(), { "photo.png" }));
        QVERIFY(e.highlightOver(w.CanvC1()));
        e.leave(w.CanvC1());
        QVERIFY(e.highlightParked());

        QVERIFY(e.enter(w.CanvC1(), { "photo.png" }));
        QVERIFY(e.enter(w.ChBoxImgFond(), { "photo.png" }));
        QVERIFY(e.highlightOver(w.ChBoxImgFond()));
        e.leave(w.ChBoxImgFond());
        QVERIFY(e.highlightParked());
        QVERIFY(e.box.seam.events.isEmpty());

        // Any negative side hides; a side of 0 still shows.
        w.AffCanvDrag(30, 40, 0, 10, false, false, true, true);
        QVERIFY(w.CanvDrag()->isVisibleTo(&w));
        QCOMPARE(w.CanvDrag()->geometry(), QRect(30, 40, 0, 10));
        QCOMPARE(Controls::Locks(w.CanvDrag()), Qt::RightEdge | Qt::BottomEdge);
        w.AffCanvDrag(30, 40, 50, -1, false, false, true, true);
        QVERIFY(e.highlightParked());
        w.AffCanvDrag(30, 40, 50, -1, false, false, true, true);
        QVERIFY(e.highlightParked());
        // The mouse goes through it to the target beneath.
        QVERIFY(w.CanvDrag()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // A black veil of 30 % opacity with rounded corners, as large as the canvas.
    void highlightDrawing()
    {
        DropEditor e;
        WinMain &w = e.w;
        w.AffCanvDrag(0, 0, 60, 40, true, true, false, false);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter g(&image);
            w.CanvDrag_Paint(w.CanvDrag(), g, QRect());
        }
        QCOMPARE(QColor(image.pixel(30, 20)), QColor(178, 178, 178));
        // The corners are rounded off.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(59, 39)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(30, 0)), QColor(178, 178, 178));
    }

    // ---- The backdrop check box

    void backdropDrops_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QSize>("backdrop"); // the picture afterwards
        QTest::addColumn<QString>("file");   // the remembered file afterwards
        const QSize before(10, 10);
        QTest::newRow("picture") << QStringList { "photo.png" } << true << QString() << QSize(120, 90)
                                 << "photo.png";
        QTest::newRow("PDF") << QStringList { "page.pdf" } << true << QString() << QSize(200, 150) << "page.pdf";
        QTest::newRow("link to a picture: its target") << QStringList { "lien.png" } << true << QString()
                                                       << QSize(120, 90) << "photo.png";
        QTest::newRow("link leading nowhere") << QStringList { "lien-casse.png" } << true << PicturesMessage
                                              << before << "fond.png";
        QTest::newRow("sound") << QStringList { "son.wav" } << false << PicturesMessage << before << "fond.png";
        QTest::newRow("text") << QStringList { "texte.txt" } << false << PicturesMessage << before << "fond.png";
        QTest::newRow("folder") << QStringList { "dossier.png" } << false << PicturesMessage << before << "fond.png";
        QTest::newRow("two pictures") << QStringList { "photo.png", "PHOTO2.PNG" } << false << PicturesMessage
                                      << before << "fond.png";
        QTest::newRow("broken picture") << QStringList { "casse.png" } << true
                                        << QStringLiteral("Le fichier “casse.png” n'est pas une image lisible : il "
                                                          "est endommagé ou d'un autre format.")
                                        << before << "fond.png";
    }

    // An earlier backdrop is hidden (box unchecked); a dropped picture replaces it
    // and checks the box; a refused or unreadable one changes nothing.
    void backdropDrops()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, highlighted);
        QFETCH(QString, message);
        QFETCH(QSize, backdrop);
        QFETCH(QString, file);
        DropEditor e;
        WinMain &w = e.w;
        const QString earlier = e.box.path("fond.png");
        TestSupport::WriteFile(earlier, Picture(10, 10));
        App::FichImgFond = FolderItem(earlier);
        App::DerEltSelect = FolderItem(earlier);
        w.ImgFond = QImage(10, 10, QImage::Format_RGB32);
        QVERIFY(w.ChBoxImgFond()->isEnabled());

        QCOMPARE(e.enter(w.ChBoxImgFond(), items), highlighted);
        QCOMPARE(e.highlightOver(w.ChBoxImgFond()), highlighted);
        QVERIFY(highlighted || e.highlightHidden());
        e.drop(w.ChBoxImgFond(), items);
        if (!highlighted) {
            QVERIFY(e.box.seam.events.isEmpty());
            e.dropAnyway(w.ChBoxImgFond(), items);
        }
        QVERIFY(e.highlightParked());
        QCOMPARE(e.box.seam.messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(e.box.seam.count("beep"), message.isEmpty() ? 0 : 1);
        QCOMPARE(w.ImgFond.size(), backdrop);
        QCOMPARE(w.ChBoxImgFond()->isChecked(), message.isEmpty());
        QCOMPARE(App::FichImgFond.name(), file);
        QCOMPARE(App::DerEltSelect.name(), file);
        QCOMPARE(w.DrapSauverCart1, false);
    }

    // With a text card in card 1 the box is disabled: a drag over it is not taken
    // and a drop on it does nothing (Qt gives a disabled control no drag events).
    void backdropBoxDisabled()
    {
        DropEditor e;
        WinMain &w = e.w;
        w.TypCart1 = QStringLiteral("CarteTypeTxt");
        App::EnableMenuBoutons();
        QVERIFY(!w.ChBoxImgFond()->isEnabled());
        QVERIFY(!e.enter(w.ChBoxImgFond(), { "photo.png" }));
        QVERIFY(e.highlightHidden());
        e.drop(w.ChBoxImgFond(), { "photo.png" });
        QVERIFY(e.box.seam.events.isEmpty());
        QVERIFY(w.ImgFond.isNull());
        QVERIFY(!w.ChBoxImgFond()->isChecked());
    }

    // ---- The backdrop through its dialog and its check box

    // First use: checking the box asks for a file (in Documents, nothing chosen
    // before); cancelling unchecks it again. A chosen picture is shown, and the
    // next open dialog starts in its folder.
    void backdropChosenByTheBox()
    {
        DropEditor e;
        WinMain &w = e.w;
        App::DerEltSelect = FolderItem();
        w.ChBoxImgFond()->click();
        QCOMPARE(e.box.seam.count("fileDialog"), 1);
        const auto asked = e.box.seam.eventsOf("fileDialog").first().file;
        QCOMPARE(asked.prompt, QStringLiteral("Sélectionner un fichier :"));
        QCOMPARE(asked.window, nullptr);
        QVERIFY(TestSupport::NameFilterTakes(asked.nameFilter, "a.png"));
        QVERIFY(TestSupport::NameFilterTakes(asked.nameFilter, "a.PDF"));
        QVERIFY(!TestSupport::NameFilterTakes(asked.nameFilter, "a.wav"));
        QVERIFY(!w.ChBoxImgFond()->isChecked());
        QVERIFY(w.ImgFond.isNull());

        e.box.seam.clear();
        e.box.seam.fileAnswers.enqueue(e.box.path("drops/photo.png"));
        w.ChBoxImgFond()->click();
        QVERIFY(w.ChBoxImgFond()->isChecked());
        QCOMPARE(w.ImgFond.size(), QSize(120, 90));
        QCOMPARE(App::FichImgFond.path(), e.box.path("drops/photo.png"));

        // The card's open dialog starts where the backdrop was found.
        e.box.seam.clear();
        w.PushButtOuvFich()->click();
        QCOMPARE(e.box.seam.eventsOf("fileDialog").first().file.initialFolder, e.box.path("drops"));
    }

    // Hidden and shown again, the backdrop is the picture read before, even when
    // its file has changed since; when its file is gone the dialog opens, and a
    // cancel keeps the box checked with the earlier picture.
    void backdropShownAgain()
    {
        DropEditor e;
        WinMain &w = e.w;
        const QString file = e.box.path("fond.png");
        TestSupport::WriteFile(file, Picture(10, 10));
        e.box.seam.fileAnswers.enqueue(file);
        w.ActImgFond(FolderItem());
        QCOMPARE(w.ImgFond.size(), QSize(10, 10));
        w.ChBoxImgFond()->click();
        QVERIFY(!w.ChBoxImgFond()->isChecked());
        TestSupport::WriteFile(file, Picture(20, 20));
        e.box.seam.clear();
        w.ChBoxImgFond()->click();
        QVERIFY(w.ChBoxImgFond()->isChecked());
        QCOMPARE(w.ImgFond.size(), QSize(10, 10));
        QCOMPARE(e.box.seam.count("fileDialog"), 0);

        w.ChBoxImgFond()->click();
        QFile::remove(file);
        w.ChBoxImgFond()->click();
        QCOMPARE(e.box.seam.count("fileDialog"), 1);
        QVERIFY(w.ChBoxImgFond()->isChecked());
        QCOMPARE(w.ImgFond.size(), QSize(10, 10));
    }

    // The menu's command always asks, also with a backdrop shown; a file that
    // can't be read is told about and leaves the backdrop, the box and the
    // remembered files as they were.
    void unreadableBackdropChangesNothing()
    {
        DropEditor e;
        WinMain &w = e.w;
        e.box.seam.fileAnswers.enqueue(e.box.path("drops/photo.png"));
        w.ActImgFond(FolderItem());
        QVERIFY(w.ChBoxImgFond()->isChecked());
        e.box.seam.clear();
        e.box.seam.fileAnswers.enqueue(e.box.path("drops/casse.png"));
        w.ActImgFond(FolderItem());
        QCOMPARE(e.box.seam.count("fileDialog"), 1);
        QCOMPARE(e.box.seam.messages(),
                 QStringList { QStringLiteral("Le fichier “casse.png” n'est pas une image lisible : il est endommagé "
                                              "ou d'un autre format.") });
        QVERIFY(w.ChBoxImgFond()->isChecked());
        QCOMPARE(w.ImgFond.size(), QSize(120, 90));
        QCOMPARE(App::FichImgFond.name(), QStringLiteral("photo.png"));
        QCOMPARE(App::DerEltSelect.name(), QStringLiteral("photo.png"));
    }

    // The first choice unreadable: the box is not left checked without a picture.
    void unreadableFirstBackdrop()
    {
        DropEditor e;
        e.box.seam.fileAnswers.enqueue(e.box.path("drops/casse.png"));
        e.w.ChBoxImgFond()->click();
        QCOMPARE(e.box.seam.messages().size(), 1);
        QVERIFY(!e.w.ChBoxImgFond()->isChecked());
        QVERIFY(e.w.ImgFond.isNull());
        QVERIFY(App::FichImgFond.isNull());
    }
};

QTEST_MAIN(TestWinMainDrops)
#include "tst_winmain_drops.moc"
