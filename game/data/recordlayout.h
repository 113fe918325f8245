#pragma once
// One layout table per record type describes its fields in file order; one generic writer, reader and
// JSON converter walk those tables. Nothing is coded per record type.
#include "arrays.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <type_traits>

namespace qv {

enum class Kind : quint8 { Byte, Integer, Long, Double, String, Record };
enum class Shape : quint8 { Scalar, Fixed, Dynamic };

struct RecordLayout;

struct Field {
    const char* name;
    Shape shape;
    Kind kind;                      // of the value, or of each element of an array
    const RecordLayout* record;     // when kind is Record
    std::size_t stride;             // bytes between elements in memory
    void* (*address)(void* owner);  // Scalar: the value; Fixed: the first element; Dynamic: the DynArrayBase
    int rank;                       // Fixed and Dynamic: number of dimensions
    Bound fixedDims[3];             // Fixed: the declared bounds, first index first
    int dynRank;                    // Dynamic: the rank the declaration implies
    void (*dynSetDims)(DynArrayBase*, std::vector<Bound>); // Dynamic: re-dimension
    void* (*dynData)(DynArrayBase*);                       // Dynamic: the first element
};

struct RecordLayout {
    const char* name;
    const Field* fields;
    int fieldCount;
    constexpr const Field* begin() const { return fields; }
    constexpr const Field* end() const { return fields + fieldCount; }
};

// Which layout belongs to a record type; specialised next to each record's table.
template <class T>
inline constexpr const RecordLayout* layoutFor = nullptr;

namespace detail {

template <class T> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Owner = C;
    using Type = T;
};

template <class T> struct ScalarKind;
template <> struct ScalarKind<quint8> { static constexpr Kind kind = Kind::Byte; };
template <> struct ScalarKind<qint16> { static constexpr Kind kind = Kind::Integer; };
template <> struct ScalarKind<qint32> { static constexpr Kind kind = Kind::Long; };
template <> struct ScalarKind<double> { static constexpr Kind kind = Kind::Double; };
template <> struct ScalarKind<QString> { static constexpr Kind kind = Kind::String; };

template <class T>
constexpr Kind kindOf()
{
    if constexpr (requires { ScalarKind<T>::kind; })
        return ScalarKind<T>::kind;
    else
        return Kind::Record;
}
template <class T>
constexpr const RecordLayout* recordOf()
{
    if constexpr (requires { ScalarKind<T>::kind; })
        return nullptr;
    else
        return layoutFor<T>; // a nested record's layout must be declared before the record that holds it
}

template <class T> struct IsFixed : std::false_type {};
template <class T, int Lo, int Hi> struct IsFixed<FixedArray<T, Lo, Hi>> : std::true_type {
    using Elem = T;
    static constexpr int rank = 1;
    static constexpr Bound dims[3] = {{Lo, Hi - Lo + 1}, {}, {}};
};
template <class T, int Lo1, int Hi1, int Lo2, int Hi2> struct IsFixed<FixedArray2<T, Lo1, Hi1, Lo2, Hi2>> : std::true_type {
    using Elem = T;
    static constexpr int rank = 2;
    static constexpr Bound dims[3] = {{Lo1, Hi1 - Lo1 + 1}, {Lo2, Hi2 - Lo2 + 1}, {}};
};
template <class T> struct IsDyn : std::false_type {};
template <class T> struct IsDyn<DynArray<T>> : std::true_type { using Elem = T; };

template <auto M>
void* scalarAddress(void* owner)
{
    using O = typename MemberOf<decltype(M)>::Owner;
    return &(static_cast<O*>(owner)->*M);
}
template <auto M>
void* fixedAddress(void* owner)
{
    using O = typename MemberOf<decltype(M)>::Owner;
    return (static_cast<O*>(owner)->*M).items.data();
}
template <auto M>
void* dynAddress(void* owner)
{
    using O = typename MemberOf<decltype(M)>::Owner;
    return static_cast<DynArrayBase*>(&(static_cast<O*>(owner)->*M));
}
template <class E>
void dynSetDims(DynArrayBase* a, std::vector<Bound> dims)
{
    static_cast<DynArray<E>*>(a)->setDims(std::move(dims));
}
template <class E>
void* dynData(DynArrayBase* a)
{
    return static_cast<DynArray<E>*>(a)->items().data();
}

} // namespace detail

