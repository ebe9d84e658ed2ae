#pragma once
// The fruits of Plibs and lands, and the Plib's gum.

#include <cstdint>

namespace Cores::Models {

enum class EFruit : std::int32_t { Fruit0 = 0, Fruit1 = 1, Fruit2 = 2, Fruit3 = 3, Fruit4 = 4, Fruit5 = 5, Fruit6 = 6 };

enum class EGum : std::int32_t { Gum0 = 0, Gum4 = 4 };

class IFruitable {
public:
    virtual ~IFruitable() = default;
    virtual EFruit Fruit() const = 0;
};

class IGumable {
public:
    virtual ~IGumable() = default;
    virtual EGum Gum() const = 0;
};

class IPairable {
public:
    virtual ~IPairable() = default;
    virtual bool IsPaired() const = 0;
    virtual void SetPaired() = 0;
};

}  // namespace Cores::Models
