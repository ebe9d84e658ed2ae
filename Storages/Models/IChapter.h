#pragma once
// A chapter: a name and its sketch text.

#include <string>

namespace Storages::Models {

class IChapter {
public:
    virtual ~IChapter() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Sketch() const = 0;
};

}  // namespace Storages::Models
