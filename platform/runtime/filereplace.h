#pragma once

#include <string>
#include <string_view>

namespace platform {

// Puts `bytes` at `path` as a whole: written to a new temporary file beside it
// (a name nobody else can have taken, never through a link), made durable, then
// renamed over the path in one step and the folder synced. At every moment the
// path holds its old contents or all of the new ones; on a failure the temporary
// is removed. The new file is made as the account's file-creation mask allows,
// and belongs to the account that wrote it: who may replace a file is what its
// folder's permissions say. Throws FileError.
void ReplaceFile(const std::string &path, std::string_view bytes);

} // namespace platform
