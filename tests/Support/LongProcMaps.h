#pragma once
// Makes this process's /proc/self/maps longer than a given size while alive, though the file
// reports a size of 0: a page of a file with a long name is mapped again and again, one line each.

#include <cstddef>
#include <vector>

#include "tests/Support/TempFolder.h"

namespace TestSupport {

class LongProcMaps {
public:
    explicit LongProcMaps(std::size_t bytes);
    ~LongProcMaps();
    LongProcMaps(const LongProcMaps&) = delete;
    LongProcMaps& operator=(const LongProcMaps&) = delete;

private:
    TempFolder mFolder;
    std::vector<void*> mMappings;
};

}  // namespace TestSupport
