// Files that are not what their names say, met by the real main window: a named
// pipe, a socket or a device carrying a card's name, and a file too large to hold.
// None may block the window or fill its memory; each is told as a file that can't
// be read, and the slot keeps what it had.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "TestSupport.h"

#include "mainwindow/WinMain.h"
#include "platform/FileReading.h"
#include "platform/NativeName.h"

#include <QFile>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace CardFileFixtures;
using namespace SlotText;

namespace {

const QString Unreadable = QStringLiteral("Le fichier “%1” n'a pas pu être lu.");

// Puts an item of the given kind at path: "fifo", "socket", "zero" (the endless
// device), or "huge" (a file past the ceiling, holding no data). False when the
// system refuses (a device needs the right to make one).
bool makeItem(const QString &kind, const QString &path)
{
    const QByteArray native = NativeName::Encode(path);
    if (kind == "fifo")
        return ::mkfifo(native.constData(), 0644) == 0;
    if (kind == "zero")
        return ::mknod(native.constData(), S_IFCHR | 0644, makedev(1, 5)) == 0;
    if (kind == "socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (fd < 0 || native.size() >= qsizetype(sizeof address.sun_path))
            return false;
        qstrcpy(address.sun_path, native.constData());
        const bool ok = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return ok;
    }
    if (kind == "huge") {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(FileReading::MaxFileBytes + 1);
    }
    return false;
}

void addKinds(const char *slot, const char *name)
{
    for (const char *kind : { "fifo", "socket", "zero", "huge" })
        QTest::addRow("%s %s %s", slot, kind, name) << QString(slot) << QString(kind) << QString(name);
}

} // namespace

class TestWinMainHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void loadIntoASlot_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        addKinds("C1", "Lion-1.png");
        addKinds("C2", "Lion-2.txt");
        addKinds("C2", "Lion-2.wav");
        addKinds("C1", "Lion-1.pict");
        addKinds("CpRg", "Copyright.txt");
    }

    void loadIntoASlot()
    {
        QFETCH(QString, code);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        CardSlotsEditor e;
        WinMain &w = e.w;
        const bool copyright = code == "CpRg";
        if (copyright) {
            QVERIFY(TestSupport::WriteFile(e.box.path("old.txt"), "Ancien texte"));
            QCOMPARE(w.CreerCarte(code, FolderItem(e.box.path("old.txt")), ".txt", false), "0x0");
        } else {
            QVERIFY(TestSupport::WriteFile(e.box.path("good.png"), Picture(200, 284)));
            QCOMPARE(w.CreerCarte(code, FolderItem(e.box.path("good.png")), ".png", false), "100x142");
        }
        const QString before = code == "C2" ? Card2(w) : Card1(w);
        const QString textBefore = w.TxtAreaC1()->toPlainText();
        e.box.seam.clear();

        const QString path = e.box.path(name);
        if (!makeItem(kind, path))
            QSKIP("this system does not make such an item here");
        QCOMPARE(w.CreerCarte(code, FolderItem(path), name.mid(name.lastIndexOf('.')), false), QString());
        QCOMPARE(e.box.seam.messages(), QStringList { Unreadable.arg(name) });
        QCOMPARE(code == "C2" ? Card2(w) : Card1(w), before);
        QCOMPARE(w.TxtAreaC1()->toPlainText(), textBefore);
    }

    // A file whose name is not UTF-8 (made on another system) is read by its own bytes.
    void nameThatIsNotUtf8()
    {
        CardSlotsEditor e;
        const QString path = e.box.path(NativeName::Decode("Le\xf3n.txt"));
        QFile f(QString::fromLatin1("%1/Le\u00f3n.txt").arg(e.box.path()));
        {
            const QByteArray native = NativeName::Encode(path);
            QVERIFY(native.endsWith("Le\xf3n.txt"));
            FILE *out = std::fopen(native.constData(), "wb");
            QVERIFY(out);
            std::fputs("Lion\n", out);
            std::fclose(out);
        }
        QVERIFY(!f.exists()); // no other name reaches it
        QCOMPARE(e.w.CreerCarte("C2", FolderItem(path), ".txt", false), "100x142");
        QCOMPARE(e.box.seam.messages(), QStringList());
        QCOMPARE(e.w.TexteC2, "Lion\n");
    }

    // A game whose copyright file, backdrop, back and a card are pipes opens, row
    // after row, each told once; the regular files beside them load.
    void gameOfPipes()
    {
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Tuyaux", { { "Copyright.txt", "x" },
                                                   { "Dos.png", Picture(100, 142) },
                                                   { "Cartes/Lion-2.png", Picture(100, 142) } }));
        const QString game = e.games + "/Tuyaux/";
        QVERIFY(QFile::remove(game + "Copyright.txt"));
        QVERIFY(makeItem("fifo", game + "Copyright.txt"));
        QVERIFY(makeItem("fifo", game + "Fond.png"));
        QVERIFY(makeItem("fifo", game + "Cartes/Lion-1.png"));

        e.show("Tuyaux", 0);
        QCOMPARE(e.box.seam.messages(), QStringList { Unreadable.arg("Copyright.txt") });
        QCOMPARE(e.w.TxtAreaC1()->toPlainText(), QString());
        e.box.seam.clear();
        e.pick(1);
        QCOMPARE(e.box.seam.messages(), QStringList { Unreadable.arg("Fond.png") });
        e.box.seam.clear();
        e.pick(2);
        QCOMPARE(e.box.seam.messages(), QStringList());
        QCOMPARE(Card1(e.w), "Img 100x142 @1x [*Png Bmp Jpeg Tiff Gif] Dos.png");
        e.pick(3);
        QCOMPARE(e.box.seam.messages(), QStringList { Unreadable.arg("Lion-1.png") });
        QCOMPARE(Card1(e.w), "- -  [] Lion-1.png");
        QCOMPARE(Card2(e.w), "Img 100x142 @1x [*Png Bmp Jpeg Tiff Gif] Lion-2.png");
        QCOMPARE(Flags(e.w), "FF");
    }
};

QTEST_MAIN(TestWinMainHostileFiles)
#include "tst_winmain_hostilefiles.moc"
