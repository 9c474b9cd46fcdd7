#pragma once

#include "library/CheckAlerts.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace CardListFixtures {

// Makes a game folder under gamesFolder: each entry of items is a path relative to
// the game folder; "name/" makes a folder, "name->target" a symbolic link to target
// (relative to the link's folder), anything else an empty file.
bool makeGame(const QString &gamesFolder, const QString &game, const QStringList &items);

// "Copyright.txt", "Fond.png", "Dos.png" and the 32 files of 16 pairs "Pnn-1.png" / "Pnn-2.txt".
QStringList completeGame();
// count pairs "Pnn-1.png" / "Pnn-2.png" in "Cartes", nn from 01.
QStringList pairFiles(int count);

// Records the problems shown and answers from a queue ("Ok" when empty).
class RecordedAlerts : public CheckAlerts
{
public:
    QList<CheckProblem> shown;
    QQueue<bool> answers;
    bool continueChecks(const CheckProblem &problem) override
    {
        shown.append(problem);
        return answers.isEmpty() ? true : answers.dequeue();
    }
};

} // namespace CardListFixtures
