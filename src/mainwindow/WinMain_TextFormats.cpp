// The Edit menu's text formats: the copy of the shown cards' format, and the two
// passes over the current game's text card files (applying copied header lines,
// re-formatting). What each file becomes is decided in cards/TextCardRewrite;
// this file reads the controls, lists the folder once, writes and reports.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardSlotCodes.h"
#include "cards/CardWriter.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "gamefolders/GameFolderError.h"
#include "library/GamesFolderListing.h"
#include "platform/FileReading.h"
#include "texts/Localisation.h"
#include "textcards/CopiedTextFormat.h"
#include "textcards/TextCardHeader.h"
#include "cards/TextCardRewrite.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cerrno>

using namespace TextCardRewrite;

namespace {

QString shown(const QString &storedName)
{
    return Fncts::Naff(storedName, true, true);
}

// The folder a write went to is no longer the one listed: nothing more can be written.
bool folderLost(int error)
{
    return error == ESTALE || error == ENOENT || error == ENOTDIR;
}

} // namespace

CopiedTextFormat::Copy WinMain::CopiFormatTxt() const
{
    const int row = PopupCartes()->selectedRowIndex();
    std::optional<CopiedTextFormat::Card1Tools> card1;
    if (TypCart1 == CardTypeTag::Txt) {
        const TextCardFormat format = Card1Format();
        card1 = CopiedTextFormat::Card1Tools { EdFieldTaillTxtC1()->text(), ChBoxTtextCarte()->isChecked(), format,
                                               FaireFtext(row, QString(), format) };
    }
    std::optional<QString> card2;
    if (TypCart2 == CardTypeTag::Txt)
        card2 = FaireFtext(row, QString(), Card2Format());
    return CopiedTextFormat::Make(card1, card2);
}

void WinMain::AppliqFtxtJeu(const QString &field5, const QString &field6)
{
    if (field5.isEmpty() && field6.isEmpty()) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, QStringLiteral("This menu should not be active !"));
        return;
    }
    if (!VrifCartesSauvees())
        return;
    const auto described = [](const QString &field) {
        if (field.isEmpty())
            return Localisation::Txt_AppliInchange();
        return field == QLatin1String("#") ? Localisation::Txt_AppliFmDefaut() : Localisation::Txt_AppliFmCopie();
    };
    const QString question = Fncts::FillMarks(Localisation::Txt_AppliFormSuiv(), { described(field5), described(field6) });
    if (Fncts::MyDialogBox(question, QString(), Localisation::Btn_Cont(), Localisation::Btn_Annuler(), QString(), 0,
                           this, true, Fncts::SafeAnswer::Cancel)
        != Fncts::DialogBoxAction)
        return;
    RewriteTextCards([&](const CardFile &card, const QString &text) {
        return Applied(card.side == Side::Card1 ? field5 : field6, text);
    });
}

void WinMain::ReFormatCtext()
{
    if (!VrifCartesSauvees())
        return;
    const bool text1 = TypCart1 == CardTypeTag::Txt;
    const bool text2 = TypCart2 == CardTypeTag::Txt;
    if (Fncts::MyDialogBox(Localisation::Txt_ReFormatCtext(), QString(), Localisation::Btn_ReFormat(),
                           Localisation::Btn_Annuler(), QString(), 0, this, true, Fncts::SafeAnswer::Cancel)
        != Fncts::DialogBoxAction)
        return;

    // The keys still held at the click on "Reformater".
    const AutoSizeKeys::KeyChoice keys = AutoSizeKeys::ChoiceOf(AutoSizeKeys::Held());
    const bool autoTitle = ChBoxPrLgTitr()->isChecked();
    const Reformat run(PopupCartes()->selectedRowIndex(), keys, autoTitle, { text1, Card1Format() },
                       { text2, Card2Format() });
    RewriteTextCards([&run](const CardFile &card, const QString &text) { return run.Reformatted(card.side, text); });
}

