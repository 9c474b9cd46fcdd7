/*
 * Runs this same executable as a child with extra environment variables and parses its stdout as
 * one JSON object, which the child writes with PrintFindings.
 */
#include "SelfRun.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>

namespace SelfRun {

bool Child::run(const QProcessEnvironment &added)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(added);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {});
    const bool finished = process.waitForFinished(30000);
    // Output that is not a JSON object gives an empty findings object; whatever was written is
    // read even after a timeout.
    findings = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    errors = process.readAllStandardError();
    return finished;
}

void PrintFindings(const QJsonObject &findings)
{
    std::fputs(QJsonDocument(findings).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace SelfRun
