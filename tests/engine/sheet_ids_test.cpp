// Books whose sheets state no "sheetId", one that is no number, one beyond the range of an int, or one id for
// two sheets.
#include <algorithm>
#include <regex>

#include "platform/xml_document.h"
#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

constexpr const char* kDataSheet = "xl/worksheets/sheet1.xml";
constexpr const char* kOtherSheet = "xl/worksheets/sheet2.xml";

/// Each has the sheets Data and Other, with a name and a formula that point at each; Data's id, and in some
/// Other's too, is not its own.
const char* const kBooksWithoutOwnIds[] = {"sheets-sharing-an-id", "sheets-without-ids",
                                           "sheet-ids-that-are-no-numbers", "a-sheet-id-beyond-an-int",
                                           "sheet-ids-at-and-beyond-the-end-of-an-int"};

/// Data states 4294967295, and Other an id of its own: 2, or 2147483647, the highest that an int holds. The
/// calculation chain lists B1 of both, the one of Data by 4294967295.
const char* const kBooksWithIdsBeyondAnInt[] = {"a-sheet-id-beyond-an-int",
                                                "sheet-ids-at-and-beyond-the-end-of-an-int"};

/// Of each sheet element, the name and "sheetId" (or "-" when it has none), in tab order.
using StatedSheetIds = std::vector<std::pair<std::string, std::string>>;

