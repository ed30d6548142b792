/*
 * Builds zip archives in memory, loads them into a CXlsxZip, changes parts through their tree,
 * bytes or streams, and checks what a save writes. Sound archives come from Pack and Zip, while
 * Claim makes members whose stated size has nothing behind it. Saved files are read back through
 * Unzip, which uses minizip, so the package's writer is not judged by its own reader. The refusal
 * tests start from a sound archive and damage one thing at a time, so a failure points at a single
 * check.
 */
#include "foundation/package.h"

#include <unzip.h>

#include <filesystem>
#include <set>

#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/zip_dates.h"

namespace tabrix::test {
namespace {

/// Name, compression method and content.
using Contents = std::vector<std::tuple<std::string, std::uint32_t, std::string>>;

/// As minizip's own file handling and inflating find them.
Contents Unzip(const std::string& path) {
    Contents contents;
    // A file that doesn't open gives a null handle; minizip answers that with an error status, so
    // the loop is skipped and the result is empty.
    unzFile zip = unzOpen64(path.c_str());
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info info;
        unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string bytes(info.uncompressed_size, '\0');
        unzOpenCurrentFile(zip);
        // The buffer has exactly the stated size, so a full read also brings minizip to the end of
        // the member, which the CRC check at closing depends on.
        EXPECT_EQ(unzReadCurrentFile(zip, bytes.data(), bytes.size()), std::ssize(bytes)) << name;
        // Closing reports a CRC error only after the whole member has been read.
        EXPECT_EQ(unzCloseCurrentFile(zip), UNZ_OK) << name;
        // Folder entries are left out, so expected lists needn't name them. The others keep the
        // directory's order, which makes comparisons sensitive to order too.
        if (!std::string_view(name).ends_with('/')) {
            contents.emplace_back(name, info.compression_method, bytes);
        }
    }
    unzClose(zip);
    return contents;
}

ZipMember Pack(std::string_view bytes, std::uint32_t method = kZipDeflated) {
    ZipMemberPacker packer({.method = method});
    packer.Write(bytes);
    return packer.Finish();
}

std::string Zip(const std::vector<NamedZipMember>& members) {
    std::vector<ZipMemberToWrite> list;
    list.reserve(members.size());
    // The list holds pointers into the caller's vector. The binding must stay a reference: with a
    // copy, &member would point to an object that ends with each turn of the loop.
    for (const auto& [name, member] : members) list.push_back({name, &member});
    return WriteZip(list).value();
}

/// A member that claims a size; its packed bytes are mere filling.
NamedZipMember Claim(std::string name, std::uint32_t size, std::size_t packedSize) {
    // Only the size is filled in; the packed bytes are no valid stream, so such a member serves
    // only for checks made before inflating.
    return {std::move(name), {{.size = size}, std::string(packedSize, 'x')}};
}

TEST(Package, SavesEachPartFromItsLatestForm) {
    CXlsxZip zip;
    // Each member takes another way to the save: never parsed, edited through the tree, only read,
    // streamed over, or removed. One is stored rather than deflated, to show that its method
    // survives an edit.
    ASSERT_TRUE(zip.LoadArchive(Zip({{"xl/", Pack("")},
                                     {"broken.xml", Pack("<a>")},
                                     {"edited.xml", Pack("<a/>", kZipStored)},
                                     {"read.xml", Pack("<a  b='1'> </a>")},
                                     {"streamed.xml", Pack("<old/>")},
                                     {"gone.bin", Pack("x")}})));
    CXmlsEntry& edited = *zip.FindPart("edited.xml");
    CXlsxElement(edited.Document()->Root()).SetText("new");
    // The edit reaches the bytes only here, by serializing the tree; the release and the copy that
    // follow must find it there.
    edited.SetBytes(edited.Document()->Serialize());
    edited.Release();
    // The copy is expected deflated although its source is stored: the method isn't copied for an
    // edited part.
    zip.CopyEntry("copy of edited.xml", edited);

    CXmlsEntry& read = *zip.FindPart("read.xml");
    EXPECT_NE(read.Document(), nullptr);
    zip.CopyEntry("写し.xml", read);
    // This temporary stream ends without Commit, so its text must not reach the part.
    PartStream(read).Write("never committed");
    read.Release();

    CXmlsEntry& streamed = *zip.FindPart("streamed.xml");
    // Parsing the old content first means that a tree kept past the commit would show up as "old"
    // below.
    EXPECT_EQ(streamed.Document()->Root().Name(), "old");
    PartStream stream(streamed);
    // The pieces break inside the tag name, and one is empty; neither may matter.
    for (const char* piece : {"<ne", "", "w/>"}) stream.Write(piece);
    stream.Commit();
    EXPECT_EQ(streamed.Document()->Root().Name(), "new");

    zip.AddBinaryEntry("empty.bin", "");
    EXPECT_TRUE(zip.RemoveEntry(zip.FindPart("gone.bin")));
    EXPECT_FALSE(zip.RemoveEntry(nullptr));

    // A string of its own is needed, because the loads in the loop below replace the package's
    // entries.
    const std::string newXml(edited.Bytes());
    EXPECT_TRUE(newXml.ends_with("<a>new</a>"));
    const Contents expected{{"broken.xml", kZipDeflated, "<a>"},
                            {"edited.xml", kZipStored, newXml},
                            {"read.xml", kZipDeflated, "<a  b='1'> </a>"},
                            {"streamed.xml", kZipDeflated, "<new/>"},
                            {"copy of edited.xml", kZipDeflated, newXml},
                            {"写し.xml", kZipDeflated, "<a  b='1'> </a>"},
                            {"empty.bin", kZipDeflated, ""}};
    const Scratch scratch;
    // The second round saves what was loaded from the first save, over the very file it was loaded
    // from, and must give the same contents.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(zip.SaveXmlx(scratch.Path("book")));
        EXPECT_EQ(Unzip(scratch.Path("book")), expected);
        ASSERT_TRUE(zip.LoadXmlx(scratch.Path("book"), "ignored for a plain zip"));
    }
}

