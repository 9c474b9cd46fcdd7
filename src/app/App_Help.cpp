/*
 * Builds the help box's message from the parts of a localised text and runs the help command. Its
 * three answers lead to the About window, to the FAQ page, or to nothing.
 */
#include "app/App_Help.h"

#include "app/App_Menus.h"
#include "app/App_Windows.h"
#include "app/BuildDate.h"
#include "app/MakerServer.h"
#include "app/MenuBar1.h"
#include "controls/Canvas.h"
#include "mainwindow/WinMain.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

#include <QAction>

namespace App {

QString AideText()
{
    const QString t = Localisation::Txt_AideNonDispo();
    // part(n) is the nth part of the text as FracTexte cuts it. The program name, the About item's
    // title, the platform and compiler, and the build date are set between parts 1 and 6.
    const auto part = [&t](qint16 n) { return Fncts::FracTexte(t, n); };
    // The fourth part (" avec ") joins the platform and the compiler.
    return part(1) + QStringLiteral("Vambrolith") + part(2) + Localisation::Menu_AppleApropos() + part(3)
        + Fncts::TypeCompil(part(4)) + part(5) + BuildDate + part(6);
}

bool AideAide_Action()
{
    WinMain *w = WindowFor(::AideAide());
    if (!w)
        return true;
    w->CanvFocus()->setFocus();
    // No parent window is given here, unlike the other boxes of the menu commands.
    const qint16 answer = Fncts::MyDialogBox(AideText(), QString(), Localisation::Btn_LireAbout(),
                                             Localisation::Btn_Fermer(), Localisation::Btn_FAQ(), 0, nullptr, false,
                                             Fncts::ActionByDefault(Fncts::SafeAnswer::Cancel));
    // Fermer, or any other answer, does nothing more.
    if (answer == Fncts::DialogBoxAction)
        ShowWinInfos();
    else if (answer == Fncts::DialogBoxAlternate)
        CurrentPlatform().openUrl(MakerServer::PageUrl(QStringLiteral("/Ostrel/PgAide/Vambrolith_FAQ.html")));
    return true;
}

} // namespace App
