#pragma once

#include "platform/FolderIdentity.h"
#include "platform/FolderItem.h"
#include "util/DialogCloseGuard.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The game-name dialog: names a game about to be made, copied or renamed, cleans
// the name after every change, and on OK does the folder work; a failure is
// reported and the dialog stays open for another name or Cancel.
class WinNomDossJeu : public DialogCloseGuard
{
    Q_OBJECT
public:
    // Shows the dialog for the game-name request (mode letter "+", "d" or "r", a
    // Tab, the proposed name) in the games folder, application-modal and placed over
    // mainWindow, and returns once it has closed: the display name of the game made,
    // copied or renamed, or nothing when cancelled. currentGame is the current
    // game's display name, the game a copy or a rename acts on. request is left
    // holding the mode letter (the shell passes its App::ThrPt1).
    static std::optional<QString> ask(QString &request, const FolderItem &gamesFolder, const QString &currentGame,
                                      const QWidget *mainWindow);

    WinNomDossJeu(QString &request, const FolderItem &gamesFolder, const QString &currentGame,
                  const QWidget *mainWindow);

    // Mode "r": the current game's name, which OK must not give again; "" otherwise.
    QString TpNomDossJeu;

    QPushButton *PushButtonOk() const { return m_ok; }
    QPushButton *PushButtonAnnul() const { return m_annul; }
    QLabel *StaticTextSaisirNomCpte() const { return m_label; }
    QLineEdit *EdFieldNomDossJeu() const { return m_field; }

    // Placement, the request read, the name proposed and cleaned, the focus.
    void Event_Opening();
    // Tests the name (stored form) against the games folder and does the mode's
    // work; on success the answer is set and the dialog closes.
    void BtnOkVal(const QString &name);
    void BtnAnnul();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void EdFieldNomDossJeu_TextChanged(const QString &text);
    void PushButtonOk_Pressed();
    void PushButtonAnnul_Pressed();

    QPushButton *m_ok = nullptr;
    QPushButton *m_annul = nullptr;
    QLabel *m_label = nullptr;
    QLineEdit *m_field = nullptr;

    QString &m_request;
    FolderItem m_gamesFolder;
    QString m_currentGame;
    const QWidget *m_mainWindow = nullptr;
    FolderIdentity m_shownCurrent;
    std::optional<QString> m_answer;
};
