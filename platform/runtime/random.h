#pragma once

#include <cstdint>

namespace platform {

// Seconds since midnight, local time, with the clock's full sub-second resolution.
double Timer();
// The same instant in nanoseconds since midnight.
std::int64_t TimerNanoseconds();

// A source of uniform random numbers that can be reseeded from the clock. The
// question engine draws through this interface so tests can script the draws.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    // Reseeds from the timer.
    virtual void Randomize() = 0;
    // A uniform single-precision number in [0, 1).
    virtual float Next() = 0;
};

// The runtime's generator (SplitMix64). Reseeding mixes the timer's nanoseconds
// with the generator's current state and a reseed counter: two reseeds within the
// same second, even at the same clock reading, start from different states, so
// two questions asked in one second do not repeat each other.
class RandomGenerator : public UniformSource {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x5DEECE66DULL);

    void Randomize() override;
    // Reseeds from the given timer reading (nanoseconds since midnight).
    void Randomize(std::int64_t timerNanoseconds);
    float Next() override;

    std::uint64_t State() const { return state_; }

private:
    std::uint64_t NextBits();

    std::uint64_t state_;
    std::uint64_t reseeds_ = 0;
};

// The generator of the program.
RandomGenerator &ProgramRandom();

// A random operand with bound B from a uniform R in [0, 1): the integer part of
// R * B, plus 1, so 1 to B with equal chance; a bound below 1 gives 1.
int RandomDraw(float r, int bound);

} // namespace platform
