/*
 * Converts records to and from their binary file form by walking a RecordLayout field by field, so
 * no code is written per record type. Writer appends each value in little-endian order: Byte 1
 * byte, Integer 2, Long 4, Double its 8 raw bytes, String a 16-bit length then code page 1250
 * text, and a dynamic array a 16-bit dimension count and count/lower pairs before its elements.
 * Reader follows the same order, checks every length against the bytes left, and rejects bounds
 * the remaining bytes cannot hold. Both share RecordWalk, whose stack of path frames is rendered
 * into error messages. The file functions wrap these with atomic writing and with mapped or
 * buffered reading.
 */
#include "recordlayout.h"

#include "cp1250.h"
#include "filewrite.h"
#include "recordjson.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace qv {

// Prints the array name and the three indices to stderr, then aborts the process; it never
// returns.
void failBounds(const char* what, int i, int j, int k)
{
    std::fprintf(stderr, "index out of bounds: %s array (%d, %d, %d)\n", what, i, j, k);
    std::abort();
}

namespace {

// Where the walk is, for error messages: `keywords(3).dialogues(1, 2).lines(4)`.
struct PathFrame {
    const Field* field;
    const Bound* dims = nullptr; // bounds of the array being walked, when it is one
    int rank = 0;
    std::int64_t index = -1;     // flat index of the element, -1 for the field itself
};

// The flat index is split with the first dimension varying fastest: index % count gives the offset
// in that dimension, then the index is divided by count. Example: dims (lower 1, count 3) and
// (lower 0, count 2) with index 4 give 4 % 3 = 1, so 2, then 4 / 3 = 1, 1 % 2 = 1, so 1: "name(2,
// 1)". An empty path renders as "(record)".
QString renderPath(const std::vector<PathFrame>& path)
{
    QString out;
    for (const PathFrame& f : path) {
        if (!out.isEmpty())
            out += QLatin1Char('.');
        out += QLatin1String(f.field->name);
        if (f.index >= 0 && f.rank > 0) {
            out += QLatin1Char('(');
            std::int64_t rest = f.index;
            for (int d = 0; d < f.rank; ++d) {
                // A zero count is treated as 1 so the modulo and division below never divide by
                // zero.
                const std::int64_t count = f.dims[d].count > 0 ? f.dims[d].count : 1;
                if (d)
                    out += QStringLiteral(", ");
                out += QString::number(f.dims[d].lower + rest % count);
                rest /= count;
            }
            out += QLatin1Char(')');
        }
    }
    return out.isEmpty() ? QStringLiteral("(record)") : out;
}

// Product of the declared counts; a rank of 0 gives 1.
std::int64_t fixedCount(const Field& f)
{
    std::int64_t n = 1;
    for (int d = 0; d < f.rank; ++d)
        n *= f.fixedDims[d].count;
    return n;
}

// Walks a record's fields in file order and keeps the path for error messages; the reader and the writer
// supply what happens to each value and to a dynamic array's descriptor.
template <class Derived>
class RecordWalk {
public:
    RecordWalk() { m_path.reserve(16); }

    // On failure the frame is not popped, so the path still ends at the failing field when the
    // error is rendered.
    bool record(const RecordLayout& layout, void* rec)
    {
        for (const Field& f : layout) {
            m_path.push_back({&f});
            if (!field(f, rec))
                return false;
            m_path.pop_back();
        }
        return true;
    }
    QString error() const { return m_error; }

protected:
    Derived& self() { return static_cast<Derived&>(*this); }

    // For a dynamic array the descriptor step runs first: the writer emits the bounds, the reader
    // checks them and re-dimensions the array, and only then are dims, rank and total read from
    // it.
    bool field(const Field& f, void* rec)
    {
        switch (f.shape) {
        case Shape::Scalar: return self().value(f, f.address(rec));
        case Shape::Fixed:
            m_path.back().dims = f.fixedDims;
            m_path.back().rank = f.rank;
            return elements(f, static_cast<char*>(f.address(rec)), fixedCount(f));
        case Shape::Dynamic: {
            auto* arr = static_cast<DynArrayBase*>(f.address(rec));
            if (!self().descriptor(f, arr))
                return false;
            m_path.back().dims = arr->dims().data();
            m_path.back().rank = arr->rank();
            return elements(f, static_cast<char*>(f.dynData(arr)), arr->total());
        }
        }
        return false;
    }

