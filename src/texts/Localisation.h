#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The user-interface texts. Each text has its own function, named after it, that
// looks up the key "Localisation." + name with the text's French default. The
// language "" (the default) is the user's current language; a key that no table
// of that language holds gives the French default. Texts of other languages come
// from the tables shipped under resources/texts/, one "<language>.tsv" per language.
namespace Localisation {

// The text of key in language ("" = the current language), or frenchDefault
// (without a leading "‡", the mark of a default) when no table of it holds the key.
// A language tag such as "en-GB" or "en_GB" also searches the table of "en".
QString Lookup(const QString &key, const QString &frenchDefault, const QString &language = QString());

// The user's current language as a lower-case tag ("en", "pt-br"), or "" when the
// messages locale is C/POSIX or unset: then the French defaults are shown.
QString CurrentLanguage();
// Sets the current language, for tests; nullopt goes back to the system's.
void SetCurrentLanguage(const std::optional<QString> &language);

// Picks the current language the way gettext does: none under a C or POSIX messages
// locale (LANGUAGE is then ignored), else the first of uiLanguages that is French
// or has a table, else the first of uiLanguages.
QString ChooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages);

// Sets the folder of the language tables, ":/resources/texts" unless a test
// changes it. Changing it forgets every table read so far.
void SetTablesFolder(const QString &folder);
// Languages that have a table in the tables folder, as lower-case tags.
QStringList Languages();
// The texts of one language's own table (key -> text); empty when it has none.
QHash<QString, QString> Table(const QString &language);

// One entry of the table, for code that walks every text (tests).
struct Entry
{
    QString name;
    QString frenchDefault;
    QString (*text)(const QString &language);
};
const QList<Entry> &Entries();

// Menu bar
QString Menu_Fichier(const QString &language = QString());
QString Menu_FichOuvr(const QString &language = QString());
QString Menu_FichEnreg(const QString &language = QString());
QString Btn_NouvJeuC(const QString &language = QString());
QString Btn_DupliqJeuC(const QString &language = QString());
QString Btn_RenomJeuC(const QString &language = QString());
QString Btn_SuppJeuC(const QString &language = QString());
QString Menu_ImpFichText(const QString &language = QString());
QString Menu_ImpDossJeu(const QString &language = QString());
QString Menu_ExpDossJeu(const QString &language = QString());
QString CheckBoxImgFond(const QString &language = QString());
QString Btn_RefaireMenuJ(const QString &language = QString());
QString Menu_FichLaPlmJeu(const QString &language = QString());
QString Menu_Edit(const QString &language = QString());
QString Menu_EditCut(const QString &language = QString());
QString Menu_EditCopy(const QString &language = QString());
QString Menu_EditPaste(const QString &language = QString());
QString Menu_EditClear(const QString &language = QString());
QString Menu_EditSelectAll(const QString &language = QString());
QString Menu_CopiFormatTxt(const QString &language = QString());
QString Menu_AppliqFtxtC(const QString &language = QString());
QString Menu_AppliqFtxtJ(const QString &language = QString());
QString Menu_ReFormatCtext(const QString &language = QString());
QString Menu_Preferences(const QString &language = QString());
QString Menu_Aide(const QString &language = QString());
QString Menu_AideAide(const QString &language = QString());
QString Menu_AppleApropos(const QString &language = QString());
QString Menu_AppleVMaJ(const QString &language = QString());

// Main window
QString StTextJeu(const QString &language = QString());
QString RdButt_NotOrdoned(const QString &language = QString());
QString RdButt_Ordoned(const QString &language = QString());
QString StTexteCarte1(const QString &language = QString());
QString StTexteCarte2(const QString &language = QString());
QString Btn_EffCarte(const QString &language = QString());
QString Btn_EffCarte_HT(const QString &language = QString());
QString Btn_InvCart_HT(const QString &language = QString());
QString Btn_JouerSon(const QString &language = QString());
QString CheckBoxImgC1Prop(const QString &language = QString());
QString Btn_CentrImg_HT(const QString &language = QString());
QString Btn_AdjustImg_HT(const QString &language = QString());
QString UpDownArrWH_HT(const QString &language = QString());
QString Btn_SymAxeVH_HT(const QString &language = QString());
QString Btn_RotatImg_HT(const QString &language = QString());
QString Btn_Crop_HT(const QString &language = QString());
QString Btn_SelCoulFd_HT(const QString &language = QString());
QString StTexteColFdImg(const QString &language = QString());
QString PopupDpi_HT(const QString &language = QString());
QString CheckBoxCartCadr(const QString &language = QString());
QString Btn_EditText(const QString &language = QString());
QString Btn_CentrText(const QString &language = QString());
QString CheckBoxTtextCarte(const QString &language = QString());
QString UpDownArrTTxtC_HT(const QString &language = QString());
QString CheckBoxPrLgTitr(const QString &language = QString());
QString CheckBoxCoulText(const QString &language = QString());
QString CheckBoxCoulText_HT(const QString &language = QString());
QString Btn_SelCoulTxt_HT(const QString &language = QString());
QString StTextNbCartes_HT(const QString &language = QString());
QString StTextScore(const QString &language = QString());
QString StTextScore_HT(const QString &language = QString());
QString Txt_Attente(const QString &language = QString());

