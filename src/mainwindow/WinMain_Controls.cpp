// Creation of the main window's controls, in their creation order (which is also
// their stacking order: a later control lies above an earlier one), each followed
// by the binding of its events.

#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"

#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "controls/UpDownArrows.h"
#include "controls/UrlConnection.h"
#include "controls/WorkerThread.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace {

constexpr Qt::Edges LT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges LB = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges RB = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges TR = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges NoLocks = {};

void setTextColours(QWidget *w, const QColor &text, const QColor &base)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, base);
    w->setPalette(p);
}

void setLabelColour(QLabel *label, const QColor &text)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
}

void setFontPixelSize(QWidget *w, int pixels)
{
    QFont f = w->font();
    f.setPixelSize(pixels);
    w->setFont(f);
}

// Labels are single-line unless told otherwise, not selectable, left-aligned.
void setUpLabel(QLabel *label, const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    setLabelColour(label, Qt::black);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
}

// Text fields: a border, black text on white, no length limit, Tab not taken.
void setUpTextField(QLineEdit *field, const QColor &base = Qt::white)
{
    setTextColours(field, Qt::black, base);
    field->setFrame(true);
    field->setMaxLength(std::numeric_limits<int>::max());
}

void setUpSlider(QSlider *slider)
{
    slider->setRange(1, 50000);
    slider->setSingleStep(1);
    slider->setPageStep(1000);
    slider->setTracking(true);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setValue(9999);
}

// A timer of the window as designed: off, enabled, with its period.
ActionTimer *newTimer(QObject *window, const char *name, int period)
{
    auto *timer = new ActionTimer(window);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setPeriod(period);
    timer->setRunMode(ActionTimer::RunMode::Off);
    timer->setEnabled(true);
    return timer;
}

} // namespace

namespace WinMainDetail {
void reportFailure(const char *handler, const QString &what)
{
    try {
        Fncts::DeveloperAlert(Fncts::AlertForm::Split, QString::fromLatin1(handler) + u'\n' + what);
    } catch (...) {
        // Nothing more can be shown; the event still ends normally.
    }
}
} // namespace WinMainDetail

template <class W>
W *WinMain::make(const char *name, QWidget *parent)
{
    auto *w = new W(parent ? parent : m_area);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void WinMain::place(QWidget *control, int left, int top, int width, int height, Qt::Edges locks,
                    int tabIndex)
{
    QPoint origin(left, top);
    if (QWidget *parent = control->parentWidget(); parent && parent != m_area)
        origin -= parent->mapTo(m_area, QPoint(0, 0));
    control->setGeometry(QRect(origin, QSize(width, height)));
    Controls::setLocks(control, locks);
    control->setProperty("tabIndex", tabIndex);
    double key = tabIndex;
    // A control inside another comes in the keyboard order inside its container's turn.
    if (QWidget *parent = control->parentWidget(); parent && parent != m_area)
        key = parent->property("tabIndex").toInt() + (tabIndex + 1) / 1000.0;
    m_tabOrder.append({ key, control });
}

template <class C, class... A>
auto WinMain::handler(const char *name, C *control, void (WinMain::*h)(C *, A...))
{
    return [this, name, control, h](A... args) {
        dispatch(name, [&] { (this->*h)(control, args...); });
    };
}

template <class C, class... A>
auto WinMain::handler(const char *name, C *control, bool (WinMain::*h)(C *, A...), bool fallback)
{
    return [this, name, control, h, fallback](A... args) {
        return dispatchOr(name, fallback, [&] { return (this->*h)(control, args...); });
    };
}

void WinMain::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    SetTabOrder();
}

