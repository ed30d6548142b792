/*
 * Checks how a package is turned into a stream of records and back, both byte for byte and as a
 * round trip. Saved backs a package up into records and returns the bytes of the file; Load writes
 * bytes to the same scratch path and reads them as records; Restore loads and then rebuilds a
 * package from them. Record and Member build expected or damaged streams by hand, so the layout is
 * tested apart from the code that writes it.
 */
#include <gtest/gtest.h>

#include "engine/snapshot/package_records.h"
#include "platform/error.h"
#include "support/files.h"

namespace tabrix::test {
namespace {

using namespace std::string_literals;
using LoadResult = CSerializer::LoadResult;

class SnapshotRecords : public testing::Test {
protected:
    std::string Saved(CXlsxZip& package) {
        CSerializer records;
        BackupZip(package, records);
        CFileIO file(m_path, CFileIO::Access::ReadWrite, CFileIO::Creation::CreateAlways);
        EXPECT_TRUE(records.SaveFile(file));
        EXPECT_EQ(records.TotalSize(), file.Size());
        return ReadFile(m_path);
    }

    // The size is passed apart from the bytes, so a test can claim that the file is shorter or
    // longer than it is.
    LoadResult Load(const std::string& bytes, std::size_t size) {
        WriteFile(m_path, bytes);
        CFileIO file(m_path, CFileIO::Access::Read, CFileIO::Creation::OpenExisting);
        return m_records.LoadFile(file, static_cast<std::int64_t>(size));
    }

    void Restore(const std::string& bytes) {
        ASSERT_EQ(Load(bytes, bytes.size()), LoadResult::Loaded);
        // The fixture's package is reused when a test restores several streams, so parts of an
        // earlier one must not remain.
        m_restored.Clear();
        RestoreZip(m_records, m_restored);
    }

    static std::string Record(char id, const std::string& data) {
        // A 12-byte header comes before the data: 0x41 in two bytes, the id in two, four bytes of
        // 0xFF, and the size in four, lowest byte first. Only the lowest size byte is filled in,
        // so data must stay under 256 bytes.
        return "\x41\0"s + id + "\0\xFF\xFF\xFF\xFF"s + static_cast<char>(data.size()) + "\0\0\0"s + data;
    }

    static std::string Member(char rawSize) {
        // The data comes to 12 + 1 + 67 + 1 + 3 = 84 bytes, with the raw size at offset 80.
        return Record(3, std::string(12, '\0') + '\x08' + std::string(67, '\0') + rawSize + "\0\0\0"s);
    }

    Scratch m_scratch;
    // Built from m_scratch, which therefore has to be declared first.
    std::string m_path = m_scratch.Path("records");
    CSerializer m_records;
    CXlsxZip m_restored;
};

TEST_F(SnapshotRecords, HaveTheDocumentedLayout) {
    CXlsxZip package;
    package.AddXmlEntry("d/é.xml", "<a/>");
    package.AddBinaryEntry("b", "raw");
    // UTF-16 with the low byte first and a two-byte terminator: five units and the end make 12
    // bytes. Record 4 holds the full name, record 5 only what follows the last slash.
    const std::string fileName = "\xE9\0.\0x\0m\0l\0\0\0"s;
    EXPECT_EQ(Saved(package),
              Record(1, "\3\0\0\0"s) +                                                                     //
                  Member(0) + Record(4, "d\0/\0"s + fileName) + Record(5, fileName) + Record(6, "<a/>") +  //
                  Member(3) + Record(4, "b\0\0\0"s) + Record(5, "b\0\0\0"s) + Record(6, "raw"));
}

TEST_F(SnapshotRecords, KeepEveryKindOfPartAndSkipUnknownRecords) {
    CXlsxZip package;
    package.AddXmlEntry("sound.xml", "<a> </a>");
    package.AddXmlEntry("broken.xml", "<a>");
    package.AddBinaryEntry("empty.xml", "");
    package.AddBinaryEntry("media/stored.png", "\0\1\2"s)
        .SetMemberInfo({.method = kZipStored, .dosDate = 0x4EB1522F});
    // The record with id 99 comes before the others, so skipping it must not disturb what follows.
    Restore(Record(99, "later") + Saved(package));

    ASSERT_EQ(m_restored.Entries().size(), package.Entries().size());
    for (std::size_t i = 0; i < package.Entries().size(); ++i) {
        CXmlsEntry &before = *package.Entries()[i], &after = *m_restored.Entries()[i];
        EXPECT_EQ(after.FullName(), before.FullName());
        EXPECT_EQ(after.Bytes(), before.Bytes());
        EXPECT_EQ(after.MemberInfo().method, before.MemberInfo().method);
        EXPECT_EQ(after.MemberInfo().dosDate, before.MemberInfo().dosDate);
    }
}

TEST_F(SnapshotRecords, ReportDamage) {
    const std::string name = Record(4, "a\0\0\0"s), content = Record(6, "<a/>");
    EXPECT_EQ(Load('\x42' + content.substr(1), content.size()), LoadResult::NoRecord);
    EXPECT_EQ(Load(content, content.size() - 1), LoadResult::CutShort);
    EXPECT_EQ(Load(content, content.size() + 1), LoadResult::CutShort);
    // Bytes 8 to 11 are the size field. It now claims almost 4 GB, and the claimed file size is
    // large enough to allow that, so only the real end of the file shows the lack.
    EXPECT_EQ(Load(std::string(content).replace(8, 4, "\xF0\xFF\xFF\xFF"), 1ull << 40), LoadResult::CutShort);

    const std::string part = Member(0) + name + content;
    // These streams load as sound records, since Restore asserts that, and fail only on
    // rebuilding: content without a member, a name used twice, a missing content or name, a raw
    // size of 5 for 4 bytes, a member of the wrong length, and XML that is not well formed.
    for (const std::string& damaged :
         {content, part + part, part + content, Member(0) + name, Member(0) + content,
          Member(5) + name + content, Record(3, "short") + name + content,
          Member(0) + name + Record(6, "<a>")}) {
        EXPECT_THROW(Restore(damaged), XlsxException);
    }
}

}  // namespace
}  // namespace tabrix::test
