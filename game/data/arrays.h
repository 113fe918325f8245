#pragma once
// Arrays indexed the way the records declare them: any lower bound, up to three dimensions, the first
// index varying fastest in memory (as in the files).
//
// An index outside the bounds never touches memory outside the array. Builds with QV_STRICT_BOUNDS (the
// tests and the sanitizer build) stop there with a message, so a rule that forgets a check is found; a
// player's build hands out a scratch element instead, so a bad case file cannot crash the game.
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qv {

[[noreturn]] void failBounds(const char* what, int i, int j, int k);

struct Bound {
    std::int32_t lower = 0;
    std::int32_t count = 0; // number of elements; upper bound = lower + count - 1
    // In 64 bits: (2147483647 To 2147483647) must not overflow on its way to its upper bound.
    constexpr std::int32_t upper() const { return std::int32_t(std::int64_t(lower) + count - 1); }
    constexpr bool contains(int i) const { return i >= lower && std::int64_t(i) - lower < count; }
    friend constexpr bool operator==(const Bound&, const Bound&) = default;
};

// What the generic reader and writer see of every dynamic array.
class DynArrayBase {
public:
    // Never dimensioned: written as a dimension count of 0.
    bool dimensioned() const { return !m_dims.empty(); }
    int rank() const { return int(m_dims.size()); }
    const std::vector<Bound>& dims() const { return m_dims; }
    int lbound(int dim = 1) const { return dim >= 1 && dim <= rank() ? m_dims[dim - 1].lower : 0; }
    int ubound(int dim = 1) const { return dim >= 1 && dim <= rank() ? m_dims[dim - 1].upper() : -1; }
    // Number of elements along one dimension (0 when not dimensioned).
    int extent(int dim = 1) const { return dim >= 1 && dim <= rank() ? m_dims[dim - 1].count : 0; }
    std::int64_t total() const
    {
        if (m_dims.empty())
            return 0;
        std::int64_t n = 1;
        for (const Bound& b : m_dims)
            n *= b.count;
        return n;
    }

    bool has(int i) const { return rank() == 1 && m_dims[0].contains(i); }
    bool has(int i, int j) const { return rank() == 2 && m_dims[0].contains(i) && m_dims[1].contains(j); }
    bool has(int i, int j, int k) const
    {
        return rank() == 3 && m_dims[0].contains(i) && m_dims[1].contains(j) && m_dims[2].contains(k);
    }

protected:
    std::int64_t flat(int i) const { return i - m_dims[0].lower; }
    std::int64_t flat(int i, int j) const
    {
        return (i - m_dims[0].lower) + std::int64_t(m_dims[0].count) * (j - m_dims[1].lower);
    }
    std::int64_t flat(int i, int j, int k) const
    {
        return (i - m_dims[0].lower)
            + std::int64_t(m_dims[0].count) * ((j - m_dims[1].lower) + std::int64_t(m_dims[1].count) * (k - m_dims[2].lower));
    }
    std::vector<Bound> m_dims;
};

template <class T>
class DynArray : public DynArrayBase {
public:
    DynArray() = default;

    // ReDim: new bounds as (lower, upper) pairs, first index first; the contents start fresh.
    void redim(std::initializer_list<std::pair<int, int>> bounds) { setDims(toDims(bounds)); }
    void redim(int lo, int hi) { redim({{lo, hi}}); }
    void redim(int lo1, int hi1, int lo2, int hi2) { redim({{lo1, hi1}, {lo2, hi2}}); }
    void redim(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) { redim({{lo1, hi1}, {lo2, hi2}, {lo3, hi3}}); }

    // ReDim Preserve: new bounds, keeping every element whose indices lie inside both the old and new bounds.
    void redimPreserve(std::initializer_list<std::pair<int, int>> bounds)
    {
        std::vector<Bound> dims = toDims(bounds);
        // Only the last dimension's upper bound moves (a list growing by one, say): the last index is
        // outermost in memory, so the kept elements already stand where they belong.
        if (dimensioned() && m_dims.size() == dims.size()) {
            bool tailOnly = m_dims.back().lower == dims.back().lower;
            for (std::size_t d = 0; d + 1 < dims.size() && tailOnly; ++d)
                tailOnly = m_dims[d] == dims[d];
            if (tailOnly) {
                m_dims = std::move(dims);
                m_items.resize(std::size_t(total()));
                return;
            }
        }
        DynArray<T> next;
        next.setDims(std::move(dims));
        if (dimensioned() && rank() == next.rank()) {
            const int r = rank();
            for (std::int64_t n = 0; n < std::int64_t(m_items.size()); ++n) {
                int idx[3] = {0, 0, 0};
                std::int64_t rest = n;
                for (int d = 0; d < r; ++d) {
                    idx[d] = int(m_dims[d].lower + rest % m_dims[d].count);
                    rest /= m_dims[d].count;
                }
                bool inside = true;
                for (int d = 0; d < r; ++d)
                    inside = inside && next.m_dims[d].contains(idx[d]);
                if (!inside)
                    continue;
                std::int64_t target = 0;
                for (int d = r - 1; d >= 0; --d)
                    target = target * next.m_dims[d].count + (idx[d] - next.m_dims[d].lower);
                next.m_items[target] = std::move(m_items[n]);
            }
        }
        *this = std::move(next);
    }
    void redimPreserve(int lo, int hi) { redimPreserve({{lo, hi}}); }

    // Erase: back to "never dimensioned".
    void clear()
    {
        m_dims.clear();
        m_items.clear();
    }

    T& operator()(int i) { return has(i) ? m_items[flat(i)] : scratch("1-D", i, 0, 0); }
    const T& operator()(int i) const { return has(i) ? m_items[flat(i)] : scratch("1-D", i, 0, 0); }
    T& operator()(int i, int j) { return has(i, j) ? m_items[flat(i, j)] : scratch("2-D", i, j, 0); }
    const T& operator()(int i, int j) const { return has(i, j) ? m_items[flat(i, j)] : scratch("2-D", i, j, 0); }
    T& operator()(int i, int j, int k) { return has(i, j, k) ? m_items[flat(i, j, k)] : scratch("3-D", i, j, k); }
    const T& operator()(int i, int j, int k) const
    {
        return has(i, j, k) ? m_items[flat(i, j, k)] : scratch("3-D", i, j, k);
    }

    // The element, or null outside the bounds: one check for lookups that handle a miss themselves.
    const T* find(int i) const { return has(i) ? &m_items[flat(i)] : nullptr; }
    const T* find(int i, int j) const { return has(i, j) ? &m_items[flat(i, j)] : nullptr; }
    const T* find(int i, int j, int k) const { return has(i, j, k) ? &m_items[flat(i, j, k)] : nullptr; }

    // The elements in file order (first index fastest).
    std::vector<T>& items() { return m_items; }
    const std::vector<T>& items() const { return m_items; }

    // For the generic reader: set the bounds and size the elements to match.
    void setDims(std::vector<Bound> dims)
    {
        m_dims = std::move(dims);
        m_items.clear();
        m_items.resize(std::size_t(total()));
    }

    friend bool operator==(const DynArray& a, const DynArray& b) { return a.m_dims == b.m_dims && a.m_items == b.m_items; }

private:
    static std::vector<Bound> toDims(std::initializer_list<std::pair<int, int>> bounds)
    {
        std::vector<Bound> dims;
        for (auto [lo, hi] : bounds)
            dims.push_back(Bound{lo, hi >= lo ? std::int32_t(std::min<std::int64_t>(std::int64_t(hi) - lo + 1, INT32_MAX)) : 0});
        return dims;
    }

    static T& scratch(const char* what, int i, int j, int k)
    {
#ifdef QV_STRICT_BOUNDS
        failBounds(what, i, j, k);
#else
        Q_UNUSED(what) Q_UNUSED(i) Q_UNUSED(j) Q_UNUSED(k)
        static thread_local T spare;
        spare = T{};
        return spare;
#endif
    }
    std::vector<T> m_items;
};

// An array with bounds fixed by the declaration, e.g. FixedArray<quint8, 1, 4> for (1 To 4).
template <class T, int Lo, int Hi>
struct FixedArray {
    static_assert(Hi >= Lo);
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr int count = Hi - Lo + 1;
    std::array<T, count> items{};

    static constexpr bool has(int i) { return i >= Lo && i <= Hi; }
    T& operator[](int i) { return has(i) ? items[i - Lo] : scratch(i); }
    const T& operator[](int i) const { return has(i) ? items[i - Lo] : scratch(i); }
    friend bool operator==(const FixedArray&, const FixedArray&) = default;

private:
    static T& scratch(int i)
    {
#ifdef QV_STRICT_BOUNDS
        failBounds("fixed", i, 0, 0);
#else
        Q_UNUSED(i)
        static thread_local T spare;
        spare = T{};
        return spare;
#endif
    }
};

// Two fixed dimensions, (Lo1 To Hi1, Lo2 To Hi2), first index fastest.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct FixedArray2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
    static constexpr int count1 = Hi1 - Lo1 + 1;
    static constexpr int count2 = Hi2 - Lo2 + 1;
    static constexpr int count = count1 * count2;
    std::array<T, count> items{};

    static constexpr bool has(int i, int j) { return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2; }
    T& operator()(int i, int j) { return has(i, j) ? items[(i - Lo1) + count1 * (j - Lo2)] : scratch(i, j); }
    const T& operator()(int i, int j) const
    {
        return has(i, j) ? items[(i - Lo1) + count1 * (j - Lo2)] : scratch(i, j);
    }
    friend bool operator==(const FixedArray2&, const FixedArray2&) = default;

private:
    static T& scratch(int i, int j)
    {
#ifdef QV_STRICT_BOUNDS
        failBounds("fixed 2-D", i, j, 0);
#else
        Q_UNUSED(i) Q_UNUSED(j)
        static thread_local T spare;
        spare = T{};
        return spare;
#endif
    }
};

// Reserved bytes that a record carries unchanged.
template <int N>
using Reserved = FixedArray<quint8, 1, N>;

} // namespace qv
