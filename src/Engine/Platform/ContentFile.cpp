/*
 * Opens files under checks and reads them whole or hands them over as a stream. OpenChecked does
 * the refusing for both ways; ReadInto then fills a string or a byte vector, and OpenContentFile
 * wraps the descriptor in a FILE. The size limit is tested twice when reading, on the declared
 * size and on the bytes that really arrive.
 */
#include "Engine/Platform/ContentFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string LimitText(uint64_t limit)
{
    // Whole megabytes are named as such: 64 << 20 gives "64 MB", while 1500000 gives "1500000
    // bytes".
    if (limit >= (1ull << 20) && limit % (1ull << 20) == 0)
        return std::to_string(limit >> 20) + " MB";
    return std::to_string(limit) + " bytes";
}

// The result is false in every case, so a bool function can store the message and fail in one
// return statement.
bool Refuse(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

// IsMissingFileError recognises a missing file by this ending. Other open errors add their reason
// after it in parentheses, which keeps them from matching.
const char kMissing[] = ": cannot be opened";

// An open descriptor of a regular file no larger than limit, or -1.
int OpenChecked(const std::string& path, std::string* error, uint64_t limit, uint64_t& declared)
{
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
    {
        if (errno == ENOENT)
            Refuse(error, path + kMissing);
        else
            Refuse(error, path + kMissing + " (" + std::strerror(errno) + ")");
        return -1;
    }
    struct stat status{};
    // The status comes from the open descriptor, not the path, so a file swapped in under the same
    // name cannot slip past the check.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        close(fd);
        Refuse(error, path + ": not a regular file");
        return -1;
    }
    declared = static_cast<uint64_t>(status.st_size);
    if (declared > limit)
    {
        close(fd);
        Refuse(error, path + ": larger than the " + LimitText(limit) + " limit");
        return -1;
    }
    return fd;
}

template <typename Bytes>
bool ReadInto(const std::string& path, Bytes& bytes, std::string* error, uint64_t limit)
{
    // Emptied before the open, so a refusal never leaves the caller with older contents.
    bytes.clear();
    uint64_t declared = 0;
    const int fd = OpenChecked(path, error, limit, declared);
    if (fd < 0)
        return false;
    bytes.resize(static_cast<size_t>(declared));
    uint64_t got = 0;
    // Past the declared size reads go through a small buffer: a file that grows
    // while read may still not pass the limit, and one that does not costs no
    // bigger allocation than its size.
    char more[65536];
    for (;;)
    {
        // Once the declared size is filled, got equals bytes.size() and stays so, since each
        // insert grows both by n. Reads therefore never return to the in-place branch.
        const bool inPlace = got < bytes.size();
        char* into = inPlace ? reinterpret_cast<char*>(bytes.data()) + got : more;
        const size_t room = inPlace ? bytes.size() - got : sizeof more;
        const ssize_t n = read(fd, into, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            // Saved first because close may change errno.
            const int code = errno;
            close(fd);
            bytes.clear();
            return Refuse(error, path + ": read failed (" + std::strerror(code) + ")");
        }
        if (n == 0)
            break;
        if (!inPlace)
            bytes.insert(bytes.end(), more, more + n);
        got += static_cast<uint64_t>(n);
        // Leaving at once bounds the excess: got was within the limit before this read, so at most
        // one buffer of 65536 bytes lies beyond it.
        if (got > limit)
            break;
    }
    close(fd);
    if (got > limit)
    {
        bytes.clear();
        return Refuse(error, path + ": larger than the " + LimitText(limit) + " limit");
    }
    // Drops the unfilled end when the file shrank after its size was taken.
    bytes.resize(static_cast<size_t>(got));
    return true;
}
}

bool ReadContentFile(const std::string& path, std::string& bytes, std::string* error, uint64_t limit)
{
    return ReadInto(path, bytes, error, limit);
}

bool ReadContentFile(const std::string& path, std::vector<unsigned char>& bytes, std::string* error, uint64_t limit)
{
    return ReadInto(path, bytes, error, limit);
}

FILE* OpenContentFile(const std::string& path, std::string* error, uint64_t limit)
{
    uint64_t declared = 0;
    const int fd = OpenChecked(path, error, limit, declared);
    if (fd < 0)
        return nullptr;
    // On success the FILE owns the descriptor and fclose closes both; on failure it is still ours
    // to close.
    FILE* file = fdopen(fd, "rb");
    if (!file)
    {
        close(fd);
        Refuse(error, path + ": cannot be opened (" + std::strerror(errno) + ")");
    }
    return file;
}

bool IsMissingFileError(const std::string& error)
{
    const std::string tail = kMissing;
    return error.size() >= tail.size() && error.compare(error.size() - tail.size(), tail.size(), tail) == 0;
}
