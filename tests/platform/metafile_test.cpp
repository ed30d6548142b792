/*
 * Turns small bitmaps into metafiles and reads the bytes back, then feeds the reader bytes that
 * are cut short or have one field changed.
 */
#include <gtest/gtest.h>
#include <tabrix/metafile.h>

#include "platform/little_endian.h"

namespace tabrix {
namespace {

using namespace Quillmark::Tabrix7::Xlsx::IO;

TEST(Metafile, HoldsABitmapBottomRowFirstAndOnWhite) {
    const auto metafile = Metafile::FromBitmap({1, 2, {{1, 2, 3}, {9, 9, 9, 0}}});
    const auto records = Metafile::FromBytes(metafile.value().get_Bytes()).value().get_Records().size();
    EXPECT_EQ(records, 3u);
    // The lower pixel comes first and is white, because its alpha is 0. The upper one follows with
    // its colours reversed, 3, 2, 1.
    EXPECT_EQ(AsChars(metafile->get_Records()[1].Data.last(8)), "\xFF\xFF\xFF\xFF\x03\x02\x01\xFF");

    EXPECT_FALSE(Metafile::FromBitmap({}));
    // Two pixels where 2 x 2 needs four. Below, -1 x -1 gives the right count of one, so the signs
    // must be checked too.
    EXPECT_FALSE(Metafile::FromBitmap({2, 2, {{}, {}}}));
    EXPECT_FALSE(Metafile::FromBitmap({-1, -1, {{}}}));
}

TEST(Metafile, RefusesBytesThatAreCutOrBadlyFramed) {
    const std::string sound(AsChars(Metafile::FromBitmap({1, 1, {{}}}).value().get_Bytes()));
    // Every length short of the whole is refused, including 0.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        EXPECT_FALSE(Metafile::FromBytes(AsBytes(sound).first(length))) << length;
    }
    // Of the values for offset 92, 126 is not a multiple of four, while 0xFFFFFFFC is one but
    // reaches far beyond the data.
    const std::pair<std::size_t, std::uint32_t> damages[] = {
        {0, 2}, {40, 0}, {48, 88}, {92, 0}, {92, 126}, {92, 0xFFFFFFFC}, {sound.size() - 20, 15}};
    for (const auto& [offset, value] : damages) {
        const std::string damaged = std::string(sound).replace(offset, 4, LittleEndian(value));
        EXPECT_FALSE(Metafile::FromBytes(AsBytes(damaged))) << offset << ' ' << value;
    }
}

}  // namespace
}  // namespace tabrix
