#include "app/WinInfos.h"

#include "app/App.h"
#include "app/BuildDate.h"
#include "app/MakerServer.h"
#include "controls/Canvas.h"
#include "controls/DialogLayout.h"
#include "controls/TextLabel.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/AppResources.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

using DialogLayout::AllEdges;
using DialogLayout::ButtonRole;
using DialogLayout::CaptionFont;
using DialogLayout::LB;
using DialogLayout::LT;
using DialogLayout::LTR;
using DialogLayout::MakeLabel;
using DialogLayout::Placed;
using DialogLayout::RB;
using DialogLayout::TR;
using DialogLayout::RunGuarded;

// These texts are both shown and, through LinkAddress, turned into the addresses that open.
const QString WinInfos::Web2Text = QStringLiteral("https://") + MakerServer::Host;
const QString WinInfos::Web1Text = QStringLiteral("https://") + MakerServer::Host + QStringLiteral("/~mverdier/");
const QString WinInfos::Email2Text = QStringLiteral("contact@razodazida.com");
const QString WinInfos::Email1Text = QStringLiteral("clemence.aubrac@razodazida.com");
const QUrl WinInfos::DevToolUrl = QUrl(QStringLiteral("https://www.qt.io"));
// Event_Opening appends this below the localised text.
const QString WinInfos::LicenceNotice = QStringLiteral(
    "This software is licensed under the Creative Commons Attribution-NonCommercial-NoDerivatives 4.0 "
    "International License. To view a copy of this license, visit "
    "https://creativecommons.org/licenses/by-nc-nd/4.0/ or send a letter to Creative Commons, PO Box 1866, "
    "Mountain View, CA 94042, USA.");

namespace {

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);

// A mail address or a subject as one component of a mailto URL.
QByteArray encodeComponent(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

} // namespace

WinInfos::WinInfos(QWidget *parent)
    : DialogCloseGuard(parent)
{
    // The frame is set up first and Event_Opening runs last, because it writes into the controls
    // CreateControls makes.
    DialogLayout::SetUpFrame(this, "WinInfos", Localisation::Menu_AppleApropos(), QSize(430, 480));
    CreateControls();
    Event_Opening();
}