void WinMain::RewriteTextCards(const NewCardText &newText)
{
    const FolderItem folder = IsUsableGamesFolder(App::DossJeux)
                                  ? RetEltCarte(GameItem::CardsFolder, QString(), QString(), true)
                                  : FolderItem();
    const FolderIdentity holder = folder.isNull() ? FolderIdentity() : FolderIdentity::of(folder.path());
    if (!holder.valid) {
        ShowGameFolderError(this);
        return;
    }

    // Listed once: what the pass writes never changes which entries it visits.
    const QList<FolderItem> entries = folder.children();
    const CardExtensions tables = CardTables();
    // Every card is written as a text file of the first text type.
    QString extension = TextSaveExtension(TabTxtTyp.value(0), SaveTables());
    if (extension.isEmpty())
        extension = QStringLiteral(".txt");
    QList<Problem> problems;
    bool writeFailed = false;
    bool stop = false;
    for (const FolderItem &entry : entries) {
        const std::optional<CardFile> card = TextCardFile(entry.name(), tables);
        if (!card)
            continue;
        // Links, folders, pipes and the like are no card files of the pass.
        const EntryIdentity seen = EntryIdentity::of(entry.path());
        if (seen.kind != EntryIdentity::Kind::File)
            continue;
        QByteArray bytes;
        if (FileReading::ReadAll(entry.path(), bytes) != FileReading::Result::Ok) {
            problems.append({ shown(card->fileName), UnreadableReason() });
            continue;
        }
        if (!EntryIdentity::of(entry.path()).sameAs(seen)) {
            problems.append({ shown(card->fileName), ChangedReason() });
            continue;
        }
        const std::optional<QString> text = TextAsRead(bytes);
        if (!text) {
            problems.append({ shown(card->fileName), NoTextReason() });
            continue;
        }
        const std::optional<QString> changed = newText(*card, *text);
        if (!changed)
            continue;
        const std::optional<QByteArray> out = BytesToWrite(bytes, *changed);
        if (!out)
            continue;
        const QString failure = RewriteTextCard(folder, holder, *card, extension, seen, *out, stop);
        if (!failure.isEmpty()) {
            problems.append({ shown(card->fileName), failure });
            writeFailed = true;
        }
        if (stop)
            break;
    }

    // A pass cut short leaves the row as it was shown: its folder is no longer there.
    if (!stop)
        ChargeCartesAaff(true, PopupCartes()->selectedRowText(), qint16(PopupCartes()->selectedRowIndex()));
    if (!problems.isEmpty()) {
        // Write failures of text files sound three beeps, the notice's included.
        Fncts::BeepNbT(writeFailed ? 2 : 0);
        Fncts::OkAlert(ReportText(problems, stop), 1, this);
    }
}

QString WinMain::RewriteTextCard(const FolderItem &folder, const FolderIdentity &holder, const CardFile &card,
                                 const QString &extension, const EntryIdentity &seen, const QByteArray &bytes,
                                 bool &stop)
{
    const QString fileName = card.pairName + card.suffix + extension;
    // Other files of this name and suffix are asked about; the card's own never is.
    const std::optional<QList<CardSaving::ReplacedEntry>> replaced =
        VrifExistEffElt(folder, card.pairName, card.suffix, seen);
    if (!replaced)
        return QString();
    const CardWriter::Written written =
        CardWriter::WriteBytes(folder.path() + QLatin1Char('/') + fileName, bytes, holder);
    if (!written.ok()) {
        stop = folderLost(written.write.error);
        return CardWriteReason(written.write.error);
    }
    // Its old file under another spelling goes only now, if it is still the one read.
    if (card.fileName != fileName
        && SafeFileWriter::RemoveEntry(folder.path() + QLatin1Char('/') + card.fileName, seen, holder)
            == SafeFileWriter::Removal::Failed)
        return QStringLiteral("le nouveau fichier “%1” est écrit, l'ancien n'a pas pu être supprimé")
            .arg(shown(fileName));
    RemoveReplaced(*replaced, holder);
    return QString();
}
