// The main window's controls: one table in creation order (which is also their
// stacking order: a later control lies above an earlier one), then the window's
// own objects, then the binding of every event to its handler, by area.

#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"
#include "mainwindow/RotationJob.h"
#include "mainwindow/UpdateCheck.h"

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
#include <variant>

namespace {

// Edge sets for the locks column of the table, handed by place to Controls::SetLocks; NoLocks is
// the empty set, and only the CanvDrag row uses it.
constexpr Qt::Edges LT = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges LB = Qt::LeftEdge | Qt::BottomEdge;
constexpr Qt::Edges RB = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges TR = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges NoLocks = {};

// A control's state as designed, beyond its caption.
enum State : unsigned {
    // Each flag has its own bit, so a row can combine several with |, as in ReadOnly | AlignRight.
    // Such a combination is a plain unsigned, which is why ControlRow::state is unsigned rather
    // than State. Each setUp overload reads only the bits that concern its kind, so a bit set on
    // another kind (Vertical on a label) has no effect. Hidden, Disabled and ClickThrough are the
    // exceptions: the creation loop applies them to every kind.
    Plain = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Checked = 1u << 2,      // check box
    AlignRight = 1u << 3,   // label or text field
    AlignCentre = 1u << 4,  // label
    ReadOnly = 1u << 5,     // text field, on a grey ground
    ThreeDigits = 1u << 6,  // text field: at most three digits may be typed
    Vertical = 1u << 7,     // slider
    TakesFocus = 1u << 8,   // canvas: in the keyboard order
    FocusRing = 1u << 9,    // canvas: a ring while it has the focus
    // Applied through Qt::WA_TransparentForMouseEvents, so clicks and drags reach whatever lies
    // beneath the control.
    ClickThrough = 1u << 10, // never takes the mouse
};

// The window's pointer to a control; its type is the control's kind.
using Slot = std::variant<QGroupBox *WinMain::*, RadioGroup *WinMain::*, Canvas *WinMain::*,
                          ColorSwatch *WinMain::*, QLineEdit *WinMain::*, QLabel *WinMain::*,
                          PopupList *WinMain::*, QPushButton *WinMain::*, QSlider *WinMain::*,
                          QCheckBox *WinMain::*, UpDownArrows *WinMain::*, QTextEdit *WinMain::*,
                          QProgressBar *WinMain::*, SegmentedButton *WinMain::*>;

// A row gives at least its first seven fields in order; fontPixels, state and container fall back
// to their defaults when a row stops early.
struct ControlRow
{
    const char *name;
    // std::visit on this member pointer recovers the control's class, which picks both the class
    // that make creates and the setUp overload that is called.
    Slot slot;
    QRect rect;             // in the area's points
    // Which of the area's edges the control keeps its distance to, passed on unchanged to
    // Controls::SetLocks.
    Qt::Edges locks;
    int tabIndex;           // inside its container's turn when it has one
    QString caption;        // text or title; the rows or items of a list, "|" between them
    QString help;           // tool tip
    int fontPixels = 0;     // 0: the window's font
    unsigned state = Plain;
    // Looked up by object name with findChild under m_area, so the container's row must come
    // earlier in the table (GroupBoxOrdo precedes RadGrpOrdo). If no control has that name,
    // findChild yields nullptr and make puts the control straight in m_area.
    const char *container = nullptr; // another control it lies in
};

// The disabled colours stay the style's: a field that is off must look off.
void setTextColours(QWidget *w, const QColor &text, const QColor &base)
{
    QPalette p = w->palette();
    // The palette is copied, changed and set back, so every role not named here keeps its current
    // colour.
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Base, base);
    }
    w->setPalette(p);
}

// The setColor overload that takes only a role sets that colour in every colour group, the
// disabled group included, unlike setTextColours.
void setLabelColour(QLabel *label, const QColor &text)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, text);
    label->setPalette(p);
}

QStringList rowsOf(const QString &caption)
{
    // Splitting keeps empty parts: "@1x|@2x" gives the two rows "@1x" and "@2x", and an empty
    // caption gives one empty row, which is why the PopupList setUp returns early on an empty
    // caption.
    return caption.split(QLatin1Char('|'));
}

// What each kind of control makes of its row.
void setUp(QGroupBox *box, const ControlRow &row)
{
    box->setTitle(row.caption);
}

void setUp(RadioGroup *group, const ControlRow &row)
{
    group->setItems(rowsOf(row.caption));
    // The first item starts out selected. This happens before ConnectHandlers runs, so the
    // selection handler does not fire for it.
    group->setSelectedIndex(0);
}

void setUp(Canvas *canvas, const ControlRow &row)
{
    // Each flag only turns a feature on; when a flag is missing, the canvas keeps whatever it has
    // by default.
    if (row.state & TakesFocus)
        canvas->setAcceptsFocus(true);
    if (row.state & FocusRing)
        canvas->setFocusRing(true);
}

// Labels are single-line, not selectable, left-aligned unless told otherwise.
void setUp(QLabel *label, const ControlRow &row)
{
    // AlignRight is tested first, so it wins if a row also sets AlignCentre. LabCarte1 sets only
    // AlignCentre and gets AlignHCenter | AlignVCenter; LabNbCartes sets neither and gets
    // AlignLeft | AlignVCenter.
    const Qt::Alignment alignment = (row.state & AlignRight) ? Qt::AlignRight
        : (row.state & AlignCentre)                          ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    setLabelColour(label, Qt::black);
    label->setText(row.caption);
    // The caption is shown literally, so a localised text that contains angle brackets is never
    // read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
}

