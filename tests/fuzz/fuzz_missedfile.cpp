// A pupil's missed-questions file of arbitrary bytes: counted, read and halved,
// with one step of the file layer made to fail through the fault hook.
//
// Input: byte 0 picks the hooked step that fails (0: none; n: the n-th), byte 1
// the system error and two switches (bit 3: that step and every later one fails;
// bits 4 and 5 both set: the content starts just before the 64 KiB read buffer's
// edge, byte 2 saying how far), the rest is the file's content.
//
// Properties, with lines read by the documented rule (a line ends at CR LF, at a
// lone LF or at a lone CR; a last line without an end is still a line):
//  - CountMissedLines and ReadMissedLines give exactly those lines.
//  - After the halving the file is either exactly as it was or holds exactly the
//    newer half of its lines (count - count/2 lines, each ended by CR LF); with no
//    failure it is always halved (files of fewer than 2 lines stay as they are).
//  - Question.New is gone afterwards unless failures went on during the clean-up.
//  - Without a failure no message is shown; a missing file (53) shows none either.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/missedfile.h"
#include "core/sharedstate.h"
#include "fuzzsupport.h"
#include "platform/runtime/fileerror.h"
#include "platform/runtime/filefaults.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/program.h"

namespace {

std::string scratch;
std::vector<std::string> messages;

constexpr std::size_t ReadBuffer = 64 * 1024;
constexpr int Errors[] = {ENOSPC, EIO, EACCES, ENOENT, EMFILE, EROFS, EDQUOT, EBUSY};

// The harness's own model of the expected lines. Left out of the coverage the
// fuzzer steers by: its branches say nothing of the code under test, and
// counting them slowed every run.
FUZZ_ORACLE std::vector<std::string> linesOf(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

FUZZ_ORACLE std::string halved(const std::vector<std::string> &lines)
{
    std::string out;
    for (std::size_t i = lines.size() / 2; i < lines.size(); ++i)
        out += lines[i] + "\r\n";
    return out;
}

void writeBytes(const std::string &path, const std::string &bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    FUZZ_CHECK(fd >= 0, "cannot write %s", path.c_str());
    FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "short write");
    ::close(fd);
}

bool readBytes(const std::string &path, std::string *bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes->clear();
    struct stat info { };
    if (::fstat(fd, &info) == 0)
        bytes->reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes->append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return true;
}

void clearScratch()
{
    for (const platform::DirEntry &entry : platform::ListDirectory(scratch))
        ::unlink((scratch + "/" + entry.name).c_str());
}

// Lines of 'p' ended by CR LF, `size` bytes in all (size >= 2). The lines are
// long so that few of them fill the buffer: each line costs every reader an
// allocation, and short ones made these inputs the slowest by far.
FUZZ_ORACLE std::string padding(std::size_t size)
{
    constexpr std::size_t Line = 4096;
    std::string pad;
    pad.reserve(size);
    while (pad.size() + Line <= size)
        pad.append(Line - 2, 'p').append("\r\n");
    if (pad.size() < size)
        pad.append(size - pad.size() - 2, 'q').append("\r\n");
    return pad;
}

// The paddings that end 0 to 15 bytes before the read buffer's edge, built once.
FUZZ_ORACLE const std::string &paddingBefore(unsigned gap)
{
    static const std::vector<std::string> paddings = [] {
        std::vector<std::string> all;
        for (std::size_t before = 0; before < 16; ++before)
            all.push_back(padding(ReadBuffer - before));
        return all;
    }();
    return paddings[gap % 16];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/dev/shm/tavrin-fuzz-mis-XXXXXX";
    if (::mkdtemp(folder)) {
        scratch = folder;
    } else {
        char fallback[] = "/tmp/tavrin-fuzz-mis-XXXXXX";
        if (!::mkdtemp(fallback))
            std::abort();
        scratch = fallback;
    }
    std::atexit([] {
        clearScratch();
        ::rmdir(scratch.c_str());
    });
    platform::SetMessageBoxHandler(
        [](const platform::MessageBoxRequest &request) { messages.push_back(request.text); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const unsigned failAt = data[0];
    const int error = Errors[data[1] & 7];
    const bool failuresGoOn = data[1] & 8;
    const bool atBufferEdge = (data[1] & 48) == 48;
    std::string content;
    content.reserve((atBufferEdge ? ReadBuffer : 0) + size);
    if (atBufferEdge)
        content += paddingBefore(data[2]);
    content.append(reinterpret_cast<const char *>(data) + 3, size - 3);

    core::ResetState();
    core::State().AppPath = scratch;
    core::State().UserName = "PUPIL";
    const std::string path = scratch + "/PUPIL.MIS";
    const std::string temp = scratch + "/Question.New";
    core::State().UserFilePath = path;
    writeBytes(path, content);
    messages.clear();

    const std::vector<std::string> lines = linesOf(content);
    const auto count = core::CountMissedLines(path);
    FUZZ_CHECK(count == static_cast<std::int32_t>(lines.size()), "CountMissedLines = %d, expected %zu for \"%s\"",
        count, lines.size(), escaped(content.substr(0, 200)).c_str());
    const std::vector<std::string> read = core::ReadMissedLines(path);
    FUZZ_CHECK(read == lines, "ReadMissedLines gives %zu lines, expected %zu for \"%s\"", read.size(), lines.size(),
        escaped(content.substr(0, 200)).c_str());
    FUZZ_CHECK(messages.empty(), "reading showed \"%s\"", escaped(messages.front()).c_str());

    unsigned calls = 0;
    bool failed = false;
    int failedNumber = 0;
    if (failAt != 0) {
        platform::SetFileFaultHook([&](platform::FileOp, const std::string &) {
            ++calls;
            if (calls == failAt || (failuresGoOn && calls > failAt)) {
                failed = true;
                failedNumber = platform::ErrorNumberFromErrno(error);
                return error;
            }
            return 0;
        });
    }
    core::TrimMissedFile();
    platform::SetFileFaultHook({});

    std::string after;
    FUZZ_CHECK(readBytes(path, &after), "the pupil's file is gone after the halving (failure: %d)", int(failed));
    const std::string expected = halved(lines);
    if (lines.size() < 2) {
        FUZZ_CHECK(after == content, "a file of %zu lines was changed", lines.size());
    } else if (!failed) {
        FUZZ_CHECK(after == expected, "the halving of %zu lines left %zu bytes, expected %zu for \"%s\"", lines.size(),
            after.size(), expected.size(), escaped(content.substr(0, 200)).c_str());
    } else {
        FUZZ_CHECK(after == content || after == expected,
            "a halving that failed at step %u (error %d) left neither the old file nor its newer half "
            "(%zu bytes; old %zu, half %zu)",
            failAt, failedNumber, after.size(), content.size(), expected.size());
    }
    if (!failuresGoOn || !failed)
        FUZZ_CHECK(platform::KindOf(temp) == platform::PathKind::Missing, "Question.New was left behind");
    if (!failed || failedNumber == platform::ErrFileNotFound)
        FUZZ_CHECK(messages.empty(), "the halving showed \"%s\" (failure: %d)", escaped(messages.front()).c_str(),
            int(failed));

    clearScratch();
    return 0;
}
