/*
 * Keeps reader and writer counts for each open file, keyed by device and inode, so two paths to
 * one file share an entry. RefuseIfOpenHere only looks: an open is recorded by CountOpen and
 * undone by CountClosed, which needs the same device, inode and writer flag.
 */
#include "openfiles.h"

#include <sys/stat.h>
#include <vector>

#include "fileerror.h"

namespace platform {

namespace {

// A handful of files at most, so a short vector searched in order.
struct OpenCount {
    std::uint64_t device;
    std::uint64_t inode;
    int readers;
    int writers;
};

std::vector<OpenCount> &openFiles()
{
    static std::vector<OpenCount> files = [] {
        std::vector<OpenCount> v;
        v.reserve(8);
        return v;
    }();
    return files;
}

OpenCount *findOpen(std::uint64_t device, std::uint64_t inode)
{
    for (OpenCount &entry : openFiles()) {
        if (entry.device == device && entry.inode == inode)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Readers may share a file: with 2 readers and no writer, another reader passes but a writer is
// refused.
void RefuseIfOpenHere(const struct stat &info, bool writes, const std::string &path)
{
    const OpenCount *entry = findOpen(info.st_dev, info.st_ino);
    if (entry && (entry->writers > 0 || (writes && entry->readers > 0)))
        throw FileError(ErrFileAlreadyOpen, path, "the file is open in this program");
}

void CountOpen(std::uint64_t device, std::uint64_t inode, bool writer)
{
    OpenCount *entry = findOpen(device, inode);
    if (!entry) {
        openFiles().push_back({device, inode, 0, 0});
        // Fetched after push_back, since growing the vector may move its entries.
        entry = &openFiles().back();
    }
    (writer ? entry->writers : entry->readers) += 1;
}

void CountClosed(std::uint64_t device, std::uint64_t inode, bool writer) noexcept
{
    std::vector<OpenCount> &files = openFiles();
    if (OpenCount *entry = findOpen(device, inode)) {
        (writer ? entry->writers : entry->readers) -= 1;
        // The order of entries carries no meaning, so the last one fills the gap.
        if (entry->readers <= 0 && entry->writers <= 0) {
            *entry = files.back();
            files.pop_back();
        }
    }
}

} // namespace platform
