#include "platform/Utf8Check.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VAMBROLITH_UTF8_AVX2 1
#include <immintrin.h>
#endif

namespace {

#ifdef VAMBROLITH_UTF8_AVX2

// Each block is checked as a whole: three table look-ups on the nibbles of each
// byte and of the byte before it flag every two-byte pattern that can't occur in
// UTF-8; the bytes that must continue a three- or four-byte sequence are found
// from the bytes two and three places before. A block of ASCII costs one test.
// 64-byte blocks where the processor has AVX-512 (half the instructions per byte:
// valid text is checked about as fast as it is copied), 32-byte ones with AVX2.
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
constexpr char Big = Carry | TooLarge | TooLarge1000;

// A table of 16 entries in each 16-byte lane of a 64-byte vector (the look-ups
// work lane by lane); the 32-byte check loads its first half.
struct alignas(64) Table
{
    char bytes[64];
};

constexpr Table inEveryLane(const char (&entries)[16])
{
    Table t {};
    for (int i = 0; i < 64; ++i)
        t.bytes[i] = entries[i % 16];
    return t;
}

constexpr char FirstHighEntries[16] = {
    TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, TooLong, // 0_______
    TwoConts, TwoConts, TwoConts, TwoConts,                                  // 10______
    TooShort | Overlong2,                                                    // 1100____
    TooShort,                                                                // 1101____
    TooShort | Overlong3 | Surrogate,                                        // 1110____
    TooShort | TooLarge | TooLarge1000 | Overlong4,                          // 1111____
};
constexpr char FirstLowEntries[16] = {
    Carry | Overlong3 | Overlong2 | Overlong4, // ____0000
    Carry | Overlong2,                         // ____0001
    Carry, Carry,                              // ____001_
    Carry | TooLarge,                          // ____0100
    Big, Big, Big,                             // ____0101, ____011_
    Big, Big, Big, Big, Big,                   // ____1000 to ____1100
    Big | Surrogate,                           // ____1101
    Big, Big,
};
constexpr char SecondHighEntries[16] = {
    TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, TooShort, // 0_______
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge1000 | Overlong4,           // 1000____
    TooLong | Overlong2 | TwoConts | Overlong3 | TooLarge,                           // 1001____
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,                           // 101_____
    TooLong | Overlong2 | TwoConts | Surrogate | TooLarge,
    TooShort, TooShort, TooShort, TooShort,                                          // 11______
};
constexpr Table FirstHigh = inEveryLane(FirstHighEntries);
constexpr Table FirstLow = inEveryLane(FirstLowEntries);
constexpr Table SecondHigh = inEveryLane(SecondHighEntries);

// A lead byte in the last three places of a block needs bytes of the next: the
// limits a byte must not pass at each place, from the end of the block back.
constexpr Table cutLimits(int blockSize)
{
    Table t {};
    for (int i = 0; i < 64; ++i)
        t.bytes[i] = char(0xFF);
    t.bytes[blockSize - 3] = char(0xF0 - 1);
    t.bytes[blockSize - 2] = char(0xE0 - 1);
    t.bytes[blockSize - 1] = char(0xC0 - 1);
    return t;
}
constexpr Table CutAtEnd32 = cutLimits(32);
constexpr Table CutAtEnd64 = cutLimits(64);

// The running state of a check, kept in registers across blocks: the tables, the
// block before and the errors seen.
struct State32
{
    __m256i firstHigh, firstLow, secondHigh, cutAtEnd;
    __m256i previous, error;
};

struct State64
{
    __m512i firstHigh, firstLow, secondHigh, cutAtEnd;
    __m512i previous, error;
};

#define VAMBROLITH_AVX2 target("avx2")

__attribute__((VAMBROLITH_AVX2)) inline __m256i load32(const Table &t)
{
    return _mm256_load_si256(reinterpret_cast<const __m256i *>(t.bytes));
}

__attribute__((VAMBROLITH_AVX2)) inline __m256i highNibbles(__m256i v)
{
    return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

// Checks one block against the block before it.
__attribute__((VAMBROLITH_AVX2)) inline void checkBlock(State32 &s, __m256i input)
{
    // The bytes one, two and three places before each byte, across the block edge.
    const __m256i before = _mm256_permute2x128_si256(s.previous, input, 0x21);
    const __m256i prev1 = _mm256_alignr_epi8(input, before, 15);
    const __m256i prev2 = _mm256_alignr_epi8(input, before, 14);
    const __m256i prev3 = _mm256_alignr_epi8(input, before, 13);
    const __m256i special = _mm256_and_si256(
        _mm256_and_si256(_mm256_shuffle_epi8(s.firstHigh, highNibbles(prev1)),
                         _mm256_shuffle_epi8(s.firstLow, _mm256_and_si256(prev1, _mm256_set1_epi8(0x0F)))),
        _mm256_shuffle_epi8(s.secondHigh, highNibbles(input)));
    // Only a byte two places after 111_____ or three after 1111____ reaches 0x80.
    const __m256i third = _mm256_subs_epu8(prev2, _mm256_set1_epi8(char(0xE0 - 0x80)));
    const __m256i fourth = _mm256_subs_epu8(prev3, _mm256_set1_epi8(char(0xF0 - 0x80)));
    const __m256i mustContinue = _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(char(0x80)));
    s.error = _mm256_or_si256(s.error, _mm256_xor_si256(mustContinue, special));
    s.previous = input;
}

// A block of ASCII, or the end, only needs the block before it to have ended its
// last sequence: no lead byte in its last three places that the rest can't hold.
__attribute__((VAMBROLITH_AVX2)) inline void asciiBlock(State32 &s, __m256i input)
{
    s.error = _mm256_or_si256(s.error, _mm256_subs_epu8(s.previous, s.cutAtEnd));
    s.previous = input;
}

__attribute__((VAMBROLITH_AVX2)) bool isValidAvx2(const unsigned char *p, size_t n)
{
    State32 s;
    s.firstHigh = load32(FirstHigh);
    s.firstLow = load32(FirstLow);
    s.secondHigh = load32(SecondHigh);
    s.cutAtEnd = load32(CutAtEnd32);
    s.previous = s.error = _mm256_setzero_si256();
    size_t i = 0;
    // Two blocks a step, one test for both: text with accents mixes ASCII and
    // other blocks too irregularly for a test per block to be foreseen.
    for (; n - i >= 64; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i + 32));
        if (_mm256_movemask_epi8(_mm256_or_si256(a, b)) == 0) {
            asciiBlock(s, b);
        } else {
            checkBlock(s, a);
            checkBlock(s, b);
        }
    }
    for (; i < n; i += 32) {
        alignas(32) unsigned char tail[32] = {}; // padded with ASCII zeros
        std::memcpy(tail, p + i, std::min<size_t>(32, n - i));
        const __m256i input = _mm256_load_si256(reinterpret_cast<const __m256i *>(tail));
        if (_mm256_movemask_epi8(input) == 0)
            asciiBlock(s, input);
        else
            checkBlock(s, input);
    }
    asciiBlock(s, _mm256_setzero_si256());
    return _mm256_testz_si256(s.error, s.error);
}

