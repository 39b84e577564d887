#pragma once
// Whole writes and one-step file replacement: the settings store, picture saving and the game's own copies of
// documents write through it, so that a kill or a full disk leaves the old file or the new one, never a part.

#include <cstddef>
#include <string>

namespace stage {
namespace filewrite {

constexpr const char* kTempSuffix = ".tmp";  // the temporary beside a file being replaced

// Writes all `size` bytes to `fd`, retrying after signals. Uses write(2) only, so a signal handler may call it.
bool writeAll(int fd, const void* data, std::size_t size);

// Replaces `path` in one step: the bytes go to path + kTempSuffix, are synced, then renamed over it, so a reader sees
// the old file or the new one, never a part. On failure `path` is untouched, no temporary is left and errno tells why.
bool replaceFile(const std::string& path, const void* data, std::size_t size);

}  // namespace filewrite
}  // namespace stage