void WinMain::CreateControls0()
{
    m_GroupBoxOrdo = make<QGroupBox>("GroupBoxOrdo");
    m_GroupBoxOrdo->setTitle(QStringLiteral(" "));
    place(m_GroupBoxOrdo, 487, 674, 129, 66, LB, 49);

    m_RadGrpOrdo = make<RadioGroup>("RadGrpOrdo", m_GroupBoxOrdo);
    // The window's opening puts the localised items in place of these.
    m_RadGrpOrdo->setItems({ QStringLiteral("‡Non ordonné"), QStringLiteral("‡Ordonné") });
    m_RadGrpOrdo->setSelectedIndex(0);
    place(m_RadGrpOrdo, 501, 693, 100, 45, LB, 0);
    connect(m_RadGrpOrdo, &RadioGroup::selectionChanged, this,
            handler("RadGrpOrdo_SelectionChanged", m_RadGrpOrdo, &WinMain::RadGrpOrdo_SelectionChanged));

    m_CanvC1 = make<Canvas>("CanvC1");
    m_CanvC1->setAcceptsFocus(true);
    m_CanvC1->setFocusRing(true);
    place(m_CanvC1, 248, 308, 100, 142, LT, 8);
    m_CanvC1->onPaint = handler("CanvC1_Paint", m_CanvC1, &WinMain::CanvC1_Paint);
    m_CanvC1->onDropObject = handler("CanvC1_DropObject", m_CanvC1, &WinMain::CanvC1_DropObject);
    m_CanvC1->onMouseDown = handler("CanvC1_MouseDown", m_CanvC1, &WinMain::CanvC1_MouseDown, false);
    m_CanvC1->onMouseDrag = handler("CanvC1_MouseDrag", m_CanvC1, &WinMain::CanvC1_MouseDrag);
    m_CanvC1->onMouseUp = handler("CanvC1_MouseUp", m_CanvC1, &WinMain::CanvC1_MouseUp);
    m_CanvC1->onMouseExit = handler("CanvC1_MouseExit", m_CanvC1, &WinMain::CanvC1_MouseExit);
    m_CanvC1->onMouseEnter = handler("CanvC1_MouseEnter", m_CanvC1, &WinMain::CanvC1_MouseEnter);
    m_CanvC1->onKeyDown = handler("CanvC1_KeyDown", m_CanvC1, &WinMain::CanvC1_KeyDown, false);
    m_CanvC1->onDragExit = handler("CanvC1_DragExit", m_CanvC1, &WinMain::CanvC1_DragExit);
    m_CanvC1->onDragEnter = handler("CanvC1_DragEnter", m_CanvC1, &WinMain::CanvC1_DragEnter, true);

    m_TxtFieldNomC = make<QLineEdit>("TxtFieldNomC");
    setUpTextField(m_TxtFieldNomC);
    place(m_TxtFieldNomC, 627, 718, 180, 22, RB, 52);
    connect(m_TxtFieldNomC, &QLineEdit::textChanged, this,
            handler("TxtFieldNomC_TextChanged", m_TxtFieldNomC, &WinMain::TxtFieldNomC_TextChanged));

    m_LabJeu = make<QLabel>("LabJeu");
    setUpLabel(m_LabJeu, Localisation::StTextJeu(), Qt::AlignRight);
    place(m_LabJeu, 20, 20, 62, 20, LT, 2);

    m_CanvC2 = make<Canvas>("CanvC2");
    // Out of the keyboard order; the ring setting is kept for when it has the focus.
    m_CanvC2->setFocusRing(true);
    place(m_CanvC2, 750, 308, 100, 142, LT, 9);
    m_CanvC2->onPaint = handler("CanvC2_Paint", m_CanvC2, &WinMain::CanvC2_Paint);
    m_CanvC2->onMouseDown = handler("CanvC2_MouseDown", m_CanvC2, &WinMain::CanvC2_MouseDown, false);
    m_CanvC2->onMouseUp = handler("CanvC2_MouseUp", m_CanvC2, &WinMain::CanvC2_MouseUp);

    m_PopupJeux = make<PopupList>("PopupJeux");
    place(m_PopupJeux, 94, 20, 290, 20, LT, 3);
    connect(m_PopupJeux, &PopupList::selectionChanged, this,
            handler("PopupJeux_SelectionChanged", m_PopupJeux, &WinMain::PopupJeux_SelectionChanged));

    m_PopupCartes = make<PopupList>("PopupCartes");
    place(m_PopupCartes, 400, 20, 200, 20, LT, 4);
    connect(m_PopupCartes, &PopupList::selectionChanged, this,
            handler("PopupCartes_SelectionChanged", m_PopupCartes, &WinMain::PopupCartes_SelectionChanged));

    m_TimerVerMaJ = newTimer(this, "TimerVerMaJ", 1);
    connect(m_TimerVerMaJ, &ActionTimer::action, this,
            handler("TimerVerMaJ_Action", m_TimerVerMaJ, &WinMain::TimerVerMaJ_Action));

    m_PushButtOuvFich = make<QPushButton>("PushButtOuvFich");
    m_PushButtOuvFich->setText(Localisation::Menu_FichOuvr());
    place(m_PushButtOuvFich, 820, 690, 100, 20, RB, 51);
    connect(m_PushButtOuvFich, &QPushButton::clicked, this,
            handler("PushButtOuvFich_Pressed", m_PushButtOuvFich, &WinMain::PushButtOuvFich_Pressed));

    m_PushButtSauvFich = make<QPushButton>("PushButtSauvFich");
    m_PushButtSauvFich->setText(Localisation::Menu_FichEnreg());
    place(m_PushButtSauvFich, 820, 718, 100, 20, RB, 53);
    connect(m_PushButtSauvFich, &QPushButton::clicked, this,
            handler("PushButtSauvFich_Pressed", m_PushButtSauvFich, &WinMain::PushButtSauvFich_Pressed));

    m_EdFieldTaillTxtC1 = make<QLineEdit>("EdFieldTaillTxtC1");
    setUpTextField(m_EdFieldTaillTxtC1);
    m_EdFieldTaillTxtC1->setText(QStringLiteral("111"));
    m_EdFieldTaillTxtC1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // At most three digits may be typed. A validator, unlike an input mask, leaves
    // the texts the program writes itself (a colour preference, a signed size) whole.
    m_EdFieldTaillTxtC1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), m_EdFieldTaillTxtC1));
    place(m_EdFieldTaillTxtC1, 569, 340, 44, 22, LT, 15);
    m_EdFieldTaillTxtC1->installEventFilter(this); // FocusLost and KeyDown

    m_SliderWc1 = make<QSlider>("SliderWc1");
    m_SliderWc1->setOrientation(Qt::Horizontal);
    setUpSlider(m_SliderWc1);
    place(m_SliderWc1, 204, 459, 100, 23, LT, 27);
    connect(m_SliderWc1, &QSlider::valueChanged, this,
            handler("SliderWc1_ValueChanged", m_SliderWc1, &WinMain::SliderWc1_ValueChanged));

    m_SliderHc1 = make<QSlider>("SliderHc1");
    m_SliderHc1->setOrientation(Qt::Vertical);
    setUpSlider(m_SliderHc1);
    place(m_SliderHc1, 380, 277, 23, 100, LT, 22);
    connect(m_SliderHc1, &QSlider::valueChanged, this,
            handler("SliderHc1_ValueChanged", m_SliderHc1, &WinMain::SliderHc1_ValueChanged));

    m_ChBoxImgC1Prop = make<QCheckBox>("ChBoxImgC1Prop");
    m_ChBoxImgC1Prop->setText(Localisation::CheckBoxImgC1Prop());
    place(m_ChBoxImgC1Prop, 20, 460, 180, 14, LT, 26);
    connect(m_ChBoxImgC1Prop, &QCheckBox::toggled, this,
            handler("ChBoxImgC1Prop_ValueChanged", m_ChBoxImgC1Prop, &WinMain::ChBoxImgC1Prop_ValueChanged));

    m_PushButtCentrImgC1 = make<QPushButton>("PushButtCentrImgC1");
    m_PushButtCentrImgC1->setToolTip(Localisation::Btn_CentrImg_HT());
    m_PushButtCentrImgC1->setText(QStringLiteral("\u2680"));
    place(m_PushButtCentrImgC1, 238, 494, 26, 20, LT, 34);
    connect(m_PushButtCentrImgC1, &QPushButton::clicked, this,
            handler("PushButtCentrImgC1_Pressed", m_PushButtCentrImgC1, &WinMain::PushButtCentrImgC1_Pressed));

    m_UpDownArrTaillTxtC = make<UpDownArrows>("UpDownArrTaillTxtC");
    m_UpDownArrTaillTxtC->setToolTip(Localisation::UpDownArrTTxtC_HT());
    place(m_UpDownArrTaillTxtC, 615, 340, 13, 23, LT, 16);
    connect(m_UpDownArrTaillTxtC, &UpDownArrows::upPressed, this,
            handler("UpDownArrTaillTxtC_UpPressed", m_UpDownArrTaillTxtC, &WinMain::UpDownArrTaillTxtC_UpPressed));
    connect(m_UpDownArrTaillTxtC, &UpDownArrows::downPressed, this,
            handler("UpDownArrTaillTxtC_DownPressed", m_UpDownArrTaillTxtC,
                    &WinMain::UpDownArrTaillTxtC_DownPressed));

    m_PushButtAdjWImgC1 = make<QPushButton>("PushButtAdjWImgC1");
    m_PushButtAdjWImgC1->setToolTip(Localisation::Btn_AdjustImg_HT());
    m_PushButtAdjWImgC1->setText(QStringLiteral("\u2194\uFE0E"));
    setFontPixelSize(m_PushButtAdjWImgC1, 11);
    place(m_PushButtAdjWImgC1, 388, 458, 26, 20, LT, 30);
    connect(m_PushButtAdjWImgC1, &QPushButton::clicked, this,
            handler("PushButtAdjWImgC1_Pressed", m_PushButtAdjWImgC1, &WinMain::PushButtAdjWImgC1_Pressed));

    m_PushButtAdjHImgC1 = make<QPushButton>("PushButtAdjHImgC1");
    m_PushButtAdjHImgC1->setToolTip(Localisation::Btn_AdjustImg_HT());
    m_PushButtAdjHImgC1->setText(QStringLiteral("\u2195\uFE0E"));
    place(m_PushButtAdjHImgC1, 376, 430, 26, 20, LT, 25);
    connect(m_PushButtAdjHImgC1, &QPushButton::clicked, this,
            handler("PushButtAdjHImgC1_Pressed", m_PushButtAdjHImgC1, &WinMain::PushButtAdjHImgC1_Pressed));

    m_TxtFieldSlidWc1 = make<QLineEdit>("TxtFieldSlidWc1");
    setUpTextField(m_TxtFieldSlidWc1, QColor(230, 230, 230));
    m_TxtFieldSlidWc1->setReadOnly(true);
    m_TxtFieldSlidWc1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(m_TxtFieldSlidWc1, 321, 459, 64, 22, LT, 28);

    m_TxtFieldSlidHc1 = make<QLineEdit>("TxtFieldSlidHc1");
    setUpTextField(m_TxtFieldSlidHc1, QColor(230, 230, 230));
    m_TxtFieldSlidHc1->setReadOnly(true);
    m_TxtFieldSlidHc1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(m_TxtFieldSlidHc1, 357, 405, 64, 22, LT, 23);

    m_PushButtSelColFdImg = make<QPushButton>("PushButtSelColFdImg");
    m_PushButtSelColFdImg->setToolTip(Localisation::Btn_SelCoulFd_HT());
    place(m_PushButtSelColFdImg, 189, 494, 36, 20, LT, 32);
    connect(m_PushButtSelColFdImg, &QPushButton::clicked, this,
            handler("PushButtSelColFdImg_Pressed", m_PushButtSelColFdImg, &WinMain::PushButtSelColFdImg_Pressed));

    m_PushButtInvCart = make<QPushButton>("PushButtInvCart");
    m_PushButtInvCart->setToolTip(Localisation::Btn_InvCart_HT());
    m_PushButtInvCart->setText(QStringLiteral("\uFF1C\u30FC\u30FC\u30FC\u30FC\uFF1E"));
    place(m_PushButtInvCart, 492, 248, 120, 20, LT, 10);
    connect(m_PushButtInvCart, &QPushButton::clicked, this,
            handler("PushButtInvCart_Pressed", m_PushButtInvCart, &WinMain::PushButtInvCart_Pressed));

    m_PushButtEffCarte = make<QPushButton>("PushButtEffCarte");
    m_PushButtEffCarte->setText(Localisation::Btn_EffCarte());
    m_PushButtEffCarte->setToolTip(Localisation::Btn_EffCarte_HT());
    place(m_PushButtEffCarte, 657, 690, 120, 20, RB, 50);
    connect(m_PushButtEffCarte, &QPushButton::clicked, this,
            handler("PushButtEffCarte_Pressed", m_PushButtEffCarte, &WinMain::PushButtEffCarte_Pressed));

    m_TxtAreaC1 = make<QTextEdit>("TxtAreaC1");
    setTextColours(m_TxtAreaC1, Qt::black, Qt::white);
    {
        // The selection is not shown while the area lacks the focus.
        QPalette pal = m_TxtAreaC1->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
        m_TxtAreaC1->setPalette(pal);
    }
    // Card texts are plain: pasted or dropped text takes the area's own styling.
    m_TxtAreaC1->setAcceptRichText(false);
    m_TxtAreaC1->setTabChangesFocus(true);
    m_TxtAreaC1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_TxtAreaC1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_TxtAreaC1->setLineWrapMode(QTextEdit::WidgetWidth);
    m_TxtAreaC1->setVisible(false);
    place(m_TxtAreaC1, 136, 202, 92, 127, LT, 11);
    connect(m_TxtAreaC1, &QTextEdit::textChanged, this,
            handler("TxtAreaC1_TextChanged", m_TxtAreaC1, &WinMain::TxtAreaC1_TextChanged));

    m_UpDownArrWc1 = make<UpDownArrows>("UpDownArrWc1");
    m_UpDownArrWc1->setToolTip(Localisation::UpDownArrWH_HT());
    place(m_UpDownArrWc1, 306, 458, 13, 23, LT, 29);
    connect(m_UpDownArrWc1, &UpDownArrows::upPressed, this,
            handler("UpDownArrWc1_UpPressed", m_UpDownArrWc1, &WinMain::UpDownArrWc1_UpPressed));
    connect(m_UpDownArrWc1, &UpDownArrows::downPressed, this,
            handler("UpDownArrWc1_DownPressed", m_UpDownArrWc1, &WinMain::UpDownArrWc1_DownPressed));

    m_UpDownArrHc1 = make<UpDownArrows>("UpDownArrHc1");
    m_UpDownArrHc1->setToolTip(Localisation::UpDownArrWH_HT());
    place(m_UpDownArrHc1, 382, 380, 13, 23, LT, 24);
    connect(m_UpDownArrHc1, &UpDownArrows::upPressed, this,
            handler("UpDownArrHc1_UpPressed", m_UpDownArrHc1, &WinMain::UpDownArrHc1_UpPressed));
    connect(m_UpDownArrHc1, &UpDownArrows::downPressed, this,
            handler("UpDownArrHc1_DownPressed", m_UpDownArrHc1, &WinMain::UpDownArrHc1_DownPressed));

    m_PushButtSymAxeV = make<QPushButton>("PushButtSymAxeV");
    m_PushButtSymAxeV->setToolTip(Localisation::Btn_SymAxeVH_HT());
    m_PushButtSymAxeV->setText(QStringLiteral("I"));
    place(m_PushButtSymAxeV, 268, 494, 26, 20, LT, 35);
    connect(m_PushButtSymAxeV, &QPushButton::clicked, this,
            handler("PushButtSymAxeV_Pressed", m_PushButtSymAxeV, &WinMain::PushButtSymAxeV_Pressed));

    m_PushButtSymAxeH = make<QPushButton>("PushButtSymAxeH");
    m_PushButtSymAxeH->setToolTip(Localisation::Btn_SymAxeVH_HT());
    m_PushButtSymAxeH->setText(QStringLiteral("\u2014"));
    place(m_PushButtSymAxeH, 298, 494, 26, 20, LT, 36);
    connect(m_PushButtSymAxeH, &QPushButton::clicked, this,
            handler("PushButtSymAxeH_Pressed", m_PushButtSymAxeH, &WinMain::PushButtSymAxeH_Pressed));

    m_PushButtJouerSon = make<QPushButton>("PushButtJouerSon");
    m_PushButtJouerSon->setText(Localisation::Btn_JouerSon());
    place(m_PushButtJouerSon, 506, 440, 96, 20, LT, 21);
    connect(m_PushButtJouerSon, &QPushButton::clicked, this,
            handler("PushButtJouerSon_Pressed", m_PushButtJouerSon, &WinMain::PushButtJouerSon_Pressed));
}

