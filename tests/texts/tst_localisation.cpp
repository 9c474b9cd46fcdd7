/*
 * Checks the program's table of interface texts against a hand-kept list of French defaults, and
 * tests how texts of other languages are read, chosen and looked up. The Fixture rows become
 * expected strings through fromNotation and onLinux. They are then compared with
 * Localisation::Entries() through the local helpers entry and text, which search that table by
 * name. Each test function runs after init, which points Localisation at the bundled resource
 * folder and sets French, so a test that changes the folder or language cannot leak into the next
 * one. The temporary-folder tests write their own .tsv tables to exercise parsing, region fallback
 * and the rule that a table is not read again.
 */
#include "texts/Localisation.h"
#include "texts/ToolkitTranslation.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// One row of the hand-kept list; frenchDefaults_data turns each row into one data row named after
// the entry.
struct FixtureRow
{
    // Serves both as the data row's tag and as the key for entry(), so it must match
    // Localisation::Entry::name exactly, case included.
    const char *name;
    // Anything outside the quotes, spaces included, is dropped by fromNotation, so only the quoted
    // parts and the ⏎ between them count.
    const char *notation; // as printed: "line" ⏎ "line", ⏎ standing for one line feed
    // Count of "¿%" placeholders the French default must hold; frenchDefaults compares it with
    // marks(), e.g. 2 for Txt_FichExistRempl.
    int marks;
};

