/*
 * Builds log lines that name their caller and hands them to the engine's log as plain, warning or
 * error entries. N, W and E all go through Format, which has ParseCaller read the class and method
 * out of the signature. ParseCaller cuts off the suffixes, the parameter list and the return type
 * in that order, then splits what is left into scopes. Each cut relies on the one before.
 */
#include "TovikCores/Tools/Log.h"

#include <vector>

#include "Platform/Base/Debug.h"

namespace TovikCores::Tools {

namespace {

// Splits on "::" outside of <...> and (...), so template arguments stay whole.
std::vector<std::string_view> SplitScopes(std::string_view name) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    // The last piece is added even when empty, so the result has at least one element and the
    // caller may use back().
    parts.push_back(name.substr(start));
    return parts;
}

std::string_view StripTemplateArgs(std::string_view name) {
    auto open = name.find('<');
    return open == std::string_view::npos ? name : name.substr(0, open);
}

bool IsIdentifier(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // The tilde lets destructor names through. A name such as "operator+" is refused, which
        // leaves "Unknown" in place.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '~';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

Log::Caller Log::ParseCaller(std::string_view signature) {
    Caller caller{"Unknown", "Unknown"};
    // A lambda or a local class reports its enclosing function: "A::B(args)::<lambda()>".
    if (auto lambda = signature.find("::<lambda"); lambda != std::string_view::npos) signature = signature.substr(0, lambda);
    // GCC appends template arguments as " [with T = int]"; parentheses inside them would be
    // mistaken for the parameter list by the scan from the right.
    if (auto with = signature.find(" [with "); with != std::string_view::npos) signature = signature.substr(0, with);

    // The qualified name ends at the '(' of the parameter list, the last top-level one.
    int depth = 0;
    std::size_t paren = std::string_view::npos;
    // In "void A::B(int) const" the scan passes " const", reaches depth 1 at ')' and stops at the
    // '(' that brings it back to 0. Nested parentheses, as in function pointer parameters, only
    // raise the depth in between.
    for (std::size_t i = signature.size(); i-- > 0;) {
        char c = signature[i];
        if (c == ')' || c == '>') ++depth;
        else if (c == '<') --depth;
        else if (c == '(') {
            if (--depth == 0) {
                paren = i;
                break;
            }
        }
    }
    // A bare function name, as the fallback CallerLocation gives, has no parameter list: it
    // becomes the method name and the class stays "Unknown".
    if (paren == std::string_view::npos) {
        if (IsIdentifier(signature)) caller.methodName = std::string(signature);
        return caller;
    }
    std::string_view qualified = signature.substr(0, paren);

    // Drop the return type: the name starts after the last top-level blank.
    depth = 0;
    // Blanks within brackets do not count: "void A<int, long>::B" is cut after "void", not after
    // the comma.
    for (std::size_t i = qualified.size(); i-- > 0;) {
        char c = qualified[i];
        if (c == '>' || c == ')') ++depth;
        else if (c == '<' || c == '(') --depth;
        else if (c == ' ' && depth == 0) {
            qualified = qualified.substr(i + 1);
            break;
        }
    }
    while (!qualified.empty() && (qualified.front() == '*' || qualified.front() == '&')) qualified.remove_prefix(1);

    auto scopes = SplitScopes(qualified);
    std::string_view method = StripTemplateArgs(scopes.back());
    if (IsIdentifier(method)) caller.methodName = std::string(method);
    if (scopes.size() >= 2) {
        // The scope just before the method: "N::A::B" gives "A". For a free function in a
        // namespace, the namespace's name lands here.
        std::string_view cls = StripTemplateArgs(scopes[scopes.size() - 2]);
        if (IsIdentifier(cls)) caller.className = std::string(cls);
    }
    return caller;
}

std::string Log::Format(std::string_view message, CallerLocation caller) {
    auto [cls, method] = ParseCaller(caller.function_name());
    std::string line;
    // The 4 covers the two brackets, the dot and the blank.
    line.reserve(cls.size() + method.size() + message.size() + 4);
    line += '[';
    line += cls;
    line += '.';
    line += method;
    line += "] ";
    line += message;
    return line;
}

void Log::N(std::string_view message, CallerLocation caller) { Platform::Debug::Log(Format(message, caller)); }

void Log::W(std::string_view message, CallerLocation caller) {
    Platform::Debug::LogWarning(Format(message, caller));
}

void Log::E(std::string_view message, const std::exception_ptr& exception, CallerLocation caller) {
    Platform::Debug::LogError(Format(message, caller));
    if (exception) Platform::Debug::LogException(exception);
}

}  // namespace TovikCores::Tools