// Text fields: a border, black text on white (grey when read-only), no length
// limit, Tab not taken.
void setUp(QLineEdit *field, const ControlRow &row)
{
    const bool readOnly = row.state & ReadOnly;
    // The grey base is RGB 230, 230, 230 and applies only while the field is active or inactive;
    // the disabled look stays the style's.
    setTextColours(field, Qt::black, readOnly ? QColor(230, 230, 230) : QColor(Qt::white));
    field->setFrame(true);
    // Lifts QLineEdit's default limit of 32767 characters, so a long text the program writes into
    // the field is not cut short.
    field->setMaxLength(std::numeric_limits<int>::max());
    // Rows without a caption leave the field empty. EdFieldTaillTxtC1 starts with "111", set here
    // before its validator is added below.
    if (!row.caption.isEmpty())
        field->setText(row.caption);
    if (row.state & AlignRight)
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (readOnly)
        field->setReadOnly(true);
    // A validator, unlike an input mask, leaves the texts the program writes
    // itself (a colour preference, a signed size) whole.
    if (row.state & ThreeDigits)
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
}

void setUp(PopupList *list, const ControlRow &row)
{
    // Without this return, rowsOf would turn an empty caption into a single empty row.
    if (row.caption.isEmpty())
        return;
    list->addRows(rowsOf(row.caption));
    // As with radio groups, the first row is selected before any handler is connected.
    list->setSelectedRowIndex(0);
}

void setUp(QPushButton *button, const ControlRow &row)
{
    // Buttons without a caption keep their default empty text, such as the colour buttons, whose
    // swatch is painted by a ClickThrough canvas placed next to them.
    if (!row.caption.isEmpty())
        button->setText(row.caption);
}

void setUp(QSlider *slider, const ControlRow &row)
{
    slider->setOrientation((row.state & Vertical) ? Qt::Vertical : Qt::Horizontal);
    // The range is set before the value. While the default range of 0 to 99 was still in force,
    // 9999 would have been clamped to 99. A page step moves the value by 1000, so 9999 becomes
    // 10999.
    slider->setRange(1, 50000);
    slider->setSingleStep(1);
    slider->setPageStep(1000);
    // With tracking on, valueChanged fires for every position during a drag, not just on release,
    // so the size handlers run while the thumb moves.
    slider->setTracking(true);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setValue(9999);
}

void setUp(QCheckBox *box, const ControlRow &row)
{
    box->setText(row.caption);
    // Without the flag the box stays unchecked. Either way, no toggled handler is connected yet.
    if (row.state & Checked)
        box->setChecked(true);
}

// Up-down arrows take nothing from their row; their tool tip and any font come from the shared
// loop.
void setUp(UpDownArrows *, const ControlRow &) {}

void setUp(QTextEdit *area, const ControlRow &)
{
    setTextColours(area, Qt::black, Qt::white);
    // The selection is not shown while the area lacks the focus.
    QPalette pal = area->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(pal);
    // Card texts are plain: pasted or dropped text takes the area's own styling.
    area->setAcceptRichText(false);
    // Tab then moves to the next control instead of typing a tab character, which lets the area
    // take part in the keyboard chain built by SetTabOrder.
    area->setTabChangesFocus(true);
    // With both scroll bars off and wrapping at the widget's width, the text only flows downwards
    // inside the area's fixed rectangle.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
}

void setUp(QProgressBar *bar, const ControlRow &)
{
    // The bar starts half full with no percentage text; the row also marks it Hidden, so it is not
    // seen until it is shown.
    bar->setRange(0, 100);
    bar->setValue(50);
    bar->setTextVisible(false);
}

// One segment as wide as the button.
void setUp(SegmentedButton *button, const ControlRow &row)
{
    // The single segment takes the row's full width, 148 points for SegButtCentrTxt, and sizeToFit
    // then sizes the button around that segment.
    button->addSegment(row.caption, row.rect.width());
    button->sizeToFit();
}

// A timer of the window as designed: off, enabled, with its period.
ActionTimer *newTimer(QObject *window, const char *name, int period)
{
    // The window is the timer's parent, so the timer is deleted with it. RunMode::Off keeps it
    // silent until code sets a run mode, as Event_CancelClosing does for TimerQuit with
    // RunMode::Single.
    auto *timer = new ActionTimer(window);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setPeriod(period);
    timer->setRunMode(ActionTimer::RunMode::Off);
    timer->setEnabled(true);
    return timer;
}

} // namespace

