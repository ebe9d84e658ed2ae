/*
 * Gathers small stateless templates for chaining calls, casting pointers, testing values against
 * their defaults and reading optional values. The casts come in two strengths, for shared and raw
 * pointers alike: OfType answers a failed cast with null, ToType throws. Missing values are
 * treated differently too: StringEx turns a missing text into 0, while NullableEx throws.
 */
#pragma once
// Small functional helpers, type tests and conversions.

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "TovikCores/Tools/Errors.h"

namespace TovikCores::Tools {

class ObjectEx {
public:
    // The plain auto return type drops references, so a function that returns a reference yields a
    // copy here.
    template <typename T, typename F> static auto Let(T&& value, F&& function) { return function(std::forward<T>(value)); }
    // Returns the very object it was given, so changes made by the action are seen by whatever is
    // chained on.
    template <typename T, typename F> static T& Also(T& value, F&& action) {
        action(value);
        return value;
    }
    // The object as a T, none when it is not one.
    template <typename T, typename U> static std::shared_ptr<T> OfType(const std::shared_ptr<U>& object) {
        // The result shares ownership with the object passed in.
        return std::dynamic_pointer_cast<T>(object);
    }
    template <typename T, typename U> static T* OfType(U* object) { return dynamic_cast<T*>(object); }
    // The object as a T; an invalid-cast error with the message when it is not one (or missing).
    template <typename T, typename U>
    static std::shared_ptr<T> ToType(const std::shared_ptr<U>& object, const std::string& message = {}) {
        auto result = std::dynamic_pointer_cast<T>(object);
        if (!result) throw InvalidCastError(message);
        return result;
    }
    template <typename T, typename U> static T* ToType(U* object, const std::string& message = {}) {
        auto* result = dynamic_cast<T*>(object);
        if (!result) throw InvalidCastError(message);
        return result;
    }
};

class Predicates {
public:
    // T needs a default constructor and ==; for an int this tests for 0, for a pointer for null.
    template <typename T> static bool Default(const T& value) { return value == T{}; }
    template <typename T> static bool NotDefault(const T& value) { return !(value == T{}); }
    template <typename T> static bool Null(const T& pointer) { return pointer == nullptr; }
    template <typename T> static bool NotNull(const T& pointer) { return pointer != nullptr; }
};

class StringEx {
public:
    // 0 for a missing text; a text that is no decimal integer is a format error.
    static int ToIntOrDefault(const std::optional<std::string_view>& text) {
        if (!text) return 0;
        std::string_view s = *text;
        // Kept whole for the error message, since s shrinks below.
        const std::string original(s);
        while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
        while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
        // from_chars takes no plus sign. "+-5" keeps its plus and so ends as a format error.
        if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
        int value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        // Three ways to fail: nothing left after trimming, a number that does not fit in an int,
        // or text after the digits, as in "12a".
        if (s.empty() || error != std::errc{} || end != s.data() + s.size())
            throw FormatError("not a decimal integer: \"" + original + "\"");
        return value;
    }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
};

class NullableEx {
public:
    static int GetValueOrThrow(const std::optional<int>& value) {
        if (!value) throw NullReferenceError("i");
        return *value;
    }
    // Same as GetValueOrThrow, so an empty value throws here as well.
    static int TryGet(const std::optional<int>& value) { return GetValueOrThrow(value); }
};

}  // namespace TovikCores::Tools
