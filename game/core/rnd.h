#pragma once
// The game's one random generator: uniform on [0, 1), seedable, so a seed replays a whole game.
// xoshiro256** seeded through splitmix64: fast, 53 good bits per draw, same numbers on every platform.
#include <cstdint>

namespace qv {

class Rnd {
public:
    explicit Rnd(std::uint64_t seed = 1) { seed_(seed); }
    void seed(std::uint64_t s) { seed_(s); }

    // Rnd: the next number on [0, 1).
    double operator()() { return double(next() >> 11) * 0x1.0p-53; }
    // Int(Rnd * n): 0 .. n - 1.
    int below(int n) { return n <= 0 ? 0 : int((*this)() * n); }
    std::uint64_t draws() const { return m_draws; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    void seed_(std::uint64_t s)
    {
        for (auto& w : m_s) {
            s += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = s;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
        m_draws = 0;
    }
    std::uint64_t next()
    {
        ++m_draws;
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }
    std::uint64_t m_s[4] = {};
    std::uint64_t m_draws = 0;
};

} // namespace qv
