#include "platform/Utf8Check.h"

#include <QByteArray>

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VAMBROLITH_UTF8_AVX2 1
#include <immintrin.h>
#endif

namespace {

#ifdef VAMBROLITH_UTF8_AVX2

// Each 32-byte block is checked as a whole: three table look-ups on the nibbles of
// each byte and of the byte before it flag every two-byte pattern that can't occur
// in UTF-8; the bytes that must continue a three- or four-byte sequence are found
// from the bytes two and three places before. A block of ASCII costs one test.
constexpr char TooShort = 1 << 0;   // a lead byte, then no continuation byte
constexpr char TooLong = 1 << 1;    // ASCII, then a continuation byte
constexpr char Overlong3 = 1 << 2;  // 11100000 100_____
constexpr char TooLarge = 1 << 3;   // past U+10FFFF
constexpr char Surrogate = 1 << 4;  // 11101101 101_____
constexpr char Overlong2 = 1 << 5;  // 1100000_ 10______
constexpr char TooLarge1000 = 1 << 6;
constexpr char Overlong4 = 1 << 6;  // 11110000 1000____
constexpr char TwoConts = char(1 << 7); // two continuation bytes: right only inside a longer sequence
constexpr char Carry = TooShort | TooLong | TwoConts;

__attribute__((target("avx2"))) inline __m256i highNibbles(__m256i v)
{
    return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

__attribute__((target("avx2"))) inline __m256i bothLanes(__m128i table)
{
    return _mm256_broadcastsi128_si256(table);
}

__attribute__((target("avx2"))) bool isValidAvx2(const unsigned char *p, size_t n)
{
    const __m256i firstHigh = bothLanes(_mm_setr_epi8(
        TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, // 0_______
        TwoConts, TwoConts, TwoConts, TwoConts,                                  // 10______
        TooShort | Overlong2,                                                    // 1100____
        TooShort,                                                                // 1101____
        TooShort | Overlong3 | Surrogate,                                        // 1110____
        TooShort | TooLarge | TooLarge1000 | Overlong4));                        // 1111____
    constexpr char Big = Carry | TooLarge | TooLarge1000;
    const __m256i firstLow = bothLanes(_mm_setr_epi8(
        Carry | Overlong3 | Overlong2 | Overlong4, // ____0000
        Carry | Overlong2,                         // ____0001
        Carry, Carry,                              // ____001_
        Carry | TooLarge,                          // ____0100
        Big, Big, Big,                             // ____0101, ____011_
        Big, Big, Big, Big, Big,                   // ____1000 to ____1100
        Big | Surrogate,                           // ____1101
        Big, Big));
    const __m256i secondHigh = bothLanes(_mm_setr_epi8(
        TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, // 0_______
        TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge1000 | Overlong4,           // 1000____
        TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge,                           // 1001____
        TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,                           // 101_____
        TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,
        TooShort, TooShort, TooShort, TooShort));                                        // 11______
    // A lead byte in the last three places of a block needs bytes of the next.
    const __m256i cutAtEnd = _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              char(0xF0 - 1), char(0xE0 - 1), char(0xC0 - 1));
    const __m256i lowNibble = _mm256_set1_epi8(0x0F);
    const __m256i topBit = _mm256_set1_epi8(char(0x80));

    __m256i previous = _mm256_setzero_si256();
    __m256i error = _mm256_setzero_si256();
    __m256i previousCut = _mm256_setzero_si256();
    alignas(32) unsigned char tail[32] = {};
    for (size_t i = 0; i < n; i += 32) {
        __m256i input;
        if (n - i >= 32) {
            input = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i));
        } else {
            std::memcpy(tail, p + i, n - i); // padded with ASCII zeros
            input = _mm256_load_si256(reinterpret_cast<const __m256i *>(tail));
        }
        if (_mm256_movemask_epi8(input) == 0) {
            error = _mm256_or_si256(error, previousCut);
            previousCut = _mm256_setzero_si256();
        } else {
            // The bytes one, two and three places before each byte, across the block edge.
            const __m256i before = _mm256_permute2x128_si256(previous, input, 0x21);
            const __m256i prev1 = _mm256_alignr_epi8(input, before, 15);
            const __m256i prev2 = _mm256_alignr_epi8(input, before, 14);
            const __m256i prev3 = _mm256_alignr_epi8(input, before, 13);
            const __m256i special = _mm256_and_si256(
                _mm256_and_si256(_mm256_shuffle_epi8(firstHigh, highNibbles(prev1)),
                                 _mm256_shuffle_epi8(firstLow, _mm256_and_si256(prev1, lowNibble))),
                _mm256_shuffle_epi8(secondHigh, highNibbles(input)));
            // Only a byte two places after 111_____ or three after 1111____ reaches 0x80.
            const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(char(0xE0 - 0x80)));
            const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(char(0xF0 - 0x80)));
            const __m256i mustContinue = _mm256_and_si256(_mm256_or_si256(third, fourth), topBit);
            error = _mm256_or_si256(error, _mm256_xor_si256(mustContinue, special));
            previousCut = _mm256_subs_epu8(input, cutAtEnd);
        }
        previous = input;
    }
    error = _mm256_or_si256(error, previousCut);
    return _mm256_testz_si256(error, error);
}

bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

#endif

} // namespace

namespace Utf8Check {

int SequenceLength(const char *start, const char *stop)
{
    const auto *p = reinterpret_cast<const unsigned char *>(start);
    const auto *end = reinterpret_cast<const unsigned char *>(stop);
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int length;
    unsigned char low = 0x80; // bounds of the second byte
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0; // overlong
        else if (b == 0xED)
            high = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90; // overlong
        else if (b == 0xF4)
            high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    if (p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

bool IsValidPortable(QByteArrayView bytes)
{
    return QByteArray::fromRawData(bytes.data(), bytes.size()).isValidUtf8();
}

bool IsValid(QByteArrayView bytes)
{
#ifdef VAMBROLITH_UTF8_AVX2
    if (haveAvx2())
        return isValidAvx2(reinterpret_cast<const unsigned char *>(bytes.data()), size_t(bytes.size()));
#endif
    return IsValidPortable(bytes);
}

} // namespace Utf8Check
