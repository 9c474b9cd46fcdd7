/*
 * Timing and sound helpers driven by CurrentPlatform(). Pause waits in ticks, and BeepNbT spaces
 * its beeps with Pause. PlayT rate-limits sounds through a count that decays with time. That count
 * lives in one function-local static, shared by PlayT, ResetPlayT and PlayTCounters for the whole
 * run. The other functions call the platform for the clipboard, held keys and the compiler
 * description.
 */
#include "util/Fncts_Sounds.h"

#include "util/Fncts_Dialogs.h"

#include <algorithm>

#ifndef VAMBROLITH_COMPILER_NAME
// Fallbacks used when the build defines no compiler name or version.
#define VAMBROLITH_COMPILER_NAME "C++"
#endif
#ifndef VAMBROLITH_COMPILER_VERSION
#define VAMBROLITH_COMPILER_VERSION ""
#endif

namespace Fncts {

namespace {
constexpr qint16 kBurstPlays = 50;
constexpr qint64 kTicksPerPlay = 12;
constexpr qint64 kFailurePenalty = 120;
constexpr quint16 kTicksBetweenBeeps = 10;

// Division that rounds toward minus infinity: floorDiv(-5, 12) is -1, not 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

void Pause(quint16 ticks, bool legacy)
{
    Platform &p = CurrentPlatform();
    // The end is fixed once, and the loop reads the clock again after each wait, so a wait that
    // ends early is followed by another for the remainder.
    const qint64 end = p.ticks() + ticks;
    for (;;) {
        const qint64 now = p.ticks();
        if (now >= end)
            return;
        if (legacy) {
            DeveloperAlert(AlertForm::OneLine,
                           QStringLiteral("Error ! Please contact the authors, Fncts - Pause should no longer use App.DoEvents !"));
            p.processEvents();
        }
        p.waitTicks(end - now);
    }
}

void BeepNbT(qint16 count)
{
    if (count <= 0)
        return;
    CurrentPlatform().beep();
    // Example: count 3 gives beep, 10 ticks, beep, 10 ticks, beep: 20 ticks of pauses in all.
    for (qint16 i = 1; i < count; ++i) {
        Pause(kTicksBetweenBeeps, false);
        CurrentPlatform().beep();
    }
}

PlayTState &PlayTCounters()
{
    static PlayTState state;
    return state;
}

void ResetPlayT()
{
    PlayTCounters() = PlayTState();
}

void PlayT(const Platform::Sound *sound, bool wait)
{
    PlayTState &s = PlayTCounters();
    const qint64 now = CurrentPlatform().ticks();
    // Example: 30 ticks since the last accepted play lower the count by floor(30/12) = 2. A clock
    // still before TpDerTicks, as after a failure penalty, lowers it by nothing.
    const qint64 decay = std::max<qint64>(0, floorDiv(now - s.TpDerTicks, kTicksPerPlay));
    s.iNbrSon = qint16(std::max<qint64>(0, s.iNbrSon - decay));
    // At 50 the sound is dropped and neither the count nor the time moves, so the decay keeps
    // running from the last accepted play.
    if (s.iNbrSon >= kBurstPlays)
        return;
    s.TpDerTicks = now;
    ++s.iNbrSon;
    if (!sound)
        return;
    // Each play gets a player of its own, so a sound still playing is never cut off.
    bool played = false;
    try {
        played = CurrentPlatform().playSound(*sound, wait);
    } catch (...) {
        played = false;
    }
    // Moving TpDerTicks 120 ticks ahead holds back ten plays' worth of decay.
    if (!played)
        s.TpDerTicks += kFailurePenalty;
}

Platform::Sound CloneSound(const Platform::Sound &sound)
{
    static quint64 lastSerial = 0;
    Platform::Sound clone = sound;
    // Serials start at 1 and grow by one for each clone made during the run.
    clone.serial = ++lastSerial;
    return clone;
}

void PressPapTxt(const QString &text)
{
    CurrentPlatform().setClipboardText(text);
}

bool KbAsyncShCutKey()
{
    return CurrentPlatform().isKeyHeld(Qt::Key_Control);
}

bool KbStopKeyHeld()
{
    Platform &p = CurrentPlatform();
    return p.isKeyHeld(Qt::Key_Escape) || p.isKeyHeld(Qt::Key_Space) || p.isKeyHeld(Qt::Key_Tab);
}

std::optional<QDateTime> MemeDate(const std::optional<QDateTime> &date)
{
    // QDateTime is a value: the copy and the original change independently.
    return date;
}

QString TypeCompil(const QString &separator)
{
    QString name = QStringLiteral(VAMBROLITH_COMPILER_NAME);
    // CMake calls GCC by its project's name.
    if (name == QLatin1String("GNU"))
        name = QStringLiteral("GCC");
    return QStringLiteral("Linux x86-64") + separator + name + QStringLiteral(VAMBROLITH_COMPILER_VERSION);
}

} // namespace Fncts