void WinMain::CreateControls1()
{
    m_PushButtSelColText = make<QPushButton>("PushButtSelColText");
    m_PushButtSelColText->setToolTip(Localisation::Btn_SelCoulTxt_HT());
    place(m_PushButtSelColText, 592, 405, 36, 20, LT, 18);
    connect(m_PushButtSelColText, &QPushButton::clicked, this,
            handler("PushButtSelColText_Pressed", m_PushButtSelColText, &WinMain::PushButtSelColText_Pressed));

    m_ChBoxCoulText = make<QCheckBox>("ChBoxCoulText");
    m_ChBoxCoulText->setText(Localisation::CheckBoxCoulText());
    m_ChBoxCoulText->setToolTip(Localisation::CheckBoxCoulText_HT());
    place(m_ChBoxCoulText, 452, 405, 137, 20, LT, 17);
    connect(m_ChBoxCoulText, &QCheckBox::toggled, this,
            handler("ChBoxCoulText_ValueChanged", m_ChBoxCoulText, &WinMain::ChBoxCoulText_ValueChanged));

    m_LabColFdImg = make<QLabel>("LabColFdImg");
    setUpLabel(m_LabColFdImg, Localisation::StTexteColFdImg(), Qt::AlignRight);
    place(m_LabColFdImg, 20, 494, 165, 20, LT, 31);

    m_PushButtRotD = make<QPushButton>("PushButtRotD");
    m_PushButtRotD->setToolTip(Localisation::Btn_RotatImg_HT());
    m_PushButtRotD->setText(QStringLiteral("\u293C"));
    place(m_PushButtRotD, 388, 494, 26, 20, LT, 39);
    connect(m_PushButtRotD, &QPushButton::clicked, this,
            handler("PushButtRotD_Pressed", m_PushButtRotD, &WinMain::PushButtRotD_Pressed));

    m_PushButtRotG = make<QPushButton>("PushButtRotG");
    m_PushButtRotG->setToolTip(Localisation::Btn_RotatImg_HT());
    m_PushButtRotG->setText(QStringLiteral("\u293D"));
    place(m_PushButtRotG, 328, 494, 26, 20, LT, 37);
    connect(m_PushButtRotG, &QPushButton::clicked, this,
            handler("PushButtRotG_Pressed", m_PushButtRotG, &WinMain::PushButtRotG_Pressed));

    m_PushButtRotC = make<QPushButton>("PushButtRotC");
    m_PushButtRotC->setToolTip(Localisation::Btn_RotatImg_HT());
    m_PushButtRotC->setText(QStringLiteral("\u2938"));
    place(m_PushButtRotC, 358, 494, 26, 20, LT, 38);
    connect(m_PushButtRotC, &QPushButton::clicked, this,
            handler("PushButtRotC_Pressed", m_PushButtRotC, &WinMain::PushButtRotC_Pressed));

    m_ProgBarCalcul = make<QProgressBar>("ProgBarCalcul");
    m_ProgBarCalcul->setRange(0, 100);
    m_ProgBarCalcul->setValue(50);
    m_ProgBarCalcul->setTextVisible(false);
    m_ProgBarCalcul->setVisible(false);
    place(m_ProgBarCalcul, 20, 700, 452, 20, LB, 48);

    m_LabCarte1 = make<QLabel>("LabCarte1");
    setUpLabel(m_LabCarte1, Localisation::StTexteCarte1(), Qt::AlignHCenter);
    place(m_LabCarte1, 248, 267, 100, 36, LT, 6);

    m_LabCarte2 = make<QLabel>("LabCarte2");
    setUpLabel(m_LabCarte2, Localisation::StTexteCarte2(), Qt::AlignHCenter);
    place(m_LabCarte2, 750, 267, 100, 36, LT, 7);

    m_CanvSelColText = make<ColorSwatch>("CanvSelColText");
    place(m_CanvSelColText, 633, 407, 38, 17, LT, 19);
    m_CanvSelColText->onPaint = handler("CanvSelColText_Paint", static_cast<Canvas *>(m_CanvSelColText),
                                        &WinMain::CanvSelColText_Paint);

    m_CanvSelColFdImg = make<ColorSwatch>("CanvSelColFdImg");
    place(m_CanvSelColFdImg, 191, 521, 34, 17, LT, 33);
    m_CanvSelColFdImg->onPaint = handler("CanvSelColFdImg_Paint", static_cast<Canvas *>(m_CanvSelColFdImg),
                                         &WinMain::CanvSelColFdImg_Paint);

    m_CanvFocus = make<Canvas>("CanvFocus");
    m_CanvFocus->setAcceptsFocus(true);
    m_CanvFocus->setFocusRing(false);
    place(m_CanvFocus, 910, 0, 30, 20, TR, 0);
    m_CanvFocus->onKeyDown = handler("CanvFocus_KeyDown", m_CanvFocus, &WinMain::CanvFocus_KeyDown, false);

    m_LabNbCartes = make<QLabel>("LabNbCartes");
    setUpLabel(m_LabNbCartes, Localisation::Txt_Attente());
    m_LabNbCartes->setToolTip(Localisation::StTextNbCartes_HT());
    place(m_LabNbCartes, 612, 20, 308, 20, LT, 5);

    m_TimerAct = newTimer(this, "TimerAct", 10);
    connect(m_TimerAct, &ActionTimer::action, this, handler("TimerAct_Action", m_TimerAct, &WinMain::TimerAct_Action));

    m_LabScore = make<QLabel>("LabScore");
    setUpLabel(m_LabScore, Localisation::StTextScore());
    m_LabScore->setToolTip(Localisation::StTextScore_HT());
    place(m_LabScore, 20, 718, 452, 20, LB, 54);

    m_TestButtDebug = make<QPushButton>("TestButtDebug");
    m_TestButtDebug->setText(QStringLiteral("Debug Button"));
    setFontPixelSize(m_TestButtDebug, 10);
    m_TestButtDebug->setVisible(false);
    place(m_TestButtDebug, 360, 743, 116, 14, LB, 55);
    connect(m_TestButtDebug, &QPushButton::clicked, this,
            handler("TestButtDebug_Pressed", m_TestButtDebug, &WinMain::TestButtDebug_Pressed));

    m_TestChBoxEnabMenu = make<QCheckBox>("TestChBoxEnabMenu");
    m_TestChBoxEnabMenu->setText(QStringLiteral("TestEnabMenu"));
    setFontPixelSize(m_TestChBoxEnabMenu, 10);
    m_TestChBoxEnabMenu->setChecked(true);
    m_TestChBoxEnabMenu->setVisible(false);
    place(m_TestChBoxEnabMenu, 244, 743, 124, 14, LB, 56);
    connect(m_TestChBoxEnabMenu, &QCheckBox::toggled, this,
            handler("TestChBoxEnabMenu_ValueChanged", m_TestChBoxEnabMenu, &WinMain::TestChBoxEnabMenu_ValueChanged));

    m_TimerQuit = newTimer(this, "TimerQuit", 10);
    connect(m_TimerQuit, &ActionTimer::action, this,
            handler("TimerQuit_Action", m_TimerQuit, &WinMain::TimerQuit_Action));

    m_ThreadPivotImg = new WorkerThread(this);
    m_ThreadPivotImg->setObjectName(QStringLiteral("ThreadPivotImg"));
    m_ThreadPivotImg->startPriority = QThread::HighPriority;
    // The body runs off the main thread, so it is not run through dispatch (which
    // may show a message); WorkerThread catches its failures itself.
    m_ThreadPivotImg->onRun = [this](WorkerThread *thread) { ThreadPivotImg_Run(thread); };
    connect(m_ThreadPivotImg, &WorkerThread::failed, this, [](const QString &what) {
        WinMainDetail::reportFailure("ThreadPivotImg_Run", what);
    }, Qt::QueuedConnection);

    m_ChBoxPrLgTitr = make<QCheckBox>("ChBoxPrLgTitr");
    m_ChBoxPrLgTitr->setText(Localisation::CheckBoxPrLgTitr());
    m_ChBoxPrLgTitr->setChecked(true);
    place(m_ChBoxPrLgTitr, 452, 373, 176, 20, LT, 20);
    connect(m_ChBoxPrLgTitr, &QCheckBox::toggled, this,
            handler("ChBoxPrLgTitr_ValueChanged", m_ChBoxPrLgTitr, &WinMain::ChBoxPrLgTitr_ValueChanged));

    // Element 0 of the blocking label set, on the window itself so that its cover
    // (element 1, made when element 0 opens) spans the menu bar too. It is made
    // hidden, "UI" centred, 16 x 16 at the window's corner, locked left and top.
    auto *block = new Fncts::BlockLabel(this, 0);
    setLabelColour(block, QColor(255, 0, 0));
    Controls::setLocks(block, LT);
    block->setProperty("tabIndex", 1);

    m_SegButtCentrTxt = make<SegmentedButton>("SegButtCentrTxt");
    place(m_SegButtCentrTxt, 478, 309, 148, 24, LT, 13);
    m_SegButtCentrTxt->addSegment(Localisation::Btn_CentrText(), 148);
    m_SegButtCentrTxt->sizeToFit();
    connect(m_SegButtCentrTxt, &SegmentedButton::pressed, this,
            handler("SegButtCentrTxt_Pressed", m_SegButtCentrTxt, &WinMain::SegButtCentrTxt_Pressed));

    m_SegButtEditTxt = make<SegmentedButton>("SegButtEditTxt");
    place(m_SegButtEditTxt, 478, 279, 148, 24, LT, 12);
    m_SegButtEditTxt->addSegment(Localisation::Btn_EditText(), 148);
    m_SegButtEditTxt->sizeToFit();
    connect(m_SegButtEditTxt, &SegmentedButton::pressed, this,
            handler("SegButtEditTxt_Pressed", m_SegButtEditTxt, &WinMain::SegButtEditTxt_Pressed));

    // Certificates are validated, as always; redirects are not followed.
    m_URLCnctVerMaJ = new UrlConnection(this);
    m_URLCnctVerMaJ->setObjectName(QStringLiteral("URLCnctVerMaJ"));
    m_URLCnctVerMaJ->setFollowsRedirects(false);
    connect(m_URLCnctVerMaJ, &UrlConnection::contentReceived, this,
            [this](const QUrl &url, int status, const QByteArray &content) {
                dispatch("URLCnctVerMaJ_ContentReceived", [&] {
                    URLCnctVerMaJ_ContentReceived(m_URLCnctVerMaJ, url.toString(), status, content);
                });
            });
    connect(m_URLCnctVerMaJ, &UrlConnection::error, this,
            handler("URLCnctVerMaJ_Error", m_URLCnctVerMaJ, &WinMain::URLCnctVerMaJ_Error));

    m_PopupDpi = make<PopupList>("PopupDpi");
    m_PopupDpi->setToolTip(Localisation::PopupDpi_HT());
    m_PopupDpi->addRows({ QStringLiteral("@1x"), QStringLiteral("@2x") });
    m_PopupDpi->setSelectedRowIndex(0);
    place(m_PopupDpi, 862, 626, 58, 20, RB, 43);

    m_ChBoxImgFond = make<QCheckBox>("ChBoxImgFond");
    m_ChBoxImgFond->setText(Localisation::CheckBoxImgFond());
    place(m_ChBoxImgFond, 20, 518, 170, 20, LT, 40);
    connect(m_ChBoxImgFond, &QCheckBox::toggled, this,
            handler("ChBoxImgFond_ValueChanged", m_ChBoxImgFond, &WinMain::ChBoxImgFond_ValueChanged));
    // Drops reach it once the window's opening accepts them; DropObject, DragEnter
    // and DragExit go through the event filter.
    m_ChBoxImgFond->installEventFilter(this);

    m_PushButtCrop = make<QPushButton>("PushButtCrop");
    m_PushButtCrop->setToolTip(Localisation::Btn_Crop_HT());
    m_PushButtCrop->setText(QStringLiteral("\u2704"));
    place(m_PushButtCrop, 238, 546, 33, 20, LB, 42);
    connect(m_PushButtCrop, &QPushButton::clicked, this,
            handler("PushButtCrop_Pressed", m_PushButtCrop, &WinMain::PushButtCrop_Pressed));

    m_ChBoxCartCadr = make<QCheckBox>("ChBoxCartCadr");
    m_ChBoxCartCadr->setText(Localisation::CheckBoxCartCadr());
    m_ChBoxCartCadr->setChecked(true);
    place(m_ChBoxCartCadr, 20, 550, 180, 14, LT, 41);
    connect(m_ChBoxCartCadr, &QCheckBox::toggled, this,
            handler("ChBoxCartCadr_ValueChanged", m_ChBoxCartCadr, &WinMain::ChBoxCartCadr_ValueChanged));

    m_LabDebug = make<QLabel>("LabDebug");
    setUpLabel(m_LabDebug, QStringLiteral("CanX , CanY"));
    m_LabDebug->setVisible(false);
    place(m_LabDebug, 28, 738, 208, 20, LB, 57);

    m_LabDpi2 = make<QLabel>("LabDpi2");
    setUpLabel(m_LabDpi2, Localisation::Txt_Attente());
    setFontPixelSize(m_LabDpi2, 10);
    place(m_LabDpi2, 844, 658, 34, 20, LB, 47);
}

