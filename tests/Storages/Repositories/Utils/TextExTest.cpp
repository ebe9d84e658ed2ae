/*
 * Checks that trimming removes whole UTF-8 white-space characters from one end at a time, and that
 * an empty text counts as blank.
 */
#include "Storages/Repositories/Utils/TextEx.h"

#include <gtest/gtest.h>

namespace {

using Storages::Repositories::Utils::TextEx;

// Only whole white-space characters are trimmed: a broken sequence keeps the bytes after it.
TEST(TextEx, TrimsWholeWhiteSpaceCharactersOnly) {
    struct Case {
        const char* text;
        const char* start;
        const char* end;
    };
    // E2 80 begins U+2028 (E2 80 A8) and C2 begins U+00A0 (C2 A0), but without their last byte
    // they are no white space and must stay. The literal is split before "A" because \x80A would
    // be read as one escape.
    const Case cases[] = {
        {" \t\u00A0x\u3000 ", "x\u3000 ", " \t\u00A0x"},
        {"\u2028\u205F\u1680", "", ""},
        {"\xE2\x80" "A", "\xE2\x80" "A", "\xE2\x80" "A"},
        {"A\xC2", "A\xC2", "A\xC2"},
        {"\u00E9 ", "\u00E9 ", "\u00E9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextEx::TrimStart(c.text), c.start) << c.text;
        EXPECT_EQ(TextEx::TrimEnd(c.text), c.end) << c.text;
    }
    EXPECT_TRUE(TextEx::IsBlank(""));
    EXPECT_TRUE(TextEx::IsBlank("\u00A0\t"));
    EXPECT_FALSE(TextEx::IsBlank(" x "));
}

}  // namespace
