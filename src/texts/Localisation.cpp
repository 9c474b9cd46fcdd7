/*
 * Looks up user-interface texts by key in per-language tables read from "*.tsv" files in a folder,
 * and falls back to each text's French default. All state sits in one shared State guarded by a
 * single mutex; every helper named "...Locked" expects that mutex held, and each public function
 * takes it once. Lookup settles the language (the override, else a system choice made once), then
 * walks its tag chain from the longest tag to the shortest and returns the first table hit. The
 * X-macro over LocalisationTable.inc generates one function per text and the Entries list.
 * SetTablesFolder drops cached lists, tables and the system choice, so the next call reads again.
 */
#include "texts/Localisation.h"
#include "texts/ToolkitTranslation.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

namespace Localisation {

namespace {

constexpr QChar DefaultMark(0x2021); // ‡

// "en_GB.UTF-8@euro" -> "en-gb"
QString canonicalTag(const QString &language)
{
    QString tag = language.trimmed();
    for (qsizetype i = 0; i < tag.size(); ++i) {
        // Cuts at whichever of '.' or '@' comes first, so both the encoding and the modifier go.
        if (tag.at(i) == u'.' || tag.at(i) == u'@') {
            tag.truncate(i);
            break;
        }
    }
    return tag.replace(u'_', u'-').toLower();
}

// The tag itself, then each shorter prefix: "zh-hant-tw", "zh-hant", "zh".
QStringList tagChain(const QString &tag)
{
    QStringList chain;
    QString t = tag;
    while (!t.isEmpty()) {
        chain.append(t);
        const qsizetype dash = t.lastIndexOf(u'-');
        // Stops when there is no dash or the dash is the first character. For "zh-hant-tw" the
        // chain is "zh-hant-tw", then "zh-hant", then "zh", where lastIndexOf gives -1.
        if (dash <= 0)
            break;
        t.truncate(dash);
    }
    return chain;
}

// French is built in; every other language needs a table of its own.
bool hasTexts(const QStringList &available, const QString &tag)
{
    // "fr" counts even with no file, because its texts are the compiled-in defaults.
    return tag == u"fr" || available.contains(tag);
}

// One line per text: key, a Tab, the text. "\n", "\t", "\s" and "\\" stand for a
// line feed, a Tab, a space (to keep edge spaces visible) and a backslash. Blank
// lines and lines starting with "#" are skipped.
QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash as the last character is kept as is, and an unknown escape keeps both
        // characters, so "\x" stays "\x".
        if (c != u'\\' || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        const QChar e = text.at(++i);
        switch (e.unicode()) {
        case 'n': out.append(u'\n'); break;
        case 't': out.append(u'\t'); break;
        case 's': out.append(u' '); break;
        case '\\': out.append(u'\\'); break;
        default: out.append(c).append(e); break;
        }
    }
    return out;
}

QHash<QString, QString> parseTable(const QByteArray &bytes, const QString &fileName)
{
    QHash<QString, QString> table;
    const QString content = QString::fromUtf8(bytes);
    const QStringList lines = content.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QStringView line(lines.at(n));
        // Drops the carriage return of files with CRLF line ends.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        // A line with no Tab, or with a Tab first (an empty key), is skipped with a warning that
        // gives the line number counted from 1.
        if (tab <= 0) {
            qWarning("%s:%lld: no Tab between key and text", qPrintable(fileName), qlonglong(n + 1));
            continue;
        }
        // Only the key is trimmed, so spaces in the text survive. A repeated key replaces the
        // earlier one, so the last one wins.
        table.insert(line.first(tab).trimmed().toString(), unescape(line.sliced(tab + 1)));
    }
    return table;
}

struct State
{
    // Guards every member below.
    QMutex mutex;
    QString folder = QStringLiteral(":/resources/texts");
    std::optional<QStringList> languages;             // tags with a table, listed once
    QHash<QString, QString> fileOf;                   // tag -> its table's file, listed with them
    QHash<QString, QHash<QString, QString>> tables;   // read once per language
    std::optional<QString> languageOverride;
    std::optional<QString> systemLanguage;
};

State &state()
{
    static State s;
    return s;
}

// Caller holds the mutex.
const QStringList &languagesLocked(State &s)
{
    if (!s.languages) {
        QStringList tags;
        s.fileOf.clear();
        // Only readable files are listed, sorted by name, which settles which file wins when two
        // files share a tag.
        const QStringList files = QDir(s.folder).entryList({ QStringLiteral("*.tsv") }, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &file : files) {
            // Drops ".tsv" and canonicalises the tag, so "en_GB.tsv" gives "en-gb".
            const QString tag = canonicalTag(file.chopped(4));
            tags.append(tag);
            // Two files of one tag ("en_GB.tsv", "en-gb.tsv"): the first by name serves.
            if (!s.fileOf.contains(tag))
                s.fileOf.insert(tag, file);
        }
        s.languages = tags;
    }
    return *s.languages;
}

