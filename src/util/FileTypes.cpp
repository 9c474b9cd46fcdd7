/*
 * Holds the program's file-type records in one static store filled by Initialize, and builds from
 * them the texts the file dialogs and drop handlers take. The getters return addresses inside the
 * store but give null until Initialize has run. A filter text names types by Name joined with ";";
 * NameFilter looks each name up with Named, merges their labels and any-case patterns, and falls
 * back to a filter for every file when "any" or "app/exe" is named.
 */
#include "util/FileTypes.h"

namespace {

struct Store
{
    FileType pAny, pImgPlm, pQueText, pQueApp, pSonPlm, pQuePdf, pAcceptDrop;
    QList<const FileType *> pAllFileTypes;
    bool initialized = false;
};

Store &store()
{
    // A function-local static: the records keep the same addresses for the whole run, so pointers
    // handed out stay valid when Initialize rebuilds their contents.
    static Store s;
    return s;
}

const FileType *ifBuilt(const FileType &type)
{
    return store().initialized ? &type : nullptr;
}

void build(FileType &type, const char *name, const char *extensions, const char *macType, const char *macCreator,
           const char *conformsTo, const char *uti = "")
{
    // Resetting first makes a repeated Initialize rebuild each record from scratch; MIMEType is
    // left empty for every record.
    type = FileType();
    type.Name = QString::fromUtf8(name);
    type.Extensions = QString::fromUtf8(extensions);
    type.MacType = QString::fromUtf8(macType);
    type.MacCreator = QString::fromUtf8(macCreator);
    type.Imported = true;
    type.ConformsTo = QString::fromUtf8(conformsTo);
    type.UTI = QString::fromUtf8(uti);
    // The list takes the order of the build calls in Initialize, which is also the order Named
    // searches.
    store().pAllFileTypes.append(&type);
}

// The name a file dialog's filter shows for a type, after the first place.
QString filterLabel(const FileType &type)
{
    const QString &name = type.Name;
    if (name == u"pct_plm")
        return QStringLiteral("Images");
    if (name == u"pdf")
        return QStringLiteral("PDF");
    if (name == u"snd_plm")
        return QStringLiteral("sons");
    if (name == u"text")
        return QStringLiteral("textes");
    // Other types show their Name as it stands, as "acceptdrop".
    return name;
}

// ".png" -> ".[pP][nN][gG]": file dialogs, Qt's own and the desktop's, may match
// names case-sensitively; card files come in any case.
QString anyCasePattern(const QString &extension)
{
    QString pattern;
    for (const QChar c : extension) {
        const QChar lower = c.toLower(), upper = c.toUpper();
        // Characters without case, such as "." or digits, go in unchanged: ".mp3" gives
        // ".[mM][pP]3".
        if (lower == upper)
            pattern += c;
        else
            pattern += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return pattern;
}

} // namespace

QStringList FileType::extensionList() const
{
    // SkipEmptyParts makes an empty Extensions give an empty list, as for acceptdrop.
    return Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

namespace FileTypes {

void Initialize()
{
    Store &s = store();
    s.pAllFileTypes.clear();
    build(s.pAny, "any", ".*", "????", "????", "");
    build(s.pImgPlm, "pct_plm", ".pct;.pict;.jpg;.jpeg;.tif;.tiff;.gif;.bmp;.png", "", "prvw", "public.image");
    build(s.pQueText, "text", ".txt", "", "????", "public.text");
    build(s.pQueApp, "app/exe", ".app;.exe", "", "prvw", "");
    build(s.pSonPlm, "snd_plm", ".aif;.aiff;.sfil;.wav;.mp3;.aac", "", "", "");
    build(s.pQuePdf, "pdf", ".pdf", "", "", "public.data, public.composite-content", "com.adobe.pdf");
    build(s.pAcceptDrop, "acceptdrop", "", "", "", "");
    s.initialized = true;
}

const FileType *Any() { return ifBuilt(store().pAny); }
const FileType *ImgPlm() { return ifBuilt(store().pImgPlm); }
const FileType *QueText() { return ifBuilt(store().pQueText); }
const FileType *QueApp() { return ifBuilt(store().pQueApp); }
const FileType *SonPlm() { return ifBuilt(store().pSonPlm); }
const FileType *QuePdf() { return ifBuilt(store().pQuePdf); }
const FileType *AcceptDrop() { return ifBuilt(store().pAcceptDrop); }

const QList<const FileType *> &AllFileTypes()
{
    return store().pAllFileTypes;
}

const FileType *Named(const QString &name)
{
    for (const FileType *type : store().pAllFileTypes)
        if (type->Name.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    return nullptr;
}

QString FilterText(std::initializer_list<const FileType *> types)
{
    QStringList names;
    for (const FileType *type : types)
        if (type)
            names.append(type->Name);
    return names.join(QLatin1Char(';'));
}

QStringList ExtensionList(std::initializer_list<const FileType *> types)
{
    QStringList texts;
    for (const FileType *type : types)
        if (type)
            texts.append(type->Extensions);
    // Joining then splitting turns a type's several extensions into separate entries and drops
    // empty texts; duplicates across types are kept.
    return texts.join(QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString NameFilter(const QString &filterText)
{
    QStringList labels;
    QStringList patterns;
    bool everyFile = false;
    for (const QString &name : filterText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const FileType *type = Named(name);
        if (!type)
            continue;
        // Comparing pointers works because Named returns the same store addresses the getters
        // give.
        if (type == Any() || type == QueApp()) {
            everyFile = true;
            continue;
        }
        const QString label = filterLabel(*type);
        // Labels and patterns are both kept once each, so "pct_plm;pct_plm" gives one label and
        // each pattern once.
        if (!label.isEmpty() && !labels.contains(label))
            labels.append(label);
        for (const QString &ext : type->extensionList()) {
            const QString pattern = QLatin1Char('*') + anyCasePattern(ext);
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    // Any "any" or "app/exe" overrides all other named types, wherever it stands in the text.
    if (everyFile)
        return QStringLiteral("Tous les fichiers (*)");
    if (patterns.isEmpty())
        return QString();
    // "Images, PDF et textes"
    QString title = labels.value(0);
    // Example: labels Images, PDF, textes: i = 1 adds ", PDF", i = 2, the last, adds " et textes".
    for (qsizetype i = 1; i < labels.size(); ++i)
        title += (i == labels.size() - 1 ? QStringLiteral(" et ") : QStringLiteral(", ")) + labels.at(i);
    return title + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace FileTypes
