/*
 * Keeps the name and sketch it is built with and lends them out by reference; a reference is valid
 * only while the chapter lives.
 */
#pragma once
// An immutable chapter, shared read-only.

#include <string>

#include "Storages/Models/IChapter.h"

namespace Storages::Models {

class Chapter : public IChapter {
public:
    Chapter(std::string name, std::string sketch) : mName(std::move(name)), mSketch(std::move(sketch)) {}
    const std::string& Name() const override { return mName; }
    const std::string& Sketch() const override { return mSketch; }

private:
    std::string mName;
    std::string mSketch;
};

}  // namespace Storages::Models