void WinInfos::CreateControls()
{
    // A placeholder version, replaced when the window opens.
    m_StaticTextVersion = MakeLabel(this, "StaticTextVersion", { 310, 151, 100, 16 }, TR, Qt::AlignRight,
                                    QStringLiteral("v.0.0.0"), CaptionFont(10, true));
    m_StTextCopRight = MakeLabel(this, "StTextCopRight", { 20, 179, 390, 16 }, LTR, Qt::AlignHCenter,
                                 Localisation::Infos_StTextCopRight(), CaptionFont(10));

    m_TexteInfo = Placed(new QTextEdit(this), "TexteInfo", { 20, 205, 390, 162 }, AllEdges);
    {
        // Black text on white, whatever the system appearance.
        QPalette p = m_TexteInfo->palette();
        p.setColor(QPalette::Text, Black);
        p.setColor(QPalette::Base, QColor(255, 255, 255));
        m_TexteInfo->setPalette(p);
    }
    m_TexteInfo->setAcceptRichText(false);
    m_TexteInfo->setPlainText(Localisation::Infos_Texte());
    m_TexteInfo->setFont(CaptionFont(11));
    m_TexteInfo->setReadOnly(true);
    // Tab leaves the text so focus can reach OK, which follows it in the tab order set at the end.
    m_TexteInfo->setTabChangesFocus(true);
    m_TexteInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_TexteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_TexteInfo->setLineWrapMode(QTextEdit::WidgetWidth);

    m_BoutonOk = DialogLayout::MakeButton(this, "BoutonOk", { 336, 440, 74, 20 }, RB, Localisation::Btn_Ok(),
                                          ButtonRole::Default);

    m_StaticTextNomProg = MakeLabel(this, "StaticTextNomProg", { 111, 139, 208, 36 }, LTR, Qt::AlignHCenter,
                                    QStringLiteral("Vambrolith"), CaptionFont(16, true));

    // Every link is an underlined blue label whose mouse handlers each run inside RunGuarded under
    // their own name.
    const auto link = [this](const char *name, const QRect &rect, Qt::Edges locks, Qt::Alignment alignment,
                             const QString &text, bool shown) {
        TextLabel *label = MakeLabel(this, name, rect, locks, alignment, text, CaptionFont(10));
        QFont f = label->font();
        f.setUnderline(true);
        label->setFont(f);
        DialogLayout::SetTextColour(label, Blue);
        label->setVisible(shown);
        label->onMouseEnter = [this, label] { RunGuarded("Link_MouseEnter", [&] { Link_MouseEnter(label); }); };
        label->onMouseExit = [this, label] { RunGuarded("Link_MouseExit", [&] { Link_MouseExit(label); }); };
        label->onMouseDown = [](int, int) { return true; };
        label->onMouseUp = [this, label](int x, int y) {
            RunGuarded("Link_MouseUp", [&] { Link_MouseUp(label, x, y); });
        };
        return label;
    };
    m_Web2 = link("Web2", { 20, 375, 190, 12 }, LB, Qt::AlignLeft, Web2Text, true);
    // The second web and mail labels are built hidden; nothing in this window shows them.
    m_Web1 = link("Web1", { 20, 390, 190, 12 }, LB, Qt::AlignLeft, Web1Text, false);
    m_Email2 = link("Email2", { 250, 375, 160, 12 }, RB, Qt::AlignRight, Email2Text, true);
    m_Email1 = link("Email1", { 250, 390, 160, 12 }, RB, Qt::AlignRight, Email1Text, false);

    m_CanvDevLogo = Placed(new Canvas(this), "CanvDevLogo", { 20, 439, 148, 22 }, LB);
    m_CanvDevLogo->onPaint = [this](QPainter &g, const QRect &) {
        RunGuarded("CanvDevLogo_Paint", [&] { CanvDevLogo_Paint(g); });
    };
    // The logo reuses the link handlers for its hand cursor.
    m_CanvDevLogo->onMouseEnter = [this] {
        RunGuarded("CanvDevLogo_MouseEnter", [&] { Link_MouseEnter(m_CanvDevLogo); });
    };
    m_CanvDevLogo->onMouseExit = [this] {
        RunGuarded("CanvDevLogo_MouseExit", [&] { Link_MouseExit(m_CanvDevLogo); });
    };
    m_CanvDevLogo->onMouseDown = [](int, int) { return true; };
    m_CanvDevLogo->onMouseUp = [this](int x, int y) {
        RunGuarded("CanvDevLogo_MouseUp", [&] { CanvDevLogo_MouseUp(x, y); });
    };

    m_CanvIcon = Placed(new Canvas(this), "CanvIcon", { 151, 14, 128, 128 }, LT);
    m_CanvIcon->onPaint = [this](QPainter &g, const QRect &) {
        RunGuarded("CanvIcon_Paint", [&] { CanvIcon_Paint(g); });
    };

    m_StaticTextVersion->onMouseDown = [](int, int) { return true; };
    m_StaticTextVersion->onMouseUp = [this](int x, int y) {
        RunGuarded("StaticTextVersion_MouseUp", [&] { StaticTextVersion_MouseUp(x, y); });
    };
    connect(m_BoutonOk, &QPushButton::clicked, this,
            [this] { RunGuarded("BoutonOk_Pressed", [&] { BoutonOk_Pressed(); }); });

    setTabOrder(m_TexteInfo, m_BoutonOk);
}

