#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWidget;

// The one seam between the editor and everything outside it: dialogs, sounds,
// clipboard, other applications, screens, the keyboard's state and the clock.
// Windows and core code call CurrentPlatform(); tests install a ScriptedPlatform.
class Platform
{
public:
    // The icon kinds of the message dialog.
    enum class IconKind { None = -1, Note = 0, Caution = 1, Stop = 2, Kind3 = 3 };

    // Answer of a message box: which button was pressed.
    enum class Button { None = 0, Action = 1, Cancel = 2, Alternate = 3 };

    struct MessageBoxRequest
    {
        QString message;
        QString explanation;
        QString actionCaption;   // empty: the toolkit's default caption
        QString cancelCaption;   // empty: no cancel button
        QString alternateCaption;// empty: no alternate button
        IconKind icon = IconKind::None;
        QWidget *window = nullptr; // parent when shown as a sheet; null: application-modal
        // What Return answers: the default, highlighted button.
        Button defaultAnswer = Button::Action;
        // What Escape and closing the box answer; never a destructive choice.
        Button safeAnswer = Button::Action;
    };

    struct FileDialogRequest
    {
        enum class Kind { OpenFile, SelectFolder };
        Kind kind = Kind::OpenFile;
        QString prompt;
        QString nameFilter;     // Qt name filter text (open file only)
        QString initialFolder;  // absolute path
        QWidget *window = nullptr;
    };

    struct ColorRequest
    {
        QColor initial;
        QString title;
        QWidget *window = nullptr;
        bool showAlpha = false; // offer the opacity
    };

    struct ScreenInfo
    {
        QRect geometry;
        QRect availableGeometry;
        qreal devicePixelRatio = 1.0;
    };

    // A sound as bytes of a file the multimedia layer can read (WAV, AIFF, MP3, AAC …).
    struct Sound
    {
        QString name;       // for messages and tests
        QByteArray bytes;
        QString extension;  // ".wav", ".mp3" … (hint for the decoder)
        int volume = 100;   // 0 to 100
        // Tells this sound's plays from those of any other; 0: plays that can't be
        // asked about or stopped (see Fncts::CloneSound).
        quint64 serial = 0;
    };

    virtual ~Platform() = default;

    virtual Button messageBox(const MessageBoxRequest &request) = 0;
    // The plain one-button alert for impossible internal states.
    virtual void plainAlert(const QString &text) = 0;
    // Absolute path of the chosen file or folder; nullopt when cancelled.
    virtual std::optional<QString> fileDialog(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> colorDialog(const ColorRequest &request) = 0;

    virtual void beep() = 0;
    // Starts the sound (waiting for its end when wait is true). False when it can't be played.
    virtual bool playSound(const Sound &sound, bool wait) = 0;
    // Whether a play of the sound (by its serial, not 0) is still going on.
    virtual bool isSoundPlaying(const Sound &sound) = 0;
    // Stops every play of the sound (by its serial, not 0).
    virtual void stopSound(const Sound &sound) = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;

    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool revealFile(const QString &path) = 0;
    // Starts an executable file without a shell.
    virtual bool launchApplication(const QString &path) = 0;

    virtual QList<ScreenInfo> screens() = 0;

    // Whether a key (a Qt::Key value, or Qt::Key_Control / Key_Alt / Key_Meta / Key_Shift
    // for the modifiers) is held down right now.
    virtual bool isKeyHeld(int qtKey) = 0;

    // One of the program's own modal windows is on screen and waits for the user.
    // Nothing to do on the desktop; a test double acts in the window here.
    virtual void modalWindowShown(QWidget *) {}

    // Sixtieths of a second since an arbitrary start.
    virtual qint64 ticks() = 0;
    // Lets pending events run once ("yield" of long loops).
    virtual void processEvents() = 0;
    // Lets events run until the given number of ticks has passed.
    virtual void waitTicks(qint64 count) = 0;
};

// The platform in use; a RealPlatform unless a test has installed another.
Platform &CurrentPlatform();
// Installs p (not owned) as the platform; nullptr goes back to the real one.
void SetPlatform(Platform *p);