TEST(Package, KeepsTheDateOfAPartThatStaysAsItCameAndDatesTheOthersAtTheSave) {
    constexpr std::uint32_t kTemplateDate = DosDate(2019, 5, 17, 10, 20, 30);
    // Dates that no moment has: day 0 (which saves used to give), none, the 30th of February, hour 24.
    const std::map<std::string, std::uint32_t> dates{
        {"picture.png", kTemplateDate},         {"read.xml", kTemplateDate},
        {"edited.xml", kTemplateDate},          {"streamed.xml", kTemplateDate},
        {"day0.bin", DosDate(1980, 1, 0)},      {"none.bin", 0},
        {"february.bin", DosDate(2023, 2, 30)}, {"late.bin", DosDate(2023, 1, 1, 24)}};
    std::vector<NamedZipMember> members;
    members.reserve(dates.size());
    for (const auto& [name, date] : dates) members.push_back({name, Pack("<a/>")});
    CXlsxZip zip;
    ASSERT_TRUE(zip.LoadArchive(Redated(Zip(members), dates)));
    // Parsing alone is no change, so this part must keep its date.
    EXPECT_NE(zip.FindPart("read.xml")->Document(), nullptr);
    zip.FindPart("edited.xml")->SetBytes("<b/>");
    PartStream stream(*zip.FindPart("streamed.xml"));
    stream.Write("<b/>");
    stream.Commit();
    // A copy of an untouched part takes over its date, while a copy of an edited one is dated at
    // the save.
    zip.CopyEntry("copied.png", *zip.FindPart("picture.png"));
    zip.CopyEntry("copied edited.xml", *zip.FindPart("edited.xml"));
    zip.AddBinaryEntry("added.bin", "x");

    const Scratch scratch;
    // The clock is read on both sides of the save, so the test holds even if the time moves on
    // meanwhile. The range check relies on packed dates comparing in time order.
    const std::uint32_t before = DosDateNow();
    ASSERT_TRUE(zip.SaveXmlx(scratch.Path("book")));
    const std::uint32_t after = DosDateNow();
    const std::map<std::string, std::uint32_t> saved = MemberDates(scratch.Path("book"));
    // The three more are the two copies and the added part.
    EXPECT_EQ(saved.size(), dates.size() + 3);
    for (const auto& [name, date] : saved) {
        if (name == "picture.png" || name == "read.xml" || name == "copied.png") {
            EXPECT_EQ(date, kTemplateDate) << name;
        } else {
            EXPECT_TRUE(date >= before && date <= after) << name << ": " << std::hex << date;
        }
    }
}

