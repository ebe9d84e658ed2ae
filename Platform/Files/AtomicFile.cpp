#include "Platform/Files/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>

#include <fmt/format.h>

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

// A new file of its own in the folder, for one save: a hidden name that no other save, of this
// process or another, is using. Its name is set; the descriptor is returned.
int CreateTemporary(const std::filesystem::path& folder, std::string& name) {
    static const std::uint64_t sSeed = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    static std::atomic<std::uint64_t> sCount{0};
    for (int attempt = 0;; ++attempt) {
        std::uint64_t tag = sSeed + 0x9E3779B97F4A7C15ULL * ++sCount;
        name = (folder / fmt::format(".save-{:016x}.tmp", tag)).string();
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST || attempt == 100) Fail(errno, "open " + name);
    }
}

// Makes the folder's entries (a rename into it) durable. File systems that cannot flush a
// folder say EINVAL; there is nothing more to do on them.
void FlushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(errno, "open " + folder.string());
    int result = ::fsync(fd);
    int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) Fail(error, "flush " + folder.string());
}

}  // namespace

void SetWriteFailureAfter(std::optional<std::size_t> bytes) { sWriteFailureAfter = bytes; }

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string tempName;
    int fd = CreateTemporary(folder, tempName);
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
    FlushFolder(folder);
}

}  // namespace Platform::Files
