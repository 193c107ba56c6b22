#pragma once

#include <cstddef>
#include <cstdint>

// The line-end rules of the pupils' files, in one place: a line ends at CR LF, at
// a lone LF or at a lone CR (files edited elsewhere); CR LF is one end, also when
// a read splits it.
namespace platform {

// The first CR or LF in [p, p + n), or n.
std::size_t FindLineEnd(const char *p, std::size_t n);

// The line ends in [p, p + n): every CR, and every LF that does not follow a CR.
// `afterCr` says whether the byte before p was a CR, and is left saying so of the
// last byte. Sixteen bytes a step with SSE2 (every x86-64 has it), the counts
// summed in bytes of their own, else eight at a time where words are
// little-endian: counting runs at the speed the file is read, which a byte at a
// time it does not.
std::int64_t CountLineEnds(const char *p, std::size_t n, bool &afterCr);

// The offset of the `count`th line end in [p, p + n) (count >= 1), the line ends
// as CountLineEnds counts them; n when there are fewer, `count` then lowered by
// those there are. `afterCr` as for CountLineEnds (left unspecified).
std::size_t FindNthLineEnd(const char *p, std::size_t n, std::int64_t &count, bool afterCr);

// The first line end in [p, p + n) that is not a CR LF: an LF that does not follow
// a CR (`afterCr` says so of the byte before p), or a CR followed by another byte
// than LF; n when there is none. A CR as the last byte is not taken, its next
// byte being unknown here.
std::size_t FindOddLineEnd(const char *p, std::size_t n, bool afterCr);

} // namespace platform
