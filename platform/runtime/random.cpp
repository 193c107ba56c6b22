/*
 * Turns the local wall clock into nanoseconds since midnight and reseeds a 64-bit generator from
 * it. Each draw steps the state, scrambles it and keeps the top bits as a float, which RandomDraw
 * maps onto 1 to bound. The shared generator starts from a fixed seed, so its draws repeat from
 * run to run until Randomize is called.
 */
#include "random.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

// Each step can be undone (the multipliers are odd), so different inputs give different results.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ULL;

} // namespace

std::int64_t TimerNanoseconds()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local {};
    ::localtime_r(&seconds, &local);
    const auto sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch());
    const auto subSecond = sinceEpoch - duration_cast<nanoseconds>(std::chrono::seconds(seconds));
    const std::int64_t wholeSeconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return wholeSeconds * 1'000'000'000LL + subSecond.count();
}

double Timer()
{
    return static_cast<double>(TimerNanoseconds()) / 1e9;
}

RandomGenerator::RandomGenerator(std::uint64_t seed)
    : state_(seed)
{ }

void RandomGenerator::Randomize()
{
    Randomize(TimerNanoseconds());
}

void RandomGenerator::Randomize(std::int64_t timerNanoseconds)
{
    ++reseeds_;
    // At one clock reading, reseeds 1 and 2 give inputs that differ by Golden.
    const std::uint64_t clock = mix(static_cast<std::uint64_t>(timerNanoseconds) + reseeds_ * Golden);
    state_ = mix(state_ ^ clock);
}

std::uint64_t RandomGenerator::NextBits()
{
    state_ += Golden;
    return mix(state_);
}

float RandomGenerator::Next()
{
    // The top 24 bits give every float of the form k / 2^24, exactly, below 1.
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

RandomGenerator &ProgramRandom()
{
    static RandomGenerator generator;
    return generator;
}

int RandomDraw(float r, int bound)
{
    if (bound < 1)
        return 1;
    // With bound 12, r = 0.5 gives 6 + 1 = 7; r = 1.0 would give 13, cut to 12 below.
    const int draw = static_cast<int>(static_cast<double>(r) * bound) + 1;
    if (draw < 1)
        return 1;
    return draw > bound ? bound : draw;
}

} // namespace platform
