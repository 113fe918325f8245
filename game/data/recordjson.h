#pragma once
// The JSON form of a record, for case authors' version control and for tools. Keys are the field names in
// file order; a fixed array is a nested array, first index outermost; a dynamic array is null when never
// dimensioned, otherwise {"bounds": [[lo, hi], ...], "items": nested arrays}. Doubles round-trip exactly:
// plain numbers where JSON can say them, otherwise (infinities, NaN, negative zero) a string "0x" with the
// 16 hex digits of their bits. Converting a well-formed file to JSON and back gives the same bytes.
#include "recordlayout.h"

#include <QByteArray>
#include <QString>

namespace qv {

QByteArray recordToJson(const RecordLayout& layout, const void* record);
// How many [] the nested form of an array writes: the product of the counts of the dimensions outside its first
// empty one (first index outermost), at most `cap`. Both readers bound it, so no JSON form grows past its file.
std::int64_t emptyShape(const Bound* dims, int rank, std::int64_t cap);
// Reads `json` into `record`, which must be freshly constructed. Every field must be present with a value
// of its kind; on failure `error` names the field.
bool recordFromJson(const RecordLayout& layout, const QByteArray& json, void* record, QString* error);

template <class R>
QByteArray recordToJson(const R& record)
{
    return recordToJson(*layoutFor<R>, &record);
}

// On failure `record` is left as it was.
template <class R>
bool recordFromJson(const QByteArray& json, R& record, QString* error = nullptr)
{
    R fresh{};
    if (!recordFromJson(*layoutFor<R>, json, &fresh, error))
        return false;
    record = std::move(fresh);
    return true;
}

} // namespace qv
