// The baseline of the start-up benchmark: a plain Qt window of the main window's
// size holding the same kinds and number of controls, at the same places, with
// French captions, its pop-ups filled as the editor's are with 1,000 games, and a
// menu bar of the same three menus. Nothing stands behind any of them: it is what
// Qt itself needs to show such a window. Prints "shown" and the milliseconds since
// main() began once it is.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>
#include <initializer_list>

namespace {

// The editor's kinds, each as the plain Qt widget nearest to it.
enum class Kind {
    // Made as a QGroupBox; main keeps the latest one made as the parent of the InGroup controls
    // that follow it.
    GroupBox,
    // The caption is split on "|" into one radio button per row, and the first row's button starts
    // checked.
    Radios,    // a widget holding stacked radio buttons
    Canvas,    // a widget that draws nothing itself
    Swatch,    // a widget filled with one colour
    Field,     // QLineEdit
    Label,
    Popup,     // QComboBox; an empty row is a separator
    Button,
    Slider,
    CheckBox,
    // The height is split by integer division: a height of 23 gives an upper button 11 pixels high
    // and a lower one 12.
    Arrows,    // two stacked arrow buttons
    TextArea,  // QTextEdit
    Progress,
    // Made checkable, so each click flips it between checked and unchecked.
    Segmented, // a push button that toggles
};

// Single-bit flags combined with "|" into Control::state, so any mix of them fits in one value and
// each is tested on its own.
enum State : unsigned {
    Plain = 0,
    Hidden = 1u << 0,
    Checked = 1u << 1,
    AlignRight = 1u << 2,
    // AlignRight is tested first in make, so an entry carrying both flags is right-aligned.
    AlignCentre = 1u << 3,
    ReadOnly = 1u << 4,
    Vertical = 1u << 5,
    // Its rect is still given in the area's coordinates; main subtracts the group box's offset
    // when it places it.
    InGroup = 1u << 6, // lies in the group box made before it
};

// One row of the control table: aggregate initialisation lets a row leave out pixels and state,
// which then fall back to 0 and Plain.
struct Control
{
    Kind kind;
    QRect rect; // in the window's area
    QString caption; // text, title, or the rows of a list with "|" between them
    // Becomes the tooltip only when it is not empty.
    QString help;
    // A positive value sets the pixel size of the control's own font, overriding the 12 pixels it
    // inherits from the window.
    int pixels = 0; // 0: the window's font
    unsigned state = Plain;
};

// Builds the game pop-up's rows: count names padded to four digits ("Jeu 0000" to "Jeu 0999" for
// 1,000), an empty row, then five command rows, all joined by "|".
QString gameRows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows.append(QStringLiteral("Jeu %1").arg(i, 4, 10, QLatin1Char('0')));
    // The empty row turns into the separator between the games and the commands when fill reads
    // the caption.
    rows.append(QString());
    // This single string already holds "|" between its commands, so after the join each command is
    // a row of its own.
    rows.append(QStringLiteral("Nouveau Jeu de cartes…|Dupliquer Jeu de cartes…|Renommer Jeu de cartes…|"
                               "Supprimer Jeu de cartes…|Rafraîchir popupmenu Jeu"));
    return rows.join(QLatin1Char('|'));
}

