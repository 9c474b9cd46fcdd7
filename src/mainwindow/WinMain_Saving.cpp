// Saving the card slots as card files: the Save button and command, the three
// card writers, the question about files a card replaces and the offer to delete
// a card's old file. No file is removed before what replaces it is in place, and
// every question is asked before anything is written.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardComposition.h"
#include "cards/CardSlotCodes.h"
#include "cards/CardWriter.h"
#include "cards/PictureScaleRule.h"
#include "library/GamesFolderListing.h"
#include "library/NameOrder.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "texts/Localisation.h"
#include "textcards/TextCardHeader.h"
#include "util/AppResources.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextEdit>

#include <cerrno>


namespace {

// A yes-or-keep question after one beep; only the action button consents.
bool consents(const QString &message, const QString &yes, const QString &no, QWidget *window)
{
    Fncts::BeepNbT(1);
    return Fncts::MyDialogBox(message, QString(), yes, no, QString(), 0, window, true, Fncts::SafeAnswer::Cancel)
        == Fncts::DialogBoxAction;
}

QString shown(const QString &storedName)
{
    return Fncts::Naff(storedName, true, true);
}

// A file name that stays inside its folder.
bool plainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

CardWriter::Written writeFailure(int error)
{
    CardWriter::Written w;
    w.failure = CardWriter::Written::Failure::Write;
    w.write.ok = false;
    w.write.error = error;
    return w;
}

} // namespace

void WinMain::PushButtSauvFich_Pressed(QPushButton *)
{
    ActSauvF();
}

