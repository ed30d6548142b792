#include <set>

#include "model/simple_types.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

/// Makes one cell of each format bold; gives a line with the sheet, row and column for each.
std::string EmboldenEachFormat(DavoVodu& report) {
    std::ostringstream places;
    std::set<int> seen;
    for (const ReadCell& cell : AllCells(report)) {
        if (!seen.insert(cell.xf).second) continue;
        report.set_SheetNo(cell.sheet);
        report.Pos(cell.col, cell.row).set_FontStyle(xlFontStyle::Bold);
        places << cell.sheet << ' ' << cell.row << ' ' << cell.col << '\n';
    }
    EXPECT_FALSE(seen.empty());
    return places.str();
}

/// A column each for the border styles, the patterns, the alignments and the rotations.
void DrawSampler(DavoVodu& report) {
    const auto sample = [&](int column, int index, std::string_view label) -> DavoVodu& {
        report.Pos(column, 2 * index + 1).set_Str(label);
        return report;
    };
    for (int i = 0; ST_BorderStyle.Contains(i + 1); ++i) {
        sample(1, i, ST_BorderStyle.GetName(i + 1))
            .Box(xlBorderStyle{i << 24}, xlBoxType::Outline, xlColor::Blue);
    }
    sample(1, 14, "up").LineRightUp(xlBorderStyle::Thin, xlColor::Red);
    sample(1, 15, "down").LineLeftUp(xlBorderStyle::Thin, xlColor::Automatic);
    for (int i = 1; ST_PatternType.Contains(i); ++i) {
        sample(3, i - 1, ST_PatternType.GetName(i)).set_Pattern(xlPatternType{i << 24});
        report.set_ForeColor2(xlColor::Red);
        if (i > 1) report.set_BackColor(Color{0xFF, 0xFF, 0x99});
    }
    for (int i = 0; ST_HorizontalAlignment.Contains(i + 1); ++i) {
        sample(5, i, ST_HorizontalAlignment.GetName(i + 1)).set_PosHorz(xlPosHorz{20 + i});
    }
    sample(5, 8, "indent").set_PosHorz(xlPosHorz::Indent2);
    for (int i = 1; ST_VerticalAlignment.Contains(i); ++i) {
        sample(5, 8 + i, ST_VerticalAlignment.GetName(i)).set_PosVert(xlPosVert{i});
    }
    int index = 0;
    for (const int turn : {-90, -45, 30, 90, 100, 101, 102, 103}) {
        sample(7, index++, std::to_string(turn)).set_PosTurn(xlPosTurn{turn});
    }
    for (int i = 1; ST_UnderlineValues.Contains(i); ++i) {
        sample(7, index++, ST_UnderlineValues.GetName(i)).set_FontULine(xlFontULine{i});
        report.set_FontStyle(xlFontStyle{1 << (i - 1)});
        report.set_FontColor(Color{0, 0x80, 0});
        report.set_Locked(false);
        report.set_Format("[赤]0.0");
    }
}

using FormatsJudged = BookTest;

TEST_F(FormatsJudged, BoldChangesTheWeightAndNothingElse) {
    SKIP_WITHOUT_SHARED();
    std::vector<std::string> check{"/usr/bin/python3", TestFile("api/check_bold.py"),
                                   SharedFolder() + "/tools"};
    // Two books each that openpyxl, LibreOffice and Excel have saved.
    for (const char* name :
         {"calamine-hyperlinks.xlsx", "calamine-table-with-absolute-paths.xlsx", "calamine-rph.xlsx",
          "umya-libre.xlsm", "closedxml-escaped-apostrophe.xlsx", "phpspreadsheet-issue-1767.xlsx"}) {
        const std::string book = SharedFolder() + "/corpus/books/" + name;
        const std::string result = scratch.Path(name);
        ASSERT_EQ(report.OpenBook(result, book), 0) << name;
        WriteFile(result + ".bold", EmboldenEachFormat(report));
        report.CloseBook(true);
        check.insert(check.end(), {book, result});
    }
    const Output output = RunProgram(check);
    EXPECT_EQ(output.status, 0) << output.text;
}

TEST_F(FormatsJudged, ASamplerOfAllSettingsIsSoundAndLibreOfficeShowsIt) {
    SKIP_WITHOUT_SHARED();
    std::vector<std::string> books;
    std::vector<std::string> check{"/usr/bin/python3", TestFile("api/check_sampler.py")};
    for (const xlVersion version : {xlVersion::Strict2013, xlVersion::Version2007}) {
        books.push_back(scratch.Path("sampler" + std::to_string(books.size()) + ".xlsx"));
        ASSERT_EQ(report.CreateBook(books.back(), 1, version), 0);
        DrawSampler(report);
        report.CloseBook(true);
        EXPECT_EQ(CheckPackage(books.back()), "");
        check.push_back(scratch.Path("sampler" + std::to_string(books.size() - 1) + ".fods"));
    }
    ConvertWithLibreOffice(books, "fods", scratch.Folder());
    const Output output = RunProgram(check);
    EXPECT_EQ(output.status, 0) << output.text;
}

}  // namespace
}  // namespace tabrix::test
