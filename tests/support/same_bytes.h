#pragma once
// Byte comparisons that say where two runs of bytes part, instead of a bare
// "false": EXPECT_PRED_FORMAT2(test::SameBytes, actual, expected).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace test {

namespace same_bytes {

// Up to eight bytes from offset, in hex.
inline std::string BytesFrom(std::span<const uint8_t> bytes, size_t offset)
{
    std::string text;
    for (size_t i = offset; i < bytes.size() && i < offset + 8; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, i == offset ? "%02x" : " %02x", bytes[i]);
        text += hex;
    }
    return text.empty() ? "(end)" : text;
}

}  // namespace same_bytes

inline testing::AssertionResult SameBytes(const char* actualText, const char* expectedText,
                                          std::span<const uint8_t> actual, std::span<const uint8_t> expected)
{
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end())
        return testing::AssertionSuccess();
    const size_t offset = size_t(a - actual.begin());
    return testing::AssertionFailure() << actualText << " (" << actual.size() << " bytes) and " << expectedText
                                       << " (" << expected.size() << " bytes) differ from offset " << offset
                                       << ": " << same_bytes::BytesFrom(actual, offset) << " against "
                                       << same_bytes::BytesFrom(expected, offset);
}

}  // namespace test