// Nineteen rows with no separator: the three fixed rows, then P01 to P16, the number padded to two
// digits.
QString cardRows()
{
    QStringList rows = { QStringLiteral("Copyright jeu"), QStringLiteral("Fond jeu"), QStringLiteral("Dos carte") };
    for (int i = 1; i <= 16; ++i)
        rows.append(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
    return rows.join(QLatin1Char('|'));
}

// Adds the rows in runs: each empty row closes the run gathered so far and puts a separator after
// it. "a|b||c" splits into "a", "b", "" and "c", giving a, b, a separator, then c.
void fill(QComboBox *list, const QString &caption)
{
    QStringList run;
    for (const QString &row : caption.split(QLatin1Char('|'))) {
        if (!row.isEmpty()) {
            run.append(row);
            continue;
        }
        // Every pending row goes in before the separator, so the separator lands after them.
        list->addItems(run);
        run.clear();
        // Inserting at count() adds the separator at the end, after the rows just added.
        list->insertSeparator(list->count());
    }
    // The rows after the last empty one, or all of them when there is none, are added here; a
    // trailing empty row leaves a separator at the very end.
    list->addItems(run);
}

// Sizes only the two buttons, each as wide as rect; main gives the container its place and size
// afterwards.
QWidget *arrows(QWidget *parent, const QRect &rect)
{
    auto *pair = new QWidget(parent);
    const int half = rect.height() / 2;
    auto *up = new QToolButton(pair);
    up->setArrowType(Qt::UpArrow);
    up->setGeometry(0, 0, rect.width(), half);
    auto *down = new QToolButton(pair);
    down->setArrowType(Qt::DownArrow);
    down->setGeometry(0, half, rect.width(), rect.height() - half);
    return pair;
}

QWidget *make(const Control &c, QWidget *parent)
{
    // Right takes precedence over centre, and an entry with neither flag is left-aligned.
    const Qt::Alignment align = (c.state & AlignRight) ? Qt::AlignRight
        : (c.state & AlignCentre)                      ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    switch (c.kind) {
    case Kind::GroupBox:
        return new QGroupBox(c.caption, parent);
    case Kind::Radios: {
        auto *group = new QWidget(parent);
        auto *layout = new QVBoxLayout(group);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const QString &item : c.caption.split(QLatin1Char('|')))
            layout->addWidget(new QRadioButton(item, group));
        // Splitting even an empty caption yields one row, so the layout always holds a first
        // button to check.
        static_cast<QRadioButton *>(layout->itemAt(0)->widget())->setChecked(true);
        return group;
    }
    case Kind::Canvas:
        return new QWidget(parent);
    case Kind::Swatch: {
        auto *swatch = new QWidget(parent);
        // Without automatic filling the palette's Window colour would not be painted, and the
        // swatch would show nothing of its black.
        swatch->setAutoFillBackground(true);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, Qt::black);
        swatch->setPalette(p);
        return swatch;
    }
    case Kind::Field: {
        auto *field = new QLineEdit(c.caption, parent);
        // Vertical centring is added to the horizontal choice, so single-line text sits in the
        // middle of a 20- or 22-pixel box.
        field->setAlignment(align | Qt::AlignVCenter);
        // The masked bit converts to true whenever ReadOnly is set.
        field->setReadOnly(c.state & ReadOnly);
        return field;
    }
    case Kind::Label: {
        auto *label = new QLabel(c.caption, parent);
        label->setAlignment(align | Qt::AlignVCenter);
        return label;
    }
    case Kind::Popup: {
        auto *list = new QComboBox(parent);
        fill(list, c.caption);
        return list;
    }
    case Kind::Button:
        return new QPushButton(c.caption, parent);
    case Kind::Slider: {
        // Only the Vertical flag chooses the orientation; every other slider lies horizontally.
        auto *slider = new QSlider((c.state & Vertical) ? Qt::Vertical : Qt::Horizontal, parent);
        // The same range and starting value for every slider: 1 to 50,000, set to 9,999.
        slider->setRange(1, 50000);
        slider->setValue(9999);
        return slider;
    }
    case Kind::CheckBox: {
        auto *box = new QCheckBox(c.caption, parent);
        box->setChecked(c.state & Checked);
        return box;
    }
    case Kind::Arrows:
        // Passes the entry's rect so the two buttons take the width and the split height it gives.
        return arrows(parent, c.rect);
    case Kind::TextArea:
        return new QTextEdit(parent);
    case Kind::Progress:
        return new QProgressBar(parent);
    case Kind::Segmented: {
        auto *button = new QPushButton(c.caption, parent);
        button->setCheckable(true);
        return button;
    }
    }
    // Reached only by a Kind value outside the enumerators that the switch covers.
    return nullptr;
}

// A menu row: a null text makes a separator, and a null shortcut leaves the action without a key.
struct MenuItem
{
    const char *text; // nullptr: a separator
    const char *shortcut;
};

