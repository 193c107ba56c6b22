#include "linecount.h"

#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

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
#else
// A word with the top bit set in each byte of w that equals c, and no other bit.
std::uint64_t bytesEqual(std::uint64_t w, unsigned char c)
{
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = w ^ (0x0101010101010101ULL * c);
    return ~(((x & Low7) + Low7) | x | Low7);
}
#endif

} // namespace

std::size_t FindLineEnd(const char *p, std::size_t n)
{
    // One pass for both bytes: a line's bytes are looked at once, not searched for
    // an LF and then again for a CR before it.
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, crs), _mm_cmpeq_epi8(bytes, lfs))));
        if (ends != 0)
            return i + static_cast<std::size_t>(std::countr_zero(ends));
    }
#else
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if constexpr (std::endian::native == std::endian::little) {
            const std::uint64_t ends = bytesEqual(w, '\r') | bytesEqual(w, '\n');
            if (ends != 0)
                return i + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        } else {
            break;
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == '\r' || p[i] == '\n')
            return i;
    }
    return n;
}

std::int64_t CountLineEnds(const char *p, std::size_t n, bool &afterCr)
{
#if defined(__SSE2__)
    if (n == 0)
        return 0;
    // Every CR and every LF, less each LF that completes a CR LF: a CR before p was
    // counted already, so an LF first is not a line end of its own.
    std::int64_t ends = afterCr && p[0] == '\n' ? -1 : 0;
    std::size_t i = 0;
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    // Sixteen bytes a step, each byte's count in a byte of its own (one at most a
    // step), summed every 255 steps: no bit count and no branch a step.
    while (i + 17 <= n) {
        __m128i counts = zero;
        for (int step = 0; step < 255 && i + 17 <= n; ++step, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
            const __m128i cr = _mm_cmpeq_epi8(bytes, crs);
            const __m128i lf = _mm_cmpeq_epi8(bytes, lfs);
            // A CR followed by an LF leaves the line end to the LF.
            const __m128i crLf = _mm_and_si128(cr, _mm_cmpeq_epi8(next, lfs));
            counts = _mm_sub_epi8(counts, _mm_or_si128(_mm_andnot_si128(crLf, cr), lf));
        }
        const __m128i sums = _mm_sad_epu8(counts, zero);
        ends += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
    }
    for (; i < n; ++i)
        ends += p[i] == '\n' || (p[i] == '\r' && !(i + 1 < n && p[i + 1] == '\n'));
    afterCr = p[n - 1] == '\r';
    return ends;
#else
    std::int64_t ends = 0;
    std::size_t i = 0;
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
#endif
}

std::size_t FindNthLineEnd(const char *p, std::size_t n, std::int64_t &count, bool afterCr)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    {
        const __m128i crs = _mm_set1_epi8('\r');
        const __m128i lfs = _mm_set1_epi8('\n');
        std::uint64_t crBefore = afterCr ? 1u : 0u;
        for (; i + 64 <= n; i += 64) {
            const std::uint64_t cr = bitsEqual(p + i, crs);
            const std::uint64_t lf = bitsEqual(p + i, lfs);
            std::uint64_t ends = cr | (lf & ~((cr << 1) | crBefore));
            crBefore = cr >> 63;
            const int here = std::popcount(ends);
            if (here < count) {
                count -= here;
                continue;
            }
            while (--count > 0)
                ends &= ends - 1;
            return i + static_cast<std::size_t>(std::countr_zero(ends));
        }
        afterCr = crBefore != 0;
    }
#endif
    for (; i < n; ++i) {
        const bool end = p[i] == '\r' || (p[i] == '\n' && !afterCr);
        afterCr = p[i] == '\r';
        if (end && --count == 0)
            return i;
    }
    return n;
}

std::size_t FindOddLineEnd(const char *p, std::size_t n, bool afterCr)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    {
        const __m128i crs = _mm_set1_epi8('\r');
        const __m128i lfs = _mm_set1_epi8('\n');
        std::uint64_t crBefore = afterCr ? 1u : 0u;
        // Sixty-four bytes and the byte after them, which tells whether a CR last is alone.
        for (; i + 65 <= n; i += 64) {
            const std::uint64_t cr = bitsEqual(p + i, crs);
            const std::uint64_t lf = bitsEqual(p + i, lfs);
            const std::uint64_t lfAfter = (lf >> 1) | (std::uint64_t(p[i + 64] == '\n') << 63);
            const std::uint64_t odd = (lf & ~((cr << 1) | crBefore)) | (cr & ~lfAfter);
            if (odd != 0)
                return i + static_cast<std::size_t>(std::countr_zero(odd));
            crBefore = cr >> 63;
        }
        afterCr = crBefore != 0;
    }
#endif
    for (; i < n; ++i) {
        if ((p[i] == '\n' && !afterCr) || (p[i] == '\r' && i + 1 < n && p[i + 1] != '\n'))
            return i;
        afterCr = p[i] == '\r';
    }
    return n;
}

} // namespace platform