void WinInfos::Event_Opening()
{
    Fncts::DecPosCtrl(this);
    // Made last, above every other control.
    Fncts::LabBlockUI_Opening(this, Qt::red);
    ShowBlockLabelWhenActive();
    // The version and its tool tip are read from App at opening, replacing the placeholders.
    m_StaticTextVersion->setText(QStringLiteral("v.") + App::Version());
    m_StaticTextVersion->setToolTip(App::BuildLine() + Localisation::Infos_StTextVersion());
    m_StTextCopRight->setText(App::Copyright() + Localisation::Infos_StTextCopRight());
    // Two lines of one space, then the notice on a line of its own.
    m_TexteInfo->setPlainText(Localisation::Infos_Texte() + QStringLiteral("\n \n \n") + LicenceNotice);
}

Fncts::BlockLabel *WinInfos::LabBlockUI(int index) const
{
    // const_cast is needed because LabBlockUIElement takes a non-const window.
    return Fncts::LabBlockUIElement(const_cast<WinInfos *>(this), index);
}

QUrl WinInfos::LinkAddress(const TextLabel *label) const
{
    // A mail label becomes "mailto:" plus the encoded address, then "?Subject=" plus the encoded
    // subject carrying the build line. In StrictMode, a malformed result comes out invalid instead
    // of being repaired.
    if (label == m_Email1 || label == m_Email2) {
        const QString subject = QStringLiteral("About ") + App::BuildLine();
        return QUrl::fromEncoded("mailto:" + encodeComponent(label->text()) + "?Subject=" + encodeComponent(subject),
                                 QUrl::StrictMode);
    }
    // Web labels use their own text as the URL.
    return QUrl(label->text(), QUrl::StrictMode);
}

void WinInfos::StaticTextVersion_MouseUp(int x, int y)
{
    // The build line is copied only on a release inside the label with Alt held; otherwise nothing
    // happens.
    if (!DialogLayout::ReleaseInside(m_StaticTextVersion, x, y) || !CurrentPlatform().isKeyHeld(Qt::Key_Alt))
        return;
    // A beep confirms the copy to the clipboard.
    Fncts::PlayT(Bip(), false);
    Fncts::PressPapTxt(App::BuildLine());
}

void WinInfos::Link_MouseEnter(QWidget *control)
{
    // A disabled control keeps its cursor.
    if (control->isEnabled())
        control->setCursor(Qt::PointingHandCursor);
}

void WinInfos::Link_MouseExit(QWidget *control)
{
    control->setCursor(Qt::ArrowCursor);
}

void WinInfos::Link_MouseUp(TextLabel *label, int x, int y)
{
    // The cursor goes back to an arrow whether or not the release counts.
    label->setCursor(Qt::ArrowCursor);
    if (DialogLayout::ReleaseInside(label, x, y))
        CurrentPlatform().openUrl(LinkAddress(label));
}

void WinInfos::CanvDevLogo_Paint(QPainter &g)
{
    // The appearance is asked at every paint: it may have changed meanwhile.
    if (const QImage *logo = DialogLayout::IsDarkMode(this) ? DevToolLogo_Dm() : DevToolLogo_Lm())
        g.drawImage(QPoint(0, 0), *logo);
}

void WinInfos::CanvDevLogo_MouseUp(int x, int y)
{
    m_CanvDevLogo->setCursor(Qt::ArrowCursor);
    if (DialogLayout::ReleaseInside(m_CanvDevLogo, x, y))
        CurrentPlatform().openUrl(DevToolUrl);
}

void WinInfos::CanvIcon_Paint(QPainter &g)
{
    // Nothing is drawn when the icon image is missing.
    if (const QImage *icon = IconApp_128())
        g.drawImage(QPoint(0, 0), *icon);
}

void WinInfos::BoutonOk_Pressed()
{
    FermeFentr();
}

void WinInfos::keyPressEvent(QKeyEvent *event)
{
    // No control answers Escape: it neither closes the window nor beeps.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Every other key gets the guard's usual handling.
    DialogCloseGuard::keyPressEvent(event);
}
