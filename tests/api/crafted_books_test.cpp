// Books that no program writes, made to break the library.
#include "platform/text.h"
#include "platform/xml_namespaces.h"
#include "support/book_test.h"
#include "support/cell_texts.h"

namespace tabrix::test {
namespace {

constexpr const char* kWorkbookRels = "xl/_rels/workbook.xml.rels";
constexpr const char* kSheetRels = "xl/worksheets/_rels/sheet1.xml.rels";

/// Of each relationship, the type and the target.
using Links = std::vector<std::pair<std::string, std::string>>;

/// The ids are rId1, rId2 and so on.
std::string RelationshipList(const Links& links) {
    // Ids follow the order of the links, from 1 up, so a link's place in the list decides which
    // r:id finds it. Targets go in unescaped and must hold no apostrophe or markup.
    std::string xml = "<Relationships>";
    for (int number = 0; const auto& [type, target] : links) {
        xml += "<Relationship Id='rId" + std::to_string(++number) + "' Type='" +
               std::string(RelationshipTypeBase(false)) + type + "' Target='" + target + "'/>";
    }
    return xml + "</Relationships>";
}

class CraftedBooks : public BookTest {
protected:
    // Gives the workbook a calculation chain with this target. The worksheet has to stand third,
    // because the workbook part names its sheet by rId3. Parts from the caller are kept, except
    // workbook relationships, which are overwritten.
    int OpenWithChain(const char* target, std::string_view sheet = "<sheetData/>", Parts parts = {}) {
        parts[kWorkbookRels] = RelationshipList(
            {{"calcChain", target}, {"styles", "styles.xml"}, {"worksheet", "worksheets/sheet1.xml"}});
        return Open(sheet, parts);
    }
};

TEST_F(CraftedBooks, WithAPartInTwoRolesAreRefused) {
    for (const char* target : {"workbook.xml", "styles.xml", "worksheets/sheet1.xml", "/[Content_Types].xml"})
        EXPECT_EQ(OpenWithChain(target), -1) << target;
    // The sheet's id is turned from rId3 to rId1, which here is the styles part, so the styles
    // would be read as a worksheet.
    EXPECT_EQ(Open("<sheetData/>", {{kWorkbookPart, ReplaceAll(WorkbookXml({}), "rId3", "rId1")},
                                    {kWorkbookRels, RelationshipList({{"styles", "styles.xml"}})}}),
              -1);
    for (const char* type : {"drawing", "table"})
        EXPECT_EQ(Open("<sheetData/>", {{kSheetRels, RelationshipList({{type, "../styles.xml"}})}}), -1);
}

TEST_F(CraftedBooks, GiveNewPartsNothingThatWasLeftDangling) {
    const std::string lostSheet = ReplaceAll(
        WorkbookXml({}), "</sheets>", "<sheet name='Lost' sheetId='0' r:id='rId4' xmlns:r='r'/></sheets>");
    // Each case leaves a name or an id that a new part could take over: a chain link to an absent
    // sheet2.xml or sharedStrings.xml, a sheet whose rId4 is not among the three relationships,
    // and relationships for a sheet2.xml that does not exist.
    const std::pair<const char*, Parts> cases[] = {
        {"worksheets/sheet2.xml", {}},
        {"sharedStrings.xml", {{kStringsPart, ""}}},
        {"none.xml", {{kWorkbookPart, lostSheet}}},
        {"none.xml",
         {{"xl/worksheets/_rels/sheet2.xml.rels", RelationshipList({{"table", "../styles.xml"}})}}},
    };
    for (const auto& [chain, parts] : cases) {
        ASSERT_EQ(OpenWithChain(chain, "<sheetData/>", parts), 0);
        report.AddSheet(1, 0);
        report.set_SheetNo(0);
        report.set_Str("new");
        Saved();
        ASSERT_EQ(report.ReadBook(saved), 0) << chain;
        EXPECT_EQ(report.get_Str(), "new") << chain;
    }
}

TEST_F(CraftedBooks, MayShareAPartButNotHaveItReadWithoutEnd) {
    // Every link leads to the same part, which holds 1 << 20 spaces, about 1 MiB. Reading it twice
    // is accepted, while forty times would come to some 40 MiB and is refused.
    const auto openWithLinks = [&](int count) {
        return Open("<sheetData/>", {{kSheetRels, RelationshipList(Links(count, {"table", "/table.xml"}))},
                                     {"table.xml", Root("table", std::string(1 << 20, ' '))}});
    };
    EXPECT_EQ(openWithLinks(2), 0);
    EXPECT_EQ(openWithLinks(40), -1);
}

TEST_F(CraftedBooks, WhoseSharedFormulasClaimTheWholeSheetKeepTheirMeaning) {
    Open(
        SheetDataXml({{"A1", "={t='shared' ref='A1:XFD1048576' si='0'}B1"}, {"A2", "={t='shared' si='0'}"}}));
    // The row goes in above A2, whose shared formula stands for B2, one row below the B1 of A1.
    // That cell moves to A3 and must then say B3.
    report.RowInsert(1, 1);
    Saved();
    EXPECT_EQ(ReadCells(saved), (CellTexts{{"A1", "=B1"}, {"A3", "=B3"}}));
}

TEST_F(CraftedBooks, KeepInTheChainOnlyWhatOverlappingArraysCover) {
    OpenWithChain("chain.xml",
                  SheetDataXml({{"A1", "={t='array' ref='A1:B4'}1"}, {"B2", "={t='array' ref='B2:C2'}2"}}),
                  {{"xl/chain.xml",
                    Root("calcChain", "<c r='C1' i='1'/><c r='C2'/><c r='C3'/><c r='B4'/><c r='B5'/>")}});
    // C2 lies in B2:C2 and B4 in A1:B4, while C1, C3 and B5 lie in neither. An entry without i
    // takes the sheet of the entry before it, so the i of the dropped C1 has to pass to C2.
    EXPECT_TRUE(Holds(Saved("xl/chain.xml"), R"("><c r="C2" i="1"/><c r="B4"/></calcChain>)"));
}

TEST_F(CraftedBooks, WithAnEmptyListOfContentTypesGetOneForEachPart) {
    const Links links{{"styles", "styles.xml"},
                      {"theme", "theme/theme1.xml"},
                      {"worksheet", "worksheets/sheet1.xml"},
                      {"sharedStrings", "sharedStrings.xml"}};
    ASSERT_EQ(Open("<sheetData/>",
                   {{"[Content_Types].xml",
                     "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'/>"},
                    {kWorkbookRels, RelationshipList(links)}}),
              0);
    report.Cell("B1").set_Str("new");
    const std::string types = Saved("[Content_Types].xml");
    for (const char* part : {"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-"
                             "officedocument.spreadsheetml.worksheet+xml",
                             "/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-"
                             "officedocument.spreadsheetml.sharedStrings+xml"}) {
        // The text runs from the part name into the content type, so both must stand in one entry.
        EXPECT_TRUE(Holds(types, part));
    }
}

}  // namespace
}  // namespace tabrix::test
