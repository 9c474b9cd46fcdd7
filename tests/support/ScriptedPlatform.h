#pragma once

#include "platform/Platform.h"

#include <QQueue>
#include <QSet>

#include <functional>
#include <QStringList>

// Test double of the seam: answers dialogs from queues and records every request,
// so a test can assert what the user was shown. Its clock only moves when told to
// (or when something waits on it).
class ScriptedPlatform : public Platform
{
public:
    struct Event
    {
        QString kind;            // "messageBox", "plainAlert", "fileDialog", "colorDialog", "beep", "playSound", "stopSound", "openUrl", "reveal", "launch", "wait", "window"
        MessageBoxRequest box;   // for "messageBox"
        FileDialogRequest file;  // for "fileDialog"
        QString text;            // alert text, sound name, url, path, window name
        QUrl url;                // for "openUrl", as handed over
        qint64 tick = 0;         // the clock when it happened
        ColorRequest color;      // for "colorDialog"
    };

    // Installs itself as the platform for its lifetime; one made inside another's
    // lifetime (a test's own inside its Sandbox) gives the seam back when it ends.
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // Answers, taken in order. With no queued answer a message box gives its safe
    // answer (that of Escape and closing), a dialog is cancelled.
    QQueue<Button> boxAnswers;
    QQueue<std::optional<QString>> fileAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
    // Called while a message box is "up" (before it answers), to observe the state.
    std::function<void(const MessageBoxRequest &)> onMessageBox;
    std::function<void(const FileDialogRequest &)> onFileDialog;
    std::function<void(const ColorRequest &)> onColorDialog;
    // What the user does in the program's own modal windows, taken in order as
    // each is shown. With none queued, or when the action leaves the window open,
    // its safe button is pressed: "Annuler", else "Ok".
    QQueue<std::function<void(QWidget *)>> windowActions;

    // Plays fail while this is set.
    bool soundsFail = false;
    // Serials of the sounds playing: a play of a sound with a serial lasts until it
    // is stopped or the test ends it here.
    QSet<quint64> soundsPlaying;
    bool launchSucceeds = true;
    // Launches start the program for real (and succeed only when it starts).
    bool launchForReal = false;
    QList<ScreenInfo> screenList { { QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), 1.0 } };
    QSet<int> heldKeys;
    QString clipboard;

    QList<Event> events;

    // Filters of the record.
    QList<Event> eventsOf(const QString &kind) const;
    int count(const QString &kind) const { return eventsOf(kind).size(); }
    QStringList messages() const;     // message texts of the boxes shown, in order
    QStringList alerts() const;       // texts of the plain alerts
    void clear() { events.clear(); }

    void advance(qint64 n) { m_ticks += n; }
    void setTicks(qint64 t) { m_ticks = t; }

    Button messageBox(const MessageBoxRequest &request) override;
    void plainAlert(const QString &text) override;
    std::optional<QString> fileDialog(const FileDialogRequest &request) override;
    std::optional<QColor> colorDialog(const ColorRequest &request) override;
    void beep() override;
    bool playSound(const Sound &sound, bool wait) override;
    bool isSoundPlaying(const Sound &sound) override { return sound.serial && soundsPlaying.contains(sound.serial); }
    void stopSound(const Sound &sound) override;
    void setClipboardText(const QString &text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    bool openUrl(const QUrl &url) override;
    void modalWindowShown(QWidget *window) override;
    bool revealFile(const QString &path) override;
    bool launchApplication(const QString &path) override;
    QList<ScreenInfo> screens() override { return screenList; }
    bool isKeyHeld(int qtKey) override { return heldKeys.contains(qtKey); }
    qint64 ticks() override { return m_ticks; }
    void processEvents() override;
    void waitTicks(qint64 count) override;

private:
    void record(Event e);
    void record(const QString &kind, const QString &text = QString());
    qint64 m_ticks = 1000;
    ScriptedPlatform *m_outer = nullptr;
};