// Every text with its French default as printed, copied from the list of texts.
// Kept apart from the program's table on purpose: a typo in either shows.
const FixtureRow Fixture[] = {
        { "Menu_Fichier", R"~("Fichier")~", 0 },
        { "Menu_FichOuvr", R"~("Ouvrir…")~", 0 },
        { "Menu_FichEnreg", R"~("Enregistrer")~", 0 },
        { "Btn_NouvJeuC", R"~("Nouveau Jeu de cartes…")~", 0 },
        { "Btn_DupliqJeuC", R"~("Dupliquer Jeu de cartes…")~", 0 },
        { "Btn_RenomJeuC", R"~("Renommer Jeu de cartes…")~", 0 },
        { "Btn_SuppJeuC", R"~("Supprimer Jeu de cartes…")~", 0 },
        { "Menu_ImpFichText", R"~("Importer fichier Texte…")~", 0 },
        { "Menu_ImpDossJeu", R"~("Importer dossier Jeu…")~", 0 },
        { "Menu_ExpDossJeu", R"~("Exporter dossier Jeu…")~", 0 },
        { "CheckBoxImgFond", R"~("Image de fond")~", 0 },
        { "Btn_RefaireMenuJ", R"~("Rafraîchir popupmenu Jeu")~", 0 },
        { "Menu_FichLaPlmJeu", R"~("Lancer Pelomira…")~", 0 },
        { "Menu_Edit", R"~("Édition")~", 0 },
        { "Menu_EditCut", R"~("Couper")~", 0 },
        { "Menu_EditCopy", R"~("Copier")~", 0 },
        { "Menu_EditPaste", R"~("Coller")~", 0 },
        { "Menu_EditClear", R"~("Effacer")~", 0 },
        { "Menu_EditSelectAll", R"~("Tout sélectionner")~", 0 },
        { "Menu_CopiFormatTxt", R"~("Copier format texte")~", 0 },
        { "Menu_AppliqFtxtC", R"~("Appliquer à la carte")~", 0 },
        { "Menu_AppliqFtxtJ", R"~("Appliquer au jeu")~", 0 },
        { "Menu_ReFormatCtext", R"~("Reformater Cartes texte…")~", 0 },
        { "Menu_Preferences", R"~("Préférences…")~", 0 },
        { "Menu_Aide", R"~("Aide")~", 0 },
        { "Menu_AideAide", R"~("Aide Vambrolith")~", 0 },
        { "Menu_AppleApropos", R"~("À propos de Vambrolith")~", 0 },
        { "Menu_AppleVMaJ", R"~("Vérifier les mises à jour…")~", 0 },
        { "StTextJeu", R"~("Jeu")~", 0 },
        { "RdButt_NotOrdoned", R"~("Non ordonné")~", 0 },
        { "RdButt_Ordoned", R"~("Ordonné")~", 0 },
        { "StTexteCarte1", R"~("Carte 1" ⏎ "Création")~", 0 },
        { "StTexteCarte2", R"~("Carte 2" ⏎ "Affichage")~", 0 },
        { "Btn_EffCarte", R"~("Effacer carte")~", 0 },
        { "Btn_EffCarte_HT", R"~("Supprime le fichier" ⏎ "⌥ clic pour révéler la carte 1 dans le Finder, ⇧ et ⌥ clic pour révéler la carte 2")~", 0 },
        { "Btn_InvCart_HT", R"~("Inverser cartes 1 et 2" ⏎ "(⌥ clic pour dupliquer la carte 1)")~", 0 },
        { "Btn_JouerSon", R"~("Jouer son")~", 0 },
        { "CheckBoxImgC1Prop", R"~("Échelle proportionnelle")~", 0 },
        { "Btn_CentrImg_HT", R"~("Centrer l’image (⇧ clic pour centrer uniquement horizontalement, ⌥ clic pour centrer uniquement verticalement)")~", 0 },
        { "Btn_AdjustImg_HT", R"~("Ajuster l’image (⇧ pour remettre à 100% ou ⌥ pour remettre à la dernière valeur sélectionnée)")~", 0 },
        { "UpDownArrWH_HT", R"~("Maintenir appuyée la touche ⌥ lors du clic pour modifier l'échelle de 0,01%, la touche ⌃ pour la modifier de 0,1% et la touche ⇧ pour la modifier de 10%")~", 0 },
        { "Btn_SymAxeVH_HT", R"~("Retourner l’image")~", 0 },
        { "Btn_RotatImg_HT", R"~("Pivoter l’image")~", 0 },
        { "Btn_Crop_HT", R"~("Recadre l'image (efface les parties hors du canevas)")~", 0 },
        { "Btn_SelCoulFd_HT", R"~("Sélectionner couleur de fond" ⏎ "(⌥ clic pour afficher code couleur)")~", 0 },
        { "StTexteColFdImg", R"~("Couleur fond image :")~", 0 },
        { "PopupDpi_HT", R"~("Définition de l'image (@1x : 72 dpi, @2x : 144 dpi)")~", 0 },
        { "CheckBoxCartCadr", R"~("Afficher carte cadre")~", 0 },
        { "Btn_EditText", R"~("Éditer carte texte")~", 0 },
        { "Btn_CentrText", R"~("Centrer texte ↕︎")~", 0 },
        { "CheckBoxTtextCarte", R"~("Taille du texte :")~", 0 },
        { "UpDownArrTTxtC_HT", R"~("Maintenir appuyée la touche ⇧ lors du clic pour que les premiers mots remplissent une seule ligne" ⏎ "Ou maintenir appuyée la touche ⌥ lors du clic pour que le mot le plus long remplisse la largeur de la carte" ⏎ "Et/ou maintenir appuyée la touche ⌘ lors du clic pour que les mots remplissent la carte en hauteur")~", 0 },
        { "CheckBoxPrLgTitr", R"~("Première ligne en titre")~", 0 },
        { "CheckBoxCoulText", R"~("Couleur du texte :")~", 0 },
        { "CheckBoxCoulText_HT", R"~("Ne pas cocher pour que le texte ait sa couleur noire par défaut")~", 0 },
        { "Btn_SelCoulTxt_HT", R"~("Sélectionner couleur du texte" ⏎ "(⌥ clic pour afficher code couleur)")~", 0 },
        { "StTextNbCartes_HT", R"~("Un jeu doit contenir 32 cartes formant 16 paires")~", 0 },
        { "StTextScore", R"~("Nom du fichier score : ")~", 0 },
        { "StTextScore_HT", R"~("Si un dossier jeu se termine par “+”, les scores seront sauvegardés dans le même fichier score que les autres jeux du même type, sinon, ce jeu aura son propre fichier score (le nom dépendra également du nombre de cartes distribuées)")~", 0 },
        { "Txt_Attente", R"~("…")~", 0 },
        { "Txt_Copyright", R"~("Copyright jeu")~", 0 },
        { "Txt_Fond", R"~("Fond jeu")~", 0 },
        { "Txt_Dos", R"~("Dos carte")~", 0 },
        { "Txt_Paire", R"~("Paire ")~", 0 },
        { "Txt_CopFdDosCartes", R"~(" ¿% copyright, ¿% fond, ¿% dos, ¿% cartes - ¿% paires")~", 5 },
        { "Txt_ErreurNomCarte", R"~("Les noms des fichiers cartes doivents se terminer par “-1”, “-2”, “-A” ou “-B” (voir le fichier “Lisez-moi !”).")~", 0 },
        { "Txt_ErreurTypeCarte", R"~("Ce fichier n'est pas d'un format autorisé. Le programme n'accepte que les fichiers images, textes et sons (voir le fichier “Lisez-moi !”).")~", 0 },
        { "Txt_AliasPackNonAccept", R"~("Les alias et les packages ne sont pas acceptés.")~", 0 },
        { "Txt_ErreurNbCartes", R"~("Le dossier doit contenir 32 fichiers cartes, et non ¿%.")~", 1 },
        { "Txt_CartesFormantPaire", R"~("Deux cartes formant une paire (ayant le même nom) doivent se terminer par “-1” et “-2” ou “-A” et “-B” (voir le fichier “Lisez-moi !”).")~", 0 },
        { "Txt_CarteDoiventPaire", R"~("Les cartes doivent aller par paire.")~", 0 },
        { "Txt_TailleImgPasOk", R"~("Les tailles de certaines images ne sont pas adaptées, elles doivent être ajustées.")~", 0 },
        { "Txt_ContinuVerif", R"~("Continuer les vérifications ?")~", 0 },
        { "Btn_NePlusAlert", R"~("Ne plus alerter")~", 0 },
        { "Txt_FichNonConform", R"~("Fichier (ou dossier) non conforme.")~", 0 },
        { "Txt_DossCartesExistePas", R"~("Le dossier “Cartes” de ce dossier de jeu de cartes n'existait pas et n'a pas pu être créé.")~", 0 },
        { "Txt_CreerUnJeuC", R"~("Vous devez commencer par créer un nouveau Jeu de cartes, ou en importer un.")~", 0 },
        { "Txt_DabSelDossCG", R"~("Vous devez tout d'abord sélectionner soit un dossier qui contiendra vos jeux en cours de développement, soit sélectionner le dossier “RazodAzida” du dossier “PelomiraSupp”.")~", 0 },
        { "Txt_SiPasCreeDsPref", R"~("Si vous ne définissez pas ce dossier dans les Préférences, il sera créé à son emplacement initial ou dans le dossier Documents.")~", 0 },
        { "Txt_DossCGcreeDsDoc", R"~("Un dossier “¿%” a été créé dans le dossier Documents.")~", 1 },
        { "Txt_DossCGrecree", R"~("Le dossier a été recréé à son emplacement initial avec le chemin “¿%”.")~", 1 },
        { "Btn_Quit", R"~("Quitter")~", 0 },
        { "Txt_CarteNonSauvees", R"~("Certaines modifications n'ont pas été sauvegardées, souhaitez-vous continuer et annuler les modifications ou revenir en arrière ?")~", 0 },
        { "Btn_Revenir", R"~("Revenir")~", 0 },
        { "Txt_FichExistRempl", R"~("Un fichier “¿%” existe déjà dans le jeu “¿%”, souhaitez-vous le remplacer ?")~", 2 },
        { "Btn_Remplacer", R"~("Remplacer")~", 0 },
        { "Btn_NePasRempl", R"~("Ne pas remplacer")~", 0 },
        { "Txt_Rempl_Imposs", R"~("Remplacement impossible !")~", 0 },
        { "Txt_FichAncNomEff", R"~("Souhaitez-vous supprimer le fichier avec l'ancien nom “¿%” du jeu “¿%” ?")~", 2 },
        { "Txt_SurEffFich", R"~("Êtes-vous sûr de vouloir supprimer le fichier “¿%” ?")~", 1 },
        { "Btn_Supp", R"~("Supprimer")~", 0 },
        { "Btn_NePasSupp", R"~("Ne pas supprimer")~", 0 },
        { "Txt_Supress_Imposs", R"~("Suppression impossible !")~", 0 },
        { "Txt_SurEffCart", R"~("Êtes-vous sûr de vouloir supprimer cette carte ?")~", 0 },
        { "Txt_ErreurFormatImg", R"~("Ce format d'image ne peut être sauvegardé, le format Png sera utilisé.")~", 0 },
        { "Txt_Carte12pVide", R"~("La carte 1 ne doit pas être vide et la carte 2 doit être vide.")~", 0 },
        { "Txt_SeuleC1edit", R"~("Seule la carte 1 peut être éditée, vous devez inverser les cartes 1 et 2 pour modifier la seconde via le bouton “¿%”.")~", 1 },
        { "Txt_Carte1DoitVide", R"~("La carte 1 doit être vide, vous devez d'abord effacer la carte actuelle.")~", 0 },
        { "Txt_DropQueFichImgTxtSon", R"~("Vous ne pouvez ouvrir que des fichiers images, textes ou sons.")~", 0 },
        { "Txt_DropQueFichImgFdDos", R"~("Vous ne pouvez ouvrir que des fichiers images pour le fond et le dos.")~", 0 },
        { "Txt_SelectFichier", R"~("Sélectionner un fichier :")~", 0 },
        { "Txt_CodeCoul", R"~("Code couleur : ")~", 0 },
        { "Txt_SelectCoul", R"~("Sélectionner une couleur")~", 0 },
        { "Txt_MonNouvJeu", R"~("Mon nouveau Jeu de cartes")~", 0 },
        { "Txt_Bis", R"~(" Bis")~", 0 },
        { "StText_SaisirNomDossJeu", R"~("Saisir le nom de ce dossier jeu :")~", 0 },
        { "Txt_JeuExistDeja", R"~("Un jeu de cartes avec le nom “¿%” existe déjà.")~", 1 },
        { "Txt_NomJeuReserv", R"~("Le nom “¿%” est réservé au logiciel.")~", 1 },
        { "Txt_SurEffJeuC", R"~("Êtes-vous sûr de vouloir supprimer le jeu de cartes “¿%” ?")~", 1 },
        { "Txt_ErrOpeSurDossJeu", R"~("Erreur lors de la tentative de créer, dupliquer, renommer, supprimer, reformater, importer ou exporter le dossier jeu.")~", 0 },
        { "Txt_SelectDestDoss", R"~("Sélectionner le dossier de destination :")~", 0 },
        { "Txt_SelectDossJeu", R"~("Sélectionner un dossier Jeu :")~", 0 },
        { "Txt_JeuExistRempl", R"~("Un jeu de cartes avec le nom “¿%” existe déjà, souhaitez-vous le remplacer ?")~", 1 },
        { "Txt_ImpFichText1", R"~("Vous allez importer un fichier texte tabulé afin de créer un jeu de cartes texte. Un document de 16 lignes créera 16 paires de cartes texte." ⏎ " " ⏎ "Si une carte texte est en cours d'affichage, son format sera utilisé pour toutes les cartes." ⏎ "Maintenir appuyée la touche ⇧ lors du clic pour que les premiers mots remplissent une seule ligne." ⏎ "Ou maintenir appuyée la touche ⇥ lors du clic pour que chaque mot soit sur une seule ligne." ⏎ "Et/ou maintenir appuyée la touche ⌥ lors du clic pour que le mot le plus long remplisse la largeur de la carte." ⏎ "Et/ou maintenir appuyée la touche ⌃ lors du clic pour que les mots remplissent la carte en hauteur." ⏎ " " ⏎ "Veuillez choisir le type de jeu tout en pressant, éventuellement, les touches ci-dessus.")~", 0 },
        { "Txt_ImpFichText2", R"~("Il reste ¿% lignes dans votre document pour créer un autre jeu de cartes texte, souhaitez-vous continuer l'importation avec les lignes suivantes ?" ⏎ " " ⏎ "Veuillez choisir le type de jeu.")~", 1 },
        { "Txt_ReFormatCtext", R"~("Les formats des cartes texte en cours d'affichage seront utilisés dans toutes les cartes de ce jeu." ⏎ "Maintenir appuyée la touche ⇧ lors du clic pour que les premiers mots remplissent une seule ligne." ⏎ "Ou maintenir appuyée la touche ⇥ lors du clic pour que chaque mot soit sur une seule ligne." ⏎ "Et/ou maintenir appuyée la touche ⌥ lors du clic pour que le mot le plus long remplisse la largeur de la carte." ⏎ "Et/ou maintenir appuyée la touche ⌃ lors du clic pour que les mots remplissent la carte en hauteur." ⏎ " " ⏎ "Si ce n'est pas une carte texte, ou une carte texte sans format, ce dernier sera effacé dans toutes les cartes.")~", 0 },
        { "Btn_ReFormat", R"~("Reformater")~", 0 },
        { "Txt_AppliFormSuiv", R"~("Appliquer le format suivant à toutes les cartes texte du jeu :" ⏎ " - Carte 1 : ¿%." ⏎ " - Carte 2 : ¿%.")~", 2 },
        { "Txt_AppliFmDefaut", R"~("Format par défaut")~", 0 },
        { "Txt_AppliInchange", R"~("Inchangé")~", 0 },
        { "Txt_AppliFmCopie", R"~("Format copié")~", 0 },
        { "WinPref_Title", R"~("Préférences")~", 0 },
        { "StTxtPathDossJeux", R"~("Dossier RazodAzida")~", 0 },
        { "Btn_ChoisirDoss", R"~("Choisir dossier…")~", 0 },
        { "Btn_ChDossWpref_HT", R"~("⌥ clic sur le bouton pour révéler ce dossier dans le Finder")~", 0 },
        { "Pref_ChBoxCreDossJ", R"~("Créer automatiquement le dossier Jeu de cartes")~", 0 },
        { "Pref_ChBoxCreDossJ_HT", R"~("Si, au lancement de l'application, ce dossier n'existe pas, il sera créé à son dernier emplacement, ou, à defaut, dans le dossier Documents" ⏎ "Si non coché, les préférences seront affichées")~", 0 },
        { "Pref_StTextTtextCarte", R"~("Taille du texte des cartes par défaut :")~", 0 },
        { "Pref_ChBoxAutoUpdt", R"~("Vérifier automatiquement les mises à jour")~", 0 },
        { "StText_VolSfx", R"~("Effets sonores :")~", 0 },
        { "Txt_SelectDossCG", R"~("Sélectionner le dossier qui contiendra les jeux de cartes :")~", 0 },
        { "Txt_ChDossJeux", R"~("Vous avez sélectionné un dossier “PelomiraSupp”. ")~", 0 },
        { "Txt_ChDossJ_1", R"~("Le dossier “RazodAzida” qu'il contient a été sélectionné.")~", 0 },
        { "Txt_ChDossJ_2", R"~("Mais il y a un problème, il contient un fichier “RazodAzida” alors que celui-ci devrait être un dossier.")~", 0 },
        { "Txt_ChDossJ_3", R"~("Un dossier “RazodAzida” va y être créé sauf si vous souhaitez conserver le dossier sélectionné.")~", 0 },
        { "Btn_CreerDoss", R"~("Créer dossier")~", 0 },
        // Btn_Conserver: left to the implementer, checked in authoredTexts()
        { "Txt_ErrCreatDoss", R"~("Erreur lors de la création du dossier.")~", 0 },
        { "Txt_SelectApplicPlmJeu", R"~("Sélectionner l'application Pelomira :")~", 0 },
        { "Txt_TestJeuDsPlm", R"~("Vous allez lancer Pelomira, souhaitez-vous tester le jeu courant ?" ⏎ "Le chemin d'accès du dossier jeu en cours sera transféré via le presse-papiers, si Pelomira est déjà lancé, sélectionnez “Nouvelle partie”.")~", 0 },
        { "Btn_Tester", R"~("Tester")~", 0 },
        { "Txt_AideNonDispo", R"~("L'aide n'est pas disponible pour ¿%." ⏎ "Veuillez lire “¿%”, d'autres informations sont disponibles via le menu “Aide” - “Personnaliser” de Pelomira." ⏎ " " ⏎ "Cette version a été compilée pour ¿% avec ¿% le ¿%.")~", 5 },
        { "Btn_LireAbout", R"~("Lire À propos")~", 0 },
        { "Btn_FAQ", R"~("FAQ")~", 0 },
        // Infos_Texte: left to the implementer, checked in authoredTexts()
        { "Infos_StTextVersion", R"~(⏎ "(⌥ clic pour copier dans le presse-papiers)")~", 0 },
        // Given with the About window: an empty copyright line leaves this text alone.
        { "Infos_StTextCopRight", R"~(". Tous droits réservés.")~", 0 },
        { "Txt_Ver_a_jour", R"~("Cette version est à jour.")~", 0 },
        { "Txt_Ver_Nouv", R"~("Une nouvelle mise à jour est disponible.")~", 0 },
        { "Txt_Ver_MaJ_impo", R"~("Impossible de vérifier les mises à jour pour le moment, veuillez vérifier votre connexion internet ou réessayer plus tard.")~", 0 },
        { "Btn_Historic", R"~("Historique")~", 0 },
        { "Btn_SiteWeb", R"~("Site Web")~", 0 },
        { "Btn_Ok", R"~("Ok")~", 0 },
        { "Btn_Annuler", R"~("Annuler")~", 0 },
        { "Btn_Fermer", R"~("Fermer")~", 0 },
        { "Btn_Cont", R"~("Continuer")~", 0 },
};

// "a" ⏎ "b" -> "a\nb"; a leading ⏎ gives a leading line feed.
QString fromNotation(const QString &notation)
{
    // Holds one string per ⏎-separated part; joining them with '\n' then puts exactly one line
    // feed where each ⏎ stood.
    QStringList lines;
    // For example `"a" ⏎ "b"` splits into `"a" ` and ` "b"`.
    for (const QString &part : notation.split(QStringLiteral("⏎"))) {
        // Trimming removes only the spaces around the quotes; spaces inside them, as in `" Bis"`,
        // survive because the quotes are cut off afterwards.
        const QString p = part.trimmed();
        // An empty part arises before a leading ⏎; as an empty line it makes `⏎ "x"` decode to
        // "\nx", the shape of Infos_StTextVersion.
        if (p.isEmpty()) {
            lines.append(QString());
            continue;
        }
        // A part not wrapped in quotes returns a marker quoting the whole notation; it can never
        // equal a program text, so the comparison fails and shows the row. The size check catches
        // a lone `"`, which passes both quote tests.
        if (!p.startsWith(u'"') || !p.endsWith(u'"') || p.size() < 2)
            return QStringLiteral("<bad notation: %1>").arg(notation);
        // Keeps everything between the first and last character, i.e. drops the two quotes.
        lines.append(p.mid(1, p.size() - 2));
    }
    return lines.join(u'\n');
}

// Texts that name the original platform's file manager and key symbols say the
// Linux words instead.
QString onLinux(QString text)
{
    // Works on its by-value copy and replaces in the order written; ⇧ and ⇥ are not touched, so
    // texts keep those symbols. For example "⌥ clic" becomes "Alt clic", as linuxWording checks
    // for Btn_EffCarte_HT.
    return text.replace(QStringLiteral("dans le Finder"), QStringLiteral("dans le gestionnaire de fichiers"))
        .replace(QStringLiteral("⌥"), QStringLiteral("Alt"))
        .replace(QStringLiteral("⌃"), QStringLiteral("Meta"))
        .replace(QStringLiteral("⌘"), QStringLiteral("Ctrl"));
}

// Finds the entry whose name equals the argument exactly (QString comparison is case-sensitive) by
// a linear scan; returns nullptr when none matches, and the callers test for that before use.
const Localisation::Entry *entry(const QString &name)
{
    for (const Localisation::Entry &e : Localisation::Entries()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

// Gives an entry's text in the current language, which init sets to French. An unknown name yields
// a "<no entry …>" string instead of a null dereference, so a failing QCOMPARE shows the missing
// name.
QString text(const char *name)
{
    const Localisation::Entry *e = entry(QLatin1String(name));
    // An empty language asks for the current language, as the lookup rows with an empty language
    // column show.
    return e ? e->text(QString()) : QStringLiteral("<no entry %1>").arg(QLatin1String(name));
}

// Counts the "¿%" placeholders; e.g. the French default of Txt_CopFdDosCartes gives 5.
int marks(const QString &s) { return int(s.count(QStringLiteral("¿%"))); }

} // namespace

// Qt Test fixture: each private slot is a test function, a slot ending in _data supplies the rows
// of the slot of the same name, and init runs before every function and every data row.
class TestLocalisation : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The ":/" path reads tables compiled in as Qt resources. It is reset before each test
        // because several tests point the module at temporary folders.
        Localisation::SetTablesFolder(QStringLiteral(":/resources/texts"));
        // With French current, text() and the Localisation:: functions return the defaults the
        // fixture lists.
        Localisation::SetCurrentLanguage(QStringLiteral("fr"));
    }
    // std::nullopt hands the choice back to the system locale once all tests have run, the same
    // path systemLanguageUnderCLocale exercises.
    void cleanupTestCase() { Localisation::SetCurrentLanguage(std::nullopt); }

    // Qt's own dialogs speak the language of the shown texts: French unless a
    // table of the current language ships.
    void toolkitTranslation_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("shown");
        // An empty current language means no language at all, so French is shown.
        QTest::newRow("no language (C locale)") << "" << "fr";
        // A French regional tag still shows French.
        QTest::newRow("French") << "fr-ca" << "fr";
        // German has no table among the bundled ones, so the texts fall back to French.
        QTest::newRow("a language without a table") << "de-de" << "fr";
        // A tag whose language part has a table shows that language: "qaa-x" reduces to the
        // bundled "qaa".
        QTest::newRow("a language with a table") << "qaa-x" << "qaa";
    }

    void toolkitTranslation()
    {
        QFETCH(QString, current);
        QFETCH(QString, shown);
        Localisation::SetCurrentLanguage(current);
        // ShownLanguage is checked rather than the current tag, since a current tag without a
        // table still shows French.
        QCOMPARE(Localisation::ShownLanguage(), shown);
        // Only rows that show French go on to install Qt's own catalogue; the other rows stop
        // after the language check.
        if (shown != u"fr")
            return;
        // The French catalogue must install, and strings from Qt's platform-theme and file-dialog
        // contexts must then come back in French; startsWith leaves the exact ending of the "Look
        // in:" translation open.
        QVERIFY(Localisation::InstallToolkitTranslation());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:").startsWith(QStringLiteral("Voir dans")));
    }

    void frenchDefaults_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("marks");
        // The expected text is the printed notation decoded and then adapted by onLinux, so the
        // program's table must already hold the adapted wording. fromUtf8 is needed because the
        // notations hold non-ASCII characters, while the names are plain ASCII.
        for (const FixtureRow &row : Fixture)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << onLinux(fromNotation(QString::fromUtf8(row.notation))) << row.marks;
    }
    void frenchDefaults()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(int, marks);
        const Localisation::Entry *e = entry(name);
        // A missing entry fails with its name as message instead of crashing on the dereference
        // below.
        QVERIFY2(e, qPrintable(name));
        // Four routes must agree: the stored default, text() with the current language, text()
        // with an explicit "fr", and Lookup by key.
        QCOMPARE(e->frenchDefault, expected);
        QCOMPARE(e->text(QString()), expected);
        QCOMPARE(e->text(QStringLiteral("fr")), expected);
        // Lookup receives the default prefixed with "‡" and hands it back without that mark when
        // no table supplies the key; French has no table, so the result equals expected.
        QCOMPARE(Localisation::Lookup(QStringLiteral("Localisation.") + name, QStringLiteral("‡") + expected), expected);
        // The leading :: reaches the free helper, which the local int marks fetched above hides.
        QCOMPARE(::marks(e->frenchDefault), marks);
    }

    void tableShape()
    {
        const QList<Localisation::Entry> &entries = Localisation::Entries();
        // 156 entries: the 154 fixture rows plus Btn_Conserver and Infos_Texte.
        QCOMPARE(entries.size(), 156);
        // Ties the fixture's length to the same total, so a text added to the program without a
        // fixture row fails here.
        QCOMPARE(int(std::size(Fixture)) + 2, 156); // plus the two authored texts

        // A std::set drops duplicates, so its size reaches 156 only if no name repeats.
        std::set<QString> names;
        for (const Localisation::Entry &e : entries)
            names.insert(e.name);
        QCOMPARE(names.size(), size_t(156));
        for (const FixtureRow &row : Fixture)
            QVERIFY2(names.count(QLatin1String(row.name)), row.name);
        QVERIFY(names.count(QStringLiteral("Btn_Conserver")));
        QVERIFY(names.count(QStringLiteral("Infos_Texte")));

        // Prefixes in the order that tells them apart ("StTexte" before "StText").
        const QList<std::tuple<QString, int, int>> prefixes {
            { QStringLiteral("Txt_"), 65, 0 }, { QStringLiteral("Btn_"), 39, 10 }, { QStringLiteral("Menu_"), 22, 0 },
            { QStringLiteral("CheckBox"), 7, 1 }, { QStringLiteral("StT"), 10, 2 }, { QStringLiteral("RdButt_"), 2, 0 },
            { QStringLiteral("Pref_"), 4, 1 }, { QStringLiteral("Infos_"), 3, 0 }, { QStringLiteral("WinPref_"), 1, 0 },
            { QStringLiteral("UpDownArr"), 2, 2 }, { QStringLiteral("PopupDpi"), 1, 1 },
        };
        // Each tuple gives a prefix, how many names start with it and how many of those end in
        // "_HT"; e.g. "Btn_" must match 39 names, 10 of them help tags.
        int matched = 0, helpTags = 0;
        for (const auto &[prefix, count, tags] : prefixes) {
            int n = 0, h = 0;
            for (const Localisation::Entry &e : entries) {
                if (e.name.startsWith(prefix)) {
                    ++n;
                    // The bool adds 0 or 1.
                    h += e.name.endsWith(QStringLiteral("_HT"));
                }
            }
            // The message prints the prefix, the count found and the help-tag count, so a mismatch
            // shows which group changed.
            QVERIFY2(n == count && h == tags, qPrintable(QStringLiteral("%1: %2 (%3)").arg(prefix).arg(n).arg(h)));
            // No name can start with two of these prefixes, so matched reaches 156 only if every
            // name falls under one of them.
            matched += n;
            helpTags += h;
        }
        QCOMPARE(matched, 156);
        // 17 "_HT" help texts in the whole table.
        QCOMPARE(helpTags, 17);

        // Totals over all French defaults, checked at the end: 62 line feeds, 16 texts that hold
        // at least one, and 15 texts that hold a "¿%" mark.
        int lineFeeds = 0, withLineFeeds = 0, withMarks = 0;
        for (const Localisation::Entry &e : entries) {
            const QString &t = e.frenchDefault;
            // No entry may have an empty default.
            QVERIFY2(!t.isEmpty(), qPrintable(e.name));
            lineFeeds += int(t.count(u'\n'));
            withLineFeeds += t.contains(u'\n');
            withMarks += t.contains(QStringLiteral("¿%"));
            // Bans carriage returns, tabs, straight double quotes and three dots, since the texts
            // use typographic quotes and the single ellipsis character. It also bans the key
            // symbols and words that onLinux replaces, plus one more listed phrase, so no default
            // keeps the unadapted wording.
            for (const QString &banned : { QStringLiteral("\r"), QStringLiteral("\t"), QStringLiteral("\""), QStringLiteral("..."),
                                           QStringLiteral("⌥"), QStringLiteral("⌃"), QStringLiteral("⌘"), QStringLiteral("Finder"),
                                           QStringLiteral("Application Support") })
                QVERIFY2(!t.contains(banned), qPrintable(e.name + QStringLiteral(" holds ") + banned));
            // "‡" only marks a default handed to Lookup; it must never be stored in a text nor
            // come back from text().
            QVERIFY2(!t.startsWith(QStringLiteral("‡")) && !e.text(QString()).startsWith(QStringLiteral("‡")), qPrintable(e.name));
            // A blank line is one space.
            QVERIFY2(!t.contains(QStringLiteral("\n\n")), qPrintable(e.name));
        }
        QCOMPARE(lineFeeds, 62);
        QCOMPARE(withLineFeeds, 16);
        QCOMPARE(withMarks, 15);
    }

    void linuxWording()
    {
        // Exactly these texts name keys or the file manager of the original platform.
        const QStringList adapted {
            QStringLiteral("Btn_EffCarte_HT"), QStringLiteral("Btn_InvCart_HT"), QStringLiteral("Btn_CentrImg_HT"),
            QStringLiteral("Btn_AdjustImg_HT"), QStringLiteral("UpDownArrWH_HT"), QStringLiteral("Btn_SelCoulFd_HT"),
            QStringLiteral("UpDownArrTTxtC_HT"), QStringLiteral("Btn_SelCoulTxt_HT"), QStringLiteral("Txt_ImpFichText1"),
            QStringLiteral("Txt_ReFormatCtext"), QStringLiteral("Btn_ChDossWpref_HT"), QStringLiteral("Infos_StTextVersion"),
        };
        // Applies onLinux to every decoded row and records the names it changes.
        QStringList changed;
        for (const FixtureRow &row : Fixture) {
            const QString given = fromNotation(QString::fromUtf8(row.notation));
            if (onLinux(given) != given)
                changed.append(QLatin1String(row.name));
        }
        // Comparing the lists also compares their order, so adapted must stay in fixture order.
        QCOMPARE(changed, adapted);
        // Spot-checks two texts as the program returns them: ⇧ stays, ⌥ becomes Alt, ⌃ becomes
        // Meta, and the file-manager phrase is replaced.
        QCOMPARE(text("Btn_EffCarte_HT"),
                 QStringLiteral("Supprime le fichier\nAlt clic pour révéler la carte 1 dans le gestionnaire de fichiers, ⇧ et Alt clic pour révéler la carte 2"));
        QCOMPARE(text("UpDownArrWH_HT"),
                 QStringLiteral("Maintenir appuyée la touche Alt lors du clic pour modifier l'échelle de 0,01%, la touche Meta pour la modifier de 0,1% et la touche ⇧ pour la modifier de 10%"));
    }

    void edgeCases()
    {
        // These texts have edges that are easy to lose when a table is edited: leading and
        // trailing spaces, a lone ellipsis U+2026, a leading line feed, and blank lines written as
        // "\n \n".
        QCOMPARE(text("Btn_Ok"), QStringLiteral("Ok"));
        QCOMPARE(text("Txt_Bis"), QStringLiteral(" Bis"));
        QCOMPARE(text("Txt_Paire"), QStringLiteral("Paire "));
        QCOMPARE(text("Txt_Attente"), QString(QChar(0x2026)));
        QVERIFY(text("Infos_StTextVersion").startsWith(u'\n'));
        QVERIFY(text("Infos_StTextCopRight").startsWith(QStringLiteral(". ")));
        QVERIFY(text("Txt_ChDossJeux").endsWith(QStringLiteral(". ")));
        QVERIFY(text("StTextScore").endsWith(u' '));
        QVERIFY(text("Txt_CodeCoul").endsWith(u' '));
        // Five marks split the text into six pieces, the first being the leading space that the
        // next line checks.
        QCOMPARE(text("Txt_CopFdDosCartes").split(QStringLiteral("¿%")).size(), 6);
        QVERIFY(text("Txt_CopFdDosCartes").startsWith(u' '));
        // U+2195 followed by U+FE0E, the variation selector that asks for text rather than emoji
        // presentation.
        QVERIFY(text("Btn_CentrText").endsWith(QStringView(u"\u2195\uFE0E")));
        QVERIFY(text("Txt_ImpFichText2").contains(QStringLiteral("\n \n")));
        QVERIFY(text("Txt_ReFormatCtext").contains(QStringLiteral("\n \n")));
        // These two spellings must stay exactly as in the list of texts.
        QVERIFY(text("Txt_ErreurNomCarte").contains(QStringLiteral("doivents")));
        QVERIFY(text("Pref_ChBoxCreDossJ_HT").contains(QStringLiteral("à defaut")));
        // The functions take the user's language by default.
        QCOMPARE(Localisation::Txt_MonNouvJeu() + Localisation::Txt_Bis(), QStringLiteral("Mon nouveau Jeu de cartes Bis"));
    }

    void authoredTexts()
    {
        // Btn_Conserver has no fixture row, so only its shape is checked: it begins with
        // "Conserver", differs from Btn_CreerDoss and Btn_Annuler, is one line and holds no marks.
        const QString keep = text("Btn_Conserver");
        QVERIFY(keep.startsWith(QStringLiteral("Conserver")));
        QVERIFY(keep != text("Btn_CreerDoss") && keep != text("Btn_Annuler"));
        QVERIFY(!keep.contains(u'\n') && !keep.contains(QStringLiteral("¿%")));

        const QString about = text("Infos_Texte");
        const QStringList lines = about.split(u'\n');
        // 31 lines, i.e. 30 line feeds.
        QCOMPARE(lines.size(), 31);
        // The length window keeps the text from being cut short or padded without pinning its
        // exact wording.
        QVERIFY(about.size() > 2000 && about.size() < 2400);
        QVERIFY(!about.endsWith(u'\n'));
        for (const QString &line : lines)
            QVERIFY2(line == QStringLiteral(" ") || (!line.trimmed().isEmpty() && line.trimmed() == line), qPrintable(line));
        // The last line must carry something after its "Tests : " label.
        QVERIFY(lines.last().startsWith(QStringLiteral("Tests : ")) && lines.last().size() > 8);
        // Negative offsets from size() index the fourth- and third-last lines; both must be
        // single-space blank lines.
        QCOMPARE(lines.at(lines.size() - 3), QStringLiteral(" ")); // two blank lines before the thanks
        QCOMPARE(lines.at(lines.size() - 4), QStringLiteral(" "));
        // Infos_Texte takes no arguments, so it holds no "¿%".
        QCOMPARE(marks(about), 0);
        // Required substrings: quoted folder, window and menu names, the data path under
        // .local/share, U+21A9 with a text presentation selector, and the Linux key names ⇧ and
        // Alt in place of the replaced symbols.
        for (const QString &needed : { QStringLiteral("Pelomira"), QStringLiteral("“Préférences”"), QStringLiteral("“RazodAzida”"),
                                       QStringLiteral("“PelomiraSupp”"), QStringLiteral("“#”"), QStringLiteral("“Lancer Pelomira…”"),
                                       QStringLiteral("com.razodazida.Vambrolith"), QStringLiteral(".local/share"),
                                       QStringLiteral("\u21A9\uFE0E"), QStringLiteral("⇧"), QStringLiteral("Alt") })
            QVERIFY2(about.contains(needed), qPrintable(needed));
        // indexOf gives -1 when the line is absent; the notice >= 2 check then fails, and it also
        // keeps notice - 2 in range.
        const qsizetype notice = lines.indexOf(QStringLiteral("Toute diffusion, commerciale ou non, est interdite sans autorisation préalable."));
        QVERIFY(notice >= 2 && lines.at(notice - 1) == QStringLiteral(" ") && lines.at(notice - 2) == QStringLiteral(" "));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // "qaa" is reserved for local use: the test table can't be picked by a real locale.
        const QString qaa = QStringLiteral("qaa");
        // Rows with an empty language column read the current language; the expected English comes
        // from the bundled test table.
        QTest::newRow("second language") << qaa << QString() << "Btn_Ok" << "OK";
        // Spaces at the edge of a table value are kept: " Copy" keeps its leading space.
        QTest::newRow("edge space kept") << qaa << QString() << "Txt_Bis" << " Copy";
        QTest::newRow("trailing space kept") << qaa << QString() << "Txt_Paire" << "Pair ";
        // A line feed inside a table value reaches the text, and both "¿%" marks survive.
        QTest::newRow("line feeds") << qaa << QString() << "Txt_AppliFormSuiv"
                                    << "Apply the following format to every text card of the game:\n - Card 1: ¿%.\n - Card 2: ¿%.";
        // A key absent from the table falls back to the French default, not to an empty text.
        QTest::newRow("key missing from the table") << qaa << QString() << "Btn_Fermer" << "Fermer";
        // A locale string with region and codeset, "qaa_XX.UTF-8", still reaches the "qaa" table.
        QTest::newRow("region falls back to its language") << "qaa_XX.UTF-8" << QString() << "Menu_Fichier" << "File";
        // A language with no table, whatever the tag's form, leaves the texts French.
        QTest::newRow("unknown language") << "xx" << QString() << "Btn_Ok" << "Ok";
        QTest::newRow("English has no table") << "en_US.UTF-8" << QString() << "Btn_Annuler" << "Annuler";
        QTest::newRow("French") << "fr-FR" << QString() << "Btn_Annuler" << "Annuler";
        QTest::newRow("no language (C locale)") << QString() << QString() << "Btn_Ok" << "Ok";
        // An explicit language argument overrides the current one: current "fr" with explicit
        // "qaa" gives "Cancel".
        QTest::newRow("explicit language wins") << "fr" << qaa << "Btn_Annuler" << "Cancel";
        // An explicit language without a table yields French even though the current "qaa" has
        // one; the argument replaces the current language rather than falling back to it.
        QTest::newRow("explicit unknown language") << qaa << "de" << "Btn_Annuler" << "Annuler";
    }
    void lookup()
    {
        QFETCH(QString, current);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // init restores French before the next data row, so this setting lasts one row.
        Localisation::SetCurrentLanguage(current);
        const Localisation::Entry *e = entry(name);
        QVERIFY(e);
        // text() and Lookup must give the same result for the same language argument.
        QCOMPARE(e->text(language), expected);
        QCOMPARE(Localisation::Lookup(QStringLiteral("Localisation.") + name, QStringLiteral("‡") + e->frenchDefault, language), expected);
        // A key that no table holds returns its default minus "‡", trailing space kept, whatever
        // the language.
        QCOMPARE(Localisation::Lookup(QStringLiteral("Localisation.NoSuchText"), QStringLiteral("‡Défaut "), language), QStringLiteral("Défaut "));
    }

    void shippedTables()
    {
        // These are the tables in the resource folder set by init.
        const QStringList languages = Localisation::Languages();
        QVERIFY(languages.contains(QStringLiteral("qaa")));
        QVERIFY(!languages.contains(QStringLiteral("en"))); // the test table carries no real language
        QVERIFY(!languages.contains(QStringLiteral("fr"))); // French is the program's own
        for (const QString &language : languages) {
            const QHash<QString, QString> table = Localisation::Table(language);
            // A table file that yields no entries fails here.
            QVERIFY2(!table.isEmpty(), qPrintable(language));
            for (auto it = table.cbegin(); it != table.cend(); ++it) {
                const QString where = language + QStringLiteral(": ") + it.key();
                // Each key must carry the "Localisation." prefix, which makes the mid(13) below
                // strip exactly those 13 characters.
                QVERIFY2(it.key().startsWith(QStringLiteral("Localisation.")), qPrintable(where));
                const Localisation::Entry *e = entry(it.key().mid(13));
                QVERIFY2(e, qPrintable(where + QStringLiteral(" is no text of the program")));
                // A translation must keep as many "¿%" marks as the French default, e.g. two for
                // Txt_AppliFormSuiv.
                QVERIFY2(marks(it.value()) == marks(e->frenchDefault), qPrintable(where + QStringLiteral(" has other ¿% marks")));
                QVERIFY2(!it.value().isEmpty() && !it.value().contains(u'\r'), qPrintable(where));
            }
        }
    }

    void tableFormatAndReadOnce()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("pt_BR.tsv"));
        // Line by line, the file holds a comment and an empty line (both CRLF) to be skipped, an
        // escaped Btn_Ok, a line without a Tab, a Txt_Bis using \s, \n and \t with UTF-8 "ó", and
        // a last line ending in a lone backslash with no final newline.
        QVERIFY(TestSupport::WriteFile(path,
            "# comment\r\n"
            "\r\n"
            "Localisation.Btn_Ok\tT\\u00e1 bom\\\\\\s\r\n"
            "no tab on this line\n"
            "Localisation.Txt_Bis\t\\sC\xc3\xb3pia\\n\\tfim\n"
            "Localisation.Btn_Fermer\tFechar\\"));
        // A table for the bare language, used for the region fallback below.
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("pt.tsv")), "Localisation.Btn_Annuler\tCancelar\n"));
        // Only .tsv files count as tables, so this entry must never be read.
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("notes.txt")), "Localisation.Btn_Ok\tignored\n"));
        Localisation::SetTablesFolder(dir.path());
        // File names become lowercase tags with a hyphen, so pt_BR.tsv gives "pt-br"; notes.txt is
        // not listed.
        QCOMPARE(Localisation::Languages(), QStringList({ QStringLiteral("pt"), QStringLiteral("pt-br") }));
        Localisation::SetCurrentLanguage(QStringLiteral("pt-BR"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("pt_BR\\.tsv:4: no Tab between key and text")));
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("T\\u00e1 bom\\ "));
        // "\s" gives the leading space, and "\n" and "\t" give a line feed and a tab.
        QCOMPARE(Localisation::Txt_Bis(), QStringLiteral(" Cópia\n\tfim"));
        // A backslash at the very end of the file, with nothing after it, stays as it is.
        QCOMPARE(Localisation::Btn_Fermer(), QStringLiteral("Fechar\\"));
        // The pt-BR table lacks Btn_Annuler, so the "pt" table supplies it.
        QCOMPARE(Localisation::Btn_Annuler(), QStringLiteral("Cancelar")); // from the "pt" table
        // Neither table has Btn_Quit, so the French default remains.
        QCOMPARE(Localisation::Btn_Quit(), QStringLiteral("Quitter"));
        // Three entries: the comment, empty and Tab-less lines add none.
        QCOMPARE(Localisation::Table(QStringLiteral("pt-br")).size(), 3);

        // Read once: a changed file is not read again during the run.
        QVERIFY(TestSupport::WriteFile(path, "Localisation.Btn_Ok\tOutro\n"));
        // The first value read stays in use after the file is rewritten.
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("T\\u00e1 bom\\ "));
        // A folder that holds no table leaves every text French.
        Localisation::SetTablesFolder(dir.filePath(QStringLiteral("missing")));
        // A folder that does not exist yields no languages, and the current pt-BR then falls back
        // to French.
        QCOMPARE(Localisation::Languages(), QStringList());
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
    }

    void chooseLanguage_data()
    {
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        // The shipped "qaa" table is the one with a table; no other tag below has one.
        QTest::newRow("C ignores LANGUAGE") << "C.UTF-8" << QStringList { "qaa" } << "";
        QTest::newRow("POSIX") << "POSIX" << QStringList { "qaa-XX" } << "";
        QTest::newRow("unset") << "" << QStringList { "qaa" } << "";
        // A locale whose language has a table comes back as a lowercase tag with its region.
        QTest::newRow("language with a table") << "qaa_XX.UTF-8" << QStringList { "qaa-XX", "qaa-Latn-XX", "qaa" } << "qaa-xx";
        // French wins even without a table of its own, because its texts are built in.
        QTest::newRow("French first") << "fr_FR.UTF-8" << QStringList { "fr", "fr-FR", "qaa", "qaa-XX" } << "fr";
        // German has no table, so the UI list is walked in order and the first tag whose language
        // has a table, "qaa", beats the later "qaa-XX".
        QTest::newRow("next language with a table") << "de_DE.UTF-8" << QStringList { "de", "de-DE", "qaa", "qaa-XX" } << "qaa";
        // The chosen tag keeps its region: "qaa-XX" gives "qaa-xx".
        QTest::newRow("next region of a language with a table") << "de_DE.UTF-8" << QStringList { "de-DE", "qaa-XX" } << "qaa-xx";
        // Neither "en-US" nor "en" has a table here, so both are skipped.
        QTest::newRow("English skipped: no table") << "en_US.UTF-8" << QStringList { "en-US", "en", "qaa" } << "qaa";
        // When nothing has a table, the locale's own tag "pt-br" is returned, and its texts then
        // fall back to French.
        QTest::newRow("no table at all") << "pt_BR.UTF-8" << QStringList { "pt-BR", "pt" } << "pt-br";
    }
    void chooseLanguage()
    {
        QFETCH(QString, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(Localisation::ChooseLanguage(messagesLocale, uiLanguages), expected);
    }

    void chooseLanguageWithARealTable()
    {
        // A table of a real language, as a translation would ship it, is chosen by its locale.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The table holds only Btn_Ok.
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("en.tsv")), "Localisation.Btn_Ok\tOK\n"));
        Localisation::SetTablesFolder(dir.path());
        // With an "en" table present, en_US becomes "en-us".
        QCOMPARE(Localisation::ChooseLanguage(QStringLiteral("en_US.UTF-8"), { QStringLiteral("en-US"), QStringLiteral("en-Latn-US"), QStringLiteral("en") }),
                 QStringLiteral("en-us"));
        // German is skipped and "en", the first listed tag with a table, wins over the later
        // "en-US".
        QCOMPARE(Localisation::ChooseLanguage(QStringLiteral("de_DE.UTF-8"), { QStringLiteral("de"), QStringLiteral("de-DE"), QStringLiteral("en"), QStringLiteral("en-US") }),
                 QStringLiteral("en"));
        // The en_GB locale reaches the "en" table through its language.
        Localisation::SetCurrentLanguage(QStringLiteral("en_GB.UTF-8"));
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("OK"));
        // A key the table lacks stays French.
        QCOMPARE(Localisation::Btn_Annuler(), QStringLiteral("Annuler"));
    }

    void systemLanguageUnderCLocale()
    {
        // The test runs set LC_ALL=C.UTF-8: every test of the program sees French,
        // whatever LANGUAGE says.
        const QByteArray saved = qgetenv("LANGUAGE");
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("LANGUAGE", "qaa"); // a language with a table
        // nullopt makes the module take its language from the system locale.
        Localisation::SetCurrentLanguage(std::nullopt);
        // The choice below is then made from the environment just set.
        Localisation::SetTablesFolder(QStringLiteral(":/resources/texts")); // forgets the language chosen before
        // An empty current language: LC_ALL=C.UTF-8 outranks LANGUAGE=qaa even though "qaa" has a
        // table.
        QCOMPARE(Localisation::CurrentLanguage(), QString());
        QCOMPARE(Localisation::Btn_Ok(), QStringLiteral("Ok"));
        qputenv("LANGUAGE", saved);
    }
};

// Creates a QCoreApplication, with no GUI, and runs the slots; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestLocalisation)
#include "tst_localisation.moc"
