#pragma once
// Byte comparisons that say where two runs of bytes part, instead of a bare
// "false" or two long dumps: EXPECT_PRED_FORMAT2(test::SameBytes, actual,
// expected).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
                                          const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected)
{
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end())
        return testing::AssertionSuccess();
    const size_t offset = size_t(a - actual.begin());
    return testing::AssertionFailure() << actualText << " (" << actual.size() << " bytes) and " << expectedText << " ("
                                       << expected.size() << " bytes) differ from offset " << offset << ": "
                                       << same_bytes::BytesFrom(actual, offset) << " against "
                                       << same_bytes::BytesFrom(expected, offset);
}

// A file's bytes that may be missing (read with std::optional): a missing
// file fails with its own message.
inline testing::AssertionResult SameBytes(const char* actualText, const char* expectedText,
                                          const std::optional<std::vector<uint8_t>>& actual,
                                          const std::vector<uint8_t>& expected)
{
    if (!actual)
        return testing::AssertionFailure()
               << actualText << " is missing; " << expectedText << " has " << expected.size() << " bytes";
    return SameBytes(actualText, expectedText, *actual, expected);
}

}  // namespace test
