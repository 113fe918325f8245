/*
 * Converts a record described by a RecordLayout to indented JSON and back. JsonWriter walks the
 * layout's fields and writes scalars directly, fixed and dynamic arrays as nested JSON arrays with
 * the first index outermost, and nested records recursively. JsonReader walks the same layout
 * against a parsed document, checking each value's type and range before storing it. It keeps a
 * stack of field frames so the first failure names its path. Each field must be present, unknown
 * fields are refused, and the document's byte count caps how many elements declared bounds may
 * claim.
 */
#include "recordjson.h"

#include "cp1250.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace qv {
namespace {

} // namespace

// Multiplies the counts up to the first empty dimension, clamping at `cap` after each step. For
// counts {3, 0, 5} it gives 3, the number of [] the nested form writes; with no dimensions or an
// empty first dimension it gives 1.
std::int64_t emptyShape(const Bound* dims, int rank, std::int64_t cap)
{
    std::int64_t n = 1;
    for (int d = 0; d < rank && dims[d].count > 0; ++d)
        n = std::min<std::int64_t>(n * dims[d].count, cap);
    return n;
}

namespace {

// Product of every count; any empty dimension makes it 0.
std::int64_t elementCount(const Bound* dims, int rank)
{
    std::int64_t n = 1;
    for (int d = 0; d < rank; ++d)
        n *= dims[d].count;
    return n;
}

// --- writing -----------------------------------------------------------------------------------

class JsonWriter {
public:
    QByteArray take() { return std::move(m_out); }

    // Writes `rec` as an object with one line per field, in layout order, indented two spaces per
    // level; the closing brace gets no trailing newline, which the caller adds.
    void record(const RecordLayout& layout, const void* rec, int level)
    {
        // Only read from; address() takes a non-const pointer.
        void* owner = const_cast<void*>(rec);
        m_out += "{\n";
        for (int i = 0; i < layout.fieldCount; ++i) {
            const Field& f = layout.fields[i];
            indent(level + 1);
            m_out += '"';
            m_out += f.name;
            m_out += "\": ";
            switch (f.shape) {
            case Shape::Scalar: value(f, f.address(owner), level + 1); break;
            case Shape::Fixed:
                nested(f, static_cast<const char*>(f.address(owner)), f.fixedDims, f.rank, 0, 0, level + 1);
                break;
            case Shape::Dynamic: dynamic(f, static_cast<DynArrayBase*>(f.address(owner)), level + 1); break;
            }
            m_out += i + 1 < layout.fieldCount ? ",\n" : "\n";
        }
        indent(level);
        m_out += '}';
    }

private:
    void indent(int level) { m_out.append(level * 2, ' '); }