// A field of a record. `dynRank` is the number of dimensions a dynamic array is declared with.
template <auto M>
constexpr Field makeField(const char* name, int dynRank = 1)
{
    using T = typename detail::MemberOf<decltype(M)>::Type;
    if constexpr (detail::IsFixed<T>::value) {
        using E = typename detail::IsFixed<T>::Elem;
        using F = detail::IsFixed<T>;
        return Field{name, Shape::Fixed, detail::kindOf<E>(), detail::recordOf<E>(), sizeof(E), &detail::fixedAddress<M>,
                     F::rank, {F::dims[0], F::dims[1], F::dims[2]}, 0, nullptr, nullptr};
    } else if constexpr (detail::IsDyn<T>::value) {
        using E = typename detail::IsDyn<T>::Elem;
        return Field{name, Shape::Dynamic, detail::kindOf<E>(), detail::recordOf<E>(), sizeof(E), &detail::dynAddress<M>,
                     0, {}, dynRank, &detail::dynSetDims<E>, &detail::dynData<E>};
    } else {
        return Field{name, Shape::Scalar, detail::kindOf<T>(), detail::recordOf<T>(), sizeof(T), &detail::scalarAddress<M>,
                     0, {}, 0, nullptr, nullptr};
    }
}

#define QV_FIELD(Type, member) ::qv::makeField<&Type::member>(#member)
#define QV_DYN_FIELD(Type, member, rank) ::qv::makeField<&Type::member>(#member, rank)

// Bytes a value of this kind always takes in a file, and the least a record can take (strings empty,
// dynamic arrays not dimensioned). Used to reject counts that promise more elements than bytes remain.
constexpr int scalarBytes(Kind k)
{
    switch (k) {
    case Kind::Byte: return 1;
    case Kind::Integer: return 2;
    case Kind::Long: return 4;
    case Kind::Double: return 8;
    case Kind::String: return 2;
    case Kind::Record: return 0;
    }
    return 0;
}
constexpr int minimumBytes(const RecordLayout& layout);
constexpr int minimumElementBytes(const Field& f)
{
    return f.kind == Kind::Record ? minimumBytes(*f.record) : scalarBytes(f.kind);
}
constexpr int minimumBytes(const RecordLayout& layout)
{
    int n = 0;
    for (const Field& f : layout) {
        switch (f.shape) {
        case Shape::Scalar: n += minimumElementBytes(f); break;
        case Shape::Fixed: {
            int count = 1;
            for (int d = 0; d < f.rank; ++d)
                count *= f.fixedDims[d].count;
            n += count * minimumElementBytes(f);
            break;
        }
        case Shape::Dynamic: n += 2; break;
        }
    }
    return n;
}
// True when every field has a fixed size (no strings, no dynamic arrays): then minimumBytes is the size.
constexpr bool hasFixedSize(const RecordLayout& layout)
{
    for (const Field& f : layout) {
        if (f.shape == Shape::Dynamic || f.kind == Kind::String)
            return false;
        if (f.kind == Kind::Record && !hasFixedSize(*f.record))
            return false;
    }
    return true;
}

// --- the generic reader and writer -------------------------------------------------------------

// Encodes a record. Fails, naming the field, for a String longer than 65,535 bytes or holding a
// character outside code page 1250; `out` is then unspecified.
bool encodeRecord(const RecordLayout& layout, const void* record, QByteArray& out, QString* error);
// Decodes one record from the start of `bytes` into `record`, which must be freshly constructed.
// Trailing bytes are ignored. On failure `error` names the byte offset and the field.
bool decodeRecord(const RecordLayout& layout, const char* bytes, qsizetype size, void* record, QString* error);

// Writes the record to `path`, replacing the file atomically.
bool writeRecordFile(const QString& path, const RecordLayout& layout, const void* record, QString* error);

template <class R>
bool writeRecordFile(const QString& path, const R& record, QString* error = nullptr)
{
    return writeRecordFile(path, *layoutFor<R>, &record, error);
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString* error);

// Decodes the file at `path` into `record` (freshly constructed); the file is mapped, not copied.
bool readRecordFile(const QString& path, const RecordLayout& layout, void* record, QString* error);

// Reads one record from the start of `path`. On any failure `record` is left as it was.
template <class R>
bool readRecordFile(const QString& path, R& record, QString* error = nullptr)
{
    R fresh{};
    if (!readRecordFile(path, *layoutFor<R>, &fresh, error))
        return false;
    record = std::move(fresh);
    return true;
}

template <class R>
bool decodeRecord(const QByteArray& bytes, R& record, QString* error = nullptr)
{
    R fresh{};
    if (!decodeRecord(*layoutFor<R>, bytes.constData(), bytes.size(), &fresh, error))
        return false;
    record = std::move(fresh);
    return true;
}

template <class R>
bool encodeRecord(const R& record, QByteArray& out, QString* error = nullptr)
{
    return encodeRecord(*layoutFor<R>, &record, out, error);
}

} // namespace qv