// Caller holds the mutex. The table of exactly this tag, read on first use.
const QHash<QString, QString> *tableLocked(State &s, const QString &tag)
{
    auto it = s.tables.constFind(tag);
    if (it != s.tables.constEnd())
        return &it.value();
    // Fills fileOf if no listing has been made yet.
    languagesLocked(s);
    const auto file = s.fileOf.constFind(tag);
    // Null for a tag without a file, such as "fr" or a prefix with no table; the caller then moves
    // on down the chain.
    if (file == s.fileOf.constEnd())
        return nullptr;
    QHash<QString, QString> table;
    QFile f(QDir(s.folder).filePath(file.value()));
    // A file that can't be opened still stores an empty table, so it is warned about once and not
    // tried again until the folder is reset.
    if (f.open(QIODevice::ReadOnly))
        table = parseTable(f.readAll(), f.fileName());
    else
        qWarning("Can't read the text table %s: %s", qPrintable(f.fileName()), qPrintable(f.errorString()));
    return &s.tables.insert(tag, table).value();
}

QString messagesLocale()
{
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG wins, in that order.
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// Caller holds the mutex.
QString chooseLanguageLocked(State &s, const QString &messagesLocale, const QStringList &uiLanguages)
{
    const QString locale = canonicalTag(messagesLocale);
    // "" means no language, so the French defaults are shown.
    if (locale.isEmpty() || locale == u"c" || locale == u"posix")
        return QString();
    const QStringList &available = languagesLocked(s);
    for (const QString &language : uiLanguages) {
        const QString tag = canonicalTag(language);
        // Returns the full tag, not the prefix that matched: with only "en.tsv", "en-GB" gives
        // "en-gb".
        for (const QString &t : tagChain(tag)) {
            if (hasTexts(available, t))
                return tag;
        }
    }
    // When nothing matches: the first UI language, or the messages locale itself when the list is
    // empty.
    return uiLanguages.isEmpty() ? locale : canonicalTag(uiLanguages.first());
}

// Caller holds the mutex.
QString currentLanguageLocked(State &s)
{
    if (s.languageOverride)
        return *s.languageOverride;
    // Computed once and kept until SetTablesFolder clears it.
    if (!s.systemLanguage)
        s.systemLanguage = chooseLanguageLocked(s, messagesLocale(), QLocale::system().uiLanguages());
    return *s.systemLanguage;
}

} // namespace

QString Lookup(const QString &key, const QString &frenchDefault, const QString &language)
{
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        const QString tag = language.isEmpty() ? currentLanguageLocked(s) : canonicalTag(language);
        // An empty tag gives an empty chain, which leads straight to the French default.
        for (const QString &t : tagChain(tag)) {
            if (const QHash<QString, QString> *table = tableLocked(s, t)) {
                const auto it = table->constFind(key);
                if (it != table->constEnd())
                    return it.value();
            }
        }
    }
    // Built outside the lock.
    return frenchDefault.startsWith(DefaultMark) ? frenchDefault.mid(1) : frenchDefault;
}

QString CurrentLanguage()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return currentLanguageLocked(s);
}

void SetCurrentLanguage(const std::optional<QString> &language)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // Canonicalised so that "en_GB" and "en-gb" set the same language.
    s.languageOverride = language ? std::optional<QString>(canonicalTag(*language)) : std::nullopt;
}

QString ChooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return chooseLanguageLocked(s, messagesLocale, uiLanguages);
}

void SetTablesFolder(const QString &folder)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.folder = folder;
    // The override is kept; only what was read from the folder is forgotten.
    s.languages.reset();
    s.tables.clear();
    s.systemLanguage.reset();
}

QStringList Languages()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return languagesLocked(s);
}

QHash<QString, QString> Table(const QString &language)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // Only the exact tag is searched, with no prefixes, so "fr" is empty unless a "fr.tsv" exists.
    const QHash<QString, QString> *table = tableLocked(s, canonicalTag(language));
    return table ? *table : QHash<QString, QString>();
}

// Each entry of the .inc file becomes one function that looks up "Localisation.<name>".
#define X(name, french) \
    QString name(const QString &language) \
    { \
        return Lookup(QStringLiteral("Localisation." #name), QStringLiteral(french), language); \
    }
#include "texts/LocalisationTable.inc"
#undef X

const QList<Entry> &Entries()
{
#define X(name, french) Entry { QStringLiteral(#name), QStringLiteral(french), &name },
    // Built on first call, in the .inc file's order, each entry pointing at its generated
    // function.
    static const QList<Entry> entries {
#include "texts/LocalisationTable.inc"
    };
#undef X
    return entries;
}

QString ShownLanguage()
{
    const QStringList tables = Languages();
    // An empty current language gives no chain, and so "fr".
    for (const QString &t : tagChain(CurrentLanguage())) {
        if (hasTexts(tables, t))
            return t;
    }
    return QStringLiteral("fr");
}

} // namespace Localisation
