/*
 * Builds the application's one menu bar, with File, Edit and Help menus made from entry tables,
 * and keeps the enabled state of its items current. Items are found by objectName; the accessors
 * at the end hand the bound items to the rest of the program and give null before the bar exists.
 * Each menu's opening, and each Ctrl shortcut check anywhere in the application, emits
 * menuBarSelected so the application can set its own items, then sets the Edit menu's text items
 * from the focused text widget. The text items act on whichever line edit, rich text edit or plain
 * text edit has focus, and Quit goes through the main window's close guard.
 */
#include "app/MenuBar1.h"

#include "mainwindow/WinMain.h"
#include "texts/Localisation.h"
#include "texts/ToolkitTranslation.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <initializer_list>

namespace {

// Guarded pointer that turns null once the bar is destroyed, so instance() makes a new bar and
// boundItem gives null.
QPointer<MenuBar1> s_bar;

// Chooses each entry's menu role, which lets the platform move Quit, Preferences and application
// items into its own menu; the two separator kinds make separator actions.
enum class Kind { Plain, Separator, Quit, Preferences, ApplicationMenu, ApplicationSeparator };

using TextFn = QString (*)(const QString &language);

// One row of a menu table: the name, text, shortcut and starting state of one item.
struct MenuEntry
{
    // Becomes the action's objectName, the key that entry() and boundItem search by.
    const char *name;
    Kind kind;
    TextFn text;         // a localised text, or
    const char *literal; // a fixed one
    // A shortcut written as Cmd/Option/Control/Shift+key, read by shortcutFromText; null means
    // none.
    const char *shortcut;
    bool autoEnabled;    // off: the application sets its state
};

// Undo and Quit are the toolkit's own items: they read in the language of the
// texts as Qt's catalogue words them (it keeps its quit item under the macOS
// menu's context), "&Undo" and "&Quit" where it has no translation.
QString undoText(const QString &)
{
    return Localisation::ToolkitText("QLineEdit", "&Undo");
}

QString quitText(const QString &)
{
    return MenuBar1::titleWithMnemonic(Localisation::ToolkitText("QCocoaMenuItem", "Quit"));
}

// Makes one menu with a mnemonic title and one action per entry, in table order. Each action is a
// child of the menu, so entry() finds it by name. made is called after each action is added, so a
// menu can connect its own handlers.
QMenu *buildMenu(QMenuBar *bar, const char *name, const QString &title, std::initializer_list<MenuEntry> entries,
               const std::function<void(QAction *, const MenuEntry &)> &made)
{
    // Alt and a letter open a menu, as in every Qt application.
    auto *menu = new QMenu(MenuBar1::titleWithMnemonic(title), bar);
    menu->setObjectName(QString::fromLatin1(name));
    bar->addMenu(menu);
    for (const MenuEntry &e : entries) {
        auto *a = new QAction(menu);
        a->setObjectName(QString::fromLatin1(e.name));
        switch (e.kind) {
        case Kind::Plain: a->setMenuRole(QAction::NoRole); break;
        case Kind::Separator: a->setMenuRole(QAction::NoRole); break;
        case Kind::Quit: a->setMenuRole(QAction::QuitRole); break;
        case Kind::Preferences: a->setMenuRole(QAction::PreferencesRole); break;
        case Kind::ApplicationMenu:
        case Kind::ApplicationSeparator: a->setMenuRole(QAction::ApplicationSpecificRole); break;
        }
        if (e.kind == Kind::Separator || e.kind == Kind::ApplicationSeparator) {
            a->setSeparator(true);
        } else {
            // A text function is called with an empty language argument; when the function is
            // null, the literal is used, read as UTF-8.
            a->setText(e.text ? e.text(QString()) : QString::fromUtf8(e.literal));
            if (e.shortcut)
                a->setShortcut(MenuBar1::shortcutFromText(QString::fromLatin1(e.shortcut)));
            // Nothing is usable before the application has decided.
            a->setEnabled(e.autoEnabled);
        }
        menu->addAction(a);
        made(a, e);
    }
    return menu;
}

QAction *boundItem(const char *name)
{
    // Null before the bar exists, after it is destroyed, or when no action has that name.
    MenuBar1 *bar = MenuBar1::existingInstance();
    return bar ? bar->entry(QString::fromLatin1(name)) : nullptr;
}

// The focused text field, as one of the three kinds that edit text.
struct FocusedText
{
    // At most one of the three is set, because qobject_cast gives null for the other two kinds.
    QLineEdit *line = nullptr;
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;

