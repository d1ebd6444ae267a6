/*
 * Compares two pictures for a googletest predicate assertion and words the first difference it
 * finds. The checks narrow from overall equality to size, then to single pixels row by row; a
 * mismatch that none of these explains is reported as one of format.
 */
#pragma once
// Picture comparisons that say where two pictures part, instead of a bare
// "false": EXPECT_PRED_FORMAT2(test::SamePixels, actual, expected).
#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>

namespace test {

inline testing::AssertionResult SamePixels(const char* actualText, const char* expectedText, const QImage& actual,
                                           const QImage& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << actualText << " and " << expectedText;
    // Settled before the scan, which reads both pictures within the bounds of actual.
    if (actual.size() != expected.size())
        return failure << " differ in size: " << actual.width() << " x " << actual.height() << " against "
                       << expected.width() << " x " << expected.height();
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                char pixels[40];
                std::snprintf(pixels, sizeof pixels, "%08x against %08x", actual.pixel(x, y), expected.pixel(x, y));
                return failure << " differ first at (" << x << ", " << y << "): " << pixels;
            }
        }
    }
    // Reached when each pair of pixels reads alike through pixel(), which gives ARGB values
    // whatever the storage format.
    return failure << " differ in format: " << actual.format() << " against " << expected.format();
}

}  // namespace test
