/*
 * Sets up the main window for card slot tests and turns what its two slots hold into short
 * strings. OpenCardSlotsWindow is the shared start-up, which CardSlotsEditor applies with no game.
 * show and pick then drive the card list the way a rebuild and the user do, and SlotText reads the
 * window's fields after such steps.
 */
#include "CardSlotsEditor.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "util/Fncts.h"

#include <QLabel>
#include <QStringList>
#include <QTextEdit>

void OpenCardSlotsWindow(WinMain &w, const QString &game)
{
    w.OpenEmptyWindow();
    w.DefTailleTextCartes = 10;
    w.EdTailleTextCart1 = w.EdTailleTextCart2 = -10;
    if (!game.isEmpty()) {
        w.NomJeuCour = game;
        w.FairePopCartes(true, false, QString(), 0);
    }
    // These flags are set only after the card list is built, so the build runs as it does during
    // start-up.
    Fncts::AinitProg = true;
    Fncts::DrapMenu = true;
}

CardSlotsEditor::CardSlotsEditor()
{
    games = box.useGamesFolder();
    OpenCardSlotsWindow(w);
}

void CardSlotsEditor::show(const QString &game, int row)
{
    w.NomJeuCour = game;
    // The save flags are cleared before the rebuild, as in pick, so moving to the row does not
    // stop on unsaved cards.
    w.DrapSauverCart1 = w.DrapSauverCart2 = false;
    w.FairePopCartes(true, false, QString(), qint16(row));
}

void CardSlotsEditor::pick(int row)
{
    w.DrapSauverCart1 = w.DrapSauverCart2 = false;
    w.PopupCartes()->setSelectedRowIndex(row);
}

namespace SlotText {

QString RowsOf(const PopupList *pop)
{
    QStringList rows;
    for (int i = 0; i < pop->rowCount(); ++i)
        rows << (i == pop->selectedRowIndex() ? "*" : "") + pop->rowTextAt(i);
    return "[" + rows.join(' ') + "]";
}

QString KindOf(const QString &tag)
{
    if (tag.isEmpty())
        return "-";
    // Drops as many leading characters as "CarteType" has: "CarteTypeImg" gives "Img".
    return tag.mid(QStringLiteral("CarteType").size());
}

QString Pixels(const ShownPicture &image)
{
    return image.isNull() ? "-" : QString("%1x%2").arg(image.width()).arg(image.height());
}

QString Card1(const WinMain &w)
{
    return QStringList { KindOf(w.TypCart1), Pixels(w.ImgCarte1), w.LabDpi1()->text(), RowsOf(w.PopMenuTypFichC1()),
                         w.C1Nom + w.C1Ext }
        .join(' ');
}

QString Card2(const WinMain &w)
{
    return QStringList { KindOf(w.TypCart2), Pixels(w.ImgCarte2), w.LabDpi2()->text(), RowsOf(w.PopMenuTypFichC2()),
                         w.C2Nom + w.C2Ext }
        .join(' ');
}

QString Flags(const WinMain &w)
{
    // Card 1's flag comes first: saving card 1 only gives "TF".
    return QString(w.DrapSauverCart1 ? "T" : "F") + (w.DrapSauverCart2 ? "T" : "F");
}

} // namespace SlotText