    static FocusedText current()
    {
        FocusedText f;
        // When nothing has focus, all three stay null.
        QWidget *w = QApplication::focusWidget();
        f.line = qobject_cast<QLineEdit *>(w);
        f.rich = qobject_cast<QTextEdit *>(w);
        f.plain = qobject_cast<QPlainTextEdit *>(w);
        return f;
    }
    bool any() const { return line || rich || plain; }
    bool readOnly() const
    {
        // With no text widget focused this counts as read-only, so the writing items stay off.
        return line ? line->isReadOnly() : rich ? rich->isReadOnly() : plain ? plain->isReadOnly() : true;
    }
    bool hasSelection() const
    {
        return line ? line->hasSelectedText()
                    : rich ? rich->textCursor().hasSelection()
                           : plain ? plain->textCursor().hasSelection() : false;
    }
    bool canUndo() const
    {
        return line ? line->isUndoAvailable()
                    : rich ? rich->document()->isUndoAvailable()
                           : plain ? plain->document()->isUndoAvailable() : false;
    }
    // With no text widget focused this counts as empty.
    bool empty() const
    {
        return line ? line->text().isEmpty()
                    : rich ? rich->document()->isEmpty() : plain ? plain->document()->isEmpty() : true;
    }
};

} // namespace

// Makes the bar on the first call, or again once the guarded pointer has gone null.
MenuBar1 *MenuBar1::instance()
{
    if (!s_bar)
        s_bar = new MenuBar1;
    return s_bar;
}

// Never creates the bar: null until instance() has run.
MenuBar1 *MenuBar1::existingInstance()
{
    return s_bar;
}

MenuBar1::MenuBar1(QWidget *parent)
    : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));
    // The menus are added to the bar in this order: File, Edit, Help.
    Untitled0();
    Untitled1();
    Untitled2();
    // Watches every event of the application, not just the bar's, so a Ctrl shortcut typed
    // anywhere refreshes the items first.
    qApp->installEventFilter(this);
}

// Doubles each & so it shows as a literal, then puts & before the first ASCII letter or digit to
// make it the Alt mnemonic. "Fichier & co" becomes "&Fichier && co", and "Édition" becomes
// "É&dition" because É is skipped. A title with no such character gets no mnemonic.
QString MenuBar1::titleWithMnemonic(const QString &title)
{
    QString text = title;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) {
            text.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return text;
}

void MenuBar1::Untitled0()
{
    using namespace Localisation;
    // Only Quit is connected here; with no main window it does nothing.
    const auto made = [this](QAction *a, const MenuEntry &e) {
        if (e.kind == Kind::Quit)
            connect(a, &QAction::triggered, this, [] {
                // The main window's close guard decides about quitting.
                if (WinMain *w = WinMain::existingInstance())
                    w->RequestQuit();
            });
    };
    QMenu *menu = buildMenu(this, "FichMenu", Menu_Fichier(),
                          {
                              { "FichierOuvrFich", Kind::Plain, &Menu_FichOuvr, nullptr, "Cmd+O", false },
                              { "FichierSauvFich", Kind::Plain, &Menu_FichEnreg, nullptr, "Cmd+S", false },
                              { "UntitledSeparator1", Kind::Separator, nullptr, "-", nullptr, true },
                              { "FichierNouvJeuC", Kind::Plain, &Btn_NouvJeuC, nullptr, nullptr, false },
                              { "FichierDupliqJeuC", Kind::Plain, &Btn_DupliqJeuC, nullptr, nullptr, false },
                              { "FichierRenomJeuC", Kind::Plain, &Btn_RenomJeuC, nullptr, nullptr, false },
                              { "FichierSuppJeuC", Kind::Plain, &Btn_SuppJeuC, nullptr, nullptr, false },
                              { "UntitledSeparator2", Kind::Separator, nullptr, "-", nullptr, true },
                              { "FichierImpFichText", Kind::Plain, &Menu_ImpFichText, nullptr, nullptr, false },
                              { "FichierImpDossJeu", Kind::Plain, &Menu_ImpDossJeu, nullptr, nullptr, false },
                              { "FichierExpDossJeu", Kind::Plain, &Menu_ExpDossJeu, nullptr, nullptr, false },
                              { "UntitledSeparator3", Kind::Separator, nullptr, "-", nullptr, true },
                              { "FichierImgFond", Kind::Plain, &CheckBoxImgFond, nullptr, nullptr, false },
                              { "FichierRefaireMenuJ", Kind::Plain, &Btn_RefaireMenuJ, nullptr, nullptr, false },
                              { "UntitledSeparator4", Kind::Separator, nullptr, "-", nullptr, true },
                              { "FichierLancePlmJeu", Kind::Plain, &Menu_FichLaPlmJeu, nullptr, nullptr, false },
                              { "FichierQuitter", Kind::Quit, &quitText, nullptr, "Cmd+Cmd+Q", true },
                          },
                          made);
    // Each opening refreshes the items before the menu shows.
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::raiseSelected);
}

