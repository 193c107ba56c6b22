#include "linecount.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// A word with the top bit set in each byte of w that equals c, and no other bit.
std::uint64_t bytesEqual(std::uint64_t w, unsigned char c)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = w ^ (0x0101010101010101ULL * c);
    return ~(((x & Low7) + Low7) | x | Low7);
}

#if defined(__SSE2__)
// Bit k set where p[k] == c, for the 64 bytes from p.
std::uint64_t bitsEqual(const char *p, __m128i c)
{
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * k));
        bits |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c)))) << (16 * k);
    }
    return bits;
}
#endif

} // namespace

std::size_t FindLineEnd(const char *p, std::size_t n)
{
    const void *lf = std::memchr(p, '\n', n);
    const std::size_t limit = lf ? static_cast<std::size_t>(static_cast<const char *>(lf) - p) : n;
    const void *cr = std::memchr(p, '\r', limit);
    return cr ? static_cast<std::size_t>(static_cast<const char *>(cr) - p) : limit;
}

std::int64_t CountLineEnds(const char *p, std::size_t n, bool &afterCr)
{
    std::int64_t ends = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    {
        const __m128i crs = _mm_set1_epi8('\r');
        const __m128i lfs = _mm_set1_epi8('\n');
        std::uint64_t crBefore = afterCr ? 1u : 0u; // a CR just before bit 0
        for (; i + 64 <= n; i += 64) {
            const std::uint64_t cr = bitsEqual(p + i, crs);
            const std::uint64_t lf = bitsEqual(p + i, lfs);
            ends += std::popcount(cr | (lf & ~((cr << 1) | crBefore)));
            crBefore = cr >> 63;
        }
        afterCr = crBefore != 0;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t crBefore = afterCr ? 0x80u : 0u; // a CR just before byte 0
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            const std::uint64_t cr = bytesEqual(w, '\r');
            const std::uint64_t lf = bytesEqual(w, '\n');
            const std::uint64_t endMask = cr | (lf & ~((cr << 8) | crBefore));
            // At most one top bit a byte: gathered into the top byte by one multiply.
            ends += static_cast<std::int64_t>(((endMask >> 7) * 0x0101010101010101ULL) >> 56);
            crBefore = cr >> 56;
        }
        afterCr = crBefore != 0;
    }
    for (; i < n; ++i) {
        ends += p[i] == '\r' || (p[i] == '\n' && !afterCr);
        afterCr = p[i] == '\r';
    }
    return ends;
}

} // namespace platform
