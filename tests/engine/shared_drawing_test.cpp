// Two worksheets whose relationships lead to one drawing part.
#include <algorithm>
#include <regex>
#include <set>

#include "foundation/package.h"
#include "model/relationships.h"
#include "platform/text.h"
#include "platform/xml_document.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

using namespace std::string_view_literals;

/// One green pixel.
constexpr auto kGif = "GIF87a\1\0\1\0\x80\0\0\0\xA0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;
/// Each sheet of the book shows its picture and its ellipse.
constexpr int kObjectsOfTheBook = 2;
constexpr int kEllipse = 35;
// The part that both sheets of the template lead to; a sheet left unchanged must still have it
// byte for byte.
constexpr const char* kDrawingPart = "xl/drawings/drawing1.xml";

/// What is wrong with the package at `path` as a whole: parts that don't parse, relationships that lead to
/// no part, and parts to which none leads.
std::vector<std::string> PackageFaults(const std::string& path) {
    CXlsxZip package;
    if (!package.LoadXmlx(path)) return {"unreadable"};
    std::vector<std::string> faults;
    std::set<const CXmlsEntry*> reached;
    // Walks the relationships from the package itself, which the empty name stands for. A part
    // becomes pending just once, when it first enters reached, so parts that refer to each other
    // in a circle don't keep the loop going.
    for (std::vector<std::string> pending{""}; !pending.empty();) {
        // Has to come before pop_back, which destroys the name that is read here.
        const PartRelationships relationships(package, pending.back());
        pending.pop_back();
        for (const CT_Relationship* relationship : relationships.m_items) {
            CXmlsEntry* target = relationships.Target(*relationship);
            // An external target lies outside the package, so finding no part for it is no fault.
            if (!target && !relationship->IsExternal()) faults.push_back("missing " + relationship->m_Target);
            if (target && reached.insert(target).second) pending.push_back(target->FullName());
        }
    }
    for (const auto& part : package.Entries()) {
        const std::string& name = part->FullName();
        const bool isXml = name.ends_with(".xml") || name.ends_with(".rels");
        if (isXml && !XmlDocument::Parse(part->Bytes())) faults.push_back("ill-formed " + name);
        // Relationship parts and the content types are found by their names, not through a
        // relationship, so they are exempt.
        if (!reached.contains(part.get()) && !name.ends_with(".rels") && name != "[Content_Types].xml") {
            faults.push_back("unreferenced " + name);
        }
    }
    return faults;
}

/// The object ids of each drawing part.
std::map<std::string, std::vector<int>> DrawingIds(const std::string& path) {
    std::map<std::string, std::vector<int>> ids;
    // Finds an id just where it is the first attribute. The backslash before the last quote keeps
    // the raw string from ending at the group's closing parenthesis.
    const std::regex id(R"(cNvPr id="(\d+)\")");
    for (const auto& [name, content] : ReadParts(path)) {
        if (!name.starts_with("xl/drawings/") || !name.ends_with(".xml")) continue;
        // Makes the entry before any id is found, so a drawing part without objects still counts
        // in the size of the map.
        auto& list = ids[name];
        for (std::sregex_iterator it(content.begin(), content.end(), id), end; it != end; ++it) {
            list.push_back(std::stoi((*it)[1]));
        }
    }
    return ids;
}

// Sorts its own copy, which brings equal ids together: {2, 3, 2} becomes {2, 2, 3} and is refused.
bool AreUnique(std::vector<int> ids) {
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) == ids.end();
}

// Between helpers, report has the template open with saved as its output. ExpectSound restores
// that state after each save, so the helpers can follow one another in one test.
class SharedDrawing : public BookTest {
protected:
    SharedDrawing() {
        WriteFile(picture, kGif);
        MakeUnusualBook(source, "two-sheets-one-drawing");
        // An EXPECT, as the fatal ASSERT macros can't be used in a constructor.
        EXPECT_EQ(report.OpenBook(saved, source), 0);
    }

    // Leaves the given sheet selected. The count starts at -1, so a call that sets nothing can't
    // pass for an empty sheet.
    int Count(int sheet) {
        report.set_SheetNo(sheet);
        int count = -1, first = -1;
        report.GetShapeCnt(count, first);
        return count;
    }

    ShapeData At(int sheet, int index) {
        report.set_SheetNo(sheet);
        ShapeData data;
        ShapePos position;
        report.GetShapeData(index, data, position);
        return data;
    }

