/*
 * Keeps one process-wide hook that file steps consult before they run, so that a chosen step can
 * be made to fail. A non-zero answer takes the same errno mapping as a real failure.
 */
#include "filefaults.h"

#include "fileerror.h"

namespace platform {

namespace {
FileFaultHook &faultHook()
{
    // Built on first use, so a call during another file's static initialisation still finds a
    // constructed hook.
    static FileFaultHook hook;
    return hook;
}
} // namespace

const char *FileOpName(FileOp op)
{
    switch (op) {
    case FileOp::OpenInput: return "OpenInput";
    case FileOp::OpenOutput: return "OpenOutput";
    case FileOp::OpenAppend: return "OpenAppend";
    case FileOp::Read: return "Read";
    case FileOp::Write: return "Write";
    case FileOp::Sync: return "Sync";
    case FileOp::Close: return "Close";
    case FileOp::Length: return "Length";
    case FileOp::Remove: return "Remove";
    case FileOp::Rename: return "Rename";
    case FileOp::List: return "List";
    case FileOp::Lock: return "Lock";
    }
    return "?";
}

void SetFileFaultHook(FileFaultHook hook)
{
    faultHook() = std::move(hook);
}

void CheckFileFault(FileOp op, const std::string &path)
{
    const FileFaultHook &hook = faultHook();
    if (!hook)
        return;
    // A hook answering ENOSPC makes the step throw error 61.
    if (int err = hook(op, path); err != 0)
        throw FileError::FromErrno(err, path);
}

} // namespace platform
