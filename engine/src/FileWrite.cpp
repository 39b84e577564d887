/*
 * Writes a whole buffer to a file by way of a temporary neighbour that is renamed over the target,
 * so readers see either the old content or the new.
 */
#include "stage/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace stage {
namespace filewrite {

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        // write may take only part of the buffer, so the loop goes on with the rest.
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool replaceFile(const std::string& path, const void* data, std::size_t size) {
    const std::string temp = path + kTempSuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Synced before the rename, so the name does not move to data still unwritten.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // close and unlink can overwrite errno, and callers need the first failure.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    if (ok) savedErrno = errno;
    ::unlink(temp.c_str());
    errno = savedErrno;
    return false;
}

}  // namespace filewrite
}  // namespace stage
