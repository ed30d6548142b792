/*
 * Checks that model elements read, edit, copy and write their XML with the exact attributes and
 * child order. Read has an element parse a string, Written turns it back into markup without the
 * declaration, and the tests compare the two as plain text. Sample knows two attributes, a count,
 * one single child and one list; anything else in its XML is unknown content that must survive.
 */
#include "model/content_types.h"
#include "model/defined_names.h"
#include "model/relationships.h"
#include "model/workbook.h"
#include "platform/xml_escape.h"
#include "support/book_test.h"

namespace tabrix::test {
namespace {

struct Sample : CXlsxBase {
    std::string m_a, m_b, m_count;
    CT_COMMON_has_val_only* m_pOne = nullptr;
    std::vector<CT_COMMON_has_val_only*> m_items;

    void Describe(Schema& s) override {
        // The name last has no member, but its place here lets a new item go ahead of unknown
        // content that holds a last.
        static constexpr std::string_view kOrder[] = {"one", "item", "last"};
        s.Attribute("a", m_a).Attribute("b", m_b).Count(m_count);
        s.Child("one", m_pOne).Items("item", m_items).Order(kOrder);
    }
};

void Read(CXlsxBase& element, std::string xml, bool byTokens = false) {
    CXmlsEntry part("part.xml");
    part.SetBytes(std::move(xml));
    // A fatal assertion leaves only this helper, so the calling test goes on after a failed read.
    ASSERT_TRUE(byTokens ? element.ReadPart(part) : element.GetElementData(part));
}

std::string Written(CXlsxBase& element) {
    CXmlsEntry part("part.xml");
    element.SetModify();
    element.SetElementData(part);
    const std::string_view xml = part.Bytes();
    // Cuts the two bytes after the declaration and the last two of the part, which makes 4 in the
    // length.
    return std::string(xml.substr(kXmlDeclaration.size() + 2, xml.size() - kXmlDeclaration.size() - 4));
}

TEST(Element, KeepsWhatItDoesNotKnowInPlace) {
    // One stands after the items, against kOrder, and must stay there: the order applies to
    // children added later, not to those that were read.
    const std::string xml =
        R"(<s x="" a="" y="1&#10;" count="2"><item val="1"/><u z="">a<v> </v>b</u><item/><one/></s>)";
    for (const bool byTokens : {false, true}) {
        Sample sample;
        Read(sample, xml, byTokens);
        EXPECT_FALSE(sample.IsModified());
        EXPECT_EQ(sample.m_items.size(), 2u);
        EXPECT_EQ(Written(sample), xml);
    }
}

TEST(Element, EditsAndCopiesCarryPresentValues) {
    Sample sample;
    Read(
        sample,
        R"(<s a="1" count="9"><item val="1"/><mc:AlternateContent xmlns:mc="m"><c><last/></c></mc:AlternateContent></s>)");
    // A cleared value is no longer written, although an attribute that was read as empty is kept.
    // The count comes from the list and not from the 9 that was read: 1 item + 1 added - 1 deleted
    // = 1.
    sample.m_a.clear();
    sample.m_b = "2";
    sample.AddChild<CT_COMMON_has_val_only>("item").m_val = "new";
    sample.EnsureChild(sample.m_pOne, "one").SetAttribute("r:id", "rId1");
    EXPECT_TRUE(sample.DeleteItem(sample.m_items.front()));

    Sample copy;
    copy.CopyFrom(sample);
    // Emptying the source before the copy is written shows that the copy shares nothing with it.
    sample.RemoveAll();
    ASSERT_EQ(copy.m_items.size(), 1u);
    EXPECT_EQ(
        Written(copy),
        R"(<s count="1" b="2"><one r:id="rId1" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/)"
        R"(relationships"/><item val="new"/><mc:AlternateContent xmlns:mc="m"><c><last/></c></mc:AlternateContent></s>)");
}

TEST(Element, ACopyOfACopyDeclaresAndListsNothingMoreThanTheCopy) {
    Sample sample;
    Read(sample,
         R"(<s xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" xmlns:q="urn:q" )"
         R"(xmlns:u="urn:u" xmlns:w="urn:w" mc:Ignorable="q w"><item q:a="1" u:b="2" mc:MustUnderstand="u" )"
         R"(mc:ProcessContent="w:x"><w:x q:c="3"/></item><item mc:Ignorable="q" q:a="1"/></s>)");
    const NamespaceScope scope = NamespaceScope::Within(sample);
    for (CT_COMMON_has_val_only* item : sample.m_items) {
        CT_COMMON_has_val_only copy, copyOfCopy;
        copy.CopyFrom(*item, scope);
        copyOfCopy.CopyFrom(copy, scope);
        EXPECT_EQ(Written(copyOfCopy), Written(copy));
        // The second item lists q itself and the root lists q and w, so joining the two lists must
        // not name q twice.
        EXPECT_EQ(Written(copy).find("q q"), std::string::npos) << Written(copy);
    }
    CT_COMMON_has_val_only copy;
    copy.CopyFrom(*sample.m_items.front(), scope);
    EXPECT_EQ(Written(copy),
              R"(<item xmlns:q="urn:q" xmlns:u="urn:u" xmlns:mc="http://schemas.openxmlformats.org/)"
              R"(markup-compatibility/2006" xmlns:w="urn:w" q:a="1" u:b="2" mc:MustUnderstand="u" )"
              R"(mc:ProcessContent="w:x" mc:Ignorable="q w"><w:x q:c="3"/></item>)");
}