    // The frame is kept by position: nested records push frames, which may move the others.
    bool elements(const Field& f, char* first, std::int64_t count)
    {
        // Index of this field's own frame.
        const std::size_t frame = m_path.size() - 1;
        for (std::int64_t n = 0; n < count; ++n) {
            m_path[frame].index = n;
            if (!self().value(f, first + n * std::int64_t(f.stride)))
                return false;
        }
        // Back to -1 so the frame names the field itself rather than its last element.
        m_path[frame].index = -1;
        return true;
    }

    std::vector<PathFrame> m_path;
    QString m_error;
};

// --- writing ---------------------------------------------------------------------------------

class Writer : public RecordWalk<Writer> {
public:
    explicit Writer(QByteArray& out) : m_out(out) {}

private:
    friend class RecordWalk<Writer>;

    // Appends the little-endian bytes of v.
    template <class T>
    void raw(T v)
    {
        const T le = qToLittleEndian(v);
        m_out.append(reinterpret_cast<const char*>(&le), sizeof le);
    }

    // Writer errors carry only the path; there is no byte offset to report.
    bool fail(const QString& what)
    {
        m_error = renderPath(m_path) + QStringLiteral(": ") + what;
        return false;
    }

    bool value(const Field& f, void* p)
    {
        switch (f.kind) {
        case Kind::Byte: m_out.append(char(*static_cast<const quint8*>(p))); return true;
        case Kind::Integer: raw(*static_cast<const qint16*>(p)); return true;
        case Kind::Long: raw(*static_cast<const qint32*>(p)); return true;
        // The Double is copied as its 64-bit pattern, so NaN, infinities and negative zero come
        // back bit for bit.
        case Kind::Double: {
            quint64 bits;
            std::memcpy(&bits, p, 8);
            raw(bits);
            return true;
        }
        case Kind::String: {
            const QString& s = *static_cast<const QString*>(p);
            // A zero length is reserved first and patched once the encoded size is known; n
            // excludes the two length bytes. Example: "ab" at offset L leaves the size at L + 4,
            // so n = L + 4 - L - 2 = 2.
            const qsizetype lengthAt = m_out.size();
            raw(quint16(0));
            qsizetype bad = -1;
            // On failure bad is the index of the first character that cannot be encoded; the
            // message shows it counted from 1.
            if (!appendCp1250(s, m_out, &bad))
                return fail(QStringLiteral("character U+%1 at position %2 is not in code page 1250")
                                .arg(uint(s.at(bad).unicode()), 4, 16, QLatin1Char('0')).arg(bad + 1));
            const qsizetype n = m_out.size() - lengthAt - 2;
            if (n > 0xFFFF)
                return fail(QStringLiteral("text of %1 bytes is longer than the 65535 a file can hold").arg(n));
            const quint16 le = qToLittleEndian(quint16(n));
            std::memcpy(m_out.data() + lengthAt, &le, 2);
            return true;
        }
        case Kind::Record: return record(*f.record, p);
        }
        return false;
    }

    // Dimensions are written last first, each as count then lower; an array never dimensioned
    // writes only a count of 0.
    bool descriptor(const Field&, DynArrayBase* arr)
    {
        const auto& dims = arr->dims();
        raw(quint16(dims.size()));
        for (auto d = dims.rbegin(); d != dims.rend(); ++d) {
            raw(qint32(d->count));
            raw(qint32(d->lower));
        }
        return true;
    }

    QByteArray& m_out;
};

// --- reading ---------------------------------------------------------------------------------

class Reader : public RecordWalk<Reader> {
public:
    // The bytes are not copied: they must outlive the reader, since m_short keys point into them.
    Reader(const char* bytes, qsizetype size) : m_p(reinterpret_cast<const uchar*>(bytes)), m_size(size) {}

private:
    friend class RecordWalk<Reader>;

    qsizetype left() const { return m_size - m_pos; }

    bool fail(const QString& what, qsizetype at)
    {
        m_error = QStringLiteral("byte %1: %2: %3").arg(at).arg(renderPath(m_path), what);
        return false;
    }
    // Every take is preceded by need, so take never reads past the end.
    bool need(qsizetype n, const char* what)
    {
        if (left() >= n)
            return true;
        return fail(QStringLiteral("file ends inside %1 (needs %2 bytes, %3 left)").arg(QLatin1String(what)).arg(n).arg(left()),
                    m_pos);
    }
    template <class T>
    T take()
    {
        const T v = qFromLittleEndian<T>(m_p + m_pos);
        m_pos += sizeof(T);
        return v;
    }

