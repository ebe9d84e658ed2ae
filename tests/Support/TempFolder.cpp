/*
 * Gives each object its own folder, named by process id and a running counter.
 */
#include "tests/Support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace TestSupport {

TempFolder::TempFolder() {
    static std::atomic<int> sCounter{0};
    mPath = std::filesystem::temp_directory_path() /
            ("tovik-test-" + std::to_string(::getpid()) + "-" + std::to_string(sCounter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing in the destructor.
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

}  // namespace TestSupport
