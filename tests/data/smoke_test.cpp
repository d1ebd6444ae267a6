/*
 * Pins a club record's file size: three one-letter strings of 5 bytes each within 61 bytes.
 */
#include "data/data_files.h"
#include "data/field_io.h"
#include "data/tables.h"

#include <gtest/gtest.h>

TEST(Smoke, RecordSizes)
{
    data::Club club;
    data::SetCountedString(club.Name, "A");
    data::SetCountedString(club.Text1, "B");
    data::SetCountedString(club.Text2, "C");
    club.Letter = "K";
    EXPECT_EQ(data::RecordSize(club), 61);
}
