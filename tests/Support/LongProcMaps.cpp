#include "tests/Support/LongProcMaps.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace TestSupport {

LongProcMaps::LongProcMaps(std::size_t bytes) {
    auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::string path = (mFolder.Path() / std::string(200, 'm')).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot make " + path);
    if (::ftruncate(fd, static_cast<off_t>(page)) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot size " + path);
    }
    // Each mapping of offset 0 is a line of its own: two never merge, as their offsets do not run on.
    for (std::size_t shown = 0; shown <= bytes; shown += path.size()) {
        void* mapping = ::mmap(nullptr, page, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping == MAP_FAILED) break;
        mMappings.push_back(mapping);
    }
    ::close(fd);
}

LongProcMaps::~LongProcMaps() {
    auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (void* mapping : mMappings) ::munmap(mapping, page);
}

}  // namespace TestSupport
