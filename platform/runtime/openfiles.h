#pragma once

#include <cstdint>
#include <string>

struct stat;

// The table of the files this program has open through its text files, by device
// and inode, with how many readers and writers each has. Only the window thread
// touches it: readers that run elsewhere (LineReader) stay out of it.
namespace platform {

// Error 55 when this program has the file open and either side writes. Checked
// before any lock is awaited: the locks are per open file, so waiting for one that
// this program itself holds would never end.
void RefuseIfOpenHere(const struct stat &info, bool writes, const std::string &path);

void CountOpen(std::uint64_t device, std::uint64_t inode, bool writer);
void CountClosed(std::uint64_t device, std::uint64_t inode, bool writer) noexcept;

} // namespace platform
