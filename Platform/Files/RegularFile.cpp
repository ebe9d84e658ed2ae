#include "Platform/Files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Platform::Files {

std::optional<RegularFile> RegularFile::Open(const std::filesystem::path& path) {
    // Without O_NONBLOCK opening a fifo waits for a writer; the descriptor's type is then told by
    // fstat, so no other file can take the path's place between a check and the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "open " + path.string());
    }
    RegularFile file(fd, path.string(), 0);  // closes the descriptor on every way out
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw std::system_error(errno, std::generic_category(), "stat " + file.mPath);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(EINVAL, std::generic_category(), "open " + file.mPath + " (not a regular file)");
    file.mReportedSize = static_cast<std::uintmax_t>(status.st_size);
    return file;
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)), mPath(std::move(other.mPath)), mReportedSize(other.mReportedSize) {}

RegularFile::~RegularFile() {
    if (mFd >= 0) ::close(mFd);
}

std::string RegularFile::Read(std::size_t maxBytes) {
    std::string bytes;
    // A file may hold more or less than it reports: the string grows as it is read.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(mReportedSize, maxBytes)));
    char buffer[65536];
    while (bytes.size() < maxBytes) {
        ssize_t n = ::read(mFd, buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "read " + mPath);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace Platform::Files