    /// A picture on the given sheet, or a shape with `shape`.
    void Add(int sheet, bool shape = false) {
        report.set_SheetNo(sheet);
        if (shape) {
            report.Cell("B6:C8").AddShape(kEllipse, -1, -1, -1, -1, -1, -1, {}, 0);
        } else {
            report.Cell("E6").AddImage(picture, 0, 0, -1, -1, 20, 20, {}, 0);
        }
        EXPECT_EQ(Error(), 0);
    }

    /// Saves the book and opens the template again. The saved book is sound, and each sheet has as many
    /// objects as `counts` says, each picture with its bytes. The saved books are kept in `books`.
    void ExpectSound(const std::vector<int>& counts) {
        Saved();
        // The next save goes to the same path again, so a copy is put aside under a number of its
        // own: case0.xlsx, case1.xlsx and so on.
        books.push_back(scratch.Path("case" + std::to_string(books.size()) + ".xlsx"));
        WriteFile(books.back(), ReadFile(saved));
        EXPECT_EQ(PackageFaults(saved), std::vector<std::string>());
        // Ids must differ within one drawing part; two parts may use the same ones.
        for (const auto& [part, ids] : DrawingIds(saved)) EXPECT_TRUE(AreUnique(ids)) << part;
        ASSERT_EQ(report.ReadBook(saved), 0);
        ASSERT_EQ(report.get_SheetCount(), std::ssize(counts));
        for (int sheet = 0; sheet < std::ssize(counts); ++sheet) {
            ASSERT_EQ(Count(sheet), counts[sheet]) << sheet;
            for (int i = 0; i < counts[sheet]; ++i) {
                const ShapeData data = At(sheet, i);
                // A picture must come with bytes and any other object without.
                EXPECT_EQ(data.bImage, !data.pImage.empty()) << sheet << ' ' << i;
                if (data.bImage) {
                    // Holds for the template's own pictures as well as the added ones, so both
                    // must have these same bytes.
                    EXPECT_EQ(std::string(data.pImage.begin(), data.pImage.end()), kGif);
                }
            }
        }
        report.CloseBook(false);
        ASSERT_EQ(report.OpenBook(saved, source), 0);
    }

    void SaveUntouched() {
        EXPECT_EQ(Count(0), kObjectsOfTheBook);
        EXPECT_EQ(Count(1), kObjectsOfTheBook);
        ExpectSound({kObjectsOfTheBook, kObjectsOfTheBook});
        // With nothing changed, the two sheets still share a single drawing part.
        EXPECT_EQ(DrawingIds(books.back()).size(), 1u);
    }

    /// Objects added to both sheets, the first alone and the second alone.
    void AddToEachSheet() {
        const std::vector<std::vector<int>> cases{{0, 1}, {0}, {1}};
        for (const std::vector<int>& sheets : cases) {
            // Each listed sheet gains a picture and an ellipse: {0} expects {4, 2}, and {0, 1}
            // expects {4, 4}.
            std::vector<int> counts(2, kObjectsOfTheBook);
            for (const int sheet : sheets) {
                Add(sheet);
                Add(sheet, true);
                counts[sheet] += 2;
            }
            // Looks at the open book before the save, so an object that shows up on the wrong
            // sheet is noticed apart from any error in writing.
            for (int sheet : {0, 1}) EXPECT_EQ(Count(sheet), counts[sheet]) << sheet;
            ExpectSound(counts);
            // A sheet that changed nothing keeps the part as it was, and the other has one of its own.
            EXPECT_EQ(DrawingIds(books.back()).size(), 2u);
            if (sheets == std::vector{0}) {
                EXPECT_TRUE(ReadPart(books.back(), kDrawingPart) == ReadPart(source, kDrawingPart));
            }
        }
    }

    void DeleteOrCopyASheet() {
        struct Case {
            int added;  ///< -1 for none
            int deleted;
            int copied;  ///< -1 for none; the copy goes at the end
        };
        // A deleted of -1 also means none. {0, 0, -1} goes from {2, 2} to {3, 2} and then to {2};
        // {1, -1, 0} goes to {2, 3} and then to {2, 3, 2}.
        const Case cases[] = {{-1, 0, -1}, {-1, 1, -1}, {0, 0, -1}, {0, 1, -1}, {1, 0, -1},
                              {-1, -1, 1}, {0, -1, 1},  {1, -1, 1}, {1, -1, 0}};
        for (const auto& [added, deleted, copied] : cases) {
            SCOPED_TRACE(testing::Message() << added << ' ' << deleted << ' ' << copied);
            std::vector<int> counts(2, kObjectsOfTheBook);
            // The steps on the book and on counts must keep the same order, as a deletion shifts
            // the sheet numbers after it.
            if (added >= 0) {
                Add(added);
                ++counts[added];
            }
            if (deleted >= 0) {
                report.DelSheet(deleted, 1);
                counts.erase(counts.begin() + deleted);
            }
            if (copied >= 0) {
                report.CopySheet(copied, -1, "Copy");
                counts.push_back(counts[copied]);
            }
            EXPECT_EQ(Error(), 0);
            ExpectSound(counts);
        }
    }

