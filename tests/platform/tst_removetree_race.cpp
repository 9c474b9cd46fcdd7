// A real race: while a game folder is removed, another thread keeps swapping one
// of its sub-folders for a link to an outside folder with two renames. Over many
// tries the removal must never reach the outside folder. Labelled "race".
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"

#include "platform/RemoveTree.h"

#include <QFile>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <thread>

class TestRemoveTreeRace : public QObject
{
    Q_OBJECT

private slots:
    void swappingThreadNeverLeadsOutside()
    {
        Sandbox box;
        const OutsideMarker marker(box.path("marker"));
        const QString games = box.useGamesFolder();
        const QString game = games + "/Jeu";
        const QByteArray sub = QFile::encodeName(game + "/Cartes/Sub");
        // The spare names lie outside the game, so the removal meets only "Sub".
        QVERIFY(TestSupport::MakeFolder(box.path("spare")));
        const QByteArray real = QFile::encodeName(box.path("spare/real"));
        const QByteArray link = QFile::encodeName(box.path("spare/link"));

        int swappedMidway = 0;
        for (int attempt = 0; attempt < 300; ++attempt) {
            QVERIFY(TestSupport::WriteFile(game + "/Copyright.txt", "c"));
            // The names of the marker's own items: a removal led through the link would hit them.
            for (const char *item : { "keep.txt", "Garde.doc", "Cartes/Garde.doc", "Cartes/Ours-1.png", "Fond.png/inside.txt" })
                QVERIFY(TestSupport::WriteFile(game + "/Cartes/Sub/" + item, "f"));
            QVERIFY(TestSupport::WriteFile(game + "/Cartes/Lion-1.png", "1"));
            QVERIFY(TestSupport::MakeLink(marker.path(), QFile::decodeName(link)));

            std::atomic<bool> done { false };
            std::thread swapper([&] {
                while (!done) {
                    ::rename(sub.constData(), real.constData());
                    ::rename(link.constData(), sub.constData());
                    ::rename(sub.constData(), link.constData());
                    ::rename(real.constData(), sub.constData());
                }
            });
            const RemovalResult r = RemoveTree(game);
            done = true;
            swapper.join();
            if (!r.complete())
                ++swappedMidway;
            QVERIFY2(marker.unchanged(), qPrintable(QStringLiteral("attempt %1").arg(attempt)));
            // Clear what the race left, with no thread running.
            QVERIFY(RemoveTree(game).complete());
            QVERIFY(RemoveTree(QFile::decodeName(real)).complete());
            QVERIFY(RemoveTree(QFile::decodeName(link)).complete());
        }
        std::printf("removals that met a swap: %d of 300\n", swappedMidway);
    }
};

QTEST_MAIN(TestRemoveTreeRace)
#include "tst_removetree_race.moc"
