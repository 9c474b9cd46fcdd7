/*
 * Builds the texts the card list shows: the problem part of each check alert, the counts label and
 * the score file name. Most problems put their subject on one line and the localised explanation
 * on the next; the card count and the counts label fill the marks of a localised template instead.
 */
#include "library/CardListTexts.h"

#include "library/CollectionPrefix.h"
#include "texts/Localisation.h"
#include "util/Fncts_TextForms.h"

namespace {

QString itemProblem(const QString &subject, const QString &problem)
{
    return subject + QLatin1Char('\n') + problem;
}

} // namespace

QString CheckProblemText(const CheckProblem &p)
{
    switch (p.kind) {
    case CheckProblem::Kind::AliasOrPackage:
        return itemProblem(p.subject, Localisation::Txt_AliasPackNonAccept());
    case CheckProblem::Kind::NotCardType:
        return itemProblem(p.subject, Localisation::Txt_ErreurTypeCarte());
    case CheckProblem::Kind::BadCardName:
        return itemProblem(p.subject, Localisation::Txt_ErreurNomCarte());
    case CheckProblem::Kind::ForeignName:
        return itemProblem(p.subject, ForeignCardNameText());
    case CheckProblem::Kind::CardCount:
        // The card count has no subject: the count alone fills the template's mark.
        return Fncts::FillMarks(Localisation::Txt_ErreurNbCartes(), { QString::number(p.count) });
    case CheckProblem::Kind::PairSuffixes:
        // Both clashing base names are shown, joined by an ellipsis.
        return itemProblem(p.subject + QStringLiteral(" … ") + p.other, Localisation::Txt_CartesFormantPaire());
    case CheckProblem::Kind::NoPartner:
        return itemProblem(p.subject, Localisation::Txt_CarteDoiventPaire());
    }
    // Reached only by a kind outside the enumerators.
    return p.subject;
}

QString ForeignCardNameText()
{
    return QStringLiteral("Le nom de ce fichier n'est pas écrit en UTF-8 : il ne peut pas être le nom d'une carte. "
                          "Renommez le fichier pour qu'il soit pris dans le jeu.");
}

QString CountsLine(bool copyright, bool background, bool back, int cardCount, int pairCount)
{
    // Each item found is written as "1" or "0", not as a count.
    const auto flag = [](bool found) { return found ? QStringLiteral("1") : QStringLiteral("0"); };
    return Fncts::FillMarks(Localisation::Txt_CopFdDosCartes(), { flag(copyright), flag(background), flag(back),
                                                                  QString::number(cardCount),
                                                                  QString::number(pairCount) });
}

QString ScoreFileName(const QString &gameName, const CardKindFlags &flags)
{
    QString name = QStringLiteral("Scores 00C");
    // "Roi" gives "Scores 00C Roi.txt"; a name ending in "+" leaves out the game name and uses the
    // group name and the kind letters instead.
    if (!gameName.endsWith(QLatin1Char('+')))
        return name + QLatin1Char(' ') + gameName + QStringLiteral(".txt");
    const QString group = App::RetNomGrp(gameName);
    if (!group.isEmpty())
        name += QLatin1Char(' ') + group;
    // The letters keep the fixed order I, T, S, O, so the same kinds always give the same name:
    // with group "G", image and ordered give "Scores 00C G I O.txt".
    if (flags.image)
        name += QStringLiteral(" I");
    if (flags.text)
        name += QStringLiteral(" T");
    if (flags.sound)
        name += QStringLiteral(" S");
    if (flags.ordered)
        name += QStringLiteral(" O");
    return name + QStringLiteral(".txt");
}