void WinMain::CreateControls2()
{
    m_LabDpi1 = make<QLabel>("LabDpi1");
    setUpLabel(m_LabDpi1, Localisation::Txt_Attente());
    setFontPixelSize(m_LabDpi1, 10);
    place(m_LabDpi1, 342, 658, 34, 20, LB, 45);

    m_PopMenuTypFichC1 = make<PopupList>("PopMenuTypFichC1");
    m_PopMenuTypFichC1->addRow(QStringLiteral("Png etc."));
    m_PopMenuTypFichC1->setSelectedRowIndex(0);
    place(m_PopMenuTypFichC1, 258, 658, 80, 20, LB, 44);
    connect(m_PopMenuTypFichC1, &PopupList::selectionChanged, this,
            handler("PopMenuTypFichC1_SelectionChanged", m_PopMenuTypFichC1,
                    &WinMain::PopMenuTypFichC1_SelectionChanged));

    m_PopMenuTypFichC2 = make<PopupList>("PopMenuTypFichC2");
    m_PopMenuTypFichC2->addRow(QStringLiteral("Png etc."));
    m_PopMenuTypFichC2->setSelectedRowIndex(0);
    place(m_PopMenuTypFichC2, 760, 658, 80, 20, LB, 46);
    connect(m_PopMenuTypFichC2, &PopupList::selectionChanged, this,
            handler("PopMenuTypFichC2_SelectionChanged", m_PopMenuTypFichC2,
                    &WinMain::PopMenuTypFichC2_SelectionChanged));

    m_ChBoxTtextCarte = make<QCheckBox>("ChBoxTtextCarte");
    m_ChBoxTtextCarte->setText(Localisation::CheckBoxTtextCarte());
    place(m_ChBoxTtextCarte, 452, 341, 137, 20, LT, 59);
    connect(m_ChBoxTtextCarte, &QCheckBox::toggled, this,
            handler("ChBoxTtextCarte_ValueChanged", m_ChBoxTtextCarte, &WinMain::ChBoxTtextCarte_ValueChanged));

    // Made last, so it lies above every other control. It never takes the mouse:
    // a drag over it belongs to the control beneath.
    m_CanvDrag = make<Canvas>("CanvDrag");
    m_CanvDrag->setAcceptsFocus(false);
    m_CanvDrag->setFocusRing(false);
    m_CanvDrag->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_CanvDrag->setEnabled(false);
    m_CanvDrag->setVisible(false);
    place(m_CanvDrag, 0, 18, 16, 16, NoLocks, 58);
    m_CanvDrag->onPaint = handler("CanvDrag_Paint", m_CanvDrag, &WinMain::CanvDrag_Paint);
}

void WinMain::SetTabOrder()
{
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QWidget *> chain;
    for (const auto &[key, w] : std::as_const(m_tabOrder)) {
        if (auto *group = qobject_cast<RadioGroup *>(w)) {
            for (int i = 0; i < group->count(); ++i)
                chain.append(group->button(i));
        } else if (w->focusPolicy() & Qt::TabFocus) {
            chain.append(w);
        }
    }
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}