    bool value(const Field& f, void* p)
    {
        switch (f.kind) {
        case Kind::Byte:
            if (!need(1, "a Byte"))
                return false;
            *static_cast<quint8*>(p) = m_p[m_pos++];
            return true;
        case Kind::Integer:
            if (!need(2, "an Integer"))
                return false;
            *static_cast<qint16*>(p) = take<qint16>();
            return true;
        case Kind::Long:
            if (!need(4, "a Long"))
                return false;
            *static_cast<qint32*>(p) = take<qint32>();
            return true;
        case Kind::Double: {
            if (!need(8, "a Double"))
                return false;
            const quint64 bits = take<quint64>();
            std::memcpy(p, &bits, 8);
            return true;
        }
        case Kind::String: {
            if (!need(2, "the length of a String"))
                return false;
            const qsizetype at = m_pos;
            const quint16 n = take<quint16>();
            // The length is checked against the bytes left before the text is sliced.
            if (left() < n)
                return fail(QStringLiteral("String of %1 bytes runs past the end of the file (%2 bytes left)").arg(n).arg(left()), at);
            const char* text = reinterpret_cast<const char*>(m_p + m_pos);
            m_pos += n;
            // Texts longer than kShortText are decoded each time; shorter ones go through the
            // cache below.
            if (n > kShortText) {
                *static_cast<QString*>(p) = fromCp1250(text, n);
                return true;
            }
            // Short texts (comma lists, numbers, names) repeat a lot: equal ones share one copy.
            auto [it, added] = m_short.try_emplace(std::string_view(text, n));
            // The first sighting of a byte sequence decodes it; later equal ones assign the cached
            // QString.
            if (added)
                it->second = fromCp1250(text, n);
            *static_cast<QString*>(p) = it->second;
            return true;
        }
        case Kind::Record: return record(*f.record, p);
        }
        return false;
    }

    bool descriptor(const Field& f, DynArrayBase* arr)
    {
        // Offset of the descriptor, kept for messages about the descriptor as a whole.
        const qsizetype at = m_pos;
        if (!need(2, "the dimension count of an array"))
            return false;
        const quint16 d = take<quint16>();
        // A count of 0 means the array was never dimensioned: it gets empty bounds and no elements
        // follow.
        if (d == 0) {
            f.dynSetDims(arr, {});
            return true;
        }
        // Any nonzero count other than the declared rank is rejected.
        if (d != f.dynRank)
            return fail(QStringLiteral("array has %1 dimensions, %2 expected").arg(d).arg(f.dynRank), at);
        if (!need(qsizetype(d) * 8, "the bounds of an array"))
            return false;
        std::vector<Bound> dims(d);
        // Counting k down undoes the writer's last-first order, so dims[0] is the first dimension.
        for (int k = d - 1; k >= 0; --k) {
            const qsizetype pairAt = m_pos;
            const qint32 count = take<qint32>();
            const qint32 lower = take<qint32>();
            if (count < 0)
                return fail(QStringLiteral("negative element count %1 for dimension %2").arg(count).arg(k + 1), pairAt);
            // One past the upper bound must still be a bound, or a loop over the array never ends.
            if (std::int64_t(lower) + count - 1 >= std::numeric_limits<qint32>::max())
                return fail(QStringLiteral("bounds of dimension %1 overflow (lower %2, count %3)").arg(k + 1).arg(lower).arg(count),
                            pairAt);
            // Stored only after both checks pass. Example: lower 1 with count 2147483647 gives 1 +
            // 2147483647 - 1 = 2147483647, which is not below the qint32 maximum and is rejected
            // above.
            dims[k] = Bound{lower, count};
        }
        // Every element takes at least minBytes, so more elements than the bytes left can hold cannot be right.
        const std::int64_t minBytes = std::max(1, minimumElementBytes(f));
        // max(1, ...) keeps the division defined for elements whose minimum is zero bytes.
        // Example: 100 bytes left with Long elements gives a limit of 25.
        const std::int64_t limit = left() / minBytes;
        std::int64_t total = 1;
        bool tooMany = false;
        // total > limit / count is tested before multiplying, so the product never overflows.
        // Example: limit 25 and counts 5 x 6: 1 > 5 is false, total becomes 5; 5 > 25 / 6 = 4 is
        // true, so tooMany. A zero count anywhere makes the array empty, which needs no bytes, so
        // it clears tooMany.
        for (const Bound& b : dims) {
            if (b.count == 0) {
                total = 0;
                tooMany = false;
                break;
            }
            if (!tooMany && total > limit / b.count)
                tooMany = true;
            else if (!tooMany)
                total *= b.count;
        }
        // An empty array's other dimensions cost no bytes, but its JSON form writes them out: keep them modest.
        tooMany = tooMany || emptyShape(dims.data(), int(dims.size()), kEmptyShapeAllowance + limit + 1) > kEmptyShapeAllowance + limit;
        // The empty-shape test caps emptyShape just past the allowance, so it stops counting
        // there. The message lists each claimed count, such as "5 x 6".
        if (tooMany || total > limit) {
            QStringList counts;
            for (const Bound& b : dims)
                counts << QString::number(b.count);
            return fail(QStringLiteral("array claims %1 elements of at least %2 bytes each, only %3 bytes left")
                            .arg(counts.join(QStringLiteral(" x ")))
                            .arg(minBytes)
                            .arg(left()),
                        at);
        }
        // The array is re-dimensioned only after every check passes.
        f.dynSetDims(arr, std::move(dims));
        return true;
    }

