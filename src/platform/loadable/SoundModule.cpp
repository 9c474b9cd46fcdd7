// The "sound" module: Qt Multimedia and the audio libraries under it are loaded
// with the first sound played.
#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

// The handler in place before soundMessages was installed. Every message that is not folded, and
// the one summary line, go on to it.
QtMessageHandler previousHandler = nullptr;
// Marks that the summary line for this run has been written. exchange lets just one warning write
// it, even across threads.
std::atomic_bool soundFailureTold { false };

// Without a sound server every play makes the audio layers warn several times:
// their warnings become one line per run.
void soundMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message is from audio when its category begins with "qt.multimedia" (13 characters
    // compared) or its text begins with the PulseAudio prefix.
    const bool fromAudio = (context.category && qstrncmp(context.category, "qt.multimedia", 13) == 0)
        || message.startsWith(QLatin1String("PulseAudioService:"));
    // Only audio warnings are folded. QtInfoMsg also compares at or above QtCriticalMsg in the
    // enum, so the explicit test for it is redundant but harmless.
    if (!fromAudio || type == QtDebugMsg || type == QtInfoMsg || type >= QtCriticalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    // exchange returns the old value: the first audio warning finds false and goes on, and every
    // later one returns here unprinted.
    if (soundFailureTold.exchange(true))
        return;
    // The first warning's own text is kept in parentheses so the cause still shows.
    const QString line = QStringLiteral("Vambrolith : pas de sortie son, les sons ne sont pas joués (")
        + message + QLatin1Char(')');
    // The summary is passed on as a warning with an empty context. With no earlier handler it goes
    // straight to stderr.
    if (previousHandler)
        previousHandler(QtWarningMsg, QMessageLogContext(), line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

// Installs the handler on the first play only. The static's initialiser runs once, thread-safely,
// so the earlier handler is captured exactly once.
void watchSoundMessages()
{
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(soundMessages);
        return true;
    }();
    Q_UNUSED(installed);
}

// The serial of the sound a player plays.
constexpr const char *kSoundSerial = "soundSerial";

class MediaSoundOutput final : public SoundOutput
{
public:
    bool play(const Platform::Sound &sound, bool wait) override
    {
        if (sound.bytes.isEmpty() || !qApp)
            return false;
        watchSoundMessages();
        // Runs after watchSoundMessages, so warnings raised by querying the devices are already
        // folded.
        if (QMediaDevices::audioOutputs().isEmpty())
            return false;
        // Each play gets its own player, so a sound still playing is never cut off.
        auto *player = new QMediaPlayer(qApp);
        // The serial is stored as a dynamic property, which lets playersOf find this player later
        // among qApp's children.
        player->setProperty(kSoundSerial, sound.serial);
        // The output and the buffer are children of the player, so deleting the player frees all
        // three.
        auto *output = new QAudioOutput(player);
        auto *buffer = new QBuffer(player);
        buffer->setData(sound.bytes);
        buffer->open(QIODevice::ReadOnly);
        // The volume is clamped to 0–100, then scaled: 150 gives 1.0 and 50 gives 0.5.
        output->setVolume(float(std::clamp(sound.volume, 0, 100)) / 100.0f);
        player->setAudioOutput(output);
        // The URL only names the data, so its suffix tells the backend the format. An extension
        // such as ".ogg" gives "sound.ogg", and an empty one gives "sound.wav".
        QUrl hint(QStringLiteral("sound") + (sound.extension.isEmpty() ? QStringLiteral(".wav") : sound.extension));
        player->setSourceDevice(buffer, hint);
        // A player that stops, whether played out or stopped by stop(), schedules its own
        // deletion. Using player as the context ties the connection to its life.
        QObject::connect(player, &QMediaPlayer::playbackStateChanged, player,
                         [player](QMediaPlayer::PlaybackState s) {
                             if (s == QMediaPlayer::StoppedState)
                                 player->deleteLater();
                         });
        QObject::connect(player, &QMediaPlayer::errorOccurred, player, [player] { player->deleteLater(); });
        player->play();
        if (player->error() != QMediaPlayer::NoError)
            return false;
        // Waiting pumps events in 20 ms slices until playback leaves PlayingState. The QPointer
        // turns null once a deleteLater has run inside processEvents, so the loop never touches a
        // freed player.
        if (wait) {
            QPointer<QMediaPlayer> guard(player);
            while (guard && guard->playbackState() == QMediaPlayer::PlayingState)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    // False for serial 0, since playersOf finds no players for it.
    bool isPlaying(const Platform::Sound &sound) override
    {
        const QList<QMediaPlayer *> players = playersOf(sound);
        return std::any_of(players.begin(), players.end(),
                           [](QMediaPlayer *p) { return p->playbackState() == QMediaPlayer::PlayingState; });
    }

    void stop(const Platform::Sound &sound) override
    {
        // A stopped player deletes itself.
        for (QMediaPlayer *p : playersOf(sound))
            p->stop();
    }

private:
    // The players started for the sound and not gone yet; none for serial 0.
    static QList<QMediaPlayer *> playersOf(const Platform::Sound &sound)
    {
        QList<QMediaPlayer *> players;
        // Only direct children of qApp are searched, which is where play parents its players.
        if (sound.serial == 0 || !qApp)
            return players;
        for (QMediaPlayer *p : qApp->findChildren<QMediaPlayer *>(Qt::FindDirectChildrenOnly))
            if (p->property(kSoundSerial).toULongLong() == sound.serial)
                players.append(p);
        return players;
    }
};

} // namespace

// Exported with C linkage so the module can be looked up by name. Every call returns the same
// static object, built on the first call.
extern "C" Q_DECL_EXPORT SoundOutput *vambrolith_sound_output()
{
    static MediaSoundOutput output;
    return &output;
}
