#include "Platform/Files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Platform::Files {

namespace {

std::optional<std::size_t> sWriteFailureAfter;

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Writes every byte or fails with errno.
void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    std::size_t limit = sWriteFailureAfter ? std::min(*sWriteFailureAfter, bytes.size()) : bytes.size();
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "write " + path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (limit < bytes.size()) Fail(ENOSPC, "write " + path);
}

}  // namespace

void SetWriteFailureAfter(std::optional<std::size_t> bytes) { sWriteFailureAfter = bytes; }

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const std::string tempName = temp.string();
    int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(errno, "open " + tempName);
    try {
        WriteAll(fd, bytes, tempName);
        if (::fsync(fd) != 0) Fail(errno, "flush " + tempName);
        int fdToClose = fd;
        fd = -1;
        if (::close(fdToClose) != 0) Fail(errno, "close " + tempName);
        if (std::rename(tempName.c_str(), path.string().c_str()) != 0) Fail(errno, "rename " + tempName);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(tempName.c_str());
        throw;
    }
}

}  // namespace Platform::Files