TEST(Relationships, NeverUseAnIdTwice) {
    CT_Relationships list;
    Read(list, R"(<Relationships><Relationship Id="RID7"/><Relationship Id="image9"/></Relationships>)");
    const CT_Relationship& added = list.AddRelationship("drawing", "a.xml", true);
    // RID7 counts in spite of its case and image9 does not, so the next number is 8. Once given
    // out, 8 is not used again after the deletion, and the next id is rId9.
    EXPECT_EQ(added.m_Id, "rId8");
    EXPECT_EQ(GetRelationKind(added, true), RelationKind::Drawing);
    EXPECT_EQ(GetRelationKind(added, false), RelationKind::Other);
    list.DeleteItem(&added);
    EXPECT_EQ(list.AddRelationship("http://example.com/type", "b", false).m_Id, "rId9");
    EXPECT_EQ(list.FindById("rId9")->m_Type, "http://example.com/type");
}

TEST(ContentTypes, HoldEachExtensionAndPartOnce) {
    CT_Types types;
    Read(
        types,
        R"(<Types><Default Extension="BIN" ContentType="macros"/><Override PartName="/A.xml" ContentType="a"/></Types>)");
    // The extension bin is already held as BIN with another type, so this part needs an override
    // of its own, while png can become a default.
    types.Register("p.bin", "printer");
    types.Register("i.png", "png");
    types.SetOverride("a.xml", "b");
    EXPECT_EQ(
        Written(types),
        R"(<Types><Default Extension="BIN" ContentType="macros"/><Default Extension="png" ContentType="png"/>)"
        R"(<Override PartName="/A.xml" ContentType="b"/><Override PartName="/p.bin" ContentType="printer"/></Types>)");
}

TEST(DefinedNames, FollowTheirSheets) {
    CT_definedNames names;
    Read(
        names,
        R"(<n><definedName name="total" localSheetId="0">1</definedName><definedName name="Total">2</definedName></n>)");
    EXPECT_EQ(names.FindOrAddDefinedName({"TOTAL"}), 1);
    EXPECT_EQ(names.FindOrAddDefinedName({"Total", 1, "3"}), 2);
    // The insertion moves the local names from sheets 0 and 1 to 1 and 2. The deletion of sheet 1
    // then removes the first and brings the one with formula 3 back to 1.
    names.OnSheetInserted(0);
    names.OnSheetDeleted(1);
    EXPECT_EQ(names.FindOrAddDefinedName({"Total", 0}), -1);
    EXPECT_EQ(names.m_items.at(names.FindOrAddDefinedName({"Total", 1}))->Formula(), "3");
}

TEST(SheetList, FindsASheetByRelationshipUnderAnyPrefix) {
    CT_sheets sheets;
    // In the second sheet xmlns:id is a namespace declaration, so its rId3 must not be found as a
    // relationship id.
    Read(sheets, R"(<sheets><sheet r:id="rId1"/><sheet xmlns:id="rId3" rel:id="rId2"/></sheets>)");
    EXPECT_EQ(sheets.FindSheetByRelId("rId2"), sheets.m_items[1]);
    EXPECT_EQ(sheets.FindSheetByRelId("rId3"), nullptr);
}

}  // namespace
}  // namespace tabrix::test