void WinMain::ActSauvF()
{
    CanvFocus()->setFocus();
    const int listFactor = qMax(1, PictureScaleRule::FactorOfLabel(PopupDpi()->selectedRowText()));
    LeaveTextEditMode(false);

    const FolderItem game = RetEltCarte(GameItem::GameFolder, QString(), QString(), true);
    if (game.isNull()) {
        Fncts::BeepNbT(1);
        Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                              QStringLiteral("ActSauvF, DossJeux doesn't exist or NomJeuCour is ''!"));
        return;
    }
    // Without a selected row nothing says what the slots hold.
    const int row = PopupCartes()->selectedRowIndex();
    if (row < 0) {
        Fncts::BeepNbT(1);
        return;
    }
    const CardSaving::Target target = CardSaving::TargetFor(row, TxtFieldNomC()->text(), RadGrpOrdo()->selectedIndex());
    const bool pairRow = target.folder == GameItem::CardsFolder;
    FolderItem folder = game;
    if (pairRow) {
        // A blank pair's placeholder is no name: its cards would be saved under it.
        if (!CardSaving::NamesAPair(TxtFieldNomC()->text())) {
            Fncts::OkAlert(CardSaving::UnnamedPairText(), 1, this);
            return;
        }
        folder = RetEltCarte(GameItem::CardsFolder, QString(), QString(), true);
        if (folder.isNull()) {
            Fncts::OkAlert(Localisation::Txt_DossCartesExistePas(), 1, this);
            return;
        }
    }

    // Where each card lies under the name it was loaded with.
    FolderItem previous1;
    FolderItem previous2;
    if (pairRow) {
        previous1 = RetEltCarte(GameItem::CardFile, C1Nom, C1Ext, false);
        previous2 = RetEltCarte(GameItem::CardFile, C2Nom, C2Ext, false);
    } else if (!C1Ext.isEmpty()) {
        previous1 = RetEltCarte(GameItem::GameFile, target.baseName, C1Ext, false);
    }
    const bool had1 = Fncts::PasNil_Existe_Alias(previous1, true);
    const bool had2 = Fncts::PasNil_Existe_Alias(previous2, true);
    // The entries and the folder as they are before any question: a removal later in
    // the save takes exactly these, never what has taken their place meanwhile.
    const EntryIdentity seen1 = had1 ? EntryIdentity::of(previous1.path()) : EntryIdentity();
    const EntryIdentity seen2 = had2 ? EntryIdentity::of(previous2.path()) : EntryIdentity();
    m_SavingFolder = FolderIdentity::of(folder.path());
    const auto forget = qScopeGuard([this] { m_SavingFolder.reset(); });

    const bool save1 = DrapSauverCart1;
    const bool save2 = DrapSauverCart2;

    // A card that is not written keeps its file (one that could not be read, shown
    // empty): under a new pair name or order it goes with its pair, else the pair
    // would be split. First, so that a file that can't follow stops the save.
    QList<CardSaving::FollowingFile> following;
    bool follows1 = false;
    bool follows2 = false;
    if (pairRow) {
        const auto follows = [&](bool saved, bool had, const FolderItem &previous, const EntryIdentity &seen,
                                 const QString &name, const QString &extension, const QString &suffix) {
            const QString to =
                saved || !had ? QString() : CardSaving::FollowingName(name, extension, target.baseName, suffix);
            if (to.isEmpty())
                return false;
            following.append({ previous.path(), suffix, to, seen,
                               CardSaving::FollowingMoves(previous.name(), to), EntryIdentity() });
            return true;
        };
        follows1 = follows(save1, had1, previous1, seen1, C1Nom, C1Ext, target.suffix1);
        follows2 = follows(save2, had2, previous2, seen2, C2Nom, C2Ext, target.suffix2);
        if (!PlaceFollowingFiles(folder, target.baseName, following))
            return;
    }

    const QString outcome1 = save1 ? SaveCard(true, row, folder, target, previous1, seen1, had1, listFactor, QString())
                                   : CardSaving::KeptOutcome(had1, C1Ext);
    const bool card2Runs = !outcome1.isEmpty() && save2;
    QString outcome2;
    if (card2Runs)
        outcome2 = SaveCard(false, row, folder, target, previous2, seen2, had2, listFactor,
                            target.baseName + target.suffix1 + outcome1);
    else if (!outcome1.isEmpty())
        outcome2 = CardSaving::KeptOutcome(had2, C2Ext);
    // A written card failed: the files that followed are taken back, the pair stays
    // whole under its former name and nothing is saved.
    if (!following.isEmpty() && ((save1 && outcome1.isEmpty()) || (card2Runs && outcome2.isEmpty()))) {
        UndoFollowingFiles(following);
        return;
    }

    // A file that followed its pair as a copy is an old name as a written card's is.
    if ((save1 || follows1) && !outcome1.isEmpty())
        VrifEffAncElt(previous1, folder, target.baseName, target.suffix1, target.suffix2, outcome1, outcome2, seen1);
    if ((save2 || follows2) && !outcome2.isEmpty())
        VrifEffAncElt(previous2, folder, target.baseName, target.suffix2, target.suffix1, outcome2, outcome1, seen2);

    const CardSaving::End end = CardSaving::EndOf(outcome1, outcome2, card2Runs);
    if (!end.done)
        return;
    Co1_Elt = FolderItem();
    DrapSauverCart1 = false;
    if (!end.card2Saved) {
        // Card 2 keeps its changes on screen; card 1 now lies in its new file.
        C1Nom = outcome1 == QLatin1String(".") ? QString() : target.baseName + target.suffix1;
        C1Ext = outcome1 == QLatin1String(".") ? QString() : outcome1;
        App::EnableMenuBoutons();
        return;
    }
    Co2_Elt = FolderItem();
    Fncts::PlayT(Msg(), false);
    DrapSauverCart2 = false;
    if (pairRow)
        FairePopCartes(true, false, shown(target.baseName), -1, target.ordered);
    else
        FairePopCartes(true, false, PopupCartes()->selectedRowText(), -1);
}

QString WinMain::SaveCard(bool card1, int row, const FolderItem &folder, const CardSaving::Target &target,
                          const FolderItem &previous, const EntryIdentity &seenPrevious, bool hadPrevious,
                          int listFactor, const QString &card1FileName)
{
    const QString &kind = card1 ? TypCart1 : TypCart2;
    const QString &suffix = card1 ? target.suffix1 : target.suffix2;
    const QString saveType = (card1 ? PopMenuTypFichC1() : PopMenuTypFichC2())->selectedRowText();

    if (kind == CardTypeTag::Img)
        return SauvImg(ComposeSavedCard(card1, listFactor), folder, target.baseName, suffix, saveType);
    if (kind == CardTypeTag::Txt) {
        QString content;
        if (!card1)
            content = FaireFtext(row, TexteC2, Card2Format());
        else if (row == 0)
            content = TxtAreaC1Text(); // the copyright text has no header line
        else
            content = FaireFtext(row, TxtAreaC1Text(), Card1Format());
        return SauvTxt(content, folder, target.baseName, suffix, saveType);
    }
    if (kind == CardTypeTag::Son)
        return SauvSon(card1, folder, target.baseName, suffix, saveType);

    // An emptied card: its file goes, once the user agrees.
    if (!hadPrevious)
        return QStringLiteral(".");
    // After a swap card 2's old file is card 1's file now.
    if (!card1 && SameNameAnyCase(C2Nom + CardSaving::PlainExtension(C2Ext), card1FileName))
        return QStringLiteral(".");
    return RemoveEmptiedCard(previous, seenPrevious);
}

