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

bool CardExtensions::contains(const QStringList &table, const QString &extension)
{
    return !extension.isEmpty() && table.contains(extension, Qt::CaseInsensitive);
}

CardKind CardExtensions::kindOf(const QString &extension) const
{
    if (isImage(extension))
        return CardKind::Image;
    if (isText(extension))
        return CardKind::Text;
    if (isSound(extension))
        return CardKind::Sound;
    return CardKind::None;
}

QString NameExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return QString();
    return name.mid(dot);
}

CardFileName CardFileName::parse(const QString &name, const CardExtensions &tables)
{
    CardFileName f;
    f.extension = NameExtension(name);
    f.kind = tables.kindOf(f.extension);
    f.baseName = name.left(name.size() - f.extension.size());
    if (NativeName::HoldsForeignBytes(name)) {
        // Not UTF-8 (made on another system): no card can be named so.
        f.status = Status::ForeignName;
        return f;
    }
    if (f.kind == CardKind::None) {
        f.status = Status::BadType;
        return f;
    }
    f.status = Status::BadName;
    if (f.baseName.size() < 2 || CardNames::HoldsRefusedCharacter(name))
        return f;
    const QChar last = f.baseName.back();
    if (f.baseName.at(f.baseName.size() - 2) != QLatin1Char('-')
        || !QStringLiteral("12AB").contains(last, Qt::CaseInsensitive))
        return f;
    f.suffix = last;
    f.pairName = f.baseName.left(f.baseName.size() - 2);
    f.status = Status::Conforming;
    return f;
}

bool CardFileName::IsCard1Suffix(QChar c)
{
    return c == QLatin1Char('1') || c.toUpper() == QLatin1Char('A');
}

bool CardFileName::IsOrderedSuffix(QChar c)
{
    const QChar u = c.toUpper();
    return u == QLatin1Char('A') || u == QLatin1Char('B');
}

bool CardFileName::AreComplementary(QChar x, QChar y)
{
    const QChar a = x.toUpper();
    const QChar b = y.toUpper();
    return (a == QLatin1Char('1') && b == QLatin1Char('2')) || (a == QLatin1Char('2') && b == QLatin1Char('1'))
        || (a == QLatin1Char('A') && b == QLatin1Char('B')) || (a == QLatin1Char('B') && b == QLatin1Char('A'));
}

QString CardFileName::Suffix(bool ordered, bool card1)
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
    return !storedName.startsWith(QLatin1Char('.')) && !HoldsRefusedCharacter(storedName);
}

} // namespace CardNames
