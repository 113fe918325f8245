/*
 * RandomRecord holds a 64-bit Mersenne Twister and draws every value from it, so a given seed
 * always rebuilds the same record. make value-initialises a record and passes it to fill, which
 * walks the layout's fields by shape. value then writes one element according to its kind,
 * recursing into fill for nested records, while text and number supply the strings and doubles.
 */
#pragma once
// Fills any record with random content by walking its layout, so every layout gets round-trip tests
// without a generator per record type. Dynamic arrays get odd lower bounds, zero sizes or no dimensions.
#include "recordlayout.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace qv::test {

struct RandomRecord {
    std::mt19937_64 rng;
    // This caps only the non-zero extents of dynamic dimensions; fixed arrays keep the counts
    // their layout gives.
    int maxExtent = 3;   // elements per dimension at most
    // When set, four draws in ten become NaN, negative infinity, negative zero or the smallest
    // denormal instead of a scaled uniform value.
    bool wildDoubles = true;

    explicit RandomRecord(quint64 seed) : rng(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    QString text()
    {
        static const char16_t pool[] = {'a', 'b', 'c', 'X', 'Y', 'Z', ' ', '0', '1', '9', ',', '.', ';', '"', '\\', '\n',
                                        '\t', 0x010D, 0x0161, 0x017E, 0x0150, 0x20AC, 0x2122, 0x00DF, 0x0081, 0x02D9, 0};
        // One string in four is empty, and the rest have 1 to 12 characters.
        const int n = pick(0, 3) == 0 ? 0 : pick(1, 12);
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(pool[pick(0, int(std::size(pool)) - 2)]);
        return s;
    }

    double number()
    {
        if (wildDoubles) {
            switch (pick(0, 9)) {
            case 0: return std::numeric_limits<double>::quiet_NaN();
            case 1: return -std::numeric_limits<double>::infinity();
            case 2: return -0.0;
            case 3: return std::numeric_limits<double>::denorm_min();
            default: break;
            }
        }
        // Dividing by a random power of ten from 1 to 1e12 spreads the magnitudes: a draw of
        // 500000 divided by 10^3 gives 500.
        return std::uniform_real_distribution<double>(-1e6, 1e6)(rng) / std::pow(10.0, pick(0, 12));
    }

    void value(const Field& f, void* p)
    {
        switch (f.kind) {
        case Kind::Byte: *static_cast<quint8*>(p) = quint8(pick(0, 255)); break;
        case Kind::Integer: *static_cast<qint16*>(p) = qint16(pick(-32768, 32767)); break;
        case Kind::Long: *static_cast<qint32*>(p) = qint32(rng()); break;
        case Kind::Double: *static_cast<double*>(p) = number(); break;
        case Kind::String: *static_cast<QString*>(p) = text(); break;
        case Kind::Record: fill(*f.record, p); break;
        }
    }

    void fill(const RecordLayout& layout, void* rec)
    {
        for (const Field& f : layout) {
            switch (f.shape) {
            case Shape::Scalar: value(f, f.address(rec)); break;
            case Shape::Fixed: {
                // The element count is the product of the dimension counts: dimensions of 3 and 4
                // give 12 elements, each stride bytes after the previous one.
                std::int64_t n = 1;
                for (int d = 0; d < f.rank; ++d)
                    n *= f.fixedDims[d].count;
                char* first = static_cast<char*>(f.address(rec));
                for (std::int64_t i = 0; i < n; ++i)
                    value(f, first + i * std::int64_t(f.stride));
                break;
            }
            case Shape::Dynamic: {
                auto* arr = static_cast<DynArrayBase*>(f.address(rec));
                // One dynamic array in five gets no dimensions at all.
                if (pick(0, 4) == 0) {
                    f.dynSetDims(arr, {});
                    break;
                }
                std::vector<Bound> dims;
                for (int d = 0; d < f.dynRank; ++d)
                    dims.push_back(Bound{pick(0, 5) == 0 ? pick(-70000, 70000) : pick(0, 1), pick(0, 9) == 0 ? 0 : pick(1, maxExtent)});
                f.dynSetDims(arr, dims);
                // The data pointer and total() are read only after the new dimensions are set,
                // because both depend on the shape just chosen.
                char* first = static_cast<char*>(f.dynData(arr));
                for (std::int64_t i = 0; i < arr->total(); ++i)
                    value(f, first + i * std::int64_t(f.stride));
                break;
            }
            }
        }
    }

    template <class R>
    R make()
    {
        R r{};
        fill(*layoutFor<R>, &r);
        return r;
    }
};

} // namespace qv::test