// Adds one menu to the bar with its rows in the given order; "&" in a title or text marks the
// mnemonic letter, as in Qt.
void addMenu(QMenuBar *bar, const char *title, std::initializer_list<MenuItem> items)
{
    QMenu *menu = bar->addMenu(QString::fromUtf8(title));
    for (const MenuItem &item : items) {
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.text));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Started before the QApplication is built, so the printed time includes making the
    // application object.
    QElapsedTimer sinceMain;
    sinceMain.start();
    QApplication app(argc, argv);

    // The empty caption or help shared by entries that have none.
    const QString none;
    const QString centreImage = QStringLiteral(
        "Centrer l’image (⇧ clic pour centrer uniquement horizontalement, Alt clic pour centrer uniquement "
        "verticalement)");
    const QString adjustImage = QStringLiteral(
        "Ajuster l’image (⇧ pour remettre à 100% ou Alt pour remettre à la dernière valeur sélectionnée)");
    const QString scaleArrows = QStringLiteral(
        "Maintenir appuyée la touche Alt lors du clic pour modifier l'échelle de 0,01%, la touche Meta pour la "
        "modifier de 0,1% et la touche ⇧ pour la modifier de 10%");
    const QString sizeArrows = QStringLiteral(
        "Maintenir appuyée la touche ⇧ lors du clic pour que les premiers mots remplissent une seule ligne\nOu "
        "maintenir appuyée la touche Alt lors du clic pour que le mot le plus long remplisse la largeur de la "
        "carte\nEt/ou maintenir appuyée la touche Ctrl lors du clic pour que les mots remplissent la carte en "
        "hauteur");
    const QString flip = QStringLiteral("Retourner l’image");
    const QString turn = QStringLiteral("Pivoter l’image");
    // One text shared by both resolution labels.
    const QString dpi = QStringLiteral("@1x");
    // The main window's controls, in its order of making (a later one lies above).
    const Control controls[] = {
        { Kind::GroupBox, { 487, 674, 129, 66 }, QStringLiteral(" "), none },
        { Kind::Radios, { 501, 693, 100, 45 }, QStringLiteral("Non ordonné|Ordonné"), none, 0, InGroup },
        { Kind::Canvas, { 248, 308, 100, 142 }, none, none },
        { Kind::Field, { 627, 718, 180, 22 }, QStringLiteral("P01"), none },
        { Kind::Label, { 20, 20, 62, 20 }, QStringLiteral("Jeu"), none, 0, AlignRight },
        { Kind::Canvas, { 750, 308, 100, 142 }, none, none },
        { Kind::Popup, { 94, 20, 290, 20 }, gameRows(1000), none },
        { Kind::Popup, { 400, 20, 200, 20 }, cardRows(), none },
        { Kind::Button, { 820, 690, 100, 20 }, QStringLiteral("Ouvrir…"), none },
        { Kind::Button, { 820, 718, 100, 20 }, QStringLiteral("Enregistrer"), none },
        { Kind::Field, { 569, 340, 44, 22 }, QStringLiteral("111"), none, 0, AlignRight },
        { Kind::Slider, { 204, 459, 100, 23 }, none, none },
        { Kind::Slider, { 380, 277, 23, 100 }, none, none, 0, Vertical },
        { Kind::CheckBox, { 20, 460, 180, 14 }, QStringLiteral("Échelle proportionnelle"), none },
        { Kind::Button, { 238, 494, 26, 20 }, QStringLiteral("\u2680"), centreImage },
        { Kind::Arrows, { 615, 340, 13, 23 }, none, sizeArrows },
        { Kind::Button, { 388, 458, 26, 20 }, QStringLiteral("\u2194\uFE0E"), adjustImage, 11 },
        { Kind::Button, { 376, 430, 26, 20 }, QStringLiteral("\u2195\uFE0E"), adjustImage },
        { Kind::Field, { 321, 459, 64, 22 }, QStringLiteral("100,00"), none, 0, ReadOnly | AlignRight },
        { Kind::Field, { 357, 405, 64, 22 }, QStringLiteral("100,00"), none, 0, ReadOnly | AlignRight },
        { Kind::Button, { 189, 494, 36, 20 }, none,
          QStringLiteral("Sélectionner couleur de fond\n(Alt clic pour afficher code couleur)") },
        { Kind::Button, { 492, 248, 120, 20 }, QStringLiteral("\uFF1C\u30FC\u30FC\u30FC\u30FC\uFF1E"),
          QStringLiteral("Inverser cartes 1 et 2\n(Alt clic pour dupliquer la carte 1)") },
        { Kind::Button, { 657, 690, 120, 20 }, QStringLiteral("Effacer carte"),
          QStringLiteral("Supprime le fichier\nAlt clic pour révéler la carte 1 dans le gestionnaire de fichiers, ⇧ "
                         "et Alt clic pour révéler la carte 2") },
        { Kind::TextArea, { 136, 202, 92, 127 }, none, none, 0, Hidden },
        { Kind::Arrows, { 306, 458, 13, 23 }, none, scaleArrows },
        { Kind::Arrows, { 382, 380, 13, 23 }, none, scaleArrows },
        { Kind::Button, { 268, 494, 26, 20 }, QStringLiteral("I"), flip },
        { Kind::Button, { 298, 494, 26, 20 }, QStringLiteral("\u2014"), flip },
        { Kind::Button, { 506, 440, 96, 20 }, QStringLiteral("Jouer son"), none },
        { Kind::Button, { 592, 405, 36, 20 }, none,
          QStringLiteral("Sélectionner couleur du texte\n(Alt clic pour afficher code couleur)") },
        { Kind::CheckBox, { 452, 405, 137, 20 }, QStringLiteral("Couleur du texte :"),
          QStringLiteral("Ne pas cocher pour que le texte ait sa couleur noire par défaut") },
        { Kind::Label, { 20, 494, 165, 20 }, QStringLiteral("Couleur fond image :"), none, 0, AlignRight },
        { Kind::Button, { 388, 494, 26, 20 }, QStringLiteral("\u293C"), turn },
        { Kind::Button, { 328, 494, 26, 20 }, QStringLiteral("\u293D"), turn },
        { Kind::Button, { 358, 494, 26, 20 }, QStringLiteral("\u2938"), turn },
        { Kind::Progress, { 20, 700, 452, 20 }, none, none, 0, Hidden },
        { Kind::Label, { 248, 267, 100, 36 }, QStringLiteral("Carte 1\nCréation"), none, 0, AlignCentre },
        { Kind::Label, { 750, 267, 100, 36 }, QStringLiteral("Carte 2\nAffichage"), none, 0, AlignCentre },
        { Kind::Swatch, { 633, 407, 38, 17 }, none, none },
        { Kind::Swatch, { 191, 521, 34, 17 }, none, none },
        { Kind::Canvas, { 910, 0, 30, 20 }, none, none },
        { Kind::Label, { 612, 20, 308, 20 }, QStringLiteral(" 1 copyright, 1 fond, 1 dos, 32 cartes - 16 paires"),
          QStringLiteral("Un jeu doit contenir 32 cartes formant 16 paires") },
        { Kind::Label, { 20, 718, 452, 20 }, QStringLiteral("Nom du fichier score : Scores 00C Jeu 0000.txt"),
          QStringLiteral("Si un dossier jeu se termine par “+”, les scores seront sauvegardés dans le même fichier "
                         "score que les autres jeux du même type, sinon, ce jeu aura son propre fichier score (le "
                         "nom dépendra également du nombre de cartes distribuées)") },
        { Kind::Button, { 360, 743, 116, 14 }, QStringLiteral("Debug Button"), none, 10, Hidden },
        { Kind::CheckBox, { 244, 743, 124, 14 }, QStringLiteral("TestEnabMenu"), none, 10, Checked | Hidden },
        { Kind::CheckBox, { 452, 373, 176, 20 }, QStringLiteral("Première ligne en titre"), none, 0, Checked },
        { Kind::Segmented, { 478, 309, 148, 24 }, QStringLiteral("Centrer texte ↕︎"), none },
        { Kind::Segmented, { 478, 279, 148, 24 }, QStringLiteral("Éditer carte texte"), none },
        { Kind::Popup, { 862, 626, 58, 20 }, QStringLiteral("@1x|@2x"),
          QStringLiteral("Définition de l'image (@1x : 72 dpi, @2x : 144 dpi)") },
        { Kind::CheckBox, { 20, 518, 170, 20 }, QStringLiteral("Image de fond"), none },
        { Kind::Button, { 238, 546, 33, 20 }, QStringLiteral("\u2704"),
          QStringLiteral("Recadre l'image (efface les parties hors du canevas)") },
        { Kind::CheckBox, { 20, 550, 180, 14 }, QStringLiteral("Afficher carte cadre"), none, 0, Checked },
        { Kind::Label, { 28, 738, 208, 20 }, QStringLiteral("CanX , CanY"), none, 0, Hidden },
        { Kind::Label, { 844, 658, 34, 20 }, dpi, none, 10 },
        { Kind::Label, { 342, 658, 34, 20 }, dpi, none, 10 },
        { Kind::Popup, { 258, 658, 80, 20 }, QStringLiteral("Png|Bmp|Jpeg|Tiff|Gif"), none },
        { Kind::Popup, { 760, 658, 80, 20 }, QStringLiteral("Text"), none },
        { Kind::CheckBox, { 452, 341, 137, 20 }, QStringLiteral("Taille du texte :"), none },
        { Kind::Canvas, { 0, 18, 16, 16 }, none, none, 0, Hidden },
    };

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vambrolith"));
    // The editor's caption face and size.
    QFont font = window.font();
    // The face and size are set on the window before any control exists, so every control made
    // afterwards inherits them unless its pixels field overrides the size.
    font.setFamilies({ QStringLiteral("DejaVu Sans") });
    font.setPixelSize(12);
    window.setFont(font);
    auto *area = new QWidget(&window);
    // Fixed to the size the table's rects assume; the rightmost controls end at 920 pixels, within
    // its 940.
    area->setFixedSize(940, 758);
    window.setCentralWidget(area);

    // Null until the first GroupBox row, so every InGroup row must come after one.
    QWidget *group = nullptr;
    for (const Control &c : controls) {
        QWidget *parent = (c.state & InGroup) ? group : area;
        QWidget *w = make(c, parent);
        // The rect is turned from area coordinates into the parent's: the radios at (501, 693)
        // inside the group box at (487, 674) land at (14, 19); for the area itself the offset is
        // (0, 0).
        w->setGeometry(QRect(c.rect.topLeft() - parent->mapTo(area, QPoint(0, 0)), c.rect.size()));
        if (!c.help.isEmpty())
            w->setToolTip(c.help);
        if (c.pixels > 0) {
            QFont f = w->font();
            f.setPixelSize(c.pixels);
            w->setFont(f);
        }
        // Hidden before the window is shown, so these controls never appear but are still built.
        if (c.state & Hidden)
            w->setVisible(false);
        // Updated after the box is placed, so mapTo for the InGroup rows that follow sees its
        // final position.
        if (c.kind == Kind::GroupBox)
            group = w;
    }

    // Qt's menuBar() makes the bar on the first call and returns that same bar afterwards.
    QMenuBar *bar = window.menuBar();
    addMenu(bar, "&Fichier",
            { { "Ouvrir…", "Ctrl+O" },
              { "Enregistrer", "Ctrl+S" },
              { nullptr, nullptr },
              { "Nouveau Jeu de cartes…", nullptr },
              { "Dupliquer Jeu de cartes…", nullptr },
              { "Renommer Jeu de cartes…", nullptr },
              { "Supprimer Jeu de cartes…", nullptr },
              { nullptr, nullptr },
              { "Importer fichier Texte…", nullptr },
              { "Importer dossier Jeu…", nullptr },
              { "Exporter dossier Jeu…", nullptr },
              { nullptr, nullptr },
              { "Image de fond", nullptr },
              { "Rafraîchir popupmenu Jeu", nullptr },
              { nullptr, nullptr },
              { "Lancer Pelomira…", nullptr },
              { "&Quitter", "Ctrl+Q" } });
    addMenu(bar, "É&dition",
            { { "&Annuler", "Ctrl+Z" },
              { nullptr, nullptr },
              { "Couper", "Ctrl+X" },
              { "Copier", "Ctrl+C" },
              { "Coller", "Ctrl+V" },
              { "Effacer", nullptr },
              { "Tout sélectionner", "Ctrl+A" },
              { nullptr, nullptr },
              { "Copier format texte", "Ctrl+Alt+C" },
              { "Appliquer à la carte", "Ctrl+Alt+V" },
              { "Appliquer au jeu", "Ctrl+Shift+Alt+V" },
              { nullptr, nullptr },
              { "Reformater Cartes texte…", nullptr },
              { nullptr, nullptr },
              { "Préférences…", "Ctrl+," } });
    addMenu(bar, "&Aide",
            { { "Aide Vambrolith", "Ctrl+?" },
              { nullptr, nullptr },
              { "À propos de Vambrolith", nullptr },
              { nullptr, nullptr },
              { "Vérifier les mises à jour…", nullptr } });

    // Events pending after show, such as the first layout and paint requests, are processed before
    // the time is read, so the figure covers the window's first appearance.
    window.show();
    QApplication::processEvents();
    std::printf("shown %.1f\n", sinceMain.nsecsElapsed() / 1e6);
    // Flushed before the window and application are torn down on return, so the line reaches a
    // reading pipe without waiting on that teardown.
    std::fflush(stdout);
    return 0;
}
