/*
 * Decides whether a file name can be a card's and splits it into pair name, suffix and extension.
 * NameExtensionStart finds where the extension begins, CardExtensions looks that extension up
 * without regard to case to get the kind, and shapeOf joins the kind with a check of the
 * characters into a Status. parse copies the parts that shapeOf located. The suffix helpers tell
 * which suffixes pair up and which one names card 1, and CardNames holds the character rule.
 */
#include "library/CardFileName.h"

#include "platform/NativeName.h"

CardExtensions CardExtensions::standard()
{
    CardExtensions t;
    t.image = { QStringLiteral(".png"), QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                QStringLiteral(".tif"), QStringLiteral(".tiff"), QStringLiteral(".gif"), QStringLiteral(".pdf"),
                QStringLiteral(".pct"), QStringLiteral(".pict") };
    t.text = { QStringLiteral(".txt") };
    t.sound = { QStringLiteral(".wav"), QStringLiteral(".aiff"), QStringLiteral(".aif"), QStringLiteral(".mp3"),
                QStringLiteral(".sfil"), QStringLiteral(".aac") };
    return t;
}

namespace {

char16_t asciiLower(char16_t u)
{
    // Only A to Z change, by the ASCII case offset: 'P' (0x50) becomes 'p' (0x70); every other
    // unit comes back as it is.
    return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
}

// extension.compare(entry, Qt::CaseInsensitive) == 0, ASCII letters told apart
// without a call.
bool sameIgnoringCase(QStringView extension, const QString &entry)
{
    // Lengths must agree first. ".PNG" against ".png" then goes unit by unit: '.' matches, and 'P'
    // and 'p' both lower to 'p'.
    if (entry.size() != extension.size())
        return false;
    for (qsizetype i = 0; i < extension.size(); ++i) {
        const char16_t a = extension[i].unicode();
        const char16_t b = entry[i].unicode();
        if (a == b)
            continue;
        // The first differing unit at or above 0x80 hands the whole comparison to Qt's
        // case-insensitive compare, so ASCII names never reach it.
        if (a >= 0x80 || b >= 0x80)
            return extension.compare(entry, Qt::CaseInsensitive) == 0;
        if (asciiLower(a) != asciiLower(b))
            return false;
    }
    return true;
}

} // namespace

bool CardExtensions::contains(const QStringList &table, QStringView extension)
{
    if (extension.isEmpty())
        return false;
    for (const QString &entry : table) {
        if (sameIgnoringCase(extension, entry))
            return true;
    }
    return false;
}

CardKind CardExtensions::kindOf(QStringView extension) const
{
    if (isImage(extension))
        return CardKind::Image;
    if (isText(extension))
        return CardKind::Text;
    if (isSound(extension))
        return CardKind::Sound;
    return CardKind::None;
}

qsizetype NameExtensionStart(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "Roi-1.png" returns 5, the index of its dot; ".hidden" (dot at 0), "abc." (dot last) and a
    // name with no dot return their length, so their extension is empty.
    if (dot <= 0 || dot == name.size() - 1)
        return name.size();
    return dot;
}

QString NameExtension(const QString &name)
{
    return name.mid(NameExtensionStart(name));
}

namespace {

// The checks of a card name that look at each character: bytes that are not UTF-8,
// and the characters CardNames refuses. Most names are ASCII, told in one pass.
struct NameCharacters
{
    bool foreign = false;
    bool refused = false;
};

NameCharacters lookAtCharacters(QStringView name)
{
    bool ascii = true;
    bool control = false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        ascii = ascii && u < 0x80;
        control = control || u < 0x20 || u == 0x7F;
    }
    // In ASCII, the C0 units and DEL are exactly the Other_Control characters that IsRefused
    // refuses, and ASCII holds no foreign bytes, so the slower checks are skipped.
    if (ascii)
        return { false, control };
    return { NativeName::HoldsForeignBytes(name), CardNames::HoldsRefusedCharacter(name) };
}

} // namespace

