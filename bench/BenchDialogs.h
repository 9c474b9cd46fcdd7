#pragma once

#include "platform/RealPlatform.h"

#include <QWidget>

// The real platform, but nobody is at the screen: a message box, alert, dialog or
// modal window of the program would wait for ever, so it ends the benchmark at
// once, naming what it showed. Make one after the application, for the
// benchmark's whole life.
namespace BenchDialogs {

class FailFast : public RealPlatform
{
public:
    FailFast() { SetPlatform(this); }
    ~FailFast() override { SetPlatform(nullptr); }
    FailFast(const FailFast &) = delete;
    FailFast &operator=(const FailFast &) = delete;

    Button messageBox(const MessageBoxRequest &request) override
    {
        fail("message box", request.message + QLatin1Char(' ') + request.explanation);
    }
    void plainAlert(const QString &text) override { fail("alert", text); }
    std::optional<QString> fileDialog(const FileDialogRequest &request) override { fail("file dialog", request.prompt); }
    std::optional<QColor> colorDialog(const ColorRequest &request) override { fail("colour dialog", request.title); }
    void modalWindowShown(QWidget *window) override { fail("modal window", window->objectName()); }

private:
    [[noreturn]] static void fail(const char *what, const QString &text)
    {
        qFatal("a %s opened with nobody to answer it: %s", what, qPrintable(text));
    }
};

} // namespace BenchDialogs