TEST(Package, StreamsPartsOfEverySize) {
    CXlsxZip zip;
    // With size 0 the loop below never writes, so a commit without any Write must leave an empty
    // part.
    for (const std::size_t size : {0, 1, 1000, 32768, 300000}) {
        CXmlsEntry& entry = zip.AddXmlEntry("a.xml", "");
        PartStream stream(entry);
        std::string expected;
        while (expected.size() < size) {
            // Each piece is the square of the length so far: "0", "1", "4", "9", "16", "36".
            // Pieces thus grow with the text and differ, so a lost or swapped one changes the
            // result.
            const std::string piece = std::to_string(expected.size() * expected.size());
            stream.Write(piece);
            expected += piece;
        }
        stream.Commit();
        // Comparing inside EXPECT_TRUE makes a failure print the size instead of the whole text.
        EXPECT_TRUE(entry.Bytes() == expected) << size;
    }
}

TEST(Package, FindsAndNumbersParts) {
    CXlsxZip zip;
    EXPECT_EQ(zip.GetNextPartNumber("xl/sheet"), 1);
    // The last two names are not valid UTF-8 and differ only in their second byte; they must
    // remain two parts, as the count of six below confirms.
    for (const char* name : {"xl/sheet3.xml", "XL/Sheet7.xml", "xl/sheet.xml", "xl/sheet20240101123456.xml",
                             "\x82\xA0", "\x82\xA2"}) {
        zip.AddXmlEntry(name, "<a/>");
    }
    // Sheet7 counts despite its capitals, giving 7 + 1. The name without a number and the one with
    // fourteen digits are passed over.
    EXPECT_EQ(zip.GetNextPartNumber("xl/sheet"), 8);
    EXPECT_EQ(zip.FindEntry("xl/", "sheet3.xml")->FileName(), "sheet3.xml");
    // FindEntry minds the case of the name, unlike FindPart, which finds the same part next.
    EXPECT_EQ(zip.FindEntry("xl/", "sheet7.xml"), nullptr);

    CXmlsEntry* seventh = zip.FindPart("xl/sheet7.xml");
    // Adding under a name that differs only in case reuses the entry and gives it the new
    // spelling, so FindEntry now succeeds and the count stays the same.
    EXPECT_EQ(&zip.AddXmlEntry("xl/sheet7.xml", "<b/>"), seventh);
    EXPECT_EQ(zip.FindEntry("xl/", "sheet7.xml")->Bytes(), "<b/>");
    EXPECT_EQ(zip.Entries().size(), 6U);

    zip.RemoveEntry(seventh);
    EXPECT_EQ(zip.FindPart("xl/sheet7.xml"), nullptr);
    // The number comes from the parts now present, not from the highest ever used: sheet3 is left,
    // so 3 + 1.
    EXPECT_EQ(zip.GetNextPartNumber("xl/sheet"), 4);
}