// Game list, game folder checks and start-up
QString Txt_Copyright(const QString &language = QString());
QString Txt_Fond(const QString &language = QString());
QString Txt_Dos(const QString &language = QString());
QString Txt_Paire(const QString &language = QString());
QString Txt_CopFdDosCartes(const QString &language = QString());
QString Txt_ErreurNomCarte(const QString &language = QString());
QString Txt_ErreurTypeCarte(const QString &language = QString());
QString Txt_AliasPackNonAccept(const QString &language = QString());
QString Txt_ErreurNbCartes(const QString &language = QString());
QString Txt_CartesFormantPaire(const QString &language = QString());
QString Txt_CarteDoiventPaire(const QString &language = QString());
QString Txt_TailleImgPasOk(const QString &language = QString());
QString Txt_ContinuVerif(const QString &language = QString());
QString Btn_NePlusAlert(const QString &language = QString());
QString Txt_FichNonConform(const QString &language = QString());
QString Txt_DossCartesExistePas(const QString &language = QString());
QString Txt_CreerUnJeuC(const QString &language = QString());
QString Txt_DabSelDossCG(const QString &language = QString());
QString Txt_SiPasCreeDsPref(const QString &language = QString());
QString Txt_DossCGcreeDsDoc(const QString &language = QString());
QString Txt_DossCGrecree(const QString &language = QString());
QString Btn_Quit(const QString &language = QString());

// Cards
QString Txt_CarteNonSauvees(const QString &language = QString());
QString Btn_Revenir(const QString &language = QString());
QString Txt_FichExistRempl(const QString &language = QString());
QString Btn_Remplacer(const QString &language = QString());
QString Btn_NePasRempl(const QString &language = QString());
QString Txt_Rempl_Imposs(const QString &language = QString());
QString Txt_FichAncNomEff(const QString &language = QString());
QString Txt_SurEffFich(const QString &language = QString());
QString Btn_Supp(const QString &language = QString());
QString Btn_NePasSupp(const QString &language = QString());
QString Txt_Supress_Imposs(const QString &language = QString());
QString Txt_SurEffCart(const QString &language = QString());
QString Txt_ErreurFormatImg(const QString &language = QString());
QString Txt_Carte12pVide(const QString &language = QString());
QString Txt_SeuleC1edit(const QString &language = QString());
QString Txt_Carte1DoitVide(const QString &language = QString());
QString Txt_DropQueFichImgTxtSon(const QString &language = QString());
QString Txt_DropQueFichImgFdDos(const QString &language = QString());
QString Txt_SelectFichier(const QString &language = QString());
QString Txt_CodeCoul(const QString &language = QString());
QString Txt_SelectCoul(const QString &language = QString());

// Game folder commands
QString Txt_MonNouvJeu(const QString &language = QString());
QString Txt_Bis(const QString &language = QString());
QString StText_SaisirNomDossJeu(const QString &language = QString());
QString Txt_JeuExistDeja(const QString &language = QString());
QString Txt_NomJeuReserv(const QString &language = QString());
QString Txt_SurEffJeuC(const QString &language = QString());
QString Txt_ErrOpeSurDossJeu(const QString &language = QString());
QString Txt_SelectDestDoss(const QString &language = QString());
QString Txt_SelectDossJeu(const QString &language = QString());
QString Txt_JeuExistRempl(const QString &language = QString());

// Text import and text formats
QString Txt_ImpFichText1(const QString &language = QString());
QString Txt_ImpFichText2(const QString &language = QString());
QString Txt_ReFormatCtext(const QString &language = QString());
QString Btn_ReFormat(const QString &language = QString());
QString Txt_AppliFormSuiv(const QString &language = QString());
QString Txt_AppliFmDefaut(const QString &language = QString());
QString Txt_AppliInchange(const QString &language = QString());
QString Txt_AppliFmCopie(const QString &language = QString());

// Preferences window
QString WinPref_Title(const QString &language = QString());
QString StTxtPathDossJeux(const QString &language = QString());
QString Btn_ChoisirDoss(const QString &language = QString());
QString Btn_ChDossWpref_HT(const QString &language = QString());
QString Pref_ChBoxCreDossJ(const QString &language = QString());
QString Pref_ChBoxCreDossJ_HT(const QString &language = QString());
QString Pref_StTextTtextCarte(const QString &language = QString());
QString Pref_ChBoxAutoUpdt(const QString &language = QString());
QString StText_VolSfx(const QString &language = QString());
QString Txt_SelectDossCG(const QString &language = QString());
QString Txt_ChDossJeux(const QString &language = QString());
QString Txt_ChDossJ_1(const QString &language = QString());
QString Txt_ChDossJ_2(const QString &language = QString());
QString Txt_ChDossJ_3(const QString &language = QString());
QString Btn_CreerDoss(const QString &language = QString());
QString Btn_Conserver(const QString &language = QString());
QString Txt_ErrCreatDoss(const QString &language = QString());

// Game launch, help, About window and update check
QString Txt_SelectApplicPlmJeu(const QString &language = QString());
QString Txt_TestJeuDsPlm(const QString &language = QString());
QString Btn_Tester(const QString &language = QString());
QString Txt_AideNonDispo(const QString &language = QString());
QString Btn_LireAbout(const QString &language = QString());
QString Btn_FAQ(const QString &language = QString());
QString Infos_Texte(const QString &language = QString());
QString Infos_StTextVersion(const QString &language = QString());
QString Infos_StTextCopRight(const QString &language = QString());
QString Txt_Ver_a_jour(const QString &language = QString());
QString Txt_Ver_Nouv(const QString &language = QString());
QString Txt_Ver_MaJ_impo(const QString &language = QString());
QString Btn_Historic(const QString &language = QString());
QString Btn_SiteWeb(const QString &language = QString());

// Buttons shared by many messages
QString Btn_Ok(const QString &language = QString());
QString Btn_Annuler(const QString &language = QString());
QString Btn_Fermer(const QString &language = QString());
QString Btn_Cont(const QString &language = QString());

} // namespace Localisation
