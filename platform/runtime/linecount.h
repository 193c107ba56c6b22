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
// last byte. Sixty-four bytes at a time with SSE2 (every x86-64 has it), else
// eight at a time where words are little-endian: counting runs at the speed the
// file is read, which a byte at a time it does not.
std::int64_t CountLineEnds(const char *p, std::size_t n, bool &afterCr);

} // namespace platform
