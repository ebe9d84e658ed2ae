/*
 * Loads a whole file through RegularFile and converts its bytes to UTF-8. DecodeText picks the
 * decoder from the leading mark; the UTF-16 and UTF-32 decoders assemble code units with Unit and
 * pass each code point to AppendUtf8, the one place where invalid values are replaced.
 */
#include "Platform/Files/TextFile.h"

#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>

#include "Platform/Files/RegularFile.h"

namespace Platform::Files {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Surrogates and values above 0x10FFFF are replaced first, so what is appended is valid UTF-8.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The caller makes sure that width bytes exist from at. The bytes 3D D8 read as 0xD83D in
// little-endian order and as 0x3DD8 in big-endian order.
std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2) {
        std::uint32_t unit = Unit(bytes, i, 2, bigEndian);
        // A high surrogate needs a low one after it: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600. Without a partner it falls through and becomes U+FFFD, and the next
        // unit is decoded on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 4 <= bytes.size()) {
            std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, unit);
    }
    // An odd byte left at the end becomes one U+FFFD rather than being dropped.
    if (i < bytes.size()) AppendUtf8(out, Replacement);
    return out;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    std::size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) AppendUtf8(out, Unit(bytes, i, 4, bigEndian));
    if (i < bytes.size()) AppendUtf8(out, Replacement);
    return out;
}

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
    auto file = RegularFile::Open(path);
    if (!file) throw std::system_error(ENOENT, std::generic_category(), "open " + path.string());
    return file->Read(std::numeric_limits<std::size_t>::max());
}

std::string ReadTextFile(const std::filesystem::path& path) { return DecodeText(ReadFileBytes(path)); }

std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    // UTF-32 LE begins like UTF-16 LE, so it is tested first.
    if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv)) return DecodeUtf32(bytes.substr(4), false);
    // The sv suffix keeps the zero bytes in the mark; a plain C string would end at the first of
    // them.
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv)) return DecodeUtf32(bytes.substr(4), true);
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
    if (StartsWith(bytes, "\xFF\xFE"sv)) return DecodeUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF"sv)) return DecodeUtf16(bytes.substr(2), true);
    // Bytes without a mark are returned unchanged, with no check that they are valid UTF-8.
    return std::string(bytes);
}

}  // namespace Platform::Files
