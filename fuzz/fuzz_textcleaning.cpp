// Text cleaning: the UTF-8 checks against each other, the repair of bad UTF-8, and
// the cleaning of typed names.
#include "FuzzInput.h"

#include "util/Fncts_TextCleaning.h"
#include "platform/Utf8Check.h"

namespace {

// Tab, LF and CR are left out here because the cleaning may keep them; every other code below 32
// must be gone.
bool isControl(QChar c)
{
    return c.unicode() < 32 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));

    // The fast checks and the portable one agree, from every start within a block.
    static const QList<Utf8Check::Check> checks = Utf8Check::ChecksHere();
    // Starts 0 to 64, or fewer for a short input, put the view's first byte at every offset within
    // a block, so the fast checks meet misaligned starts and tails.
    for (qsizetype from = 0; from < qMin<qsizetype>(all.size(), 65); ++from) {
        const QByteArrayView view(all.constData() + from, all.size() - from);
        const bool expected = Utf8Check::IsValidPortable(view);
        FUZZ_CHECK(Utf8Check::IsValid(view) == expected);
        // Each check this machine offers must agree with the portable one, not only the one
        // IsValid chooses.
        for (const Utf8Check::Check &check : checks)
            FUZZ_CHECK(check.isValid(view) == expected);
    }
    // The repair must give valid UTF-8 that is never longer than the input, and it must leave the
    // input as it is when EncodValide accepts it.
    const QByteArray repaired = Fncts::NettoiBadEncod(all);
    FUZZ_CHECK(Utf8Check::IsValidPortable(repaired));
    FUZZ_CHECK(repaired.size() <= all.size());
    if (Fncts::EncodValide(all))
        FUZZ_CHECK(repaired == all);
    // With these encodings the repair gives back the bytes unchanged.
    for (auto e : { QStringConverter::Latin1, QStringConverter::Utf16LE, QStringConverter::Utf32 }) {
        Fncts::EncodValide(all, e);
        FUZZ_CHECK(Fncts::NettoiBadEncod(all, e) == all);
    }

    FuzzInput in(data, size);
    const uint8_t flags = in.byte();
    // The signed byte gives -128 to 127; only a positive value is checked as a limit, so 5 means
    // at most 5 characters, a surrogate pair counting as one.
    const qint16 maxLength = qint16(int8_t(in.byte()));
    // Both sets end at a 0xFF byte, and an odd last byte of each is dropped, since the text is
    // read two bytes to a unit.
    const QString extraRemove = FuzzInput::utf16(in.bytes());
    const QString collapseSet = FuzzInput::utf16(in.bytes());
    const QString text = FuzzInput::utf16(in.rest());
    const bool trim = flags & 1;
    const bool lineEnds = flags & 2;
    const QString purged = Fncts::PurgeTexte(text, maxLength, extraRemove, collapseSet, trim, lineEnds);
    for (qsizetype i = 0; i < purged.size(); ++i) {
        const QChar c = purged.at(i);
        FUZZ_CHECK(!isControl(c));
        FUZZ_CHECK(!lineEnds || (c != QLatin1Char('\n') && c != QLatin1Char('\r')));
        // A high surrogate must be followed by a low one, and the index steps over it; any low
        // surrogate met on its own fails.
        if (c.isHighSurrogate())
            FUZZ_CHECK(i + 1 < purged.size() && purged.at(++i).isLowSurrogate());
        else
            FUZZ_CHECK(!c.isLowSurrogate());
    }
    if (maxLength > 0)
        FUZZ_CHECK(characterCount(purged) <= maxLength);
    return 0;
}
