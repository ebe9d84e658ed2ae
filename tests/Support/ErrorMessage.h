#pragma once
// What a call throws, as text: its message, or "no error".

#include <exception>
#include <functional>
#include <string>

namespace TestSupport {

inline std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace TestSupport