#undef VAMBROLITH_AVX2
#define VAMBROLITH_AVX512 target("avx2,avx512f,avx512bw,avx512vbmi")

__attribute__((VAMBROLITH_AVX512)) inline __m512i load64(const Table &t)
{
    return _mm512_load_si512(t.bytes);
}

// A look-up over the whole vector reads the low six bits of each index, and the
// tables repeat every 16 entries: the bits above the nibble need no clearing.
__attribute__((VAMBROLITH_AVX512)) inline __m512i lookUp(const __m512i &table, __m512i index)
{
    return _mm512_maskz_permutexvar_epi8(~__mmask64(0), index, table);
}

__attribute__((VAMBROLITH_AVX512)) inline __m512i highNibbleAndMore(__m512i v)
{
    return _mm512_srli_epi16(v, 4);
}

// Checks a block given the bytes one, two and three places before each of its bytes.
__attribute__((VAMBROLITH_AVX512)) inline void checkBytes(State64 &s, __m512i input, __m512i prev1, __m512i prev2,
                                                          __m512i prev3)
{
    const __m512i special = _mm512_ternarylogic_epi32(lookUp(s.firstHigh, highNibbleAndMore(prev1)),
                                                      lookUp(s.firstLow, prev1),
                                                      lookUp(s.secondHigh, highNibbleAndMore(input)),
                                                      0x80); // a & b & c
    const __m512i third = _mm512_subs_epu8(prev2, _mm512_set1_epi8(char(0xE0 - 0x80)));
    const __m512i fourth = _mm512_subs_epu8(prev3, _mm512_set1_epi8(char(0xF0 - 0x80)));
    const __m512i mustContinue =
        _mm512_ternarylogic_epi32(third, fourth, _mm512_set1_epi8(char(0x80)), 0xA8); // (a | b) & c
    s.error = _mm512_ternarylogic_epi32(s.error, mustContinue, special, 0xF6);       // a | (b ^ c)
}

