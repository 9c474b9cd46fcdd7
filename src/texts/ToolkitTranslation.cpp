#include "texts/ToolkitTranslation.h"

#include "texts/Localisation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Localisation {

bool InstallToolkitTranslation()
{
    if (!QCoreApplication::instance())
        return false;
    // One translator for the program's life; a second call replaces its contents.
    static QTranslator *translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
    } else {
        translator = new QTranslator(QCoreApplication::instance());
    }
    // "pt-br" is "qtbase_pt_BR" on disk.
    QString tag = ShownLanguage();
    const qsizetype dash = tag.indexOf(QLatin1Char('-'));
    if (dash > 0)
        tag = tag.left(dash) + QLatin1Char('_') + tag.mid(dash + 1).toUpper();
    if (!translator->load(QStringLiteral("qtbase_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(translator);
}

} // namespace Localisation
