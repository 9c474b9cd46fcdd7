/*
 * Implements the scripted seam: each override records an Event stamped with the scripted clock,
 * then answers from a queue or a flag. Instances stack: a new one makes itself the platform and
 * remembers the previous innermost, which its destructor reinstalls, so lifetimes must nest.
 */
#include "ScriptedPlatform.h"

#include "platform/RealPlatform.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace {
ScriptedPlatform *g_innermost = nullptr;
}

ScriptedPlatform::ScriptedPlatform()
    : m_outer(g_innermost)
{
    g_innermost = this;
    SetPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform()
{
    g_innermost = m_outer;
    SetPlatform(m_outer);
}

void ScriptedPlatform::record(Event e)
{
    // Stamps the event with the current scripted tick, so a test can tell which wait it followed.
    e.tick = m_ticks;
    events.append(std::move(e));
}

void ScriptedPlatform::record(const QString &kind, const QString &text)
{
    Event e;
    e.kind = kind;
    e.text = text;
    record(std::move(e));
}

QList<ScriptedPlatform::Event> ScriptedPlatform::eventsOf(const QString &kind) const
{
    QList<Event> out;
    for (const Event &e : events)
        if (e.kind == kind)
            out.append(e);
    return out;
}

QStringList ScriptedPlatform::messages() const
{
    QStringList out;
    for (const Event &e : events)
        if (e.kind == QLatin1String("messageBox"))
            out.append(e.box.message);
    return out;
}

QStringList ScriptedPlatform::alerts() const
{
    QStringList out;
    for (const Event &e : events)
        if (e.kind == QLatin1String("plainAlert"))
            out.append(e.text);
    return out;
}

Platform::Button ScriptedPlatform::messageBox(const MessageBoxRequest &request)
{
    Event e;
    e.kind = QStringLiteral("messageBox");
    e.box = request;
    record(e);
    // The observer runs after the request is recorded, so it already sees it in events, and before
    // the answer is taken.
    if (onMessageBox)
        onMessageBox(request);
    // An empty queue gives the request's own safe answer.
    if (boxAnswers.isEmpty())
        return request.safeAnswer;
    return boxAnswers.dequeue();
}

void ScriptedPlatform::plainAlert(const QString &text)
{
    record(QStringLiteral("plainAlert"), text);
}

std::optional<QString> ScriptedPlatform::fileDialog(const FileDialogRequest &request)
{
    Event e;
    e.kind = QStringLiteral("fileDialog");
    e.file = request;
    record(e);
    if (onFileDialog)
        onFileDialog(request);
    if (fileAnswers.isEmpty())
        return std::nullopt;
    return fileAnswers.dequeue();
}

std::optional<QColor> ScriptedPlatform::colorDialog(const ColorRequest &request)
{
    Event e;
    e.kind = QStringLiteral("colorDialog");
    e.text = request.title;
    e.color = request;
    record(e);
    if (onColorDialog)
        onColorDialog(request);
    if (colorAnswers.isEmpty())
        return std::nullopt;
    return colorAnswers.dequeue();
}

void ScriptedPlatform::beep()
{
    record(QStringLiteral("beep"));
}

bool ScriptedPlatform::playSound(const Sound &sound, bool)
{
    record(QStringLiteral("playSound"), sound.name);
    if (soundsFail)
        return false;
    // A zero serial plays but is never tracked, so isSoundPlaying stays false for it.
    if (sound.serial)
        soundsPlaying.insert(sound.serial);
    return true;
}

void ScriptedPlatform::stopSound(const Sound &sound)
{
    record(QStringLiteral("stopSound"), sound.name);
    soundsPlaying.remove(sound.serial);
}

bool ScriptedPlatform::openUrl(const QUrl &url)
{
    Event e;
    e.kind = QStringLiteral("openUrl");
    e.text = url.toString();
    e.url = url;
    record(std::move(e));
    return true;
}

void ScriptedPlatform::modalWindowShown(QWidget *window)
{
    record(QStringLiteral("window"), window->objectName());
    // The queued action runs first; a safe button is pressed only if the window is still visible
    // afterwards, so an action that closes the window ends it.
    if (!windowActions.isEmpty())
        windowActions.dequeue()(window);
    if (!window->isVisible())
        return;
    // Names are tried in this order and only the first button found is clicked, so a cancel button
    // wins over an Ok one.
    for (const char *name : { "PushButtAnnuler", "PushButtonAnnul", "BoutonOk", "PushButtOk" }) {
        if (auto *button = window->findChild<QPushButton *>(QString::fromLatin1(name))) {
            button->click();
            return;
        }
    }
}

bool ScriptedPlatform::revealFile(const QString &path)
{
    record(QStringLiteral("reveal"), path);
    return true;
}

bool ScriptedPlatform::launchApplication(const QString &path)
{
    record(QStringLiteral("launch"), path);
    // With launchForReal the program is started and its success returned; otherwise launchSucceeds
    // is returned.
    return launchForReal ? RealPlatform::startProgram(path) : launchSucceeds;
}

void ScriptedPlatform::processEvents()
{
    // Without an application object there is no event loop to run.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void ScriptedPlatform::waitTicks(qint64 count)
{
    record(QStringLiteral("wait"), QString::number(count));
    // The wait is recorded at the tick before it moves: at 1000, waitTicks(30) records "wait" at
    // tick 1000 and leaves the clock at 1030.
    m_ticks += count;
    processEvents();
}