StatedSheetIds StatedIds(const std::string& workbook) {
    static const std::regex sheet(R"(<sheet\b[^>]*>)");
    static const std::regex name(R"(\bname="([^"]*)\")");
    static const std::regex id(R"(\bsheetId="([^"]*)\")");
    StatedSheetIds ids;
    for (auto it = std::sregex_iterator(workbook.begin(), workbook.end(), sheet);
         it != std::sregex_iterator(); ++it) {
        const std::string element = it->str();
        std::smatch found;
        const std::string sheetName = std::regex_search(element, found, name) ? found[1].str() : "?";
        ids.emplace_back(sheetName, std::regex_search(element, found, id) ? found[1].str() : "-");
    }
    return ids;
}

/// What a part of a saved book must hold.
struct PartHolding {
    const char* part;
    const char* text;
};

/// One operation on one of the two sheets; `kept` is what refers to the other one, and to the one acted on
/// as the operation changes it.
struct SheetOperation {
    const char* name;
    void (*act)(DavoVodu&);
    std::vector<PartHolding> kept;
};

const SheetOperation kSheetOperations[] = {
    {"rename Other",
     [](DavoVodu& r) {
         r.set_SheetNo(1);
         r.set_SheetName("Renamed");
     },
     {{kWorkbookPart, ">Data!$A$1:$B$2<"},
      {kWorkbookPart, ">Renamed!$C$3<"},
      {kDataSheet, "<f>Renamed!A1*2</f>"},
      {kOtherSheet, "<f>Data!A1+1</f>"}}},
    {"rename Data",
     [](DavoVodu& r) {
         r.set_SheetNo(0);
         r.set_SheetName("Renamed");
     },
     {{kWorkbookPart, ">Renamed!$A$1:$B$2<"},
      {kWorkbookPart, ">Other!$C$3<"},
      {kDataSheet, "<f>Other!A1*2</f>"},
      {kOtherSheet, "<f>Renamed!A1+1</f>"}}},
    {"insert rows into Other",
     [](DavoVodu& r) {
         r.set_SheetNo(1);
         r.RowInsert(0, 2);
     },
     {{kWorkbookPart, ">Data!$A$1:$B$2<"},
      {kWorkbookPart, ">Other!$C$5<"},
      {kDataSheet, "<f>Other!A3*2</f>"},
      {kOtherSheet, "<f>Data!A1+1</f>"}}},
    {"insert rows into Data",
     [](DavoVodu& r) {
         r.set_SheetNo(0);
         r.RowInsert(0, 2);
     },
     {{kWorkbookPart, ">Data!$A$3:$B$4<"},
      {kWorkbookPart, ">Other!$C$3<"},
      {kDataSheet, "<f>Other!A1*2</f>"},
      {kOtherSheet, "<f>Data!A3+1</f>"}}},
    {"delete Other", [](DavoVodu& r) { r.DelSheet(1, 1); }, {{kWorkbookPart, ">Data!$A$1:$B$2<"}}},
    {"delete Data",
     [](DavoVodu& r) { r.DelSheet(0, 1); },
     {{kWorkbookPart, ">Other!$C$3<"}, {kOtherSheet, "<f>#REF!+1</f>"}}},
};

class SheetIds : public BookTest {
protected:
    /// Opens one of kBooksWithoutOwnIds; gives the sheet ids that it states.
    StatedSheetIds OpenUnusual(const char* book) {
        report.CloseBook(false);
        MakeUnusualBook(source, book);
        EXPECT_EQ(report.OpenBook(saved, source), 0) << book;
        return StatedIds(ReadPart(source, kWorkbookPart));
    }

    /// Gives each sheet a formula more.
    void AddFormulas() {
        for (const int sheet : {0, 1}) {
            report.set_SheetNo(sheet);
            report.Cell("C1").set_Func("A1*3");
        }
        EXPECT_EQ(Error(), 0);
    }

    void ExpectEveryPartParses() {
        for (const auto& [name, content] : ReadParts(saved)) {
            if (name.ends_with(".xml") || name.ends_with(".rels")) {
                EXPECT_NE(XmlDocument::Parse(content), nullptr) << name;
            }
        }
    }
};

TEST_F(SheetIds, ThatAreNotEachSheetsOwnKeepTheReferencesToTheSheetNotActedOn) {
    for (const char* book : kBooksWithoutOwnIds) {
        for (const SheetOperation& operation : kSheetOperations) {
            SCOPED_TRACE(std::string(book) + ", " + operation.name);
            const auto stated = OpenUnusual(book);
            operation.act(report);
            EXPECT_EQ(Error(), 0);
            Saved();
            for (const auto& [part, text] : operation.kept) EXPECT_TRUE(Holds(ReadPart(saved, part), text));
            ExpectEveryPartParses();

            // The sheets that are left state the ids that they were read with.
            for (const auto& [name, id] : StatedIds(ReadPart(saved, kWorkbookPart))) {
                const auto read = std::ranges::find(stated, id, &StatedSheetIds::value_type::second);
                EXPECT_NE(read, stated.end()) << name << " has the id " << id;
            }
        }
    }
}

TEST_F(SheetIds, OfNewSheetsAreNumbersThatNoOtherSheetStates) {
    for (const char* book : kBooksWithoutOwnIds) {
        SCOPED_TRACE(book);
        const auto stated = OpenUnusual(book);
        report.AddSheet(1, -1);
        report.CopySheet(1, -1, "Copy");
        report.AddSheet(1, 0);
        EXPECT_EQ(Error(), 0);
        Saved();
        const StatedSheetIds ids = StatedIds(ReadPart(saved, kWorkbookPart));
        ASSERT_EQ(ids.size(), 5u);
        EXPECT_EQ(ids[1], stated[0]);
        EXPECT_EQ(ids[2], stated[1]);
        for (const auto& [name, id] : StatedSheetIds{ids[0], ids[3], ids[4]}) {
            EXPECT_GT(std::atoi(id.c_str()), 0) << name;
            EXPECT_EQ(std::ranges::count(ids, id, &StatedSheetIds::value_type::second), 1) << name;
        }
        // The copy's formula points at the sheet that its source's pointed at.
        const Parts parts = ReadParts(saved);
        EXPECT_EQ(std::ranges::count_if(parts,
                                        [](const auto& part) {
                                            return part.first.starts_with("xl/worksheets/sheet") &&
                                                   Holds(part.second, "<f>Data!A1+1</f>");
                                        }),
                  2);
        ExpectEveryPartParses();
    }
}

/// The cells that the calculation chain of a book lists, each with the id that names its sheet.
std::vector<std::string> ChainedCells(const Parts& parts) {
    static const std::regex entry(R"re(<c\b[^>]*?\br="([A-Z]+[0-9]+)"([^>]*)>)re");
    static const std::regex sheet(R"re(\bi="([^"]*)")re");
    std::vector<std::string> cells;
    for (const auto& [name, content] : parts) {
        if (!Holds(content, "<calcChain")) continue;
        std::string sheetId = "0";
        for (auto it = std::sregex_iterator(content.begin(), content.end(), entry);
             it != std::sregex_iterator(); ++it) {
            std::smatch found;
            const std::string rest = (*it)[2].str();
            if (std::regex_search(rest, found, sheet)) sheetId = found[1].str();
            cells.push_back(sheetId + ' ' + (*it)[1].str());
        }
    }
    std::ranges::sort(cells);
    return cells;
}

TEST_F(SheetIds, BeyondTheRangeOfAnIntNameNoSheetInTheCalculationChain) {
    for (const char* book : kBooksWithIdsBeyondAnInt) {
        SCOPED_TRACE(book);
        const StatedSheetIds stated = OpenUnusual(book);
        AddFormulas();
        Saved();
        // Other's formulas are listed by its id, and Data's by none: no int is 4294967295.
        const std::string& other = stated[1].second;
        EXPECT_EQ(ChainedCells(ReadParts(saved)), (std::vector<std::string>{other + " B1", other + " C1"}));
        EXPECT_EQ(StatedIds(ReadPart(saved, kWorkbookPart)), stated);
        ExpectEveryPartParses();
    }
}

TEST_F(SheetIds, BeyondTheRangeOfAnIntStillNameTheSheetInAView) {
    // The book's view shows Data by 4294967295; deleting a sheet leaves it, as Data is still there.
    OpenUnusual(kBooksWithIdsBeyondAnInt[0]);
    report.AddSheet(1, -1);
    report.set_ActiveSheet(1);
    report.DelSheet(2, 1);
    EXPECT_EQ(Error(), 0);
    Saved();
    EXPECT_TRUE(Holds(ReadPart(saved, kWorkbookPart), R"(activeSheetId="4294967295")"));
}

class SheetIdsJudged : public SheetIds {};

TEST_F(SheetIdsJudged, BeyondTheRangeOfAnIntLeaveNoFaultInTheCalculationChain) {
    for (const char* book : kBooksWithIdsBeyondAnInt) {
        SCOPED_TRACE(book);
        OpenUnusual(book);
        AddFormulas();
        Saved();
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
}

TEST_F(SheetIdsJudged, LeaveNoFaultInTheBookThatItDidNotHave) {
    for (const char* book : kBooksWithoutOwnIds) {
        for (const SheetOperation& operation : kSheetOperations) {
            SCOPED_TRACE(std::string(book) + ", " + operation.name);
            OpenUnusual(book);
            operation.act(report);
            report.AddSheet(1, -1);
            Saved();
            EXPECT_EQ(CheckPackage(saved, source), "");
        }
    }
}

}  // namespace
}  // namespace tabrix::test
