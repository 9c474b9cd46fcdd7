/*
 * Cleans a typed game name: accented letters are folded by position through two matching tables,
 * disallowed characters are dropped, then the text is trimmed and capped, and the OK state and
 * final name both come from it.
 */
#include "gamefolders/GameNameCleaning.h"

#include "library/NameOrder.h"
#include "util/Fncts_TextCleaning.h"

namespace GameNameCleaning {

namespace {

const QString &foldFrom()
{
    static const QString s = QStringLiteral(u"çàéèìùâêîôûäëïöüÿÇÀÉÈÌÙÂÊÎÔÛÄËÏÖÜŸ");
    return s;
}

const QString &foldTo()
{
    static const QString s = QStringLiteral("caeeiuaeiouaeiouyCAEEIUAEIOUAEIOUY");
    return s;
}

bool allowed(QChar c)
{
    static const QString others = QStringLiteral("-_.~!'();@&=+$,[]# ");
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || others.contains(c);
}

} // namespace

QString EpurSaufCarAutoris(const QString &text, bool fold)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (fold) {
            // Both tables are 34 characters paired by index, e.g. 'é' at index 2 maps to 'e'.
            const qsizetype i = foldFrom().indexOf(c);
            if (i >= 0)
                c = foldTo().at(i);
        }
        if (allowed(c))
            out.append(c);
    }
    return out;
}

Step Clean(const QString &fieldText)
{
    // A lone space is not kept, but "ab " keeps its trailing space so typing can go on to a next
    // word.
    const bool keepSpace = fieldText.size() > 1 && fieldText.endsWith(QLatin1Char(' '));
    Step step;
    step.cleaned = Fncts::PurgeTexte(EpurSaufCarAutoris(fieldText, true), MaxLength, QString(), QStringLiteral(" ."),
                                     true, true);
    // Only over a non-empty name, so a field of only refused characters shows nothing.
    step.shown = keepSpace && !step.cleaned.isEmpty() ? step.cleaned + QLatin1Char(' ') : step.cleaned;
    return step;
}

bool OkEnabled(const QString &cleaned, const QString &refusedName)
{
    return !cleaned.isEmpty() && !SameNameAnyCase(cleaned, refusedName);
}

QString NameAtOk(const QString &fieldText)
{
    // Exactly one trailing space is removed.
    return fieldText.endsWith(QLatin1Char(' ')) ? fieldText.chopped(1) : fieldText;
}

} // namespace GameNameCleaning
