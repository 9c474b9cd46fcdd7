#include "app/App_TextImport.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "cards/CardSlotCodes.h"
#include "controls/PopupList.h"
#include "textcards/OneWordPerLine.h"
#include "gamefolders/GameFolderError.h"
#include "gamefolders/TextImport.h"
#include "gamefolders/WinNomDossJeu.h"
#include "mainwindow/WinMain.h"
#include "platform/Platform.h"
#include "platform/SafeFileWriter.h"
#include "texts/Localisation.h"
#include "util/FileTypes.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_TextForms.h"

#include <QAction>

namespace App {

namespace {

using namespace TextImport;

// The format every card of the run gets, from card 1 as shown. Automatic sizes
// need a header: without one the keys choose one word per line alone.
CardFormat formatOf(const WinMain &w, const AutoSizeKeys::KeyChoice &keys, bool card1IsText)
{
    CardFormat f;
    // The header builder writes none on the copyright, background and back rows.
    f.header = card1IsText && w.PopupCartes()->selectedRowIndex() > 2;
    f.shown = w.Card1Format();
    f.keys = keys;
    return f;
}

// One game of the run: named through the dialog, then its pairs written. False
// ends the run (dialog cancelled, no "Cartes" folder, or that folder gone).
bool makeGame(WinMain &w, const FileText &file, const GamePart &part, const QString &baseName,
              const CardFormat &format, const Suffixes &suffixes, bool oneWordPerLine)
{
    ThrPt1 = QStringLiteral("+\t") + ProposedName(baseName, part.number);
    const std::optional<QString> made = WinNomDossJeu::ask(ThrPt1, DossJeux, w.NomJeuCour, &w);
    if (!made)
        return false;
    w.NomJeuCour = *made;

    const FolderItem game = DossJeux.child(Fncts::Naff(w.NomJeuCour, false, true));
    const FolderItem cards = game.isNull() ? FolderItem() : game.child(QStringLiteral("Cartes"));
    if (!cards.isFolder()) {
        ShowGameFolderError(&w);
        return false;
    }
    const QString saveType = w.TabTxtTyp.value(0);
    // A card the writer did not write (its own alert told why, and left nothing
    // half-written) is skipped; once "Cartes" is gone no card can be, and the run
    // stops there.
    const auto write = [&](const QString &content, const QString &pair, const QString &suffix) {
        return !w.SauvTxt(content, cards, pair, suffix, saveType).isEmpty() || cards.isFolder();
    };
    // "Cartes" swept of leftover temporary files at its first card, not at each.
    const SafeFileWriter::Batch batch;
    for (int i = 0; i < part.pairCount; ++i) {
        QString line = file.lines.at(part.firstLine + i);
        if (oneWordPerLine)
            line = ReplEspEoF(line);
        const Fields fields = SplitFields(line);
        const QString pair = PairName(i);
        if (!write(CardContent(format, fields.card1), pair, suffixes.card1)
            || !write(CardContent(format, fields.card2), pair, suffixes.card2)) {
            ShowGameFolderError(&w);
            return false;
        }
        CurrentPlatform().processEvents();
    }
    return true;
}

} // namespace

bool FichierImpFichText_Action()
{
    WinMain *w = WindowFor(::FichierImpFichText());
    if (!w)
        return true;
    ImpFichText(*w);
    return true;
}

void ImpFichText(WinMain &w)
{
    if (!w.VrifCartesSauvees())
        return;
    const bool card1IsText = w.TypCart1 == CardTypeTag::Txt;

    QString message = Localisation::Txt_ImpFichText1();
    bool fileRead = false; // the game list is rebuilt at the end only then
    AutoSizeKeys::KeyChoice keys;
    CardFormat format;
    FileText file;
    QString baseName;
    QList<GamePart> parts;
    for (qsizetype next = 0;; ++next) {
        // Return makes the games unordered; Escape and closing the box cancel.
        const qint16 answer = Fncts::MyDialogBox(message, QString(), Localisation::RdButt_NotOrdoned(),
                                                 Localisation::Btn_Annuler(), Localisation::RdButt_Ordoned(), 0, &w,
                                                 true, Fncts::ActionByDefault(Fncts::SafeAnswer::Cancel));
        const bool firstPass = next == 0;
        if (firstPass) {
            keys = AutoSizeKeys::ChoiceOf(AutoSizeKeys::Held());
            format = formatOf(w, keys, card1IsText);
        }
        if (answer == Fncts::DialogBoxCancel)
            break;
        const Suffixes suffixes = SuffixesOf(answer != Fncts::DialogBoxAction);

        if (firstPass) {
            const FolderItem chosen =
                Fncts::MyDialogLoad(DossFichImpTxt, Localisation::Txt_SelectFichier(),
                                    FileTypes::NameFilter(FileTypes::FilterText({ FileTypes::QueText() })), &w, true);
            if (chosen.isNull())
                break;
            file = ReadFile(chosen.path());
            DossFichImpTxt = chosen.parent();
            baseName = BaseName(chosen);
            if (file.status != FileText::Status::Ok) {
                // A refused file makes nothing; a failed read goes on with what it gave.
                ShowGameFolderError(&w);
                if (file.refused())
                    break;
            }
            fileRead = true;
            parts = Partition(int(file.lines.size()));
        }

        const GamePart &part = parts.at(next);
        if (!makeGame(w, file, part, baseName, format, suffixes, keys.oneWordPerLine) || part.linesLeftAfter == 0)
            break;
        message = Fncts::FillMarks(Localisation::Txt_ImpFichText2(), { QString::number(part.linesLeftAfter) });
        CurrentPlatform().processEvents();
    }

    if (fileRead) {
        w.NomJeuCour = QLatin1Char(':') + w.NomJeuCour;
        w.FairePopJeux(true);
    }
}

} // namespace App
