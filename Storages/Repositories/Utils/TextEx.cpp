/*
 * Parses integers and trims white space on views of UTF-8 text, without copying it. Trimming
 * repeats one step: a helper measures the single white-space character at the edge, and the view
 * shrinks by that many bytes until the helper gives 0. The trimmed views point into the caller's
 * text, so they last only as long as it does.
 */
#include "Storages/Repositories/Utils/TextEx.h"

#include <cctype>
#include <charconv>

namespace Storages::Repositories::Utils {

namespace {

// The byte length of the white-space character that text begins with, or 0.
std::size_t LeadingSpace(std::string_view text) {
    if (text.empty()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = byte(0);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (text.size() >= 2 && c == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0)) return 2;
    if (text.size() < 3) return 0;
    unsigned char c1 = byte(1);
    unsigned char c2 = byte(2);
    if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;  // U+1680
    // U+2000 to U+200A, U+2028, U+2029 and U+202F.
    if (c == 0xE2 && c1 == 0x80 && ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;
    if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;  // U+3000
    return 0;
}

// The byte length of the white-space character that text ends with, or 0.
std::size_t TrailingSpace(std::string_view text) {
    for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        // White space must fill the suffix whole. The last byte of U+3000 alone matches nothing,
        // nor do its last two, so it is found at length 3.
        if (LeadingSpace(text.substr(text.size() - length)) == length) return length;
    }
    return 0;
}

}  // namespace

std::optional<int> TextEx::TryParseInt(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus goes here; "+-5" keeps it and is
    // refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit, so "12a" reads as 12 and only the end check refuses
    // it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string_view TextEx::TrimStart(std::string_view text) {
    while (std::size_t n = LeadingSpace(text)) text.remove_prefix(n);
    return text;
}

std::string_view TextEx::TrimEnd(std::string_view text) {
    while (std::size_t n = TrailingSpace(text)) text.remove_suffix(n);
    return text;
}

}  // namespace Storages::Repositories::Utils
