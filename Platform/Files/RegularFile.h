#pragma once
// A regular file opened for reading. Opening never blocks, and anything but a regular file (a
// fifo, a device, a folder) is refused rather than read: a fifo would wait for a writer for ever.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Files {

class RegularFile {
public:
    // None when nothing is at the path (or a folder on it is missing); std::system_error when it
    // cannot be opened or is not a regular file (a link is followed).
    static std::optional<RegularFile> Open(const std::filesystem::path& path);
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    // The size the file reports; files in /proc report 0, whatever they hold.
    std::uintmax_t ReportedSize() const { return mReportedSize; }
    // Its bytes from where the last read ended, at most maxBytes of them whatever size it reports;
    // std::system_error when reading fails.
    std::string Read(std::size_t maxBytes);

private:
    RegularFile(int fd, std::string path, std::uintmax_t reportedSize)
        : mFd(fd), mPath(std::move(path)), mReportedSize(reportedSize) {}

    int mFd;
    std::string mPath;
    std::uintmax_t mReportedSize;
};

}  // namespace Platform::Files
