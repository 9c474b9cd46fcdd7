#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

// The items of a game folder, looked up by these names.
namespace GameFolderNames {
inline const QString Copyright = QStringLiteral("Copyright.txt");
inline const QString Background = QStringLiteral("Fond");  // + an image extension
inline const QString Back = QStringLiteral("Dos");         // + an image extension
inline const QString Cards = QStringLiteral("Cartes");
} // namespace GameFolderNames

enum class CardKind { None, Image, Text, Sound };

// The accepted card extensions per kind, each with its leading "."; an extension
// is looked up without regard to letter case, as the card loaders do.
struct CardExtensions
{
    QStringList image;
    QStringList text;
    QStringList sound;

    // The extension tables of the main window (FaireTabExt takes them from here), in
    // their order.
    static CardExtensions standard();

    // The first kind whose table holds the extension.
    CardKind kindOf(QStringView extension) const;
    bool isImage(QStringView extension) const { return contains(image, extension); }
    bool isText(QStringView extension) const { return contains(text, extension); }
    bool isSound(QStringView extension) const { return contains(sound, extension); }

private:
    static bool contains(const QStringList &table, QStringView extension);
};

// "." + the text after the last "." of a file name; "" when the name has no dot or
// is nothing but "." + extension (a hidden file).
QString NameExtension(const QString &name);
// Where that extension begins in name; the name's length when it has none.
qsizetype NameExtensionStart(QStringView name);

// A card file name: pair name, suffix ("-1", "-2", "-A", "-B") and extension.
struct CardFileName
{
    enum class Status { Conforming, BadType, BadName, ForeignName };

    Status status = Status::BadType;
    QString baseName;   // the name without its extension
    QString pairName;   // the base name without its suffix (may be empty)
    QChar suffix;       // '1', '2', 'A' or 'B' as written (letter case kept)
    QString extension;  // as written, with its "."
    CardKind kind = CardKind::None;

    bool conforms() const { return status == Status::Conforming; }

    // What parse finds, without a copy of the name: the status, the kind and the
    // length of the base name (the suffix is its last character).
    struct Shape
    {
        Status status = Status::BadType;
        CardKind kind = CardKind::None;
        qsizetype baseLength = 0;
    };
    static Shape shapeOf(QStringView name, const CardExtensions &tables);

    // A name that is not UTF-8 is refused as such (ForeignName), whatever its type;
    // otherwise the type is checked before the name. A base name shorter than the
    // suffix and a name holding a character CardNames refuses are refused for their
    // name.
    static CardFileName parse(const QString &name, const CardExtensions &tables);

    static bool isCard1Suffix(QChar c);
    static bool isOrderedSuffix(QChar c);
    // "1" and "2", or "A" and "B" (either order, any letter case).
    static bool areComplementary(QChar x, QChar y);
    // The suffix a card's file name takes: "-1" / "-2", or "-A" / "-B" in an ordered pair.
    static QString suffixFor(bool ordered, bool card1);
};

// The one rule of pair names: the card list takes a card file exactly when its pair
// name passes, and a pair takes a name (typed, pasted or a file's) only when it
// passes, so a pair that is saved is always listed.
namespace CardNames {

// A control character (C0, DEL, C1: pair records are Tab-separated and a name must
// show), or half of a surrogate pair, which is no character and has no UTF-8 form
// (a name's bytes that are not UTF-8 are carried so).
bool HoldsRefusedCharacter(QStringView name);
bool IsRefused(char32_t c);

// The card list lists the pair of this name (stored form): no refused character
// and no leading "." (hidden files are ignored). A name too long for a file name
// is told by the save.
bool ListsPairName(const QString &storedName);

} // namespace CardNames