void MenuBar1::Untitled1()
{
    using namespace Localisation;
    // Connects only the standard editing items (plain and enabled from the start), which act on
    // the focused text widget. The format items and Preferences start disabled and are not
    // connected here.
    const auto made = [this](QAction *a, const MenuEntry &e) {
        if (e.kind == Kind::Plain && e.autoEnabled)
            connect(a, &QAction::triggered, this, [this, name = a->objectName()] { runEditItem(name); });
    };
    QMenu *menu = buildMenu(this, "EditMenu", Menu_Edit(),
                          {
                              { "EditUndo", Kind::Plain, &undoText, nullptr, "Cmd+Z", true },
                              { "UntitledSeparator7", Kind::Separator, nullptr, "-", nullptr, true },
                              { "EditCut", Kind::Plain, &Menu_EditCut, nullptr, "Cmd+X", true },
                              { "EditCopy", Kind::Plain, &Menu_EditCopy, nullptr, "Cmd+C", true },
                              { "EditPaste", Kind::Plain, &Menu_EditPaste, nullptr, "Cmd+V", true },
                              { "EditClear", Kind::Plain, &Menu_EditClear, nullptr, nullptr, true },
                              { "EditSelectAll", Kind::Plain, &Menu_EditSelectAll, nullptr, "Cmd+A", true },
                              { "UntitledSeparator5", Kind::Separator, nullptr, "-", nullptr, true },
                              { "EditCopiFormatTxt", Kind::Plain, &Menu_CopiFormatTxt, nullptr, "Cmd+Option+C", false },
                              { "EditAppliqFtxtC", Kind::Plain, &Menu_AppliqFtxtC, nullptr, "Cmd+Option+V", false },
                              { "EditAppliqFtxtJ", Kind::Plain, &Menu_AppliqFtxtJ, nullptr, "Cmd+Shift+Option+V", false },
                              { "UntitledSeparator6", Kind::Separator, nullptr, "-", nullptr, true },
                              { "EditReFormatCtext", Kind::Plain, &Menu_ReFormatCtext, nullptr, nullptr, false },
                              { "UntitledSeparator", Kind::Separator, nullptr, "-", nullptr, true },
                              { "ApplePrefs", Kind::Preferences, &Menu_Preferences, nullptr, "Cmd+,", false },
                          },
                          made);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::raiseSelected);
}

void MenuBar1::Untitled2()
{
    using namespace Localisation;
    // No handlers are connected here; the separator between the two application items takes the
    // same application-specific role they do.
    QMenu *menu = buildMenu(this, "AideMenu", Menu_Aide(),
                          {
                              { "AideAide", Kind::Plain, &Menu_AideAide, nullptr, "Cmd+?", false },
                              { "UntitledSeparator8", Kind::Separator, nullptr, "-", nullptr, true },
                              { "AppleApropos", Kind::ApplicationMenu, &Menu_AppleApropos, nullptr, nullptr, false },
                              { "UntitledSeparator0", Kind::ApplicationSeparator, nullptr, "-", nullptr, true },
                              { "AppleVMaJ", Kind::ApplicationMenu, &Menu_AppleVMaJ, nullptr, nullptr, false },
                          },
                          [](QAction *, const MenuEntry &) {});
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::raiseSelected);
}

QAction *MenuBar1::entry(const QString &name) const
{
    // findChild with an empty name would match any action, so an empty name gives null instead.
    if (name.isEmpty())
        return nullptr;
    // findChild searches recursively, so the actions owned by the menus are found through the bar.
    return findChild<QAction *>(name);
}

QKeySequence MenuBar1::shortcutFromText(const QString &text)
{
    // "Cmd+Shift+Option+V" gives the key V with Ctrl, Shift and Alt: Cmd maps to Ctrl, Option to
    // Alt and Control to Meta.
    QStringList parts = text.split(QLatin1Char('+'));
    const QString keyText = parts.takeLast();
    Qt::KeyboardModifiers modifiers;
    // Unknown modifier words are ignored.
    for (const QString &m : parts) {
        if (m == QLatin1String("Cmd"))
            modifiers |= Qt::ControlModifier;
        else if (m == QLatin1String("Option"))
            modifiers |= Qt::AltModifier;
        else if (m == QLatin1String("Control"))
            modifiers |= Qt::MetaModifier;
        else if (m == QLatin1String("Shift"))
            modifiers |= Qt::ShiftModifier;
    }
    const QKeySequence key = QKeySequence::fromString(keyText, QKeySequence::PortableText);
    // A key text that does not parse gives an empty sequence, so the item gets no shortcut.
    if (key.isEmpty())
        return QKeySequence();
    // Keeps only the first key of the parsed sequence, with the modifiers built above in place of
    // any it had.
    return QKeySequence(QKeyCombination(modifiers, key[0].key()));
}

