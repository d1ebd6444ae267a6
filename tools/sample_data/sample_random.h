#pragma once
// The one source of variety in the sample worlds: a small generator with a
// fixed seed (SplitMix64), so that every run writes the same bytes. Nothing
// here reads the clock or the system's entropy.
#include <cstddef>
#include <cstdint>

namespace sample_data {

class SampleRandom {
public:
    explicit SampleRandom(uint64_t seed) : State(seed) {}

    uint64_t Next()
    {
        uint64_t z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number from lo to hi, both included.
    int Range(int lo, int hi) { return lo + int(Next() % uint64_t(int64_t(hi) - lo + 1)); }

    bool Chance(int percent) { return Range(0, 99) < percent; }

    uint8_t Byte(int lo = 0, int hi = 255) { return uint8_t(Range(lo, hi)); }

    template <class T, size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Next() % N];
    }

private:
    uint64_t State;
};

}  // namespace sample_data
