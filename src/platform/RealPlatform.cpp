/*
 * Implements the platform seam with Qt widgets, desktop services, D-Bus and a loadable sound
 * module. A HeldKeysFilter installed on the application records key presses and releases, so
 * isKeyHeld can answer without polling the keyboard. RealPlatform creates that filter as soon as
 * an application object exists, and the dialog calls and isKeyHeld try again if it did not exist
 * yet. Dialogs run modally through exec, and their toolkit results are turned into the request's
 * answer types. Time comes from one elapsed timer started at construction and is reported in
 * sixtieths of a second.
 */
#include "platform/RealPlatform.h"

#include "platform/LoadableModule.h"
#include "platform/LongWords.h"
#include "platform/SoundOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace {

// Shift+Tab comes as Backtab, and its release may come as Tab once Shift is up:
// both are the Tab key.
int physicalKey(int qtKey)
{
    // Mapping both to Tab puts a press reported as Backtab and its release reported as Tab on the
    // same set entry, so the key is not left marked as held.
    return qtKey == Qt::Key_Backtab ? int(Qt::Key_Tab) : qtKey;
}

} // namespace

bool HeldKeysFilter::isHeld(int qtKey) const
{
    // The four modifiers are asked of the system on each call rather than taken from the recorded
    // set, so they are right even when their press or release happened elsewhere.
    switch (qtKey) {
    case Qt::Key_Control: return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    case Qt::Key_Alt: return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    case Qt::Key_Meta: return QGuiApplication::queryKeyboardModifiers() & Qt::MetaModifier;
    case Qt::Key_Shift: return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    default: return m_held.contains(physicalKey(qtKey));
    }
}

bool HeldKeysFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *e = static_cast<QKeyEvent *>(event);
        // Every press is recorded, auto-repeated ones included; inserting a key already in the set
        // changes nothing.
        m_held.insert(physicalKey(e->key()));
        break;
    }
    case QEvent::KeyRelease: {
        auto *e = static_cast<QKeyEvent *>(event);
        // Auto-repeat sends release events while the key is still down; ignoring them keeps the
        // key counted as held until its real release.
        if (!e->isAutoRepeat())
            m_held.remove(physicalKey(e->key()));
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Releases that happen in another application never reach us.
        m_held.clear();
        break;
    default:
        break;
    }
    // The event is never swallowed: it goes on to its target as usual.
    return QObject::eventFilter(watched, event);
}

RealPlatform::RealPlatform()
{
    // The clock starts here, so ticks counts from the platform's construction.
    m_clock.start();
    heldKeys(); // the key filter must see every key event from the start
}

HeldKeysFilter *RealPlatform::heldKeys()
{
    // Nothing can be installed before an application object exists; m_heldKeys then stays null and
    // a later call tries again. The filter is parented to qApp, which owns it.
    if (!m_heldKeys && qApp) {
        m_heldKeys = new HeldKeysFilter(qApp);
        qApp->installEventFilter(m_heldKeys);
    }
    return m_heldKeys;
}