// Checks a block against the block before it, both in registers.
__attribute__((VAMBROLITH_AVX512)) inline void checkBlock(State64 &s, __m512i input)
{
    // Each 16-byte lane of before holds the lane that comes before input's lane.
    const __m512i before = _mm512_permutex2var_epi64(s.previous, _mm512_setr_epi64(6, 7, 8, 9, 10, 11, 12, 13), input);
    checkBytes(s, input, _mm512_alignr_epi8(input, before, 15), _mm512_alignr_epi8(input, before, 14),
               _mm512_alignr_epi8(input, before, 13));
    s.previous = input;
}

__attribute__((VAMBROLITH_AVX512)) inline void asciiBlock(State64 &s, __m512i input)
{
    s.error = _mm512_or_si512(s.error, _mm512_subs_epu8(s.previous, s.cutAtEnd));
    s.previous = input;
}

__attribute__((VAMBROLITH_AVX512)) inline bool isAscii(__m512i v)
{
    return _mm512_movepi8_mask(v) == 0;
}

__attribute__((VAMBROLITH_AVX512)) bool isValidAvx512(const unsigned char *p, size_t n)
{
    State64 s;
    s.firstHigh = load64(FirstHigh);
    s.firstLow = load64(FirstLow);
    s.secondHigh = load64(SecondHigh);
    s.cutAtEnd = load64(CutAtEnd64);
    s.previous = s.error = _mm512_setzero_si512();
    size_t i = 0;
    // Text with other bytes than ASCII most likely goes on so: after such bytes,
    // a few steps are checked without looking for ASCII first.
    int untested = 0;
    for (; n - i >= 128; i += 128) {
        const __m512i a = _mm512_loadu_si512(p + i);
        const __m512i b = _mm512_loadu_si512(p + i + 64);
        if (untested > 0) {
            --untested;
        } else if (isAscii(_mm512_or_si512(a, b))) {
            asciiBlock(s, b);
            continue;
        } else {
            untested = 3;
        }
        checkBlock(s, a);
        checkBlock(s, b);
    }
    for (; i < n; i += 64) {
        // A masked load reads no byte past the end; the bytes masked out are ASCII zeros.
        const size_t left = n - i;
        const __mmask64 mask = left >= 64 ? ~__mmask64(0) : (__mmask64(1) << left) - 1;
        const __m512i input = _mm512_maskz_loadu_epi8(mask, p + i);
        if (isAscii(input))
            asciiBlock(s, input);
        else
            checkBlock(s, input);
    }
    asciiBlock(s, _mm512_setzero_si512());
    return _mm512_test_epi8_mask(s.error, s.error) == 0;
}

#undef VAMBROLITH_AVX512

bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

bool haveAvx512()
{
    static const bool have = haveAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512vbmi");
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
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto n = size_t(bytes.size());
#ifdef VAMBROLITH_UTF8_AVX2
    if (haveAvx512())
        return isValidAvx512(p, n);
    if (haveAvx2())
        return isValidAvx2(p, n);
#endif
    return IsValidPortable(bytes);
}

QList<Check> ChecksHere()
{
    QList<Check> checks { { "portable", IsValidPortable } };
#ifdef VAMBROLITH_UTF8_AVX2
    if (haveAvx2()) {
        checks.append({ "AVX2", [](QByteArrayView b) {
                           return isValidAvx2(reinterpret_cast<const unsigned char *>(b.data()), size_t(b.size()));
                       } });
    }
    if (haveAvx512()) {
        checks.append({ "AVX-512", [](QByteArrayView b) {
                           return isValidAvx512(reinterpret_cast<const unsigned char *>(b.data()), size_t(b.size()));
                       } });
    }
#endif
    return checks;
}

} // namespace Utf8Check
