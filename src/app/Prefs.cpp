/*
 * Turns the preferences into the text of their file and back. Write builds one line per key, in
 * Key order, from keyText, Separator and the value. It rewrites locations inside the program
 * folder as ":"-relative ones. Read splits the bytes into lines, then cleans and decodes each one.
 * It finds the key through keyOf and parses the value onto the Values it was given, so a line that
 * is missing or unreadable leaves the starting value. The helpers in the unnamed namespace hold
 * the rules that Write and Read share: key lookup, line-break checks, number, bool and date
 * parsing, and the two path conversions that undo each other. WindowPlace stands apart and checks
 * a stored position against the screen.
 */
#include "app/Prefs.h"

#include "platform/NativeName.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_TextCleaning.h"
#include "util/Fncts_TextForms.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Prefs {

namespace {

// The keys, in the file's order.
enum class Key {
    DateLaunch,
    AutoCheckUpdate,
    Volume,
    Window,
    GameApp,
    GamesFolder,
    CurrentGame,
    Dpi,
    KeepProportions,
    CanvasColour,
    Backdrop,
    ShowBackdrop,
    CardFrame,
    TextSize,
    ImportExportFolder,
    TextImportFolder,
    AutoCreateGamesFolder,
    None,
};

// Indexed by Key: the text at position k belongs to Key(k), so this order must follow the enum.
// Key::None is the eighteenth value and has no text, so keyText must never be given it, since at()
// throws past the 17 entries.
constexpr std::array<const char16_t *, 17> KeyTexts = {
    u"Date Launch",         u"Auto Check Update",   u"Volume Sonore",         u"Fenetre WinMain",
    u"Chemin PelomiraApp",  u"Chemin DossJeux",     u"Nom Jeu Courant",       u"Format Jeu Dpi",
    u"Echelle Proport",     u"Couleur Fond",        u"Chemin ImageFond",      u"ChBox ImageFond",
    u"Afficher carte cadre", u"Taille texte Cartes", u"Chemin DossImpExp",    u"Chemin DossFichImpTxt",
    u"Auto CreeDossierJeu",
};

// The only form Write gives dates; dateOf tries it first and then falls back to the day part
// alone.
const QString DateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QString keyText(Key key)
{
    return QString::fromUtf16(KeyTexts.at(size_t(key)));
}

// A linear search that ignores letter case but trims nothing: " Volume Sonore" with a leading
// space gives Key::None, and Read skips it.
Key keyOf(const QString &text)
{
    for (size_t i = 0; i < KeyTexts.size(); ++i) {
        if (text.compare(QString::fromUtf16(KeyTexts[i]), Qt::CaseInsensitive) == 0)
            return Key(i);
    }
    return Key::None;
}

// Either end character would split the file's line, so Write blanks such a value and plainGameName
// refuses it.
bool holdsLineBreak(const QString &value)
{
    return value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
}

// A location inside the program folder is kept as ":" and its path below it. The
// comparison counts letter case, and the folder's text ends with ":", so a sibling
// whose name merely begins alike stays absolute; so does one whose name goes on
// with a byte that is not UTF-8, whose "::" only looks like the folder's end.
QString relativeToProgramFolder(const QString &path, const QString &programFolder)
{
    // With programFolder "Disk:Prog:" and path "Disk:Prog:Jeux:", mid(size - 1) keeps the folder's
    // final ":" and returns ":Jeux:". The size > 1 test keeps a folder text of ":" alone from
    // matching every relative path.
    const auto bytesBack = [](const QString &text) { return NativeName::Unescaped(text, Fncts::ForeignByteMark); };
    if (programFolder.size() > 1 && programFolder.endsWith(QLatin1Char(':')) && path.startsWith(programFolder)
        && bytesBack(path).startsWith(bytesBack(programFolder)))
        return path.mid(programFolder.size() - 1);
    return path;
}

// Undoes relativeToProgramFolder: ":Jeux:" with folder "Disk:Prog:" drops the folder's last ":"
// and gives "Disk:Prog:Jeux:". A value that does not start with ":" comes back unchanged.
QString completedFromProgramFolder(const QString &value, const QString &programFolder)
{
    if (!value.startsWith(QLatin1Char(':')))
        return value;
    QString base = programFolder;
    if (base.endsWith(QLatin1Char(':')))
        base.chop(1);
    return base + value;
}

// The value's leading decimal number (sign, digits, fraction, exponent), 0 when it
// has none, truncated toward zero and held within the range of a 32-bit integer.
qint32 leadingNumber(QStringView value)
{
    qsizetype i = 0;
    const qsizetype n = value.size();
    const auto digitAt = [&value, n](qsizetype k) { return k < n && value[k] >= u'0' && value[k] <= u'9'; };
    // Only spaces and tabs are skipped, and only before the sign.
    while (i < n && (value[i] == u' ' || value[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (value[i] == u'+' || value[i] == u'-'))
        ++i;
    const qsizetype digitsFrom = i;
    while (digitAt(i))
        ++i;
    qsizetype digits = i - digitsFrom;
    // Fraction digits count too, so ".5" is a number, while "." or "-" alone gives 0.
    if (i < n && value[i] == u'.') {
        const qsizetype fractionFrom = ++i;
        while (digitAt(i))
            ++i;
        digits += i - fractionFrom;
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    // An exponent is kept only when it has digits: in "3e" or "3e+" the "e" is left out, so the
    // text parsed stays "3".
    if (i < n && (value[i] == u'e' || value[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (value[j] == u'+' || value[j] == u'-'))
            ++j;
        const qsizetype expFrom = j;
        while (digitAt(j))
            ++j;
        if (j > expFrom)
            end = j;
    }
    bool ok = false;
    const double d = value.mid(start, end - start).toString().toDouble(&ok);
    if (!ok || std::isnan(d))
        return 0;
    // Truncation comes first, then clamping: "-7.9" gives -7, and "5e12" gives 2147483647.
    const double t = std::trunc(d);
    return qint32(std::clamp(t, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

bool boolOf(const QString &value)
{
    return Fncts::MyCbool(value.trimmed());
}

// The writer's form, or a date alone.
QDateTime dateOf(const QString &value)
{
    const QString text = value.trimmed();
    // Text in DateFormat is read first; failing that, a day alone becomes the start of that day.
    QDateTime d = QDateTime::fromString(text, DateFormat);
    if (!d.isValid()) {
        const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (day.isValid())
            d = day.startOfDay();
    }
    return d;
}

// A game is named by a folder of the games folder: "" and "." and ".." name none,
// nor does a name holding NUL or a line break, nor one that begins with ":" (a
// request, no name). A "/" stands for ":" on disk and can't leave the folder.
QString plainGameName(const QString &value)
{
    // The checks run on what Fncts::Naff returns for value, but the value returned is the caller's
    // text unchanged. Any refusal gives "", which Read stores as no current game.
    const QString stored = Fncts::Naff(value, false, false);
    if (stored.isEmpty() || stored.startsWith(QLatin1Char(':')) || stored == QLatin1String(".")
        || stored == QLatin1String("..") || stored.contains(QChar(0)) || holdsLineBreak(stored))
        return QString();
    return value;
}

// The lines of the file without their ends; the remainder after the last line end
// is a line when it is not empty.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        // CR LF counts as one line end; a lone CR or LF each ends a line, so "a\r\rb" gives "a",
        // "" and "b". Read skips the empty line because it has no separator.
        lines.append(bytes.mid(from, i - from));
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        from = i + 1;
    }
    // A final line end adds no empty last line: "a\n" gives only "a".
    if (from < n)
        lines.append(bytes.mid(from));
    return lines;
}

} // namespace

QByteArray Write(const Values &v, const QString &programFolder)
{
    QString text;
    const auto line = [&text](Key key, const QString &value) {
        text += keyText(key) + Separator + (holdsLineBreak(value) ? QString() : value) + QLatin1Char('\n');
    };
    const auto boolText = [](bool b) { return Fncts::MyCstr(b, 0); };

    line(Key::DateLaunch, v.dateLaunch.toString(DateFormat));
    line(Key::AutoCheckUpdate, boolText(v.autoCheckUpdate));
    line(Key::Volume, QString::number(v.volume));
    line(Key::Window, QString::number(v.window.x()) + QLatin1Char(',') + QString::number(v.window.y()));
    line(Key::GameApp, relativeToProgramFolder(v.gameApp, programFolder));
    line(Key::GamesFolder, relativeToProgramFolder(v.gamesFolder, programFolder));
    // Only the current game is escaped on writing; Read unescapes it before plainGameName checks
    // it.
    line(Key::CurrentGame, NativeName::Escaped(v.currentGame, Fncts::ForeignByteMark));
    // Any dpiRow other than 1 is written as "@1x".
    line(Key::Dpi, v.dpiRow == 1 ? QStringLiteral("@2x") : QStringLiteral("@1x"));
    line(Key::KeepProportions, boolText(v.keepProportions));
    line(Key::CanvasColour, v.canvasColour);
    line(Key::Backdrop, v.backdrop);
    line(Key::ShowBackdrop, boolText(v.showBackdrop));
    line(Key::CardFrame, boolText(v.cardFrame));
    line(Key::TextSize, QString::number(v.textSize));
    line(Key::ImportExportFolder, v.importExportFolder);
    line(Key::TextImportFolder, v.textImportFolder);
    line(Key::AutoCreateGamesFolder, boolText(v.autoCreateGamesFolder));
    return text.toUtf8();
}

Values Read(const QByteArray &bytes, Values v, const QString &programFolder)
{
    for (const QByteArray &raw : splitLines(bytes)) {
        const QByteArray clean = Fncts::NettoiBadEncod(raw); // valid bytes come back as they are
        const QString text = QString::fromUtf8(clean);
        // at <= 0 skips lines without the separator, and also lines that begin with it, whose key
        // would be empty.
        const qsizetype at = text.indexOf(Separator);
        if (at <= 0)
            continue;
        // The value is everything after the first separator, untrimmed, so a later " :@: " stays
        // inside the value.
        const QString value = text.mid(at + Separator.size());
        switch (keyOf(text.left(at))) {
        case Key::DateLaunch:
            if (const QDateTime d = dateOf(value); d.isValid())
                v.dateLaunch = d;
            break;
        case Key::AutoCheckUpdate:
            v.autoCheckUpdate = boolOf(value);
            break;
        case Key::Volume:
            // The 32-bit result of leadingNumber is clamped to the qint16 range: "99999" gives
            // 32767.
            v.volume = qint16(std::clamp(leadingNumber(value), -32768, 32767));
            break;
        case Key::Window: {
            const QStringList fields = value.split(QLatin1Char(','));
            // A missing second field reads as "", which leadingNumber turns into 0: "40" gives the
            // point 40, 0.
            v.window = QPoint(leadingNumber(fields.value(0)), leadingNumber(fields.value(1)));
            break;
        }
        case Key::GameApp:
            // An empty location keeps the starting value instead of clearing it.
            if (!value.isEmpty())
                v.gameApp = completedFromProgramFolder(value, programFolder);
            break;
        case Key::GamesFolder:
            if (!value.isEmpty()) {
                // A games folder always ends with ":", so "Disk:Jeux" reads as "Disk:Jeux:".
                const QString folder = value.endsWith(QLatin1Char(':')) ? value : value + QLatin1Char(':');
                v.gamesFolder = completedFromProgramFolder(folder, programFolder);
            }
            break;
        case Key::CurrentGame:
            v.currentGame = plainGameName(NativeName::Unescaped(value, Fncts::ForeignByteMark));
            break;
        case Key::Dpi:
            // Only the second character is read. "@2x" gives 2, so row 1. "@3x" clamps to 2, also
            // row 1. "@" or a non-digit gives 0, which clamps to 1, so row 0.
            v.dpiRow = std::clamp(leadingNumber(value.mid(1, 1)), 1, 2) - 1;
            break;
        case Key::KeepProportions:
            v.keepProportions = boolOf(value);
            break;
        case Key::CanvasColour:
            v.canvasColour = value;
            break;
        case Key::Backdrop:
            v.backdrop = value;
            break;
        case Key::ShowBackdrop:
            v.showBackdrop = boolOf(value);
            break;
        case Key::CardFrame:
            v.cardFrame = boolOf(value);
            break;
        case Key::TextSize:
            // Sizes outside the range are pulled in: "30" gives 19, and "" gives 0, which becomes
            // 9.
            v.textSize = qint16(std::clamp(leadingNumber(value), 9, 19));
            break;
        case Key::ImportExportFolder:
            v.importExportFolder = value;
            break;
        case Key::TextImportFolder:
            v.textImportFolder = value;
            break;
        case Key::AutoCreateGamesFolder:
            v.autoCreateGamesFolder = boolOf(value);
            break;
        case Key::None:
            break;
        }
    }
    return v;
}

// Falls back to 20, 68 when the window would start left of the screen, above y 68, or extend past
// the right or bottom edge. For example, a 400-wide window at x 900 on a 1280-wide screen needs
// 1300 > 1280, so it moves.
QPoint WindowPlace(QPoint pos, QSize window, QSize screen)
{
    // In 64 bits: a file may hold the largest 32-bit position.
    if (pos.x() < 0 || pos.y() < 68 || qint64(screen.width()) < qint64(window.width()) + pos.x()
        || qint64(screen.height()) < qint64(window.height()) + pos.y())
        return QPoint(20, 68);
    return pos;
}

} // namespace Prefs
