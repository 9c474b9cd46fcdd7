/*
 * Reports caption problems in a window for tests. CutCaptions walks every visible descendant and
 * asks CutCaption whether its text is wider than the room the style gives it, or taller for
 * word-wrapped labels, collecting one message per failing widget. TextsWithoutGlyphs gathers each
 * control's texts from TextsOf plus its tooltip lines and lists those in which MissingGlyphs finds
 * glyph index 0, the font's missing-glyph slot. An empty list from either means nothing was found.
 */
#include "CaptionFit.h"

#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "util/Fncts_Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

namespace CaptionFit {

// The first matching widget kind decides. Labels give one entry per line, popup lists one per row,
// segmented buttons one per segment caption, and any other kind gives an empty list.
QStringList TextsOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return { b->text() };
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text().split(u'\n');
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return { e->text() };
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return { g->title() };
    if (auto *p = qobject_cast<PopupList *>(w)) {
        QStringList rows;
        for (int i = 0; i < p->rowCount(); ++i)
            rows.append(p->rowTextAt(i));
        return rows;
    }
    if (auto *r = qobject_cast<RadioGroup *>(w))
        return r->items();
    if (auto *s = qobject_cast<SegmentedButton *>(w)) {
        QStringList segments;
        for (int i = 0; i < s->segmentCount(); ++i)
            segments.append(s->segmentAt(i).caption);
        return segments;
    }
    return {};
}

int MissingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Creates lines until the layout runs out of text, so the glyph runs below cover the whole
    // string.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

QString CutCaption(QWidget *c)
{
    const QFontMetrics fm = c->fontMetrics();
    // Empty when the text fits; otherwise a message such as need 120 in room 100 giving: ok "Save"
    // needs 120, has 100.
    const auto cut = [c](const QString &text, int need, int room) {
        return need <= room ? QString()
                            : QStringLiteral("%1 \"%2\" needs %3, has %4").arg(c->objectName(), text).arg(need).arg(room);
    };
    // Initialised from the widget itself so the style computes the contents rectangle from that
    // widget's real size and state.
    QStyleOptionButton option;
    option.initFrom(c);
    if (auto *l = qobject_cast<QLabel *>(c)) {
        // A wrapped label is measured at its contents width and fails only when the wrapped text
        // is taller than the contents height.
        if (l->wordWrap()) {
            const QRect room = l->contentsRect();
            const int need =
                fm.boundingRect(QRect(0, 0, room.width(), 100000), int(Qt::TextWrapAnywhere), l->text()).height();
            return need <= room.height() ? QString()
                                         : QStringLiteral("%1 \"%2\" needs %3 high, has %4")
                                               .arg(l->objectName(), l->text())
                                               .arg(need)
                                               .arg(room.height());
        }
        // Unwrapped labels are checked line by line, and the first line wider than the contents is
        // reported.
        for (const QString &line : l->text().split(u'\n')) {
            if (QString out = cut(line, fm.horizontalAdvance(line), l->contentsRect().width()); !out.isEmpty())
                return out;
        }
        return {};
    }
    if (auto *b = qobject_cast<QCheckBox *>(c))
        return cut(b->text(), fm.horizontalAdvance(b->text()),
                   c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c).width());
    if (auto *b = qobject_cast<QRadioButton *>(c))
        return cut(b->text(), fm.horizontalAdvance(b->text()),
                   c->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, c).width());
    if (auto *b = qobject_cast<QPushButton *>(c))
        return cut(b->text(), fm.horizontalAdvance(b->text()),
                   c->style()->subElementRect(QStyle::SE_PushButtonContents, &option, c).width());
    // Each segment is judged against its own width rather than the whole control's, and the first
    // segment that overflows is reported.
    if (auto *s = qobject_cast<SegmentedButton *>(c)) {
        for (int i = 0; i < s->segmentCount(); ++i) {
            const SegmentedButton::Segment segment = s->segmentAt(i);
            if (QString out = cut(segment.caption, fm.horizontalAdvance(segment.caption), segment.width - 4);
                !out.isEmpty())
                return out;
        }
    }
    // Any other widget kind is never reported as cut.
    return {};
}


QStringList CutCaptions(QWidget *window)
{
    QStringList cut;
    // findChildren reaches all descendants, not only direct children; hidden widgets are skipped
    // because nothing of theirs is drawn.
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (c->isVisible())
            cut += CutCaption(c);
    }
    // CutCaption returns an empty string for widgets that fit, so these entries are dropped and
    // only real messages remain.
    cut.removeAll(QString());
    return cut;
}

QStringList TextsWithoutGlyphs(QWidget *window, int *count)
{
    QStringList out;
    int texts = 0;
    for (QWidget *c : Fncts::WindowControls(window)) {
        QStringList all = TextsOf(c);
        // Tooltip lines are checked as well, since the same font draws them.
        all += c->toolTip().split(u'\n');
        for (const QString &text : std::as_const(all)) {
            // Blank texts are neither checked nor counted.
            if (text.trimmed().isEmpty())
                continue;
            ++texts;
            if (MissingGlyphs(text, c->font()) != 0)
                out << c->objectName() + QStringLiteral(": ") + text;
        }
    }
    // The count is optional and tells the caller how many non-blank texts were examined.
    if (count)
        *count = texts;
    return out;
}

} // namespace CaptionFit
