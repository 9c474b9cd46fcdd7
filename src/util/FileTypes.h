#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// A kind of file by name and extensions. The Mac codes and type identifiers are kept
// as the records have them; on Linux only Name and Extensions have a use.
struct FileType
{
    QString Name;        // how a filter or a drop registration refers to the type
    QString Extensions;  // ".png;.jpg" … each with its full stop; empty for none
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    QString UTI;
    QString ConformsTo;  // separated by ", "
    bool Imported = false;

    // Extensions split at ";", without empty entries.
    QStringList extensionList() const;
};

// The seven file types of the program, built once at start-up.
namespace FileTypes {

// Builds the seven records. Called once by the start-up sequence, before the
// application object exists; the getters give null until then.
void Initialize();

const FileType *Any();
const FileType *ImgPlm();
const FileType *QueText();
const FileType *QueApp();
const FileType *SonPlm();
const FileType *QuePdf();
const FileType *AcceptDrop();

// The seven records in their order, Any first, AcceptDrop last (empty before Initialize).
const QList<const FileType *> &AllFileTypes();

// The type with that name, null when none has it.
const FileType *Named(const QString &name);

// The text form of one or more types, the filter text the open dialogs take:
// their names joined by ";", as "pct_plm;pdf".
QString FilterText(std::initializer_list<const FileType *> types);

// The extensions of the types, their texts joined with ";" and split at ";":
// the accepted-extension lists of the drop handlers.
QStringList ExtensionList(std::initializer_list<const FileType *> types);

// The Qt name filter of a filter text, for the file dialog: one named filter whose
// patterns take every extension of the named types in any letter case
// ("Images et PDF (*.[pP][cC][tT] …)"). "any" and "app/exe" take every file:
// Linux programs carry no extension. Empty when no named type has a pattern.
QString NameFilter(const QString &filterText);

} // namespace FileTypes
