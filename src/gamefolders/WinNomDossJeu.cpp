/*
 * Runs the game-name dialog from opening to close. ask builds the dialog, calls Event_Opening and
 * then ShowModal, and returns m_answer, which only a successful BtnOkVal sets. Event_Opening must
 * run before the dialog is shown: it reduces the caller's request string to its mode letter, sets
 * TpNomDossJeu for a rename and records the folder shown now. After every edit the field is
 * cleaned, and the cleaning sets OK's enabled state. On OK the name goes to GameFolderMaking; a
 * failure is reported and the dialog stays open.
 */
#include "gamefolders/WinNomDossJeu.h"

#include "controls/DialogLayout.h"
#include "controls/TextLabel.h"
#include "gamefolders/GameFolderError.h"
#include "gamefolders/GameFolderMaking.h"
#include "gamefolders/GameNameCleaning.h"
#include "library/NameOrder.h"
#include "texts/Localisation.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"
#include "util/HandlerRun.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using DialogLayout::ButtonRole;
using DialogLayout::LTR;
using DialogLayout::PointFont;
using DialogLayout::RB;

namespace {

constexpr int Width = 380;
constexpr int Height = 123;

} // namespace

// request is held by reference, so the caller's string must outlive the dialog; Event_Opening
// rewrites it.
WinNomDossJeu::WinNomDossJeu(QString &request, const FolderItem &gamesFolder, const QString &currentGame,
                             const QWidget *mainWindow)
    : m_request(request)
    , m_gamesFolder(gamesFolder)
    , m_currentGame(currentGame)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("WinNomDossJeu"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    setFixedSize(Width, Height);

    // This OK text is only a placeholder; Event_Opening replaces it with the mode's text for "+",
    // "d" and "r".
    m_ok = DialogLayout::MakeButton(this, "PushButtonOk", { 180, 83, 180, 20 }, RB,
                                    QStringLiteral("# Defini dans event Open #"), ButtonRole::Default);
    m_annul = DialogLayout::MakeButton(this, "PushButtonAnnul", { 73, 83, 95, 20 }, RB, Localisation::Btn_Annuler());
    m_label = DialogLayout::MakeLabel(this, "StaticTextSaisirNomCpte", { 20, 14, 340, 14 }, LTR, Qt::AlignLeft,
                                      Localisation::StText_SaisirNomDossJeu(), PointFont(this, 11));
    DialogLayout::SetTextColour(m_label, Qt::black);
    m_field = DialogLayout::Placed(new QLineEdit(this), "EdFieldNomDossJeu", { 20, 40, 340, 22 }, LTR);
    m_field->setFont(PointFont(this, 12));
    // The Tab key moves from OK to Cancel and then to the field.
    setTabOrder(m_ok, m_annul);
    setTabOrder(m_annul, m_field);

    // Each handler runs inside HandlerRun::Guarded under its own name.
    connect(m_ok, &QPushButton::clicked, this,
            [this] { HandlerRun::Guarded("PushButtonOk_Pressed", [this] { PushButtonOk_Pressed(); }); });
    connect(m_annul, &QPushButton::clicked, this,
            [this] { HandlerRun::Guarded("PushButtonAnnul_Pressed", [this] { PushButtonAnnul_Pressed(); }); });
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        HandlerRun::Guarded("EdFieldNomDossJeu_TextChanged", [&] { EdFieldNomDossJeu_TextChanged(text); });
    });

    Fncts::DecPosCtrl(this);
    Fncts::LabBlockUI_Opening(this, Qt::red);
    ShowBlockLabelWhenActive();
}

std::optional<QString> WinNomDossJeu::ask(QString &request, const FolderItem &gamesFolder,
                                          const QString &currentGame, const QWidget *mainWindow)
{
    // Cancel, Escape or a failed OK leave m_answer empty, so the caller gets nothing back.
    WinNomDossJeu win(request, gamesFolder, currentGame, mainWindow);
    win.Event_Opening();
    win.ShowModal();
    return win.m_answer;
}