bool WinMain::PlaceFollowingFiles(const FolderItem &folder, const QString &name,
                                  QList<CardSaving::FollowingFile> &files)
{
    if (files.isEmpty())
        return true;
    const FolderIdentity holder = m_SavingFolder ? *m_SavingFolder : FolderIdentity::of(folder.path());
    for (const CardSaving::FollowingFile &f : files) {
        const QString from = shown(FolderItem(f.path).name());
        for (const QList<FolderItem> &alike :
             folder.childrenNamedLike(CardSaving::ReplaceCandidates(name, f.suffix, CardTables()))) {
            for (const FolderItem &item : alike) {
                const EntryIdentity identity = EntryIdentity::of(item.path());
                if (identity.exists() && !identity.sameAs(f.identity)) {
                    Fncts::OkAlert(CardSaving::FollowingNameTakenText(from, shown(f.newName), shown(item.name())), 1,
                                   this);
                    return false;
                }
            }
        }
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        CardSaving::FollowingFile &f = files[i];
        bool taken = false;
        bool placed = false;
        if (f.moves) {
            const SafeFileWriter::Move moved = SafeFileWriter::MoveEntry(f.path, f.newName, f.identity, holder);
            taken = moved == SafeFileWriter::Move::Taken;
            placed = moved == SafeFileWriter::Move::Moved;
            f.placed = f.identity; // a rename keeps the entry
        } else {
            const SafeFileWriter::Copy copied =
                SafeFileWriter::CopyEntry(f.path, f.newName, f.identity, holder, &f.placed);
            taken = copied == SafeFileWriter::Copy::Taken;
            placed = copied == SafeFileWriter::Copy::Copied;
        }
        if (!placed) {
            const QString from = shown(FolderItem(f.path).name());
            UndoFollowingFiles(files.mid(0, i));
            Fncts::OkAlert(taken ? CardSaving::FollowingNameTakenText(from, shown(f.newName), shown(f.newName))
                                 : CardSaving::FollowingFailedText(from, shown(f.newName)),
                           1, this);
            files.clear();
            return false;
        }
    }
    return true;
}

void WinMain::UndoFollowingFiles(const QList<CardSaving::FollowingFile> &files)
{
    const std::optional<FolderIdentity> holder = m_SavingFolder;
    for (const CardSaving::FollowingFile &f : files) {
        const FolderItem former(f.path);
        if (f.moves) {
            if (SafeFileWriter::MoveEntry(f.placedPath(), former.name(), f.placed, holder)
                != SafeFileWriter::Move::Moved)
                Fncts::OkAlert(CardSaving::FollowingNotUndoneText(shown(f.newName), shown(former.name())), 1, this);
        } else if (SafeFileWriter::RemoveEntry(f.placedPath(), f.placed, holder) == SafeFileWriter::Removal::Failed) {
            Fncts::OkAlert(CardSaving::FollowingCopyLeftText(shown(f.newName), shown(former.name())), 1, this);
        }
    }
}

QImage WinMain::ComposeSavedCard(bool card1, int listFactor) const
{
    CardComposition c;
    const Canvas *canvas = card1 ? CanvC1() : CanvC2();
    c.canvas = canvas->size();
    c.picture = card1 ? ImgCarte1 : ImgCarte2;
    c.centre = card1 ? QPoint(Canv1X, Canv1Y) : QPoint(Canv2X, Canv2Y);
    c.labelFactor = PictureScaleRule::FactorOfLabel((card1 ? LabDpi1() : LabDpi2())->text());
    c.listFactor = listFactor;
    c.background = CoulFondCanv;
    if (ChBoxImgFond()->isChecked())
        c.backdrop = ImgFond;
    return ComposeCardPicture(c);
}

