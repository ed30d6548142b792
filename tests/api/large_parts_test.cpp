// What saves memory in large books must not show: parts that are read piece by piece, rows that share
// attributes.
#include "foundation/package.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "support/book_test.h"

namespace tabrix::test {
namespace {

using LargeParts = BookTest;

/// As the library writes them.
std::string AlikeRows(int count) {
    // Each # becomes the row number, so the rows differ in their texts but share their height and
    // the make-up of their cells: row 7 has 7.5E-2 in A7 and the formula A7 in B7.
    std::string rows;
    for (int row = 1; row <= count; ++row) {
        rows += ReplaceAll(R"(<row r="#" ht="20"><c r="A#"><v>#.5E-2</v></c><c r="B#"><f>A#</f><v>#</v></c>)"
                           R"(<c r="C#" t="inlineStr"><is><t>東京#</t></is></c></row>)",
                           "#", std::to_string(row));
    }
    return rows;
}

TEST_F(LargeParts, ChangeOnlyInTheRowThatWasChanged) {
    const std::string rows = AlikeRows(4000);
    ASSERT_EQ(Open("<sheetData>" + rows + "</sheetData>"), 0);
    report.Cell("A7").set_RowHeight(30);
    // The quotation marks keep the replacement to row 7 and away from 17 or 70. The rows are
    // looked for as one piece, so a change in any of the other 3999 fails the test too.
    const std::string expected = ReplaceAll(rows, R"(r="7" ht="20")", R"(r="7" ht="30" customHeight="1")");
    EXPECT_TRUE(Saved().find(expected) != std::string::npos);
}

TEST_F(LargeParts, AreVerifiedWhetherOrNotTheLoadReadsThem) {
    const std::string content = Root("worksheet", "<sheetData>" + AlikeRows(4000) + "</sheetData>");
    for (const char* damaged : {kSheetPart, "xl/styles.xml", "xl/unread.xml"}) {
        MakeBook(source, {{damaged, content}});
        // The book is first read as it is, so the later failure can only come from the checksum.
        ASSERT_EQ(report.ReadBook(source), 0) << damaged;
        report.CloseBook(false);

        CLoadMemoryFile file;
        ASSERT_TRUE(file.Load(source));
        auto members = ReadZip(file.Data()).value();
        std::vector<ZipMemberToWrite> list;
        for (auto& [name, member] : members) {
            // One flipped bit in the checksum is enough, and the data stay as they were. list
            // points into members, which therefore has to live until WriteZip is done.
            if (name == damaged) member.info.crc ^= 1;
            list.push_back({name, &member});
        }
        ASSERT_TRUE(ReplaceFile(source, WriteZip(list).value()));
        EXPECT_EQ(report.ReadBook(source), -1) << damaged;
        EXPECT_EQ(Error(), 1);
    }
}

}  // namespace
}  // namespace tabrix::test
