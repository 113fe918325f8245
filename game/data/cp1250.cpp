/*
 * Decodes and encodes code page 1250 text through one 128-entry table for the bytes 0x80 to 0xFF,
 * with bytes below 0x80 passing through as ASCII. Decoding indexes the table directly. Encoding
 * uses a reverse table over every UTF-16 unit, built from the same table on first use.
 * firstNonCp1250 and isCp1250 report what cannot be encoded, appendCp1250 refuses the whole text,
 * and toCp1250 substitutes '?'.
 */
#include "cp1250.h"

#include <array>

namespace qv {
namespace {

// UTF-16 unit for each byte 0x80..0xFF, indexed by the byte minus 0x80.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Unicode -> byte for the characters at or above 0x80; 0 marks "not in the code page".
const std::array<unsigned char, 0x10000>& reverseTable()
{
    // Built once, on first call, by a function-local static, so concurrent first calls see a
    // single initialisation.
    static const auto table = [] {
        std::array<unsigned char, 0x10000> t{};
        for (int b = 0; b < 128; ++b)
            t[kHigh[b]] = static_cast<unsigned char>(0x80 + b);
        return t;
    }();
    return table;
}

inline int encodeOne(char16_t u)
{
    if (u < 0x80)
        return u;
    // Every entry written holds a byte of 0x80 or more, so a zero can only mean the unit is absent
    // from the table.
    const unsigned char b = reverseTable()[u];
    return b ? b : -1;
}

} // namespace

static QString fromCp1250Table(const char* bytes, qsizetype length);

QString fromCp1250(const char* bytes, qsizetype length)
{
    if (length == 0)
        return QString();
    // Plain ASCII, by far the most common text, is the same in Latin-1, which Qt widens fast.
    const auto* src = reinterpret_cast<const unsigned char*>(bytes);
    // The OR of all bytes has its top bit set exactly when some byte is 0x80 or above: "abc" ORs
    // to 0x63 and takes the Latin-1 path.
    unsigned char high = 0;
    for (qsizetype i = 0; i < length; ++i)
        high |= src[i];
    if (high < 0x80)
        return QString::fromLatin1(bytes, length);
    return fromCp1250Table(bytes, length);
}

static QString fromCp1250Table(const char* bytes, qsizetype length)
{
    QString out(length, Qt::Uninitialized);
    // One output unit per input byte, so the string is sized to the byte count and filled in
    // place.
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const auto* src = reinterpret_cast<const unsigned char*>(bytes);
    for (qsizetype i = 0; i < length; ++i) {
        const unsigned char b = src[i];
        dst[i] = b < 0x80 ? char16_t(b) : kHigh[b - 0x80];
    }
    return out;
}

bool isCp1250(QChar c) { return encodeOne(c.unicode()) >= 0; }

qsizetype firstNonCp1250(const QString& text)
{
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        if (encodeOne(s[i]) < 0)
            return i;
    return -1;
}

bool appendCp1250(const QString& text, QByteArray& out, qsizetype* badIndex)
{
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    // Grown for one byte per character up front; each UTF-16 unit encodes to exactly one byte.
    out.resize(start + n);
    char* dst = out.data() + start;
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    // Fetched once outside the loop; the lookup below is encodeOne's rule inlined.
    const auto& table = reverseTable();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        const int b = u < 0x80 ? int(u) : (table[u] ? table[u] : -1);
        if (b < 0) {
            // Truncates back to the size on entry, so bytes written for earlier characters are
            // dropped too.
            out.resize(start);
            if (badIndex)
                *badIndex = i;
            return false;
        }
        dst[i] = static_cast<char>(b);
    }
    return true;
}

QByteArray toCp1250(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const int b = encodeOne(s[i]);
        // Each unit that cannot be encoded gives one '?', so the output always has exactly
        // text.size() bytes.
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

} // namespace qv
