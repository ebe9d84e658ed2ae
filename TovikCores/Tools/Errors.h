#pragma once
// The failures that the model, the level format and the helpers throw.
// Each carries the short message its thrower gives (some carry none).

#include <stdexcept>
#include <string>

namespace TovikCores::Tools {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message = {}) : std::runtime_error(message) {}
};

// Misuse of a state or a refused change.
class InvalidOperationError : public Error { using Error::Error; };
// A value outside its set, malformed level text.
class InvalidDataError : public Error { using Error::Error; };
// A cell outside a grid, a turn not stored.
class IndexOutOfRangeError : public Error { using Error::Error; };
// A piece of the wrong kind in an untyped call.
class InvalidCastError : public Error { using Error::Error; };
// A missing argument; the message names it.
class ArgumentNullError : public Error { using Error::Error; };
// An operation the object does not offer.
class NotSupportedError : public Error { using Error::Error; };
// Text that is not a number.
class FormatError : public Error { using Error::Error; };
// A missing value where one is required.
class NullReferenceError : public Error { using Error::Error; };
// A state the code's own contract rules out.
class InvalidDataContractError : public Error { using Error::Error; };

}  // namespace TovikCores::Tools
