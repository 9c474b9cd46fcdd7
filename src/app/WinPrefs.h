#pragma once

#include "platform/FolderItem.h"
#include "util/DialogCloseGuard.h"

#include <QPoint>
#include <QRect>

class PopupList;
class QCheckBox;
class QPushButton;
class QSlider;
class TextLabel;

namespace Fncts {
class BlockLabel;
}

// The preferences dialog: the games folder, the default text size of text cards,
// the automatic creation of the games folder, the automatic update check and the
// sound volume. It works on copies filled when it opens; only OK applies them
// (App::AppliquerPrefs), Cancel (Escape) drops them. Placed over the main
// window; only its own buttons close it.
class WinPrefs : public DialogCloseGuard
{
    Q_OBJECT
public:
    // The game application's support folder and its games folder, which the
    // games-folder button recognises.
    static const QString SupportFolderName; // "PelomiraSupp"
    static const QString GamesFolderName;   // "RazodAzida"

    // Builds the dialog and runs its opening, which fills it from the settings.
    explicit WinPrefs(QWidget *parent = nullptr);

    // The games folder as chosen in the dialog; nil when none.
    FolderItem TampDossJ;

    TextLabel *StTextPathDossBtn() const { return m_StTextPathDossBtn; }
    TextLabel *StTextDossJeuxPath() const { return m_StTextDossJeuxPath; }
    QCheckBox *CheckBoxAutoUpdt() const { return m_CheckBoxAutoUpdt; }
    QPushButton *PushButt_ChoiDossJeux() const { return m_PushButt_ChoiDossJeux; }
    QPushButton *PushButtAnnuler() const { return m_PushButtAnnuler; }
    PopupList *PopupTailleTextCartes() const { return m_PopupTailleTextCartes; }
    TextLabel *StaticText15() const { return m_StaticText15; }
    QCheckBox *CheckBoxCreDossJ() const { return m_CheckBoxCreDossJ; }
    QPushButton *PushButtOk() const { return m_PushButtOk; }
    Fncts::BlockLabel *LabBlockUI(int index) const;
    TextLabel *StTextVolume() const { return m_StTextVolume; }
    QSlider *SliderVol() const { return m_SliderVol; }

    // With Alt held, shows the chosen folder in the file manager (one beep without
    // one); otherwise lets the user choose the games folder into TampDossJ.
    void PushButt_ChoiDossJeux_Pressed();
    void PushButtAnnuler_Pressed();
    // Applies the five settings, then closes the dialog.
    void PushButtOk_Pressed();
    void SliderVol_ValueChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void Event_Opening();
    // TampDossJ becomes a fresh item for folder; the path label follows.
    void ChooseFolder(const FolderItem &folder);
    // The "PelomiraSupp" rule for a chosen support folder.
    void ChooseInSupportFolder(const FolderItem &support);
    // One beep and a message with one button, as a sheet of the dialog.
    void Tell(const QString &message, const QString &button, qint16 icon);

    TextLabel *m_StTextPathDossBtn = nullptr;
    TextLabel *m_StTextDossJeuxPath = nullptr;
    QCheckBox *m_CheckBoxAutoUpdt = nullptr;
    QPushButton *m_PushButt_ChoiDossJeux = nullptr;
    QPushButton *m_PushButtAnnuler = nullptr;
    PopupList *m_PopupTailleTextCartes = nullptr;
    TextLabel *m_StaticText15 = nullptr;
    QCheckBox *m_CheckBoxCreDossJ = nullptr;
    QPushButton *m_PushButtOk = nullptr;
    TextLabel *m_StTextVolume = nullptr;
    QSlider *m_SliderVol = nullptr;
};