    // Texts of at most this many bytes are shared through m_short.
    static constexpr int kShortText = 12;
    // How many empty [] the JSON form of an empty array may write beyond the byte limit.
    static constexpr std::int64_t kEmptyShapeAllowance = 65536;
    const uchar* m_p;
    qsizetype m_size;
    qsizetype m_pos = 0;
    std::unordered_map<std::string_view, QString> m_short; // keys point into the bytes being decoded
};

} // namespace

// out is cleared first, so a successful encode holds only this record. The cast removes const only
// because the walker takes void*; the Writer only reads through it.
bool encodeRecord(const RecordLayout& layout, const void* record, QByteArray& out, QString* error)
{
    out.clear();
    Writer w(out);
    if (w.record(layout, const_cast<void*>(record)))
        return true;
    if (error)
        *error = w.error();
    return false;
}

// Decoding fills record in place and does not undo partial work on failure; the template wrappers
// decode into a fresh record for that reason.
bool decodeRecord(const RecordLayout& layout, const char* bytes, qsizetype size, void* record, QString* error)
{
    Reader r(bytes, size);
    if (r.record(layout, record))
        return true;
    if (error)
        *error = r.error();
    return false;
}

// If encoding fails nothing is written and the message starts with the path.
bool writeRecordFile(const QString& path, const RecordLayout& layout, const void* record, QString* error)
{
    QByteArray bytes;
    QString why;
    if (!encodeRecord(layout, record, bytes, &why)) {
        if (error)
            *error = path + QStringLiteral(": not written: ") + why;
        return false;
    }
    return writeFileAtomically(path, bytes, error);
}

// The mapping belongs to file, which lives until decoding finishes, so the mapped bytes stay valid
// throughout.
bool readRecordFile(const QString& path, const RecordLayout& layout, void* record, QString* error)
{
    QFile file;
    if (!openInputFile(path, file, error))
        return false;
    const qint64 size = file.size();
    QByteArray copy;
    const char* bytes = nullptr;
    // Mapping spares a copy of the whole file; files that cannot be mapped (empty ones, pipes) are read.
    if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        bytes = reinterpret_cast<const char*>(mapped);
    } else {
        copy = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            if (error)
                *error = path + QStringLiteral(": cannot read: ") + file.errorString();
            return false;
        }
        bytes = copy.constData();
    }
    QString why;
    // copy stays null when the file was mapped, and the file size is then used; otherwise the size
    // of what was read.
    const bool ok = decodeRecord(layout, bytes, copy.isNull() ? qsizetype(size) : copy.size(), record, &why);
    if (!ok && error)
        *error = path + QStringLiteral(": ") + why;
    return ok;
}

// Reads the whole file; a read error is reported with the path in front.
bool readFileBytes(const QString& path, QByteArray& bytes, QString* error)
{
    QFile file;
    if (!openInputFile(path, file, error))
        return false;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = path + QStringLiteral(": cannot read: ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace qv
