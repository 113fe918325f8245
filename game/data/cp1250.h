#pragma once
// Code page 1250 (Central European), the single-byte character set of every text our files hold.
// The five byte values the code page leaves unassigned decode to the C1 control characters of the same
// number and encode back to them, so any byte string survives a decode/encode round trip unchanged.
#include <QByteArray>
#include <QString>

namespace qv {

QString fromCp1250(const char* bytes, qsizetype length);
inline QString fromCp1250(const QByteArray& bytes) { return fromCp1250(bytes.constData(), bytes.size()); }

// Index of the first character that code page 1250 cannot hold, or -1 when the whole text fits.
qsizetype firstNonCp1250(const QString& text);
bool isCp1250(QChar c);

// Encodes `text`; characters outside the code page become '?'. Check with firstNonCp1250 where that matters.
QByteArray toCp1250(const QString& text);
// Appends the encoding of `text` to `out`; returns false (and leaves `out` unchanged) when a character
// does not fit, with its index in `badIndex`.
bool appendCp1250(const QString& text, QByteArray& out, qsizetype* badIndex = nullptr);

} // namespace qv