    /// Gives the drawing of the template a text box that is a variable, and fills it on each sheet.
    void FillATextBoxVariable() {
        // Changes the template itself, so a later helper would find three objects on each sheet
        // instead of two. It therefore has to run last.
        report.CloseBook(false);
        CXlsxZip package;
        ASSERT_TRUE(package.LoadXmlx(source));
        // The id 4 must not occur in the drawing yet, because ExpectSound demands unique ids.
        const std::string box =
            R"(<xdr:twoCellAnchor><xdr:from><xdr:col>6</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row>)"
            R"(<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>8</xdr:col><xdr:colOff>0</xdr:colOff>)"
            R"(<xdr:row>3</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:sp macro="" textlink="">)"
            R"(<xdr:nvSpPr><xdr:cNvPr id="4" name="TextBox 3"/><xdr:cNvSpPr txBox="1"/></xdr:nvSpPr>)"
            R"(<xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr><xdr:txBody><a:bodyPr/>)"
            R"(<a:p><a:r><a:t>**Note</a:t></a:r></a:p></xdr:txBody></xdr:sp><xdr:clientData/></xdr:twoCellAnchor>)";
        package.AddXmlEntry(kDrawingPart,
                            ReplaceAll(ReadPart(source, kDrawingPart), "</xdr:wsDr>", box + "</xdr:wsDr>"));
        ASSERT_TRUE(package.SaveXmlx(source));
        ASSERT_EQ(report.OpenBook(saved, source), 0);

        const char* const texts[] = {"first", "second"};
        for (int sheet : {0, 1}) {
            report.set_SheetNo(sheet);
            // Both sheets get the same variable with different texts; if they still wrote to one
            // drawing, one text would replace the other.
            report.Cell("**Note").set_Str(texts[sheet]);
            EXPECT_EQ(Error(), 0);
        }
        ExpectSound({kObjectsOfTheBook + 1, kObjectsOfTheBook + 1});
        // ExpectSound has opened the template again, so that is closed before the kept copy is
        // read.
        report.CloseBook(false);
        ASSERT_EQ(report.ReadBook(books.back()), 0);
        for (int sheet : {0, 1}) {
            report.set_SheetNo(sheet);
            TextBoxData run;
            // The box follows the two objects of the book, so its index is 2.
            report.GetTextBoxData(kObjectsOfTheBook, 0, 0, run);
            EXPECT_EQ(run.strText, texts[sheet]);
        }
    }

    // Initialized after the base class, whose scratch it uses, and before the constructor body
    // that writes the file.
    const std::string picture = scratch.Path("Logo.GIF");
    std::vector<std::string> books;
};

TEST_F(SharedDrawing, StaysSharedWhileNeitherSheetChangesIt) {
    SaveUntouched();
}

TEST_F(SharedDrawing, KeepsWhatEachSheetAddsOnThatSheetAlone) {
    AddToEachSheet();
}

TEST_F(SharedDrawing, KeepsTheDrawingOfTheOtherSheetThroughADeleteOrACopy) {
    DeleteOrCopyASheet();
}

TEST_F(SharedDrawing, FillsTheTextBoxVariableOfEachSheetApart) {
    FillATextBoxVariable();
}

using SharedDrawingJudged = SharedDrawing;

// Runs the helpers on one fixture, so books gathers 14 copies: 1 untouched, 3 with additions, 9
// with a deletion or copy, and 1 with filled boxes.
TEST_F(SharedDrawingJudged, ComesOutAsItCameInOrElseSound) {
    SaveUntouched();
    // Must come straight after SaveUntouched, while the last kept book is still the unchanged one.
    EXPECT_EQ(CompareBooks(source, books.back()), "");
    AddToEachSheet();
    DeleteOrCopyASheet();
    FillATextBoxVariable();
    for (const std::string& book : books) EXPECT_EQ(CheckPackage(book, source), "") << book;
}

}  // namespace
}  // namespace tabrix::test