void MenuBar1::raiseSelected()
{
    // Slots connected in the same thread run during the emit, before the Edit items are set.
    emit menuBarSelected();
    updateEditItems();
}

bool MenuBar1::eventFilter(QObject *watched, QEvent *event)
{
    // Every shortcut of the bar holds Ctrl: the items' state is brought up to date
    // before Qt matches the key against them.
    if (event->type() == QEvent::ShortcutOverride
        && (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier))
        raiseSelected();
    // The event is never consumed here and always goes on to normal shortcut matching.
    return QMenuBar::eventFilter(watched, event);
}

void MenuBar1::updateEditItems()
{
    const FocusedText f = FocusedText::current();
    // Undo, cut, paste and clear need a writable widget; copy and select all also work on
    // read-only ones.
    const bool writable = f.any() && !f.readOnly();
    const auto set = [this](const char *name, bool on) {
        if (QAction *a = entry(QString::fromLatin1(name)))
            a->setEnabled(on);
    };
    set("EditUndo", writable && f.canUndo());
    set("EditCut", writable && f.hasSelection());
    set("EditCopy", f.any() && f.hasSelection());
    set("EditPaste", writable);
    set("EditClear", writable && f.hasSelection());
    set("EditSelectAll", f.any() && !f.empty());
}

void MenuBar1::runEditItem(const QString &name)
{
    // Each branch calls all three pointers, of which at most one is set, so nothing happens when
    // no text widget has focus.
    const FocusedText f = FocusedText::current();
    if (name == QLatin1String("EditUndo")) {
        if (f.line) f.line->undo();
        if (f.rich) f.rich->undo();
        if (f.plain) f.plain->undo();
    } else if (name == QLatin1String("EditCut")) {
        if (f.line) f.line->cut();
        if (f.rich) f.rich->cut();
        if (f.plain) f.plain->cut();
    } else if (name == QLatin1String("EditCopy")) {
        if (f.line) f.line->copy();
        if (f.rich) f.rich->copy();
        if (f.plain) f.plain->copy();
    } else if (name == QLatin1String("EditPaste")) {
        if (f.line) f.line->paste();
        if (f.rich) f.rich->paste();
        if (f.plain) f.plain->paste();
    } else if (name == QLatin1String("EditClear")) {
        // Clears the selection only, as the key Delete does on a selection.
        if (f.line && f.line->hasSelectedText())
            f.line->del();
        // The cursor copy edits the document directly; setting it back moves the widget's cursor
        // to where the removal left it.
        if (f.rich) {
            QTextCursor c = f.rich->textCursor();
            c.removeSelectedText();
            f.rich->setTextCursor(c);
        }
        if (f.plain) {
            QTextCursor c = f.plain->textCursor();
            c.removeSelectedText();
            f.plain->setTextCursor(c);
        }
    } else if (name == QLatin1String("EditSelectAll")) {
        if (f.line) f.line->selectAll();
        if (f.rich) f.rich->selectAll();
        if (f.plain) f.plain->selectAll();
    }
}

// Accessors for the bound items by objectName, which must match the tables above; each gives null
// before the bar exists.
QAction *ApplePrefs() { return boundItem("ApplePrefs"); }
QAction *AppleVMaJ() { return boundItem("AppleVMaJ"); }
QAction *AppleApropos() { return boundItem("AppleApropos"); }
QAction *FichierOuvrFich() { return boundItem("FichierOuvrFich"); }
QAction *FichierSauvFich() { return boundItem("FichierSauvFich"); }
QAction *FichierLancePlmJeu() { return boundItem("FichierLancePlmJeu"); }
QAction *AideAide() { return boundItem("AideAide"); }
QAction *FichierDupliqJeuC() { return boundItem("FichierDupliqJeuC"); }
QAction *FichierExpDossJeu() { return boundItem("FichierExpDossJeu"); }
QAction *FichierImpDossJeu() { return boundItem("FichierImpDossJeu"); }
QAction *FichierImpFichText() { return boundItem("FichierImpFichText"); }
QAction *FichierNouvJeuC() { return boundItem("FichierNouvJeuC"); }
QAction *FichierRefaireMenuJ() { return boundItem("FichierRefaireMenuJ"); }
QAction *FichierRenomJeuC() { return boundItem("FichierRenomJeuC"); }
QAction *FichierSuppJeuC() { return boundItem("FichierSuppJeuC"); }
QAction *EditReFormatCtext() { return boundItem("EditReFormatCtext"); }
QAction *EditCopiFormatTxt() { return boundItem("EditCopiFormatTxt"); }
QAction *EditAppliqFtxtC() { return boundItem("EditAppliqFtxtC"); }
QAction *EditAppliqFtxtJ() { return boundItem("EditAppliqFtxtJ"); }
QAction *FichierImgFond() { return boundItem("FichierImgFond"); }
