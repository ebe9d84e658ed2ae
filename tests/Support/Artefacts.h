#pragma once
// Files a test leaves for people to look at (screenshots), in the build tree's test-artefacts
// folder, which is made on first use.

#include <filesystem>
#include <string>

namespace TestSupport {

inline std::filesystem::path ArtefactPath(const std::string& name) {
    std::filesystem::path folder = TOVIK_TEST_ARTEFACTS;
    std::filesystem::create_directories(folder);
    return folder / name;
}

}  // namespace TestSupport