Platform::Button RealPlatform::messageBox(const MessageBoxRequest &r)
{
    // Called before the box is shown, so key events during it are tracked even if the constructor
    // ran before the application existed.
    heldKeys();
    QMessageBox box(r.window);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QString());
    switch (r.icon) {
    case IconKind::Note: box.setIcon(QMessageBox::Information); break;
    case IconKind::Caution: box.setIcon(QMessageBox::Warning); break;
    case IconKind::Stop: box.setIcon(QMessageBox::Critical); break;
    case IconKind::Kind3: box.setIcon(QMessageBox::Question); break;
    case IconKind::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // The labels get invisible break opportunities, so that a long name wraps
    // within the box's usual width; the request keeps its text.
    box.setText(LongWords::Breakable(r.message));
    if (!r.explanation.isEmpty()) {
        box.setInformativeText(LongWords::Breakable(r.explanation));
        // The informative label guesses the format by itself: make it plain too.
        if (auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            info->setTextFormat(Qt::PlainText);
    }

    // A caption is shown as written: "&" would otherwise mark a shortcut.
    auto caption = [](const QString &text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); };
    // Without a caption the action button reads OK; it is always added, so every box has at least
    // one button.
    QPushButton *action = box.addButton(r.actionCaption.isEmpty() ? QStringLiteral("OK") : caption(r.actionCaption),
                                        QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    QPushButton *alternate = nullptr;
    if (!r.cancelCaption.isEmpty())
        cancel = box.addButton(caption(r.cancelCaption), QMessageBox::RejectRole);
    if (!r.alternateCaption.isEmpty())
        alternate = box.addButton(caption(r.alternateCaption), QMessageBox::ActionRole);

    // A requested answer whose button was not made falls back to the action button: defaultAnswer
    // Cancel with an empty cancelCaption makes OK the default.
    const auto buttonOf = [&](Button answer) {
        if (answer == Button::Cancel && cancel)
            return cancel;
        if (answer == Button::Alternate && alternate)
            return alternate;
        return action;
    };
    // The default button also takes the focus, so Return and Space both press it.
    box.setDefaultButton(buttonOf(r.defaultAnswer));
    box.setEscapeButton(buttonOf(r.safeAnswer));
    // A sheet: modal for its own window only; the other windows are covered.
    if (r.window)
        box.setWindowModality(Qt::WindowModal);

    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // No clicked button means the box was closed without one, which counts as the safe answer.
    if (!clicked)
        return r.safeAnswer;
    if (clicked == action)
        return Button::Action;
    if (cancel && clicked == cancel)
        return Button::Cancel;
    if (alternate && clicked == alternate)
        return Button::Alternate;
    // Reached only for a clicked button that none of the three pointers names.
    return Button::None;
}

void RealPlatform::plainAlert(const QString &text)
{
    // Without a parent window the box is application-modal, with a single OK button.
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(LongWords::Breakable(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<QString> RealPlatform::fileDialog(const FileDialogRequest &r)
{
    heldKeys();
    QFileDialog dialog(r.window, QString(), r.initialFolder);
    // With this option set to false, the dialog resolves symbolic links.
    dialog.setOption(QFileDialog::DontResolveSymlinks, false);
    if (r.kind == FileDialogRequest::Kind::SelectFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!r.nameFilter.isEmpty()) {
            dialog.setNameFilter(r.nameFilter);
            // The filter's any-case patterns are for matching, not for reading.
            dialog.setOption(QFileDialog::HideNameFilterDetails, true);
        }
    }
    // Qt's dialog has no prompt line: the title carries the prompt.
    dialog.setWindowTitle(r.prompt);
    if (r.window)
        dialog.setWindowModality(Qt::WindowModal);
    // Cancelling, or accepting with nothing selected, gives nullopt; otherwise the first selected
    // path is the answer, as both file modes allow a single choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QColor> RealPlatform::colorDialog(const ColorRequest &r)
{
    QColorDialog dialog(r.initial, r.window);
    dialog.setWindowTitle(r.title);
    dialog.setOption(QColorDialog::ShowAlphaChannel, r.showAlpha);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

void RealPlatform::beep()
{
    QApplication::beep();
}

namespace {

SoundOutput *soundOutput()
{
    using Entry = SoundOutput *(*)();
    // The entry point is looked up once, on first use, and kept; when the lookup gives null, every
    // sound call acts as if nothing can play.
    static const auto entry = reinterpret_cast<Entry>(LoadableModule::Entry("sound", SoundOutputEntry));
    return entry ? entry() : nullptr;
}

} // namespace

bool RealPlatform::playSound(const Sound &sound, bool wait)
{
    // Empty bytes or no application object fail at once, before the module is looked up.
    if (sound.bytes.isEmpty() || !qApp)
        return false;
    SoundOutput *output = soundOutput();
    return output && output->play(sound, wait);
}

bool RealPlatform::isSoundPlaying(const Sound &sound)
{
    // Nothing has played while the module isn't loaded.
    SoundOutput *output = soundOutput();
    return output && output->isPlaying(sound);
}

void RealPlatform::stopSound(const Sound &sound)
{
    // Without the module there is nothing to stop.
    if (SoundOutput *output = soundOutput())
        output->stop(sound);
}

void RealPlatform::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString RealPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

bool RealPlatform::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool RealPlatform::revealFile(const QString &path)
{
    const QFileInfo info(path);
    // The root has no folder above it, so the root itself is opened instead of a parent.
    const bool root = info.absoluteFilePath() == QLatin1String("/");
    // For any other path its holder is opened: /home/a/b.txt opens /home/a.
    const QString folder = root ? info.absoluteFilePath() : info.absolutePath();
    const auto openFolder = [folder] { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };

    // The file managers' shared interface shows the item itself, selected; without
    // it the window of its folder is the nearest thing. The path travels as one
    // encoded URL, never through a shell.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (root || !bus.isConnected())
        return openFolder();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The item travels as one file URL encoded to ASCII, so a space becomes %20; the second
    // argument is sent empty.
    call << QStringList { QString::fromLatin1(QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded()) }
         << QString();
    // The call is asynchronous with a 5000 ms timeout; the watcher is parented to qApp and deletes
    // itself once the call has finished.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [openFolder](QDBusPendingCallWatcher *w) {
                         // If the file manager answers with an error or the call times out, the
                         // folder's window is opened instead.
                         if (w->isError())
                             openFolder();
                         w->deleteLater();
                     });
    // True only means the request was sent; its outcome arrives later.
    return true;
}

bool RealPlatform::launchApplication(const QString &path)
{
    return startProgram(path);
}

bool RealPlatform::startProgram(const QString &path)
{
    // No arguments are passed and the new process runs on its own; false when it could not be
    // started.
    return QProcess::startDetached(path, {});
}

QList<Platform::ScreenInfo> RealPlatform::screens()
{
    QList<ScreenInfo> list;
    for (QScreen *s : QGuiApplication::screens())
        list.append({s->geometry(), s->availableGeometry(), s->devicePixelRatio()});
    return list;
}

bool RealPlatform::isKeyHeld(int qtKey)
{
    HeldKeysFilter *f = heldKeys();
    // False when the filter could not be created because there is no application object.
    return f && f->isHeld(qtKey);
}

qint64 RealPlatform::ticks()
{
    // Milliseconds are scaled to sixtieths with integer division, rounding down: 1000 ms gives 60
    // ticks, 50 ms gives 3.
    return m_clock.elapsed() * 60 / 1000;
}

void RealPlatform::processEvents()
{
    QCoreApplication::processEvents();
}

void RealPlatform::waitTicks(qint64 count)
{
    // The end is fixed before the loop, so a count of zero or less returns without processing any
    // events.
    const qint64 end = ticks() + count;
    while (ticks() < end) {
        // Events are processed for at most 5 ms, then the thread sleeps 2 ms so the wait doesn't
        // spin the processor.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}
