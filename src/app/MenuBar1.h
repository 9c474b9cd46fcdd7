#pragma once

#include <QKeySequence>
#include <QMenuBar>
#include <QString>

class QAction;

// The program's menu bar: "Fichier", "Édition" and "Aide", forty entries counting
// the menus and the separators. Every menu and entry has its name as objectName.
// The twenty items bound to the application's commands start disabled; the
// application sets their state whenever the bar is about to be used
// (menuBarSelected). The six edit items act on the focused text field and the quit
// item closes the main window; the bar keeps their state itself.
//
// The kind of an entry is its menu role: plain entries have none, the quit and
// preferences items their own, the entries of the application menu
// ApplicationSpecificRole. Linux has no application menu: those entries stay where
// the tables put them, About and the update check in "Aide", the preferences at
// the end of "Édition", quit at the end of "Fichier".
class MenuBar1 : public QMenuBar
{
    Q_OBJECT
public:
    // The one bar: built at the first call, then the same object while it lives.
    // The window it is set on owns it; once that window is gone the next call
    // builds a new bar.
    static MenuBar1 *instance();
    // The bar if it exists, without building it.
    static MenuBar1 *existingInstance();

    // The entry (item or separator) of that name in any menu; null when none.
    QAction *entry(const QString &name) const;

    // A shortcut as the menu tables write it ("Cmd+Shift+Option+V"): Cmd is Ctrl,
    // Option is Alt, Control is Meta; a modifier named twice counts once.
    static QKeySequence shortcutFromText(const QString &text);
    // A menu title with its keyboard mnemonic: "&" before its first ASCII letter or
    // digit, a key every keyboard has ("&Fichier", "É&dition"); a "&" of the title
    // itself is doubled.
    static QString titleWithMnemonic(const QString &title);

    // Set once the application's commands are connected to the items.
    bool CommandsBound = false;

signals:
    // The bar is about to be used: a menu opens or a key with Ctrl is pressed,
    // before the key is matched against the shortcuts.
    void menuBarSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MenuBar1(QWidget *parent = nullptr);

    void Untitled0(); // Fichier
    void Untitled1(); // Édition
    void Untitled2(); // Aide

    void raiseSelected();
    // The edit items are on when the focused text field can do what they do.
    void updateEditItems();
    void runEditItem(const QString &name);
};

// The bound items, each found by its name in the existing bar; null without a bar.
QAction *ApplePrefs();
QAction *AppleVMaJ();
QAction *AppleApropos();
QAction *FichierOuvrFich();
QAction *FichierSauvFich();
QAction *FichierLancePlmJeu();
QAction *AideAide();
QAction *FichierDupliqJeuC();
QAction *FichierExpDossJeu();
QAction *FichierImpDossJeu();
QAction *FichierImpFichText();
QAction *FichierNouvJeuC();
QAction *FichierRefaireMenuJ();
QAction *FichierRenomJeuC();
QAction *FichierSuppJeuC();
QAction *EditReFormatCtext();
QAction *EditCopiFormatTxt();
QAction *EditAppliqFtxtC();
QAction *EditAppliqFtxtJ();
QAction *FichierImgFond();
