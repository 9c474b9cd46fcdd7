#pragma once

#include "platform/Platform.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Beeps, pauses, rate-limited sounds and a few small services of the utility module.
// Every tick comes from CurrentPlatform().ticks(), every wait goes through the seam.
namespace Fncts {

// Returns once the given number of ticks (sixtieths of a second) has passed.
// legacy is a developer error kept for callers of old: it alerts at each pass.
void Pause(quint16 ticks, bool legacy);

// count system beeps, 10 ticks apart; nothing for 0 or less.
void BeepNbT(qint16 count);

// Plays the sound unless too many were played just before: 50 in a burst, then one
// for each whole 12 ticks since the last accepted play. A failed play holds the
// count back 120 ticks more. No sound (nullptr) still counts as a play.
void PlayT(const Platform::Sound *sound, bool wait);

// A copy of the sound that is a sound of its own: the seam tells its plays from
// those of every other sound, so that they can be asked about and stopped.
Platform::Sound CloneSound(const Platform::Sound &sound);

// The state PlayT keeps for the whole run.
struct PlayTState
{
    qint16 iNbrSon = 0;    // recent plays
    qint64 TpDerTicks = 0; // tick of the last accepted play (+120 after a failure)
};
PlayTState &PlayTCounters();
// Back to the start values (program start, and between tests).
void ResetPlayT();

// The clipboard holds the text.
void PressPapTxt(const QString &text);

// True while the Command key (Ctrl on Linux) is held down right now, whatever
// event is being handled.
bool KbAsyncShCutKey();
// True while a key of the emergency stop (ArretUrg) is held down right now:
// Escape, Space or Tab.
bool KbStopKeyHeld();

// A copy of the date and time; none for none.
std::optional<QDateTime> MemeDate(const std::optional<QDateTime> &date);

// "Linux x86-64" + separator + the compiler's name and version, without a space
// between those two.
QString TypeCompil(const QString &separator);

} // namespace Fncts