TEST(Package, GivesADocumentOnlyForWellFormedXml) {
    const auto nested = [](int depth) {
        std::string xml;
        while (depth-- > 0) xml = "<a>" + xml + "</a>";
        return xml;
    };
    // A depth of 256 is the last one accepted. The UTF-16 text needs its length of 10 spelled out,
    // since it contains null characters.
    const std::pair<std::string, bool> cases[] = {
        {nested(256), true},
        {std::string("\xFF\xFE<\0a\0/\0>\0", 10), true},
        {nested(257), false},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", false},
        {"<a b='1' b='2'/>", false},
        {"", false}};
    for (const auto& [xml, wellFormed] : cases) {
        CXlsxZip zip;
        CXmlsEntry& entry = zip.AddXmlEntry("a.xml", xml);
        EXPECT_EQ(entry.Document() != nullptr, wellFormed) << xml;
        // The bytes stay as given even when no tree can be made from them.
        EXPECT_EQ(entry.Bytes(), xml);
    }
}

TEST(Package, RefusesAMemberThatIsNotWhatItClaims) {
    // The "stated as empty" case also clears the CRC, because the CRC of no data is 0; the header
    // then agrees with itself and only the packed data contradicts it.
    const std::pair<const char*, void (*)(ZipMember&)> faults[] = {
        {"wrong CRC", [](ZipMember& member) { member.info.crc ^= 1; }},
        {"longer than stated", [](ZipMember& member) { member.info.size -= 1; }},
        {"stated as empty", [](ZipMember& member) { member.info.size = member.info.crc = 0; }},
        {"shorter than stated", [](ZipMember& member) { member.info.size += 1; }},
        {"cut short", [](ZipMember& member) { member.packed.pop_back(); }}};
    const std::pair<const char*, int> parts[] = {
        {"kept.xml", 1 << 15}, {"large.xml", 1 << 17}, {"a.bin", 1 << 16}};
    for (const std::uint32_t method : {kZipStored, kZipDeflated}) {
        for (const auto& [name, size] : parts) {
            const ZipMember sound = Pack(std::string(size, 'x'), method);
            for (const auto& [fault, damage] : faults) {
                CXlsxZip zip;
                // Loading the sound archive first fills the package, so empty Entries() after a
                // refused load shows that the old parts were dropped too.
                ASSERT_TRUE(zip.LoadArchive(Zip({{name, sound}})) && zip.VerifyUnreadParts());
                ZipMember member = sound;
                damage(member);
                const bool loaded = zip.LoadArchive(Zip({{"first", sound}, {name, member}}));
                // A fault may surface at the load or only in VerifyUnreadParts; either will do,
                // but a refused load must leave no entries.
                EXPECT_TRUE(loaded ? !zip.VerifyUnreadParts() : zip.Entries().empty())
                    << fault << ' ' << name;
            }
        }
    }
}

TEST(Package, RefusesADamagedDirectory) {
    const std::string sound = Zip({{"a.xml", Pack("<a/>")}, {"b.xml", Pack("<b/>")}});
    // The last central directory record, that of b.xml. From its start, the flags are at offset 8,
    // the method at 10 and the packed size at 20 to 23, lowest byte first.
    const std::size_t record = sound.rfind("PK\1\2");
    const std::size_t end = sound.rfind("PK\5\6");
    // Overwrites as many bytes as it is given, so every offset stays valid.
    const auto patched = [&](std::size_t at, std::string_view bytes) {
        return std::string(sound).replace(at, bytes.size(), bytes);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"one name twice", Zip({{"a.xml", Pack("<a/>")}, {"A.XML", Pack("<a/>")}})},
        {"bad record", patched(record, "XX")},
        {"encrypted", patched(record + 8, "\1")},
        {"unknown method", patched(record + 10, "\x0C")},
        {"larger than the archive", patched(record + 23, "\x7F")},
        {"too few members stated", patched(end + 8, {"\1\0\1\0", 4})},
        {"too many members stated", patched(end + 8, {"\3\0\3\0", 4})},
        {"cut short", sound.substr(0, end)},
        {"empty", ""}};
    CXlsxZip zip;
    EXPECT_TRUE(zip.LoadArchive(sound));
    for (const auto& [fault, archive] : cases) EXPECT_FALSE(zip.LoadArchive(archive)) << fault;
}

