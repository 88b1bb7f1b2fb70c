/*
 * Writes a temporary file in full and renames it over the target as the last step, so a reader
 * finds either the old content or the new, and a failure before that leaves the target as it was.
 */
#include "Engine/Platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool Fail(std::string* error, const std::string& path, const char* what, int code, const std::string& temporary)
{
    // The caller passes errno in as code because this unlink may overwrite it.
    if (!temporary.empty())
        unlink(temporary.c_str());
    if (error)
        *error = "Could not write " + path + ": " + what + " failed (" + std::strerror(code) + ")";
    return false;
}
}

bool WriteFileAtomically(const std::string& path, const void* data, size_t size, std::string* error)
{
    // Same directory as the target, so the rename never crosses file systems.
    std::string temporary = path + ".tmpXXXXXX";
    // Fills in the X's in place, so temporary then holds the real name for unlink and rename.
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return Fail(error, path, "create", errno, "");
    // mkstemp makes 0600; a settings or screenshot file is the user's to share.
    fchmod(fd, 0644);
    const char* bytes = static_cast<const char*>(data);
    size_t written = 0;
    while (written < size)
    {
        const ssize_t n = write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // A write of 0 bytes sets no errno, so a full disk is reported instead.
            const int code = n < 0 ? errno : ENOSPC;
            close(fd);
            return Fail(error, path, "write", code, temporary);
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (fsync(fd) != 0)
    {
        const int code = errno;
        close(fd);
        return Fail(error, path, "sync", code, temporary);
    }
    if (close(fd) != 0)
        return Fail(error, path, "close", errno, temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        return Fail(error, path, "rename", errno, temporary);
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    return WriteFileAtomically(path, bytes.data(), bytes.size(), error);
}
