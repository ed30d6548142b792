/*
 * Checks CFileIO against a string that goes through the same writes, and then its positions, error
 * numbers and behaviour on a device that takes nothing. The file object keeps one position that
 * Seek, Read and Write share, so the order of the calls within a test matters.
 */
#include "platform/file_io.h"

#include <random>

#include "support/files.h"

namespace tabrix::test {
namespace {

using Origin = CFileIO::Origin;

std::string Read(CFileIO& file, std::size_t count) {
    std::string bytes(count, '\0');
    // Cut to what was really read, so a read at the end of the file gives a shorter or empty
    // string.
    bytes.resize(file.Read(bytes.data(), count));
    return bytes;
}

TEST(FileIO, AgreesWithAStringThroughGapsAndEvictions) {
    const Scratch scratch;
    std::string model = "what was there before";
    WriteFile(scratch.Path("file"), model);
    CFileIO file(scratch.Path("file"), CFileIO::Access::ReadWrite, CFileIO::Creation::OpenAlways);
    // The fixed seed makes a failure at a given step repeatable.
    std::mt19937 random(1);
    for (int step = 0; step < 600; ++step) {
        // The range grows by 1000 a step, faster than the file may grow, so some positions lie
        // beyond its end.
        const std::size_t at = random() % (step * 1000 + 100);
        const std::size_t count = random() % 20000;
        ASSERT_EQ(file.Seek(at), at);
        if (step % 2 == 0) {
            ASSERT_EQ(file.Write(std::string(count, 'a' + step % 26)), count);
            // A write beyond the end leaves a gap of zero bytes, as resize does here. The maximum
            // keeps a write inside the file from shortening the model.
            model.resize(std::max(model.size(), at + count));
            model.replace(at, count, count, 'a' + step % 26);
        } else {
            // substr throws when it starts beyond the end, whereas the file has to give nothing
            // there.
            ASSERT_TRUE(Read(file, count) == model.substr(std::min(at, model.size()), count)) << step;
        }
    }
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(ReadFile(scratch.Path("file")) == model);
}

TEST(FileIO, SeeksFromThreeOriginsAndNamesItsErrors) {
    const Scratch scratch;
    CFileIO file;
    EXPECT_FALSE(file.Open(scratch.Path("file"), CFileIO::Creation::OpenExisting));
    EXPECT_EQ(file.LastError(), ENOENT);
    EXPECT_EQ(file.Write("x"), 0U);
    EXPECT_EQ(file.LastError(), CFileIO::kNotOpen);

    ASSERT_TRUE(file.Open(scratch.Path("file")));
    file.Write("0123456789");
    // From the end the offset counts backwards: 10 - 4 = 6.
    EXPECT_EQ(file.Seek(4, Origin::End), 6);
    EXPECT_EQ(file.Seek(2, Origin::Current), 8);
    // From position 8 these are one byte before the start, an overflow, and an origin outside the
    // three. Seek returns 0 for each but leaves the position alone, as the read of "89" shows.
    for (const auto& [offset, origin] :
         {std::pair<std::int64_t, Origin>{11, Origin::End}, {INT64_MAX, Origin::Current}, {0, Origin{3}}}) {
        EXPECT_EQ(file.Seek(offset, origin), 0);
        EXPECT_EQ(file.LastError(), CFileIO::kBadSeek);
    }
    EXPECT_EQ(Read(file, 5), "89");
    // A read that gets fewer bytes than asked is no error; only the next one, which gets none,
    // reports the end.
    EXPECT_EQ(file.LastError(), 0);
    EXPECT_EQ(Read(file, 5), "");
    EXPECT_EQ(file.LastError(), CFileIO::kEndOfFile);

    constexpr std::int64_t kBeyond32Bits = 5LL << 30;
    file.Seek(kBeyond32Bits);
    file.Write("far");
    // Opening again without Close must not lose "far", which is read back below.
    ASSERT_TRUE(file.Open(scratch.Path("file"), CFileIO::Creation::OpenExisting, CFileIO::Access::Read));
    EXPECT_EQ(file.Seek(3, Origin::End), kBeyond32Bits);
    EXPECT_EQ(Read(file, 5), "far");
    EXPECT_EQ(file.Write("x"), 0U);
}

TEST(FileIO, ReportsAFullDevice) {
    CFileIO file("/dev/full", CFileIO::Access::ReadWrite, CFileIO::Creation::OpenExisting);
    // Each write to /dev/full fails, so the 131072 bytes that count as written were only held in
    // memory. Close has to report that they are lost.
    EXPECT_EQ(file.Write(std::string(200000, 'x')), 16U * 8192);
    EXPECT_EQ(file.LastError(), CFileIO::kWriteFailed);
    EXPECT_FALSE(file.Close());
}

}  // namespace
}  // namespace tabrix::test