    void string(const QString& s)
    {
        m_out += '"';
        for (QChar c : s) {
            const char16_t u = c.unicode();
            if (u == '"' || u == '\\') {
                m_out += '\\';
                m_out += char(u);
            } else if (u == '\n') {
                m_out += "\\n";
            } else if (u == '\r') {
                m_out += "\\r";
            } else if (u == '\t') {
                m_out += "\\t";
            } else if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
                // Six characters plus the terminator fit in eight bytes.
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(u));
                m_out += buf;
            } else if (u < 0x80) {
                m_out += char(u);
            } else {
                m_out += QString(c).toUtf8();
            }
        }
        m_out += '"';
    }

    void number(double d)
    {
        quint64 bits;
        std::memcpy(&bits, &d, 8);
        // JSON has no literal for infinities or NaN, and negative zero is kept apart from 0, so
        // these are written as a quoted hex bit pattern that the reader's Double case accepts.
        if (!std::isfinite(d) || (d == 0 && std::signbit(d))) {
            char buf[24];
            std::snprintf(buf, sizeof buf, "\"0x%016llx\"", static_cast<unsigned long long>(bits));
            m_out += buf;
            return;
        }
        char buf[40];
        // to_chars without a format gives the shortest text that reads back as the same double,
        // e.g. 0.1 as "0.1".
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        m_out.append(buf, r.ptr - buf);
    }

    void value(const Field& f, const void* p, int level)
    {
        switch (f.kind) {
        case Kind::Byte: m_out += QByteArray::number(*static_cast<const quint8*>(p)); break;
        case Kind::Integer: m_out += QByteArray::number(*static_cast<const qint16*>(p)); break;
        case Kind::Long: m_out += QByteArray::number(*static_cast<const qint32*>(p)); break;
        case Kind::Double: number(*static_cast<const double*>(p)); break;
        case Kind::String: string(*static_cast<const QString*>(p)); break;
        case Kind::Record: record(*f.record, p, level); break;
        }
    }

    // The elements of an array as nested JSON arrays, first index outermost; `flat` is the element index
    // (first index fastest) of this sub-array's first element.
    void nested(const Field& f, const char* first, const Bound* dims, int rank, int d, std::int64_t flat, int level)
    {
        // Memory is first index fastest, so dimension d strides by the product of the counts
        // before it. For 2 x 3, element [i][j] sits at i + 2 * j.
        std::int64_t mult = 1;
        for (int k = 0; k < d; ++k)
            mult *= dims[k].count;
        const int count = dims[d].count;
        const bool innermost = d == rank - 1;
        // Numbers of the innermost dimension go on one line; strings and records get a line each.
        const bool inlineNumbers = innermost && f.kind != Kind::String && f.kind != Kind::Record;
        if (count == 0) {
            m_out += "[]";
            return;
        }
        m_out += inlineNumbers ? "[" : "[\n";
        for (int i = 0; i < count; ++i) {
            const std::int64_t at = flat + i * mult;
            if (!inlineNumbers)
                indent(level + 1);
            if (innermost)
                value(f, first + at * std::int64_t(f.stride), level + 1);
            else
                nested(f, first, dims, rank, d + 1, at, level + 1);
            if (i + 1 < count)
                m_out += inlineNumbers ? ", " : ",\n";
        }
        if (!inlineNumbers) {
            m_out += '\n';
            indent(level);
        }
        m_out += ']';
    }

    void dynamic(const Field& f, DynArrayBase* arr, int level)
    {
        // An array that was never dimensioned is written as null, which the reader turns back into
        // one with no dimensions.
        if (!arr->dimensioned()) {
            m_out += "null";
            return;
        }
        const auto& dims = arr->dims();
        m_out += "{\n";
        indent(level + 1);
        m_out += "\"bounds\": [";
        for (std::size_t d = 0; d < dims.size(); ++d) {
            if (d)
                m_out += ", ";
            // Upper bound computed in 64 bits as lower + count - 1; an empty dimension at lower 5
            // is written [5, 4].
            m_out += '[' + QByteArray::number(dims[d].lower) + ", " + QByteArray::number(qint64(dims[d].lower) + dims[d].count - 1)
                + ']';
        }
        m_out += "],\n";
        indent(level + 1);
        m_out += "\"items\": ";
        nested(f, static_cast<const char*>(f.dynData(arr)), dims.data(), int(dims.size()), 0, 0, level + 1);
        m_out += '\n';
        indent(level);
        m_out += '}';
    }

    QByteArray m_out;
};

// --- reading -----------------------------------------------------------------------------------

class JsonReader {
public:
    // Reads `v` into `rec` field by field; on failure m_error holds the field path, and the frames
    // pushed so far are left in place.
    bool record(const RecordLayout& layout, const QJsonValue& v, void* rec)
    {
        if (!v.isObject())
            return fail(QStringLiteral("expected an object"));
        const QJsonObject obj = v.toObject();
        for (const Field& f : layout) {
            // Pushed before the lookup so that a "missing" error already names this field.
            m_path.push_back({f.name, {}, 0});
            const auto it = obj.constFind(QLatin1String(f.name));
            if (it == obj.constEnd())
                return fail(QStringLiteral("missing"));
            if (!field(f, it.value(), rec))
                return false;
            m_path.pop_back();
        }
        // Every layout field was found, and object keys are unique, so only a size difference can
        // mean extra keys.
        if (obj.size() != layout.fieldCount) {
            for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
                bool known = false;
                for (const Field& f : layout)
                    known = known || it.key() == QLatin1String(f.name);
                if (!known)
                    return fail(QStringLiteral("unknown field \"%1\"").arg(it.key()));
            }
        }
        return true;
    }
    QString error() const { return m_error; }

