// Books whose parts are in an encoding of older writers.
#include "platform/text.h"
#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

using namespace std::string_view_literals;

// The sv suffix takes the length from the literal, so the data keeps its zero bytes; read as a C
// string it would end after "GIF87a\1".
constexpr auto kLogoGif = "GIF87a\1\0\1\0\x80\0\0\0\xA0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;
// Stops before "?>", so a declaration that goes on with standalone still matches as a prefix.
constexpr auto kUtf8Declaration = R"(<?xml version="1.0" encoding="UTF-8")"sv;

class PartEncodingsJudged : public BookTest {
protected:
    PartEncodingsJudged() { MakeUnusualBook(source, "shift-jis-strings"); }

    /// In Shift_JIS the byte of a backslash is the yen sign.
    void ExpectTexts() {
        // Needs a book open in report; it serves both for the opened template and for the saved
        // book read back.
        EXPECT_EQ(report.get_SheetName(), "売上");
        const std::pair<const char*, const char*> cells[] = {{"A1", "日本語の文字列"},
                                                             {"A2", "C:¥データ¥売上.xlsx"},
                                                             {"A3", "ｶﾀｶﾅ第一"},
                                                             {"B1", "Café – 10 €"}};
        for (const auto& [cell, text] : cells) EXPECT_EQ(report.Cell(cell).get_Str(), text) << cell;
    }

    void ExpectSound() {
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
};

TEST_F(PartEncodingsJudged, AreReadAsXmlHasItAndKeptWhereNothingChanged) {
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    ExpectTexts();
    report.CloseBook(true);
    ASSERT_EQ(Error(), 0);

    // Compares the parts by name and bytes, so a part that was added, dropped or merely re-encoded
    // fails here.
    EXPECT_TRUE(ReadParts(saved) == ReadParts(source));
    ExpectSound();
}

TEST_F(PartEncodingsJudged, AreWrittenInUtf8WhenTheyChange) {
    WriteFile(scratch.Path("logo.gif"), kLogoGif);
    const Parts before = ReadParts(source);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // Between them, the new string, the image and the new sheet must cause the strings, sheet and
    // workbook parts to be written anew.
    report.Cell("C1").set_Str("追加");
    report.AddImage(scratch.Path("logo.gif"), 0, 0, -1, -1, -1, -1, {}, 0);
    report.AddSheet(1, 1);
    report.CloseBook(true);
    ASSERT_EQ(Error(), 0);

    Parts after = ReadParts(saved);
    for (const char* name : {kSheetPart, kStringsPart, kWorkbookPart}) {
        // operator[] gives an empty string for a part that isn't there, which fails this check
        // instead of throwing.
        EXPECT_TRUE(after[name].starts_with(kUtf8Declaration)) << name;
    }
    // The declaration alone would not show that the content was converted too, so the texts are
    // looked for as UTF-8 bytes.
    EXPECT_TRUE(Holds(after[kSheetPart], "<t>Café – 10 €</t>"));
    EXPECT_TRUE(Holds(after[kStringsPart], "<t>C:¥データ¥売上.xlsx</t>"));
    EXPECT_TRUE(Holds(after[kStringsPart], "<t>追加</t>"));
    EXPECT_TRUE(Holds(after[kWorkbookPart], R"(<sheet name="売上")"));
    // None of the edits concerns this part, so it keeps its old bytes and encoding.
    EXPECT_TRUE(after.at("docProps/core.xml") == before.at("docProps/core.xml"));
    ExpectSound();

    ASSERT_EQ(report.ReadBook(saved), 0);
    ExpectTexts();
    EXPECT_EQ(report.Cell("C1").get_Str(), "追加");
}

class PartEncodings : public BookTest {};

TEST_F(PartEncodings, RefuseABookWithAPartThatIsNotInItsEncoding) {
    // Puts a declaration in front of bytes that it doesn't convert, so the two can disagree.
    const auto declared = [](std::string_view encoding, std::string_view rest) {
        return R"(<?xml version="1.0" encoding=")" + std::string(encoding) + R"("?>)" + std::string(rest);
    };
    const std::string strings =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>)";
    // The first names an unknown encoding. In the second, \x82 opens a two-byte character in
    // Shift_JIS, but the "<" after it can't be a second byte. In the third, windows-1252 assigns
    // no character to \x81.
    const Parts cases[] = {
        {{kStringsPart, declared("x-no-such-set", strings + "x</t></si></sst>")}},
        {{kStringsPart, declared("Shift_JIS", strings + "\x82</t></si></sst>")}},
        {{kWorkbookPart, declared("windows-1252", ReplaceAll(WorkbookXml({}), "Sheet1", "Sheet\x81"))}},
    };
    for (const Parts& parts : cases) {
        EXPECT_EQ(Open("<sheetData/>", parts), -1) << parts.begin()->second;
        EXPECT_EQ(Error(), 1);
    }
    // The same declaration over a workbook without the odd byte opens, so the third case fails for
    // its byte and not for the name of its encoding.
    EXPECT_EQ(Open("<sheetData/>", {{kWorkbookPart, declared("windows-1252", WorkbookXml({}))}}), 0);
}

}  // namespace
}  // namespace tabrix::test
