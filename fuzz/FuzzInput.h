#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Cuts a fuzzer's input into the values a harness needs: small numbers from the
// front, then byte strings and texts from the rest.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    bool flag() { return byte() & 1; }

    // Up to the next 0xFF byte (or the end), without copying the input.
    QByteArray bytes()
    {
        const size_t from = m_at;
        while (m_at < m_size && m_data[m_at] != 0xFF)
            ++m_at;
        const QByteArray piece(reinterpret_cast<const char *>(m_data + from), qsizetype(m_at - from));
        if (m_at < m_size)
            ++m_at;
        return piece;
    }
    QByteArray rest()
    {
        const QByteArray piece(reinterpret_cast<const char *>(m_data + m_at), qsizetype(m_size - m_at));
        m_at = m_size;
        return piece;
    }

    // A text as UTF-16 units taken two bytes at a time, lone surrogates included,
    // as a QString may hold them.
    static QString utf16(const QByteArray &b)
    {
        return QString(reinterpret_cast<const QChar *>(b.constData()), b.size() / 2);
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The characters of a text: a pair of surrogates counts as one.
inline qsizetype characterCount(const QString &s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i, ++n) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
    }
    return n;
}

// A property the code promises does not hold: reported as a crash, so that
// libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                          \
    do {                                                                                          \
        if (!(cond)) {                                                                            \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
