#include "util/HandlerRun.h"

#include "util/Fncts_Dialogs.h"

namespace HandlerRun {

void ReportFailure(const char *handler, const QString &what)
{
    try {
        Fncts::DeveloperAlert(Fncts::AlertForm::Split, QString::fromLatin1(handler) + u'\n' + what);
    } catch (...) {
        // Nothing more can be shown; the event still ends normally.
    }
}

} // namespace HandlerRun