TEST(Package, RefusesBombsBeforeInflatingThem) {
    // 64 MiB. Up to this size the ratio doesn't matter; one byte above it, 335544 packed bytes are
    // refused (just over 200 to 1) and 335545 accepted (just under).
    constexpr std::uint32_t kLarge = 64 << 20;
    EXPECT_TRUE(ReadZip(Zip({Claim("a", kLarge, 100)})));
    EXPECT_FALSE(ReadZip(Zip({Claim("a", kLarge + 1, kLarge / 200)})));
    EXPECT_TRUE(ReadZip(Zip({Claim("a", kLarge + 1, kLarge / 200 + 1)})));

    // 32 times 64 MiB is 2 GiB, the largest accepted total; the member of one byte goes past it.
    // The repeated name is no obstacle to ReadZip, though LoadArchive refuses such an archive.
    std::vector<NamedZipMember> members(32, Claim("a", kLarge, 100));
    EXPECT_TRUE(ReadZip(Zip(members)));
    members.push_back(Claim("b", 1, 1));
    EXPECT_FALSE(ReadZip(Zip(members)));
}

TEST(Package, AFailedSaveLeavesTheOldFile) {
    CXlsxZip zip;
    zip.CreateXmlx(2013);
    // On Linux this device opens normally but fails every write for lack of space.
    EXPECT_FALSE(zip.SaveXmlx("/dev/full"));

    const Scratch scratch;
    WriteFile(scratch.Path("book"), "old");
    {
        const FileSizeLimit limit(1000);
        EXPECT_FALSE(zip.SaveXmlx(scratch.Path("book")));
    }

    // A zip stores the length of a name in 16 bits, so 65535 bytes is the most it can hold.
    zip.AddBinaryEntry(std::string(70000, 'n'), "a name too long for a zip");
    EXPECT_FALSE(zip.SaveXmlx(scratch.Path("book")));

    EXPECT_EQ(ReadFile(scratch.Path("book")), "old");
    // With the old file gone the folder must be empty, which shows that the failed saves left no
    // temporary file behind.
    std::filesystem::remove(scratch.Path("book"));
    EXPECT_TRUE(scratch.IsEmpty());
}

TEST(Package, EveryRealBookComesBackByteForByte) {
    SKIP_WITHOUT_SHARED();
    const Scratch scratch;
    for (const std::string& path : Corpus("books")) {
        SCOPED_TRACE(path);
        CXlsxZip zip;
        ASSERT_TRUE(zip.LoadXmlx(path));
        for (const auto& entry : zip.Entries()) {
            EXPECT_TRUE(!entry->HasXmlName() || entry->Document()) << entry->FullName();
        }
        ASSERT_TRUE(zip.SaveXmlx(scratch.Path("book")));
        // Names, methods, order and contents are compared, not the archive files themselves.
        EXPECT_TRUE(Unzip(scratch.Path("book")) == Unzip(path));
    }
}

TEST(Package, HostileFilesAreRefusedOrKeptWhole) {
    SKIP_WITHOUT_SHARED();
    const std::set<std::string> damaged{"calamine-issue252.xlsx", "poi-duplicate-filename.xlsx",
                                        "poi-fuzz-526552.xlsx", "tika-zip-corrupted-oom.xlsx"};
    const Scratch scratch;
    for (const std::string& path : Corpus("hostile")) {
        SCOPED_TRACE(path);
        CXlsxZip zip;
        if (!zip.LoadXmlx(path)) continue;
        // Any file may be refused, but those listed must be.
        EXPECT_FALSE(damaged.contains(FileName(path)));
        // Called only to make the parser run; a null result is fine here, as long as the save
        // keeps the part whole.
        for (const auto& entry : zip.Entries()) entry->Document();
        ASSERT_TRUE(zip.SaveXmlx(scratch.Path("book")));
        EXPECT_TRUE(Unzip(scratch.Path("book")) == Unzip(path));
    }
}

}  // namespace
}  // namespace tabrix::test