QString WinMain::SauvImg(const QImage &picture, const FolderItem &folder, const QString &name,
                         const QString &suffix, const QString &type)
{
    const ImageSaveFormat format = ImageSaveFormatFor(type);
    if (!format.known) {
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox(Localisation::Txt_ErreurFormatImg(), QString(), Localisation::Btn_Cont(), QString(),
                           QString(), 0, this, true, Fncts::SafeAnswer::Action);
    }
    // Encoded before anything is asked: a picture that can't be encoded touches nothing.
    const std::optional<QByteArray> bytes = CardWriter::EncodeImg(picture, format);
    if (!bytes) {
        Fncts::OkAlert(CardWriteFailureText(CardWriter::EncoderFailure(format.format), shown(name + suffix + format.extension)),
                 1, this);
        return QString();
    }
    return WriteCardFile(folder, name, suffix, format.extension, *bytes, 1);
}

QString WinMain::SauvTxt(const QString &text, const FolderItem &folder, const QString &name,
                         const QString &suffix, const QString &type)
{
    QString extension = TextSaveExtension(type, SaveTables());
    if (extension.compare(QLatin1String(".txt"), Qt::CaseInsensitive) != 0) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Named,
                              QLatin1Char('\'') + name + extension
                                  + QStringLiteral("' should have the extension '.txt' !"),
                              QStringLiteral("SauvTxt"));
        // A file without extension would be no card file.
        if (extension.isEmpty())
            extension = TabTxtExt.value(0, QStringLiteral(".txt"));
    }
    return WriteCardFile(folder, name, suffix, extension, CardWriter::EncodeTxt(text), 3);
}

QString WinMain::SauvSon(bool card1, const FolderItem &folder, const QString &name, const QString &suffix,
                         const QString &type)
{
    QString extension = SoundSaveExtension(type, SaveTables());
    if (extension.isEmpty()) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Named, QStringLiteral("Unknown sound type '") + type + QLatin1Char('\''),
                              QStringLiteral("SauvSon"));
        extension = TabSonExt.value(0, QStringLiteral(".wav"));
    }
    return WriteCardFile(folder, name, suffix, extension, card1 ? SonBlkC1 : SonBlkC2, 3);
}

QString WinMain::WriteCardFile(const FolderItem &folder, const QString &name, const QString &suffix,
                               const QString &extension, const QByteArray &bytes, qint16 failureBeeps)
{
    const QString fileName = name + suffix + extension;
    const auto fail = [&](const CardWriter::Written &written) {
        Fncts::BeepNbT(qint16(failureBeeps - 1)); // the notice beeps once more
        Fncts::OkAlert(CardWriteFailureText(written, shown(fileName)), 1, this);
        return QString();
    };
    if (folder.isNull())
        return fail(writeFailure(ENOENT));
    if (!plainFileName(fileName))
        return fail(writeFailure(EINVAL));

    // The folder as it is before any question: the write and the removals go there or nowhere.
    const FolderIdentity holder = m_SavingFolder ? *m_SavingFolder : FolderIdentity::of(folder.path());
    if (!holder.valid)
        return fail(writeFailure(ENOENT));

    const std::optional<QList<CardSaving::ReplacedEntry>> replaced = VrifExistEffElt(folder, name, suffix);
    if (!replaced)
        return QString();
    // The exact name: an entry met under another letter case is removed afterwards.
    const CardWriter::Written written =
        CardWriter::WriteBytes(folder.path() + QLatin1Char('/') + fileName, bytes, holder);
    if (!written.ok())
        return fail(written);
    if (!RemoveReplaced(*replaced, holder))
        return QString();
    return extension;
}

