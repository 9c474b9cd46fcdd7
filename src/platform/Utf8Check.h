#pragma once

#include <QByteArrayView>
#include <QList>

namespace Utf8Check {

// True when the bytes are well-formed UTF-8: no stray or missing continuation
// byte, no overlong form, no surrogate, nothing past U+10FFFF. 64 bytes at a time
// where the processor has AVX-512, 32 where it has AVX2 (a text with many accents
// costs little more than reading it), Qt's check elsewhere.
bool IsValid(QByteArrayView bytes);

// Length of the well-formed UTF-8 sequence that starts at p (end excluded), or 0
// when none starts there.
int SequenceLength(const char *p, const char *end);

// The portable check alone, for tests that hold the fast one against it.
bool IsValidPortable(QByteArrayView bytes);

// Every check this processor can run, the portable one first, so tests can hold
// each against it whichever one IsValid picks.
struct Check
{
    const char *name;
    bool (*isValid)(QByteArrayView bytes);
};
QList<Check> ChecksHere();

} // namespace Utf8Check