// A null parent means m_area. The object name set here is what the creation loop's findChild
// searches for when a later row names this control as its container.
template <class W>
W *WinMain::make(const char *name, QWidget *parent)
{
    auto *w = new W(parent ? parent : m_area);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The table's coordinates are in m_area's points. For a control inside another, the container's
// offset in m_area is subtracted. For example, RadGrpOrdo at (501, 693) inside GroupBoxOrdo at
// (487, 674) ends up at (14, 19). This works because the container's row was placed first, so
// mapTo sees its final position.
void WinMain::place(QWidget *control, int left, int top, int width, int height, Qt::Edges locks,
                    int tabIndex)
{
    QPoint origin(left, top);
    if (QWidget *parent = control->parentWidget(); parent && parent != m_area)
        origin -= parent->mapTo(m_area, QPoint(0, 0));
    control->setGeometry(QRect(origin, QSize(width, height)));
    Controls::SetLocks(control, locks);
    control->setProperty("tabIndex", tabIndex);
    // The key decides the control's place in the keyboard chain. SetTabOrder sorts the keys;
    // nothing here links controls yet.
    double key = tabIndex;
    // A control inside another comes in the keyboard order inside its container's turn.
    if (QWidget *parent = control->parentWidget(); parent && parent != m_area)
        key = parent->property("tabIndex").toInt() + (tabIndex + 1) / 1000.0;
    // Only controls that go through place are recorded, so only they can enter the chain.
    m_tabOrder.append({ key, control });
}

// Turns a member handler into a callable for a signal or a canvas callback. The parameter types A
// come from the handler's own signature after its control parameter. The control is captured when
// the connection is made, so the handler is always given the control that was bound, and each call
// goes through dispatch under the given name.
template <class C, class... A>
auto WinMain::handler(const char *name, C *control, void (WinMain::*h)(C *, A...))
{
    return [this, name, control, h](A... args) {
        dispatch(name, [&] { (this->*h)(control, args...); });
    };
}

// Handlers that return a bool are called through dispatchOr, along with a fallback value.
// ConnectHandlers passes false for the mouse-down and key-down handlers and true for CanvC1's
// DragEnter.
template <class C, class... A>
auto WinMain::handler(const char *name, C *control, bool (WinMain::*h)(C *, A...), bool fallback)
{
    return [this, name, control, h, fallback](A... args) {
        return dispatchOr(name, fallback, [&] { return (this->*h)(control, args...); });
    };
}

// Steps in order: create and set up every control from the table, create the timers, the thread
// and the network objects, connect the handlers, then build the keyboard chain from what place
// recorded.
void WinMain::CreateControls()
{
    // One shared empty string fills the caption and help columns of rows that have none.
    const QString none;
    const ControlRow table[] = {
        // name, kind, { left, top, width, height }, locks, tab index, caption, help, font pixels, state, container
        { "GroupBoxOrdo",        &WinMain::m_GroupBoxOrdo,        { 487, 674, 129, 66 },  LB, 49,      QStringLiteral(" "), none },
        // The window's opening puts the localised items in place of these.
        { "RadGrpOrdo",          &WinMain::m_RadGrpOrdo,          { 501, 693, 100, 45 },  LB, 0,       QStringLiteral("‡Non ordonné|‡Ordonné"), none, 0, Plain, "GroupBoxOrdo" },
        { "CanvC1",              &WinMain::m_CanvC1,              { 248, 308, 100, 142 }, LT, 8,       none, none, 0, TakesFocus | FocusRing },
        { "TxtFieldNomC",        &WinMain::m_TxtFieldNomC,        { 627, 718, 180, 22 },  RB, 52,      none, none },
        { "LabJeu",              &WinMain::m_LabJeu,              { 20, 20, 62, 20 },     LT, 2,       Localisation::StTextJeu(), none, 0, AlignRight },
        // Out of the keyboard order; the ring is kept for when it has the focus.
        { "CanvC2",              &WinMain::m_CanvC2,              { 750, 308, 100, 142 }, LT, 9,       none, none, 0, FocusRing },
        { "PopupJeux",           &WinMain::m_PopupJeux,           { 94, 20, 290, 20 },    LT, 3,       none, none },
        { "PopupCartes",         &WinMain::m_PopupCartes,         { 400, 20, 200, 20 },   LT, 4,       none, none },
        { "PushButtOuvFich",     &WinMain::m_PushButtOuvFich,     { 820, 690, 100, 20 },  RB, 51,      Localisation::Menu_FichOuvr(), none },
        { "PushButtSauvFich",    &WinMain::m_PushButtSauvFich,    { 820, 718, 100, 20 },  RB, 53,      Localisation::Menu_FichEnreg(), none },
        { "EdFieldTaillTxtC1",   &WinMain::m_EdFieldTaillTxtC1,   { 569, 340, 44, 22 },   LT, 15,      QStringLiteral("111"), none, 0, AlignRight | ThreeDigits },
        { "SliderWc1",           &WinMain::m_SliderWc1,           { 204, 459, 100, 23 },  LT, 27,      none, none },
        { "SliderHc1",           &WinMain::m_SliderHc1,           { 380, 277, 23, 100 },  LT, 22,      none, none, 0, Vertical },
        { "ChBoxImgC1Prop",      &WinMain::m_ChBoxImgC1Prop,      { 20, 460, 180, 14 },   LT, 26,      Localisation::CheckBoxImgC1Prop(), none },
        { "PushButtCentrImgC1",  &WinMain::m_PushButtCentrImgC1,  { 238, 494, 26, 20 },   LT, 34,      QStringLiteral("\u2680"), Localisation::Btn_CentrImg_HT() },
        { "UpDownArrTaillTxtC",  &WinMain::m_UpDownArrTaillTxtC,  { 615, 340, 13, 23 },   LT, 16,      none, Localisation::UpDownArrTTxtC_HT() },
        { "PushButtAdjWImgC1",   &WinMain::m_PushButtAdjWImgC1,   { 388, 458, 26, 20 },   LT, 30,      QStringLiteral("\u2194\uFE0E"), Localisation::Btn_AdjustImg_HT(), 11 },
        { "PushButtAdjHImgC1",   &WinMain::m_PushButtAdjHImgC1,   { 376, 430, 26, 20 },   LT, 25,      QStringLiteral("\u2195\uFE0E"), Localisation::Btn_AdjustImg_HT() },
        { "TxtFieldSlidWc1",     &WinMain::m_TxtFieldSlidWc1,     { 321, 459, 64, 22 },   LT, 28,      none, none, 0, ReadOnly | AlignRight },
        { "TxtFieldSlidHc1",     &WinMain::m_TxtFieldSlidHc1,     { 357, 405, 64, 22 },   LT, 23,      none, none, 0, ReadOnly | AlignRight },
        { "PushButtSelColFdImg", &WinMain::m_PushButtSelColFdImg, { 189, 494, 36, 20 },   LT, 32,      none, Localisation::Btn_SelCoulFd_HT() },
        { "PushButtInvCart",     &WinMain::m_PushButtInvCart,     { 492, 248, 120, 20 },  LT, 10,      QStringLiteral("\uFF1C\u30FC\u30FC\u30FC\u30FC\uFF1E"), Localisation::Btn_InvCart_HT() },
        { "PushButtEffCarte",    &WinMain::m_PushButtEffCarte,    { 657, 690, 120, 20 },  RB, 50,      Localisation::Btn_EffCarte(), Localisation::Btn_EffCarte_HT() },
        { "TxtAreaC1",           &WinMain::m_TxtAreaC1,           { 136, 202, 92, 127 },  LT, 11,      none, none, 0, Hidden },
        { "UpDownArrWc1",        &WinMain::m_UpDownArrWc1,        { 306, 458, 13, 23 },   LT, 29,      none, Localisation::UpDownArrWH_HT() },
        { "UpDownArrHc1",        &WinMain::m_UpDownArrHc1,        { 382, 380, 13, 23 },   LT, 24,      none, Localisation::UpDownArrWH_HT() },
        { "PushButtSymAxeV",     &WinMain::m_PushButtSymAxeV,     { 268, 494, 26, 20 },   LT, 35,      QStringLiteral("I"), Localisation::Btn_SymAxeVH_HT() },
        { "PushButtSymAxeH",     &WinMain::m_PushButtSymAxeH,     { 298, 494, 26, 20 },   LT, 36,      QStringLiteral("\u2014"), Localisation::Btn_SymAxeVH_HT() },
        { "PushButtJouerSon",    &WinMain::m_PushButtJouerSon,    { 506, 440, 96, 20 },   LT, 21,      Localisation::Btn_JouerSon(), none },
        { "PushButtSelColText",  &WinMain::m_PushButtSelColText,  { 592, 405, 36, 20 },   LT, 18,      none, Localisation::Btn_SelCoulTxt_HT() },
        { "ChBoxCoulText",       &WinMain::m_ChBoxCoulText,       { 452, 405, 137, 20 },  LT, 17,      Localisation::CheckBoxCoulText(), Localisation::CheckBoxCoulText_HT() },
        { "LabColFdImg",         &WinMain::m_LabColFdImg,         { 20, 494, 165, 20 },   LT, 31,      Localisation::StTexteColFdImg(), none, 0, AlignRight },
        { "PushButtRotD",        &WinMain::m_PushButtRotD,        { 388, 494, 26, 20 },   LT, 39,      QStringLiteral("\u293C"), Localisation::Btn_RotatImg_HT() },
        { "PushButtRotG",        &WinMain::m_PushButtRotG,        { 328, 494, 26, 20 },   LT, 37,      QStringLiteral("\u293D"), Localisation::Btn_RotatImg_HT() },
        { "PushButtRotC",        &WinMain::m_PushButtRotC,        { 358, 494, 26, 20 },   LT, 38,      QStringLiteral("\u2938"), Localisation::Btn_RotatImg_HT() },
        { "ProgBarCalcul",       &WinMain::m_ProgBarCalcul,       { 20, 700, 452, 20 },   LB, 48,      none, none, 0, Hidden },
        { "LabCarte1",           &WinMain::m_LabCarte1,           { 248, 267, 100, 36 },  LT, 6,       Localisation::StTexteCarte1(), none, 0, AlignCentre },
        { "LabCarte2",           &WinMain::m_LabCarte2,           { 750, 267, 100, 36 },  LT, 7,       Localisation::StTexteCarte2(), none, 0, AlignCentre },
        { "CanvSelColText",      &WinMain::m_CanvSelColText,      { 633, 407, 38, 17 },   LT, 19,      none, none, 0, ClickThrough },
        { "CanvSelColFdImg",     &WinMain::m_CanvSelColFdImg,     { 191, 521, 34, 17 },   LT, 33,      none, none, 0, ClickThrough },
        { "CanvFocus",           &WinMain::m_CanvFocus,           { 910, 0, 30, 20 },     TR, 0,       none, none, 0, TakesFocus },
        { "LabNbCartes",         &WinMain::m_LabNbCartes,         { 612, 20, 308, 20 },   LT, 5,       Localisation::Txt_Attente(), Localisation::StTextNbCartes_HT() },
        { "LabScore",            &WinMain::m_LabScore,            { 20, 718, 452, 20 },   LB, 54,      Localisation::StTextScore(), Localisation::StTextScore_HT() },
        { "TestButtDebug",       &WinMain::m_TestButtDebug,       { 360, 743, 116, 14 },  LB, 55,      QStringLiteral("Debug Button"), none, 10, Hidden },
        { "TestChBoxEnabMenu",   &WinMain::m_TestChBoxEnabMenu,   { 244, 743, 124, 14 },  LB, 56,      QStringLiteral("TestEnabMenu"), none, 10, Checked | Hidden },
        { "ChBoxPrLgTitr",       &WinMain::m_ChBoxPrLgTitr,       { 452, 373, 176, 20 },  LT, 20,      Localisation::CheckBoxPrLgTitr(), none, 0, Checked },
        { "SegButtCentrTxt",     &WinMain::m_SegButtCentrTxt,     { 478, 309, 148, 24 },  LT, 13,      Localisation::Btn_CentrText(), none },
        { "SegButtEditTxt",      &WinMain::m_SegButtEditTxt,      { 478, 279, 148, 24 },  LT, 12,      Localisation::Btn_EditText(), none },
        { "PopupDpi",            &WinMain::m_PopupDpi,            { 862, 626, 58, 20 },   RB, 43,      QStringLiteral("@1x|@2x"), Localisation::PopupDpi_HT() },
        { "ChBoxImgFond",        &WinMain::m_ChBoxImgFond,        { 20, 518, 170, 20 },   LT, 40,      Localisation::CheckBoxImgFond(), none },
        { "PushButtCrop",        &WinMain::m_PushButtCrop,        { 238, 546, 33, 20 },   LB, 42,      QStringLiteral("\u2704"), Localisation::Btn_Crop_HT() },
        { "ChBoxCartCadr",       &WinMain::m_ChBoxCartCadr,       { 20, 550, 180, 14 },   LT, 41,      Localisation::CheckBoxCartCadr(), none, 0, Checked },
        { "LabDebug",            &WinMain::m_LabDebug,            { 28, 738, 208, 20 },   LB, 57,      QStringLiteral("CanX , CanY"), none, 0, Hidden },
        { "LabDpi2",             &WinMain::m_LabDpi2,             { 844, 658, 34, 20 },   LB, 47,      Localisation::Txt_Attente(), none, 10 },
        { "LabDpi1",             &WinMain::m_LabDpi1,             { 342, 658, 34, 20 },   LB, 45,      Localisation::Txt_Attente(), none, 10 },
        { "PopMenuTypFichC1",    &WinMain::m_PopMenuTypFichC1,    { 258, 658, 80, 20 },   LB, 44,      QStringLiteral("Png etc."), none },
        { "PopMenuTypFichC2",    &WinMain::m_PopMenuTypFichC2,    { 760, 658, 80, 20 },   LB, 46,      QStringLiteral("Png etc."), none },
        { "ChBoxTtextCarte",     &WinMain::m_ChBoxTtextCarte,     { 452, 341, 137, 20 },  LT, 59,      Localisation::CheckBoxTtextCarte(), none },
        // Made last, so it lies above every other control. It never takes the mouse:
        // a drag over it belongs to the control beneath.
        { "CanvDrag",            &WinMain::m_CanvDrag,            { 0, 18, 16, 16 },      NoLocks, 58, none, none, 0, ClickThrough | Disabled | Hidden },
    };

    // Rows are handled strictly in table order. This is what lets a container be found, and
    // already placed, before the controls inside it.
    for (const ControlRow &row : table) {
        // findChild searches recursively under m_area, so the container does not need to lie
        // directly in the area.
        QWidget *container = row.container ? m_area->findChild<QWidget *>(QString::fromLatin1(row.container)) : nullptr;
        std::visit(
            [&](auto member) {
                using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                Kind *control = make<Kind>(row.name, container);
                // The window's member is set before placing and set-up, so the field already holds
                // the control while it is configured.
                this->*member = control;
                place(control, row.rect.left(), row.rect.top(), row.rect.width(), row.rect.height(), row.locks,
                      row.tabIndex);
                // The overload is picked at compile time from Kind, one for each control class in
                // Slot.
                setUp(control, row);
                // Rows without help get no tool tip at all, rather than an empty one.
                if (!row.help.isEmpty())
                    control->setToolTip(row.help);
                // Only the pixel size changes, keeping the rest of the font. The two developer
                // controls use 10 pixels and PushButtAdjWImgC1 uses 11.
                if (row.fontPixels > 0) {
                    QFont f = control->font();
                    f.setPixelSize(row.fontPixels);
                    control->setFont(f);
                }
                // The state flags come after setUp, so hiding or disabling is the last thing done
                // to the control.
                if (row.state & ClickThrough)
                    control->setAttribute(Qt::WA_TransparentForMouseEvents);
                if (row.state & Disabled)
                    control->setEnabled(false);
                if (row.state & Hidden)
                    control->setVisible(false);
            },
            row.slot);
    }

    CreateWindowObjects();
    // Handlers are connected only after every control holds its starting value, so the values set
    // in setUp (a slider at 9999, boxes checked, the first row selected) do not trigger any
    // handler.
    ConnectHandlers();
    // Runs last, once place has recorded a key for every control.
    SetTabOrder();
}

void WinMain::CreateWindowObjects()
{
    // The three timers differ only in name and period, and all start Off.
    m_TimerVerMaJ = newTimer(this, "TimerVerMaJ", 1);
    m_TimerAct = newTimer(this, "TimerAct", 10);
    m_TimerQuit = newTimer(this, "TimerQuit", 10);

    m_ThreadPivotImg = new WorkerThread(this);
    m_ThreadPivotImg->setObjectName(QStringLiteral("ThreadPivotImg"));
    // The priority is stored on the WorkerThread before any run starts, for it to use when it
    // starts its thread.
    m_ThreadPivotImg->startPriority = QThread::HighPriority;
    // The rotation job gets both the thread and TimerAct, which is also connected to
    // TimerAct_Action below.
    m_rotation = new RotationJob(m_ThreadPivotImg, m_TimerAct, this);

    // Element 0 of the blocking label set, on the window itself so that its cover
    // (element 1, made when element 0 opens) spans the menu bar too. It is made
    // hidden, "UI" centred, 16 x 16 at the window's corner, locked left and top.
    auto *block = new Fncts::BlockLabel(this, 0);
    // The block label's text is red.
    setLabelColour(block, QColor(255, 0, 0));
    Controls::SetLocks(block, LT);
    // It gets a tabIndex property like the placed controls, but it is created outside place and
    // never enters m_tabOrder, so SetTabOrder leaves it out of the chain.
    block->setProperty("tabIndex", 1);

    // Certificates are validated, as always; redirects are not followed.
    m_URLCnctVerMaJ = new UrlConnection(this);
    m_URLCnctVerMaJ->setObjectName(QStringLiteral("URLCnctVerMaJ"));
    m_URLCnctVerMaJ->setFollowsRedirects(false);
    // The update check shares the URL connection and TimerVerMaJ, whose signals are also connected
    // to the window's own handlers further down.
    m_updateCheck = new UpdateCheck(m_URLCnctVerMaJ, m_TimerVerMaJ, this);
}

// Each binding wraps the window's handler with handler so that it runs through dispatch under its
// name. The groups follow the files that hold the handlers. EdFieldTaillTxtC1 and ChBoxImgFond are
// handled instead through the window's eventFilter.
void WinMain::ConnectHandlers()
{
    // ---- WinMain_GameList.cpp
    connect(m_PopupJeux, &PopupList::selectionChanged, this,
            handler("PopupJeux_SelectionChanged", m_PopupJeux, &WinMain::PopupJeux_SelectionChanged));

    // ---- WinMain_CardList.cpp
    connect(m_PopupCartes, &PopupList::selectionChanged, this,
            handler("PopupCartes_SelectionChanged", m_PopupCartes, &WinMain::PopupCartes_SelectionChanged));
    // Key-down handlers return a bool, and false is the fallback passed to dispatchOr.
    m_CanvFocus->onKeyDown = handler("CanvFocus_KeyDown", m_CanvFocus, &WinMain::CanvFocus_KeyDown, false);

    // ---- WinMain_CardCommands.cpp
    connect(m_RadGrpOrdo, &RadioGroup::selectionChanged, this,
            handler("RadGrpOrdo_SelectionChanged", m_RadGrpOrdo, &WinMain::RadGrpOrdo_SelectionChanged));
    connect(m_TxtFieldNomC, &QLineEdit::textChanged, this,
            handler("TxtFieldNomC_TextChanged", m_TxtFieldNomC, &WinMain::TxtFieldNomC_TextChanged));
    connect(m_PushButtOuvFich, &QPushButton::clicked, this,
            handler("PushButtOuvFich_Pressed", m_PushButtOuvFich, &WinMain::PushButtOuvFich_Pressed));
    connect(m_PushButtInvCart, &QPushButton::clicked, this,
            handler("PushButtInvCart_Pressed", m_PushButtInvCart, &WinMain::PushButtInvCart_Pressed));
    connect(m_PushButtEffCarte, &QPushButton::clicked, this,
            handler("PushButtEffCarte_Pressed", m_PushButtEffCarte, &WinMain::PushButtEffCarte_Pressed));
    connect(m_PushButtJouerSon, &QPushButton::clicked, this,
            handler("PushButtJouerSon_Pressed", m_PushButtJouerSon, &WinMain::PushButtJouerSon_Pressed));

    // ---- WinMain_CardSlots.cpp
    connect(m_PopMenuTypFichC1, &PopupList::selectionChanged, this,
            handler("PopMenuTypFichC1_SelectionChanged", m_PopMenuTypFichC1,
                    &WinMain::PopMenuTypFichC1_SelectionChanged));
    connect(m_PopMenuTypFichC2, &PopupList::selectionChanged, this,
            handler("PopMenuTypFichC2_SelectionChanged", m_PopMenuTypFichC2,
                    &WinMain::PopMenuTypFichC2_SelectionChanged));

    // ---- WinMain_Saving.cpp
    connect(m_PushButtSauvFich, &QPushButton::clicked, this,
            handler("PushButtSauvFich_Pressed", m_PushButtSauvFich, &WinMain::PushButtSauvFich_Pressed));

    // ---- WinMain_TextTools.cpp
    m_EdFieldTaillTxtC1->installEventFilter(this); // FocusLost and KeyDown
    connect(m_UpDownArrTaillTxtC, &UpDownArrows::upPressed, this,
            handler("UpDownArrTaillTxtC_UpPressed", m_UpDownArrTaillTxtC, &WinMain::UpDownArrTaillTxtC_UpPressed));
    connect(m_UpDownArrTaillTxtC, &UpDownArrows::downPressed, this,
            handler("UpDownArrTaillTxtC_DownPressed", m_UpDownArrTaillTxtC,
                    &WinMain::UpDownArrTaillTxtC_DownPressed));
    connect(m_TxtAreaC1, &QTextEdit::textChanged, this,
            handler("TxtAreaC1_TextChanged", m_TxtAreaC1, &WinMain::TxtAreaC1_TextChanged));
    connect(m_PushButtSelColText, &QPushButton::clicked, this,
            handler("PushButtSelColText_Pressed", m_PushButtSelColText, &WinMain::PushButtSelColText_Pressed));
    connect(m_ChBoxCoulText, &QCheckBox::toggled, this,
            handler("ChBoxCoulText_ValueChanged", m_ChBoxCoulText, &WinMain::ChBoxCoulText_ValueChanged));
    // The cast makes C deduce as Canvas for the control as well as for the handler's first
    // parameter. Both must give the same type, or the template cannot be deduced.
    m_CanvSelColText->onPaint = handler("CanvSelColText_Paint", static_cast<Canvas *>(m_CanvSelColText),
                                        &WinMain::CanvSelColText_Paint);
    connect(m_ChBoxPrLgTitr, &QCheckBox::toggled, this,
            handler("ChBoxPrLgTitr_ValueChanged", m_ChBoxPrLgTitr, &WinMain::ChBoxPrLgTitr_ValueChanged));
    connect(m_SegButtCentrTxt, &SegmentedButton::pressed, this,
            handler("SegButtCentrTxt_Pressed", m_SegButtCentrTxt, &WinMain::SegButtCentrTxt_Pressed));
    connect(m_SegButtEditTxt, &SegmentedButton::pressed, this,
            handler("SegButtEditTxt_Pressed", m_SegButtEditTxt, &WinMain::SegButtEditTxt_Pressed));
    connect(m_ChBoxTtextCarte, &QCheckBox::toggled, this,
            handler("ChBoxTtextCarte_ValueChanged", m_ChBoxTtextCarte, &WinMain::ChBoxTtextCarte_ValueChanged));

    // ---- WinMain_Picture.cpp
    m_CanvC1->onPaint = handler("CanvC1_Paint", m_CanvC1, &WinMain::CanvC1_Paint);
    // Mouse-down returns a bool, with false as the fallback; drag, up, exit and enter return
    // nothing.
    m_CanvC1->onMouseDown = handler("CanvC1_MouseDown", m_CanvC1, &WinMain::CanvC1_MouseDown, false);
    m_CanvC1->onMouseDrag = handler("CanvC1_MouseDrag", m_CanvC1, &WinMain::CanvC1_MouseDrag);
    m_CanvC1->onMouseUp = handler("CanvC1_MouseUp", m_CanvC1, &WinMain::CanvC1_MouseUp);
    m_CanvC1->onMouseExit = handler("CanvC1_MouseExit", m_CanvC1, &WinMain::CanvC1_MouseExit);
    m_CanvC1->onMouseEnter = handler("CanvC1_MouseEnter", m_CanvC1, &WinMain::CanvC1_MouseEnter);
    m_CanvC1->onKeyDown = handler("CanvC1_KeyDown", m_CanvC1, &WinMain::CanvC1_KeyDown, false);
    m_CanvC2->onPaint = handler("CanvC2_Paint", m_CanvC2, &WinMain::CanvC2_Paint);
    m_CanvC2->onMouseDown = handler("CanvC2_MouseDown", m_CanvC2, &WinMain::CanvC2_MouseDown, false);
    m_CanvC2->onMouseUp = handler("CanvC2_MouseUp", m_CanvC2, &WinMain::CanvC2_MouseUp);
    connect(m_SliderWc1, &QSlider::valueChanged, this,
            handler("SliderWc1_ValueChanged", m_SliderWc1, &WinMain::SliderWc1_ValueChanged));
    connect(m_SliderHc1, &QSlider::valueChanged, this,
            handler("SliderHc1_ValueChanged", m_SliderHc1, &WinMain::SliderHc1_ValueChanged));
    connect(m_ChBoxImgC1Prop, &QCheckBox::toggled, this,
            handler("ChBoxImgC1Prop_ValueChanged", m_ChBoxImgC1Prop, &WinMain::ChBoxImgC1Prop_ValueChanged));
    connect(m_PushButtCentrImgC1, &QPushButton::clicked, this,
            handler("PushButtCentrImgC1_Pressed", m_PushButtCentrImgC1, &WinMain::PushButtCentrImgC1_Pressed));
    connect(m_PushButtAdjWImgC1, &QPushButton::clicked, this,
            handler("PushButtAdjWImgC1_Pressed", m_PushButtAdjWImgC1, &WinMain::PushButtAdjWImgC1_Pressed));
    connect(m_PushButtAdjHImgC1, &QPushButton::clicked, this,
            handler("PushButtAdjHImgC1_Pressed", m_PushButtAdjHImgC1, &WinMain::PushButtAdjHImgC1_Pressed));
    connect(m_PushButtSelColFdImg, &QPushButton::clicked, this,
            handler("PushButtSelColFdImg_Pressed", m_PushButtSelColFdImg, &WinMain::PushButtSelColFdImg_Pressed));
    connect(m_UpDownArrWc1, &UpDownArrows::upPressed, this,
            handler("UpDownArrWc1_UpPressed", m_UpDownArrWc1, &WinMain::UpDownArrWc1_UpPressed));
    connect(m_UpDownArrWc1, &UpDownArrows::downPressed, this,
            handler("UpDownArrWc1_DownPressed", m_UpDownArrWc1, &WinMain::UpDownArrWc1_DownPressed));
    connect(m_UpDownArrHc1, &UpDownArrows::upPressed, this,
            handler("UpDownArrHc1_UpPressed", m_UpDownArrHc1, &WinMain::UpDownArrHc1_UpPressed));
    connect(m_UpDownArrHc1, &UpDownArrows::downPressed, this,
            handler("UpDownArrHc1_DownPressed", m_UpDownArrHc1, &WinMain::UpDownArrHc1_DownPressed));
    m_CanvSelColFdImg->onPaint = handler("CanvSelColFdImg_Paint", static_cast<Canvas *>(m_CanvSelColFdImg),
                                         &WinMain::CanvSelColFdImg_Paint);
    connect(m_PushButtCrop, &QPushButton::clicked, this,
            handler("PushButtCrop_Pressed", m_PushButtCrop, &WinMain::PushButtCrop_Pressed));
    connect(m_ChBoxCartCadr, &QCheckBox::toggled, this,
            handler("ChBoxCartCadr_ValueChanged", m_ChBoxCartCadr, &WinMain::ChBoxCartCadr_ValueChanged));

    // ---- WinMain_Rotation.cpp
    connect(m_PushButtSymAxeV, &QPushButton::clicked, this,
            handler("PushButtSymAxeV_Pressed", m_PushButtSymAxeV, &WinMain::PushButtSymAxeV_Pressed));
    connect(m_PushButtSymAxeH, &QPushButton::clicked, this,
            handler("PushButtSymAxeH_Pressed", m_PushButtSymAxeH, &WinMain::PushButtSymAxeH_Pressed));
    connect(m_PushButtRotD, &QPushButton::clicked, this,
            handler("PushButtRotD_Pressed", m_PushButtRotD, &WinMain::PushButtRotD_Pressed));
    connect(m_PushButtRotG, &QPushButton::clicked, this,
            handler("PushButtRotG_Pressed", m_PushButtRotG, &WinMain::PushButtRotG_Pressed));
    connect(m_PushButtRotC, &QPushButton::clicked, this,
            handler("PushButtRotC_Pressed", m_PushButtRotC, &WinMain::PushButtRotC_Pressed));
    // The body runs off the main thread, so it is not run through dispatch (which
    // may show a message); WorkerThread catches its failures itself.
    m_ThreadPivotImg->onRun = [this](WorkerThread *thread) { ThreadPivotImg_Run(thread); };
    connect(m_ThreadPivotImg, &WorkerThread::failed, this, [](const QString &what) {
        HandlerRun::ReportFailure("ThreadPivotImg_Run", what);
    }, Qt::QueuedConnection);

    // ---- WinMain_Drops.cpp
    m_CanvC1->onDropObject = handler("CanvC1_DropObject", m_CanvC1, &WinMain::CanvC1_DropObject);
    m_CanvC1->onDragExit = handler("CanvC1_DragExit", m_CanvC1, &WinMain::CanvC1_DragExit);
    // DragEnter is the one canvas handler here whose fallback is true.
    m_CanvC1->onDragEnter = handler("CanvC1_DragEnter", m_CanvC1, &WinMain::CanvC1_DragEnter, true);
    connect(m_ChBoxImgFond, &QCheckBox::toggled, this,
            handler("ChBoxImgFond_ValueChanged", m_ChBoxImgFond, &WinMain::ChBoxImgFond_ValueChanged));
    // Drops reach it once the window's opening accepts them; DropObject, DragEnter
    // and DragExit go through the event filter.
    m_ChBoxImgFond->installEventFilter(this);
    m_CanvDrag->onPaint = handler("CanvDrag_Paint", m_CanvDrag, &WinMain::CanvDrag_Paint);

    // ---- WinMain_Deferred.cpp
    connect(m_TimerAct, &ActionTimer::action, this, handler("TimerAct_Action", m_TimerAct, &WinMain::TimerAct_Action));

    // ---- WinMain_Closing.cpp
    connect(m_TimerQuit, &ActionTimer::action, this,
            handler("TimerQuit_Action", m_TimerQuit, &WinMain::TimerQuit_Action));
    // Installed after TimerQuit's connection, since a refused quit request starts that timer.
    WatchQuitRequests();

    // ---- WinMain_UpdateCheck.cpp
    connect(m_TimerVerMaJ, &ActionTimer::action, this,
            handler("TimerVerMaJ_Action", m_TimerVerMaJ, &WinMain::TimerVerMaJ_Action));
    // A plain lambda is used instead of handler because the URL is passed to the handler as a
    // string.
    connect(m_URLCnctVerMaJ, &UrlConnection::contentReceived, this,
            [this](const QUrl &url, int status, const QByteArray &content) {
                dispatch("URLCnctVerMaJ_ContentReceived", [&] {
                    URLCnctVerMaJ_ContentReceived(m_URLCnctVerMaJ, url.toString(), status, content);
                });
            });
    // The error signal's arguments go straight to URLCnctVerMaJ_Error through handler.
    connect(m_URLCnctVerMaJ, &UrlConnection::error, this,
            handler("URLCnctVerMaJ_Error", m_URLCnctVerMaJ, &WinMain::URLCnctVerMaJ_Error));

    // ---- WinMain_Handlers.cpp: developer aids (hidden controls)
    connect(m_TestButtDebug, &QPushButton::clicked, this,
            handler("TestButtDebug_Pressed", m_TestButtDebug, &WinMain::TestButtDebug_Pressed));
    // Both developer controls are hidden by their rows, yet they are connected like the others.
    connect(m_TestChBoxEnabMenu, &QCheckBox::toggled, this,
            handler("TestChBoxEnabMenu_ValueChanged", m_TestChBoxEnabMenu, &WinMain::TestChBoxEnabMenu_ValueChanged));
}

void WinMain::SetTabOrder()
{
    // Keys are sorted ascending. The stable sort keeps table order between equal keys, so two
    // controls given the same index stay in the order they were created.
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QWidget *> chain;
    for (const auto &[key, w] : std::as_const(m_tabOrder)) {
        // A radio group joins the chain through its buttons in index order, not as one widget;
        // RadGrpOrdo's two buttons both come at key 49.001.
        if (auto *group = qobject_cast<RadioGroup *>(w)) {
            for (int i = 0; i < group->count(); ++i)
                chain.append(group->button(i));
        } else if (w->focusPolicy() & Qt::TabFocus) {
            chain.append(w);
        }
    }
    // Links each widget to the next; a chain of zero or one widget makes no call.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}