CardFileName::Shape CardFileName::shapeOf(QStringView name, const CardExtensions &tables)
{
    Shape s;
    s.baseLength = NameExtensionStart(name);
    // An empty extension gives None here, so a name with no extension ends as BadType unless it is
    // foreign.
    s.kind = tables.kindOf(name.mid(s.baseLength));
    const NameCharacters characters = lookAtCharacters(name);
    if (characters.foreign) {
        // Not UTF-8 (made on another system): no card can be named so.
        s.status = Status::ForeignName;
        return s;
    }
    if (s.kind == CardKind::None) {
        s.status = Status::BadType;
        return s;
    }
    // BadName is set first so each early return below keeps it; a base name under two characters,
    // as in "1.png", has no room for "-" and a suffix.
    s.status = Status::BadName;
    if (s.baseLength < 2 || characters.refused)
        return s;
    // For "Roi-a.png", baseLength is 5, the last base character 'a' is a suffix and index 3 holds
    // '-', so the name conforms.
    const char16_t last = name.at(s.baseLength - 1).unicode();
    const char16_t lower = asciiLower(last);
    // A last character at or above 0x80 is looked up in "12AB" by Qt, ignoring case.
    const bool suffix = last < 0x80 ? lower == u'1' || lower == u'2' || lower == u'a' || lower == u'b'
                                    : QStringView(u"12AB").contains(QChar(last), Qt::CaseInsensitive);
    if (name.at(s.baseLength - 2) != QLatin1Char('-') || !suffix)
        return s;
    s.status = Status::Conforming;
    return s;
}

CardFileName CardFileName::parse(const QString &name, const CardExtensions &tables)
{
    const Shape s = shapeOf(name, tables);
    CardFileName f;
    f.status = s.status;
    f.kind = s.kind;
    f.extension = name.mid(s.baseLength);
    f.baseName = name.left(s.baseLength);
    // suffix and pairName stay empty unless the name conforms; "-1.png" conforms with an empty
    // pairName.
    if (f.conforms()) {
        f.suffix = name.at(s.baseLength - 1);
        f.pairName = name.left(s.baseLength - 2);
    }
    return f;
}

bool CardFileName::isCard1Suffix(QChar c)
{
    // 'a' counts as well, since toUpper gives 'A'; '2' and 'B' name card 2.
    return c == QLatin1Char('1') || c.toUpper() == QLatin1Char('A');
}

bool CardFileName::isOrderedSuffix(QChar c)
{
    const QChar u = c.toUpper();
    return u == QLatin1Char('A') || u == QLatin1Char('B');
}

bool CardFileName::areComplementary(QChar x, QChar y)
{
    const QChar a = x.toUpper();
    const QChar b = y.toUpper();
    // Case is folded first, so 'a' and 'B' pair, while '1' and 'B' do not.
    return (a == QLatin1Char('1') && b == QLatin1Char('2')) || (a == QLatin1Char('2') && b == QLatin1Char('1'))
        || (a == QLatin1Char('A') && b == QLatin1Char('B')) || (a == QLatin1Char('B') && b == QLatin1Char('A'));
}

QString CardFileName::suffixFor(bool ordered, bool card1)
{
    if (ordered)
        return card1 ? QStringLiteral("-A") : QStringLiteral("-B");
    return card1 ? QStringLiteral("-1") : QStringLiteral("-2");
}

namespace CardNames {

bool IsRefused(char32_t c)
{
    return QChar::isSurrogate(c) || QChar::category(c) == QChar::Other_Control;
}

bool HoldsRefusedCharacter(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A well-formed pair is stepped over whole; a surrogate standing alone reaches IsRefused
        // and is refused.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i; // a character outside the BMP: never a control character
            continue;
        }
        if (IsRefused(c.unicode()))
            return true;
    }
    return false;
}

bool ListsPairName(const QString &storedName)
{
    // Both must hold: a leading "." refuses the name even when it has no refused character.
    return !storedName.startsWith(QLatin1Char('.')) && !HoldsRefusedCharacter(storedName);
}

} // namespace CardNames
