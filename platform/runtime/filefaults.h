#pragma once

#include <functional>
#include <string>

namespace platform {

// Every step of the file layer that can fail, so tests can make any one of them
// fail and check that no pupil's data is lost.
enum class FileOp { OpenInput, OpenOutput, OpenAppend, Read, Write, Sync, Close, Length, Remove, Rename, List, Lock };

const char *FileOpName(FileOp op);

// Called before each step with the step and the path it concerns. A non-zero
// result is a system error code (errno) with which the step fails instead of
// running. An empty function (the default) lets every step run.
using FileFaultHook = std::function<int(FileOp op, const std::string &path)>;
void SetFileFaultHook(FileFaultHook hook);

// Throws the FileError that the installed hook asks for, if any.
void CheckFileFault(FileOp op, const std::string &path);

} // namespace platform
