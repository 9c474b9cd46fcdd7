#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

// A run of this test program in a process of its own, for what only a whole run
// shows (the exit code, the real start-up). The child side prints its findings as
// one JSON line with PrintFindings; the parent reads them back.
namespace SelfRun {

struct Child
{
    QProcess process;
    QJsonObject findings; // empty when the child printed none
    QByteArray errors;    // what it wrote to stderr

    // Starts this program with the system environment plus added, and waits up to
    // 30 s; false when it did not finish in time.
    bool run(const QProcessEnvironment &added);
};

void PrintFindings(const QJsonObject &findings);

} // namespace SelfRun
