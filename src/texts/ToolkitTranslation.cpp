#include "texts/ToolkitTranslation.h"

#include "texts/Localisation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Localisation {

namespace {

// Loads Qt's own catalogue of the shown language into translator.
bool loadToolkitCatalogue(QTranslator &translator, QString tag)
{
    // "pt-br" is "qtbase_pt_BR" on disk.
    const qsizetype dash = tag.indexOf(QLatin1Char('-'));
    if (dash > 0)
        tag = tag.left(dash) + QLatin1Char('_') + tag.mid(dash + 1).toUpper();
    return translator.load(QStringLiteral("qtbase_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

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
    if (!loadToolkitCatalogue(*translator, ShownLanguage()))
        return false;
    return QCoreApplication::installTranslator(translator);
}

QString ToolkitText(const char *context, const char *source)
{
    // A catalogue of its own, read again when the shown language changes, so the
    // text follows the texts' language whether or not the application's
    // translator is installed. Kept for the program's life.
    static QTranslator *catalogue = new QTranslator;
    static QString language;
    static bool loaded = false;
    const QString shown = ShownLanguage();
    if (shown != language) {
        language = shown;
        loaded = loadToolkitCatalogue(*catalogue, shown);
    }
    const QString text = loaded ? catalogue->translate(context, source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace Localisation
