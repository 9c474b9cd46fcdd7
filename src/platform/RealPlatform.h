#pragma once

#include "platform/Platform.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

// Tracks which keys are held down, from every key event of the application
// (Qt can't poll the keyboard).
class HeldKeysFilter : public QObject
{
public:
    using QObject::QObject;
    bool isHeld(int qtKey) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<int> m_held;
};

// The platform seam over Qt.
class RealPlatform : public Platform
{
public:
    RealPlatform();

    Button messageBox(const MessageBoxRequest &request) override;
    void plainAlert(const QString &text) override;
    std::optional<QString> fileDialog(const FileDialogRequest &request) override;
    std::optional<QColor> colorDialog(const ColorRequest &request) override;

    void beep() override;
    bool playSound(const Sound &sound, bool wait) override;
    bool isSoundPlaying(const Sound &sound) override;
    void stopSound(const Sound &sound) override;

    void setClipboardText(const QString &text) override;
    QString clipboardText() override;

    bool openUrl(const QUrl &url) override;
    bool revealFile(const QString &path) override;
    bool launchApplication(const QString &path) override;
    // Starts the executable file at path, without arguments and without a shell.
    static bool startProgram(const QString &path);

    QList<ScreenInfo> screens() override;
    bool isKeyHeld(int qtKey) override;

    qint64 ticks() override;
    void processEvents() override;
    void waitTicks(qint64 count) override;

private:
    HeldKeysFilter *heldKeys();

    QElapsedTimer m_clock;
    HeldKeysFilter *m_heldKeys = nullptr;
};