std::optional<QList<CardSaving::ReplacedEntry>> WinMain::VrifExistEffElt(const FolderItem &folder,
                                                                         const QString &name, const QString &suffix,
                                                                         const EntryIdentity &own)
{
    QList<CardSaving::ReplacedEntry> entries;
    // Each name's twins in another letter case or Unicode form too: the exact name
    // may be the card's own file, and they would stay beside the card written.
    for (const QList<FolderItem> &alike :
         folder.childrenNamedLike(CardSaving::ReplaceCandidates(name, suffix, CardTables()))) {
        for (const FolderItem &item : alike) {
            // A link counts as an entry, also one that leads nowhere.
            const EntryIdentity identity = EntryIdentity::of(item.path());
            if (!identity.exists() || identity.sameAs(own))
                continue;
            if (std::any_of(entries.cbegin(), entries.cend(),
                            [&](const CardSaving::ReplacedEntry &e) { return e.identity.sameAs(identity); }))
                continue;
            const QString question =
                Fncts::FillMarks(Localisation::Txt_FichExistRempl(), { shown(item.name()), ShownGameName(NomJeuCour) });
            if (!consents(question, Localisation::Btn_Remplacer(), Localisation::Btn_NePasRempl(), this))
                return std::nullopt;
            // A folder is never replaced, nor emptied to be.
            if (identity.kind == EntryIdentity::Kind::Folder) {
                Fncts::OkAlert(Localisation::Txt_Rempl_Imposs(), 1, this);
                return std::nullopt;
            }
            entries.append({ item.path(), identity });
        }
    }
    return entries;
}

bool WinMain::RemoveReplaced(const QList<CardSaving::ReplacedEntry> &entries, const FolderIdentity &folder)
{
    bool allGone = true;
    for (const CardSaving::ReplacedEntry &e : entries) {
        // The new file may stand where one of them stood: it is another entry, left alone.
        if (SafeFileWriter::RemoveEntry(e.path, e.identity, folder) == SafeFileWriter::Removal::Failed)
            allGone = false;
    }
    if (!allGone)
        Fncts::OkAlert(Localisation::Txt_Rempl_Imposs(), 1, this);
    return allGone;
}

QString WinMain::RemoveEmptiedCard(const FolderItem &previous, const EntryIdentity &seen)
{
    // Gone since the save began (replaced by the other card's write): nothing to ask.
    if (!EntryIdentity::of(previous.path()).sameAs(seen))
        return QStringLiteral(".");
    const FolderIdentity holder = m_SavingFolder ? *m_SavingFolder : FolderIdentity::of(previous.parent().path());
    if (!consents(Fncts::FillMarks(Localisation::Txt_SurEffFich(), { shown(previous.name()) }), Localisation::Btn_Supp(),
                  Localisation::Btn_NePasSupp(), this))
        return QString();
    if (SafeFileWriter::RemoveEntry(previous.path(), seen, holder) == SafeFileWriter::Removal::Failed) {
        Fncts::OkAlert(Localisation::Txt_Supress_Imposs(), 1, this);
        return QString();
    }
    return QStringLiteral(".");
}

void WinMain::VrifEffAncElt(const FolderItem &oldFile, const FolderItem &folder, const QString &name,
                            const QString &ownSuffix, const QString &otherSuffix, const QString &ownExt,
                            const QString &otherExt, const EntryIdentity &seen)
{
    if (!Fncts::PasNil_Existe_Alias(oldFile, true))
        return;
    if (oldFile.parent().urlPath() != folder.urlPath()) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                              QStringLiteral("VrifEffAncElt, Should be the same folder :\n'")
                                  + Fncts::AbsPath_f(oldFile.parent(), true) + QStringLiteral("'\n'")
                                  + Fncts::AbsPath_f(folder, true) + QLatin1Char('\''));
        return;
    }
    if (!CardSaving::OffersOldFile(oldFile.name(), name, ownSuffix, otherSuffix, ownExt, otherExt, CardTables()))
        return;
    // Another entry at the old name now is no file this card came from.
    if (!EntryIdentity::of(oldFile.path()).sameAs(seen))
        return;
    const FolderIdentity holder = m_SavingFolder ? *m_SavingFolder : FolderIdentity::of(folder.path());
    const QString question =
        Fncts::FillMarks(Localisation::Txt_FichAncNomEff(), { shown(oldFile.name()), ShownGameName(NomJeuCour) });
    if (!consents(question, Localisation::Btn_Supp(), Localisation::Btn_NePasSupp(), this))
        return;
    if (SafeFileWriter::RemoveEntry(oldFile.path(), seen, holder) == SafeFileWriter::Removal::Failed)
        Fncts::OkAlert(Localisation::Txt_Supress_Imposs(), 1, this);
}