void WinNomDossJeu::Event_Opening()
{
    PlaceOverMainWindow(this, m_mainWindow);

    const QString request = m_request;
    // A malformed request only raises an alert and the opening goes on. For example, "r\tJeu"
    // gives mode "r" and proposal "Jeu".
    if (request.size() < 2 || request.at(1) != QLatin1Char('\t'))
        Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                              QStringLiteral("WinNomDossJeu : Second character of App.ThrPt1 should be a Tab."));
    const QString proposed = request.mid(2);
    if (proposed.isEmpty())
        Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                              QStringLiteral("WinNomDossJeu : App.ThrPt1 should contains more than 2 characters."));
    const QString mode = request.left(1);
    // From here the caller's string holds only the mode letter, which BtnOkVal passes on as the
    // request's mode.
    m_request = mode;

    // The name is cleared first so that only mode "r" has a name that OK must refuse. An unknown
    // mode leaves OK with its placeholder text.
    TpNomDossJeu.clear();
    if (mode == QLatin1String("+")) {
        m_ok->setText(Localisation::Btn_NouvJeuC());
    } else if (mode == QLatin1String("d")) {
        m_ok->setText(Localisation::Btn_DupliqJeuC());
    } else if (mode == QLatin1String("r")) {
        TpNomDossJeu = proposed;
        m_ok->setText(Localisation::Btn_RenomJeuC());
    } else {
        Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                              QStringLiteral("WinNomDossJeu : App.ThrPt1 = '") + mode + QLatin1Char('\''));
    }
    // The folder a copy or a rename will act on: the one the list shows now.
    m_shownCurrent = GameFolderMaking::ShownCurrentFolder(m_gamesFolder, m_currentGame);

    m_field->setText(proposed);
    EdFieldNomDossJeu_TextChanged(m_field->text()); // an empty proposal changes nothing, yet sets OK
    // The whole proposal is selected, so typing replaces it.
    m_field->setSelection(0, int(proposed.size()));
    m_field->setFocus();
}

void WinNomDossJeu::EdFieldNomDossJeu_TextChanged(const QString &text)
{
    const GameNameCleaning::Step step = GameNameCleaning::Clean(text);
    // A changed text beeps and is replaced by its cleaned form. The early return leaves OK's state
    // to the re-entered call.
    if (step.shown != text) {
        Fncts::BeepNbT(1);
        // The insertion point stays after what the user typed, less what was removed.
        const int removed = std::max(0, int(text.size() - step.shown.size()));
        // For example, with 10 characters, the cursor at 8 and 2 characters removed, the cursor
        // goes to 6, kept within the new length.
        const int cursor = std::clamp(m_field->cursorPosition() - removed, 0, int(step.shown.size()));
        m_field->setText(step.shown); // runs this cleaning again
        m_field->setCursorPosition(cursor);
        return;
    }
    // OK depends on the cleaned form and on the name a rename must not repeat.
    m_ok->setEnabled(GameNameCleaning::OkEnabled(step.cleaned, TpNomDossJeu));
}

void WinNomDossJeu::PushButtonOk_Pressed()
{
    // The name at OK is cleaned once more. A mismatch raises an alert, shows the cleaned name and
    // carries on with it.
    const QString u = GameNameCleaning::NameAtOk(m_field->text());
    const QString w = GameNameCleaning::Clean(u).cleaned;
    if (w != u) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Named,
                              QStringLiteral("Those values should be equals\n'") + u + QStringLiteral("'\n'") + w
                                  + QLatin1Char('\''),
                              QStringLiteral("WinNomDossJeu BtnOk"));
        m_field->setText(w);
    }
    // BtnOkVal receives the name in its stored form. A name equal to the current one in any case
    // can only come here if OK was wrongly enabled, so it raises an alert and cancels.
    if (!SameNameAnyCase(w, TpNomDossJeu)) {
        BtnOkVal(Fncts::Naff(w, false, true));
        return;
    }
    Fncts::DeveloperAlert(Fncts::AlertForm::Named,
                          QStringLiteral("The button Ok shouldn't be enabled\n'") + m_field->text()
                              + QStringLiteral("'\n'") + w + QLatin1Char('\''),
                          QStringLiteral("WinNomDossJeu BtnOk"));
    BtnAnnul();
}

void WinNomDossJeu::BtnOkVal(const QString &name)
{
    GameFolderMaking::Request request;
    request.mode = m_request;
    request.name = name;
    request.typed = m_field->text();
    request.currentGame = m_currentGame;
    request.gamesFolder = m_gamesFolder;
    request.shownCurrent = m_shownCurrent;
    const GameFolderMaking::Result result = GameFolderMaking::BtnOkVal(request);
    // The developer detail raises an alert whether or not the folder work succeeded.
    if (!result.developerDetail.isEmpty())
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, result.developerDetail);
    if (result.ok) {
        // The answer is the display form of the name.
        m_answer = Fncts::Naff(name, true, true);
        FermeFentr();
        return;
    }
    // On failure the dialog stays open, so the user can try another name or cancel.
    ShowGameFolderError(nullptr, result.reason);
}

void WinNomDossJeu::BtnAnnul()
{
    FermeFentr();
}

void WinNomDossJeu::PushButtonAnnul_Pressed()
{
    BtnAnnul();
}

void WinNomDossJeu::keyPressEvent(QKeyEvent *event)
{
    // Escape is Cancel's key, not a refused close.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // A click runs Cancel's own handler, so Escape closes exactly as Cancel does; every other
        // key goes to DialogCloseGuard.
        m_annul->click();
        return;
    }
    DialogCloseGuard::keyPressEvent(event);
}