private:
    // One step of an error path: a field name and, while inside an array, the current index in
    // each of up to three dimensions.
    struct Frame {
        const char* name;
        std::array<int, 3> index;
        int rank;
    };

    // Formats the path as names joined by dots, with indices in parentheses, e.g. "a.b(2, 5):
    // expected a string"; an error outside every field is prefixed "(record)".
    bool fail(const QString& what)
    {
        QString path;
        for (const Frame& f : m_path) {
            if (!path.isEmpty())
                path += QLatin1Char('.');
            path += QLatin1String(f.name);
            if (f.rank > 0) {
                path += QLatin1Char('(');
                for (int d = 0; d < f.rank; ++d)
                    path += (d ? QStringLiteral(", ") : QString()) + QString::number(f.index[d]);
                path += QLatin1Char(')');
            }
        }
        m_error = (path.isEmpty() ? QStringLiteral("(record)") : path) + QStringLiteral(": ") + what;
        return false;
    }

    bool integer(const QJsonValue& v, double lo, double hi, double& out)
    {
        if (!v.isDouble())
            return fail(QStringLiteral("expected a number"));
        const double d = v.toDouble();
        // Refuses fractions and out-of-range values: 3.5 fails for every kind and 256 fails for
        // Byte.
        if (d != std::floor(d) || d < lo || d > hi)
            return fail(QStringLiteral("%1 is not a whole number from %2 to %3").arg(d).arg(lo).arg(hi));
        out = d;
        return true;
    }

    bool value(const Field& f, const QJsonValue& v, void* p)
    {
        double d = 0;
        switch (f.kind) {
        case Kind::Byte:
            if (!integer(v, 0, 255, d))
                return false;
            *static_cast<quint8*>(p) = quint8(d);
            return true;
        case Kind::Integer:
            if (!integer(v, -32768, 32767, d))
                return false;
            *static_cast<qint16*>(p) = qint16(d);
            return true;
        case Kind::Long:
            if (!integer(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), d))
                return false;
            *static_cast<qint32*>(p) = qint32(d);
            return true;
        case Kind::Double:
            if (v.isDouble()) {
                *static_cast<double*>(p) = v.toDouble();
                return true;
            }
            if (v.isString()) {
                const QString s = v.toString();
                // Exactly "0x" and 16 hex digits, the form the writer uses for the bit pattern.
                bool ok = s.size() == 18 && s.startsWith(QLatin1String("0x"));
                const quint64 bits = ok ? s.mid(2).toULongLong(&ok, 16) : 0;
                if (ok) {
                    std::memcpy(p, &bits, 8);
                    return true;
                }
            }
            return fail(QStringLiteral("expected a number or \"0x\" and 16 hex digits"));
        case Kind::String: {
            if (!v.isString())
                return fail(QStringLiteral("expected a string"));
            QString s = v.toString();
            const qsizetype bad = firstNonCp1250(s);
            if (bad >= 0)
                return fail(QStringLiteral("character U+%1 at position %2 is not in code page 1250")
                                .arg(uint(s.at(bad).unicode()), 4, 16, QLatin1Char('0'))
                                .arg(bad + 1));
            // Checked after the code page test; the limit is in UTF-16 units.
            if (s.size() > 0xFFFF)
                return fail(QStringLiteral("text of %1 characters is longer than the 65535 a file can hold").arg(s.size()));
            *static_cast<QString*>(p) = std::move(s);
            return true;
        }
        case Kind::Record: return record(*f.record, v, p);
        }
        return false;
    }

    bool nested(const Field& f, const QJsonValue& v, char* first, const Bound* dims, int rank, int d, std::int64_t flat)
    {
        if (!v.isArray())
            return fail(QStringLiteral("expected an array of %1 elements").arg(dims[d].count));
        const QJsonArray arr = v.toArray();
        if (arr.size() != dims[d].count)
            return fail(QStringLiteral("expected %1 elements, found %2").arg(dims[d].count).arg(arr.size()));
        std::int64_t mult = 1;
        for (int k = 0; k < d; ++k)
            mult *= dims[k].count;
        // By position: nested records push frames, which may move this one.
        const std::size_t frame = m_path.size() - 1;
        // Indexed by position because nested records push frames, and a reallocation would
        // invalidate a pointer or reference.
        m_path[frame].rank = rank;
        for (int i = 0; i < dims[d].count; ++i) {
            // Recorded as the declared index (lower bound + i), so messages use the array's own
            // numbering.
            m_path[frame].index[d] = dims[d].lower + i;
            const std::int64_t at = flat + i * mult;
            const bool ok = d == rank - 1 ? value(f, arr.at(i), first + at * std::int64_t(f.stride))
                                          : nested(f, arr.at(i), first, dims, rank, d + 1, at);
            if (!ok)
                return false;
        }
        // Cleared only by the outermost call, on success; on failure the indices stay for the
        // message.
        if (d == 0)
            m_path[frame].rank = 0;
        return true;
    }

    bool field(const Field& f, const QJsonValue& v, void* rec)
    {
        switch (f.shape) {
        case Shape::Scalar: return value(f, v, f.address(rec));
        case Shape::Fixed: return nested(f, v, static_cast<char*>(f.address(rec)), f.fixedDims, f.rank, 0, 0);
        case Shape::Dynamic: break;
        }
        auto* arr = static_cast<DynArrayBase*>(f.address(rec));
        // null means not dimensioned: the array is set to no dimensions.
        if (v.isNull()) {
            f.dynSetDims(arr, {});
            return true;
        }
        if (!v.isObject())
            return fail(QStringLiteral("expected null or an object with \"bounds\" and \"items\""));
        const QJsonObject obj = v.toObject();
        // Exactly two keys; "items" may be any value here, and nested checks its shape.
        if (obj.size() != 2 || !obj.value(QLatin1String("bounds")).isArray() || !obj.contains(QLatin1String("items")))
            return fail(QStringLiteral("expected exactly \"bounds\" and \"items\""));
        const QJsonArray bounds = obj.value(QLatin1String("bounds")).toArray();
        if (bounds.size() != f.dynRank)
            return fail(QStringLiteral("expected %1 pairs of bounds, found %2").arg(f.dynRank).arg(bounds.size()));
        std::vector<Bound> dims;
        for (const QJsonValue& b : bounds) {
            const QJsonArray pair = b.toArray();
            double lo = 0, hi = 0;
            // toArray of a value that is not an array gives an empty array, so this check catches
            // both cases.
            if (!b.isArray() || pair.size() != 2)
                return fail(QStringLiteral("a bound must be a pair [lower, upper]"));
            if (!integer(pair.at(0), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), lo)
                // An empty dimension starting at the lowest bound ends one below it.
                || !integer(pair.at(1), double(std::numeric_limits<qint32>::min()) - 1, std::numeric_limits<qint32>::max(), hi))
                return false;
            // Counted in 64 bits: [[-2147483648, 2147483647]] spans 2^32 elements, more than a count can hold.
            const std::int64_t count = std::int64_t(hi) - std::int64_t(lo) + 1;
            // A count of 0 is allowed (upper = lower - 1); below that the pair is refused.
            if (count < 0)
                return fail(QStringLiteral("upper bound %1 is below lower bound %2 minus one").arg(hi).arg(lo));
            // One past the upper bound must still be a bound, or a loop over the array never ends.
            if (hi >= std::numeric_limits<qint32>::max())
                return fail(QStringLiteral("upper bound %1 is too high (at most %2)").arg(qint64(hi)).arg(std::numeric_limits<qint32>::max() - 1));
            // E.g. [-2147483648, 0] spans 2147483649 elements, one more than a qint32 count can
            // hold.
            if (count > std::numeric_limits<qint32>::max())
                return fail(QStringLiteral("bounds [%1, %2] span %3 elements, more than a dimension can hold").arg(qint64(lo)).arg(qint64(hi)).arg(count));
            dims.push_back(Bound{qint32(lo), qint32(count)});
        }
        // A JSON text cannot hold more elements than it has bytes; refuse before allocating. An empty array
        // counts too: its nested form writes an [] for each index of the dimensions outside the first empty one.
        std::int64_t total = 1;
        // Clamped at budget + 1 so that the product cannot overflow and any excess still compares
        // as too large.
        for (const Bound& b : dims)
            total = b.count == 0 || total == 0 ? 0 : std::min<std::int64_t>(total * b.count, m_budget + 1);
        // Guards an empty array too: dims 1000000 x 0 claim no elements but would be written as a
        // million [] entries.
        const std::int64_t shape = emptyShape(dims.data(), int(dims.size()), m_budget + 1);
        if (total > m_budget || shape > m_budget)
            return fail(QStringLiteral("bounds claim more elements than the document holds"));
        f.dynSetDims(arr, dims);
        const Bound* d = arr->dims().data();
        // Read from the array after dynSetDims, so the counts checked below are the ones it
        // stored.
        const QJsonValue items = obj.value(QLatin1String("items"));
        // An array with an empty dimension is written nested ([[], [], []] for 3 x 0); older files say [].
        if (elementCount(d, arr->rank()) == 0 && items.isArray() && items.toArray().isEmpty())
            return true;
        // Otherwise the items must match the bounds exactly, dimension by dimension.
        return nested(f, items, static_cast<char*>(f.dynData(arr)), d, arr->rank(), 0, 0);
    }

    std::vector<Frame> m_path;
    QString m_error;

public:
    // Set by recordFromJson to the JSON byte count before reading; 0 refuses any non-empty dynamic
    // array.
    std::int64_t m_budget = 0;
};

} // namespace

QByteArray recordToJson(const RecordLayout& layout, const void* record)
{
    JsonWriter w;
    w.record(layout, record, 0);
    QByteArray out = w.take();
    // The writer leaves the closing brace without a newline; the document ends with one.
    out += '\n';
    return out;
}

bool recordFromJson(const RecordLayout& layout, const QByteArray& json, void* record, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Null only when parsing failed; the offset is the byte where the parser stopped.
    if (doc.isNull()) {
        if (error)
            *error = QStringLiteral("byte %1: not valid JSON: %2").arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    JsonReader r;
    r.m_budget = json.size();
    // A top-level array gives an empty object here, so it fails as a missing first field.
    if (r.record(layout, doc.object(), record))
        return true;
    if (error)
        *error = r.error();
    return false;
}

} // namespace qv
