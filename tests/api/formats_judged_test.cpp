#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>

#include "foundation/number_text.h"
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

/// A value of the corpus and a format to show it with.
struct Shown {
    std::string format;
    double value = 0;
    std::string text;  ///< for a text cell; empty for a number
};

/// Whether a format shows a date or a time: it has such a letter outside quotes, brackets and escapes.
bool IsDateFormat(std::string_view format) {
    std::string bare;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '"' || c == '[') {
            i = std::min(format.find(c == '"' ? '"' : ']', i + 1), format.size());
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else {
            bare += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return !Holds(bare, "general") && bare.find_first_of("ymdhs") != std::string::npos;
}

/// Moments from 1 March 1900 to the last day of 9999, on every day of the week, at midnight, at noon and at
/// times with seconds. Their fractions of a second stay below one half, which LibreOffice cuts off and we
/// round to the nearest second.
constexpr double kMoments[] = {61,       61.5,         36585.5,      40000.12345, 44197.0000116,
                               45000.75, 45001.999994, 45002.041667, 45003.5,     45004.99,
                               45005.25, 45006.6,      2958465};

/// Commas in dates, times and texts, commas that scale or group, and empty sections; the choice of a section
/// for numbers beside a text section, signs, exponents and fractions, each with values around zero.
const Shown kOwnCases[] = {
    {"mmm d, yyyy", 45000.75},
    {"dddd, mmmm d, yyyy", 45000.75},
    {"[$-409]dddd, mmmm d, yyyy", 45000.75},
    {"d,m,yy", 45000.75},
    {"mmmm d,yyyy", 45000},
    {"mmm d, yyyy h:mm", 45000.75},
    {"h:mm, AM/PM", 45000.75},
    {"h,mm", 45000.75},
    {"AM/PM,h", 45000.75},
    {"yyyy,", 45000},
    {",yyyy", 45000},
    {"d,,m", 45000},
    {"d-mmm-yy,", 45000},
    {"[h],mm", 61.5},
    {"[h]:mm:ss,", 61.5},
    {"[mm],ss", 61.01},
    {"[ss],", 61.01},
    {"h:mm:ss.00,", 45000.75},
    {"#,", 1234567},
    {"#,##0,", 1234567},
    {"0.0,,", 1234567},
    {"#,##0,,", 1234567890},
    {"0,,,", 1234567890},
    {"0,", 1500},
    {"0.0,", 1234567},
    {"0.00,,", 1234567890},
    {"#,##0.00,", 1234567},
    {R"(0,"K")", 1234567},
    {R"(0, "K")", 1234567},
    {R"(0,\x)", 1234567},
    {"0,%", 1234567},
    {"#,##0,%", 1234567},
    {"0,0", 1234567},
    {"#,#", 1234567},
    {"0 ,0", 1234567},
    {R"(0,"-"00)", 1234567},
    {"0.0,0", 1234567},
    {"#,##0.0,0", 1234567.891},
    {",0", 1234567},
    {R"("a",0)", 1234567},
    {R"(0"x",)", 1234567},
    {"0 ,", 1234567},
    {"0.0 ,", 1234567},
    {"0%,", 1234567},
    {R"(#,##0,"x",)", 1234567890},
    {"# ?/?,", 1234.5},
    {"# ?/4,", 1234.5},
    {"# ?/? ,", 1234.5},
    {"#,### ?/?", 1234.5},
    {"0.00E+00,", 1234567},
    {R"(0.0E+0"x",)", 1234567},
    {"#,##0.00E+00", 1234},
    {"#,##0.00E+00", 12345678},
    {"General,", 1234567},
    {",General", 1234567},
    {R"("x",)", 5},
    {",", 5},
    {";;;", 5},
    {";;;", -5},
    {";;;", 0},
    {";;;", 0, "abc"},
    {"0;;", -5},
    {"0;;", 0},
    {"0;", -5},
    {";0", 5},
    {";0;0", 5},
    {";", -5},
    {"[>10]0;;", 5},
    {"[>10]0;;", 50},
    {"[<0]0;", 5},
    {"[DBNum1];;", 5},
    {R"(;"b")", -5},
    {R"(0;;"z")", 0},
    {R"(0;;;"t")", 5},
    {"@,", 0, "abc"},
    {",@", 0, "abc"},
    {R"("x",@)", 0, "abc"},
    {R"(\,@)", 0, "abc"},
    {"0;0;0;@,,", 0, "abc"},
    {"0,;0,;0,;@", 0, "abc"},
    // Numbers where no condition holds, or zero, before a text section
    {R"([>=1000]#,##0,"K";0;@)", 999.5},
    {R"([>=1000]#,##0,"K";0;@)", 1500},
    {R"([>=1000]#,##0,"K";0;@)", 1000},
    {R"([>=1000]#,##0,"K";0;@)", 0},
    {R"([>=1000]#,##0,"K";0;@)", 0.4},
    {R"([>=1000]#,##0,"K";0;@)", -5},
    {R"([<0]"neg";[>0]"pos";"zero";"t:"@)", 0},
    {R"([<0]"neg";[>0]"pos";"zero";"t:"@)", 5},
    {R"([<0]"neg";[>0]"pos";"zero";"t:"@)", -5},
    {R"([<0]"neg";[>0]"pos";"t:"@)", 0},
    {"[>10]0;0.0;@", 5},
    {"[>10]0;0.0;@", 50},
    {"[>10]0;0.0;@", 0},
    {"[>10]0;0.0;@", -5},
    {R"([=1]"one";"o"0;"t:"@)", 0},
    {R"([=1]"one";"o"0;"t:"@)", 1},
    {R"([=1]"one";"o"0;"t:"@)", 2},
    {R"([>10]"a"0;"b"@)", 5},
    {R"([>10]"a"0;"b"@)", 50},
    {R"([>10]"a"0;"b"@)", -5},
    {R"("p"0;"n"0;@)", 0},
    {R"("p"0;"n"0;@)", 5},
    {R"("p"0;"n"0;@)", -5},
    {R"("p"0;"n"0;@)", -0.0001},
    {"0;-0;@", 0},
    {"0;-0;@", -5},
    // The minus sign of one section of numbers, in front of literals and currencies
    {R"("$"#,##0.00)", -1234.5678},
    {R"("$"#,##0.00)", 1234.5678},
    {R"("$"#,##0.00)", 0},
    {R"("$"#,##0.00)", -0.001},
    {"¥#,##0", -1234},
    {"¥#,##0", 1234},
    {"¥#,##0", 0},
    {"¥#,##0", -0.4},
    {"¥#,##0;@", -1234},
    {R"("x"0)", -5},
    {R"("x"0)", 5},
    {R"("x"0)", -0.4},
    {R"(???)", -5},
    {R"(???)", 5},
    {R"(_("$"* #,##0.00_))", -1234.5},
    {R"(_("$"* #,##0.00_))", 1234.5},
    {"[$€-407] #,##0.00", -5},
    {"[$$-409]#,##0.00", -5},
    {R"(\(0\))", -5},
    {R"("x"General)", -5},
    {R"("x"General)", -1.5},
    {R"("x"General)", 5},
    {R"("x"0.0E+00)", -5},
    {R"("a" 0 "b")", -5},
    {R"("x"0%)", -0.05},
    {R"("x"0%)", -0.00001},
    {R"([Red]"x"0)", -5},
    {R"(#,##0.00 "円")", -5},
    {R"("x"#,##0,)", -1234567},
    // Exponents with and without a plus
    {"0.0E-00", 12.345},
    {"0.0E-00", 0.012345},
    {"0.0E-00", -12.345},
    {"0.0E-00", -0.012345},
    {"0.0E-00", 0},
    {"0.0E-00", 1},
    {"##0.0E-0", 12345},
    {"##0.0E-0", 0.00012345},
    {"0.0e-00", 12.345},
    {"0.0E+00", 12.345},
    {"0.0E+00", 0.012345},
    {"0.0E00", 12.345},
    {"0.0E00", 0.012345},
    {R"("x"0.0E-00"y")", 12.345},
    // The minus sign of a section, and values that round to zero
    {"0;-0", -0.0001},
    {"0;-0", -0.4},
    {"0;-0", -0.6},
    {"0;-0", 0.0001},
    {R"(0;\-0)", -0.0001},
    {R"(0_ ;\-0_ )", -0.2},
    {"#,##0;-#,##0", -0.0001},
    {"#,##0;[Red]-#,##0", -0.0001},
    {"0;-0%", -0.0001},
    {R"(0;-0;"z")", -0.4},
    {R"(0;-0;"z")", 0},
    {R"(\-0)", 0.0001},
    {"[<0]-0;0", -0.0001},
    {"0;(0)", -0.0001},
    {"0", -0.0001},
    {R"("x"0)", -0.0001},
    // Fractions: negative, zero with literals around it, and values that round to zero
    {"0 ?/?", -0.5},
    {"0 ?/?", 0.5},
    {"0 ?/?", 0},
    {"0 ?/?", -2.25},
    {"# ?/?", -0.5},
    {"# ?/?", 0},
    {"# ?/?", -2.66},
    {"?/?", -1.5},
    {"?/?", -0.5},
    {"?/?", 0},
    {R"(# ?/? "units")", 0},
    {R"(# ?/? "units")", 0.01},
    {R"(# ?/? "units")", -0.01},
    {R"(# ?/? "units")", 2},
    {R"(# ?/? "units")", 0.5},
    {R"(# ?/? "units")", -0.5},
    {R"(# ??/??)", 0},
    {R"(# ??/??)", -0.01},
    {R"(# ??/??)", -0.25},
    {R"(# ??/?? "x")", 0},
    {R"(0 0/0 "u")", 0},
    {R"(??/??)", 0},
    {R"(??/??)", -0.01},
    {"?/4", 0},
    {R"(?/8 "u")", 0},
    {R"(\a# ?/?)", 0},
    {R"(\a# ?/?)", 2},
    {R"(\a# ?/?)", 0.5},
    {R"("x"0 ?/?)", 0},
    {R"("x"0 ?/?)", -0.5},
    {"# ?/?;(# ?/?)", -0.5},
    {"# ?/?;(# ?/?)", -0.01},
    {R"(# ?/? "u";-# ?/? "u")", -0.01},
    {R"(# ?/? "u";-# ?/? "u")", -0.5},
    {R"(# ?/? "u";-# ?/? "u")", 0},
    {R"(#,### ?/? "u")", 0},
    {R"(#,### ?/? "u")", -1234.5},
    {R"([Red]# ?/? "u")", 0},
    {R"(# ?/?" in")", 0},
    {R"(# ?/?" in")", -0.5},
};

/// Every number format of the corpus with a few of its own values and a spread of the values of all, every
/// date and time format that a cell format of the corpus names with moments of its own, every format of a
/// text cell with its texts, and the cases above.
std::vector<Shown> ValuesOfTheCorpus() {
    std::map<std::string, std::set<double>> numbers;
    std::map<std::string, std::set<std::string>> texts;
    std::set<std::string> dates;
    DavoVodu book;
    for (const std::string& path : Corpus("books")) {
        if (book.ReadBook(path) != 0) continue;
        int xfCount = 0, formatCount = 0, fontCount = 0;
        book.GetAttrCnt(xfCount, formatCount, fontCount);
        for (int xf = 0; xf < xfCount; ++xf) {
            CellAttr attr;
            book.GetAttr(xf, attr);
            if (std::string format = book.GetFormat(attr.FmtNo); IsDateFormat(format)) dates.insert(format);
        }
        for (const ReadCell& cell : AllCells(book)) {
            book.set_SheetNo(cell.sheet);
            const std::string format = book.GetFormat(cell.col, cell.row);
            if (cell.kind == 2 || cell.kind == 3) {
                std::set<double>& values = numbers[format];
                if (values.size() < 6) values.insert(cell.kind == 2 ? cell.number : cell.integer);
            } else if (cell.kind == 1 && !format.empty() && texts[format].size() < 2) {
                texts[format].insert(cell.text);
            }
        }
        book.CloseBook(false);
    }

    std::set<double> all;
    for (const auto& [format, values] : numbers) all.insert(values.begin(), values.end());
    const std::vector<double> sorted(all.begin(), all.end());
    constexpr std::size_t kSpread = 64;
    std::set<double> spread;
    for (std::size_t i = 0; i < kSpread && !sorted.empty(); ++i) {
        spread.insert(sorted[i * (sorted.size() - 1) / (kSpread - 1)]);
    }
    std::vector<Shown> shown;
    for (auto& [format, values] : numbers) {
        values.insert(spread.begin(), spread.end());
        for (const double value : values) shown.push_back({format, value});
    }
    for (const std::string& format : dates) {
        for (const double moment : kMoments) shown.push_back({format, moment});
    }
    for (const auto& [format, values] : texts) {
        for (const std::string& text : values) shown.push_back({format, 0, text});
    }
    shown.insert(shown.end(), std::begin(kOwnCases), std::end(kOwnCases));
    return shown;
}

/// The fields of a CSV file of one column.
std::vector<std::string> CsvLines(std::string_view csv) {
    std::vector<std::string> lines(1);
    for (bool quoted = false; !csv.empty(); csv.remove_prefix(1)) {
        if (csv.starts_with("\"\"") && quoted) {
            lines.back() += '"';
            csv.remove_prefix(1);
        } else if (csv.front() == '"') {
            quoted = !quoted;
        } else if (csv.front() == '\n' && !quoted) {
            lines.emplace_back();
        } else if (csv.front() != '\r' || quoted) {
            lines.back() += csv.front();
        }
    }
    return lines;
}

/// The text without its mark, and without the fill marks with their characters, which a cell of the
/// width of its text doesn't repeat.
std::string Printed(std::string text) {
    if (text.starts_with('\1') || text.starts_with('\2')) text.erase(0, 1);
    for (std::size_t at; (at = text.find('\4')) != std::string::npos;) {
        std::size_t end = at + 2;
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
        text.erase(at, end - at);
    }
    return text;
}

bool IsEraFormat(std::string_view format) {
    return Holds(format, "ggg") || Holds(format, "ge");
}

bool DifferInOnePlace(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto [x, y] = std::ranges::mismatch(a, b);
    return x != a.end() && std::equal(x + 1, a.end(), y + 1);
}

/// A format's sections without quoted text, escaped characters and what follows "_" and "*", and without
/// what brackets hold; and whether a bracket held a condition.
struct BareFormat {
    std::vector<std::string> sections{1};
    bool conditional = false;

    explicit BareFormat(std::string_view format) {
        for (std::size_t i = 0; i < format.size(); ++i) {
            const char c = format[i];
            if (c == '"') {
                i = std::min(format.find('"', i + 1), format.size());
            } else if (c == '[') {
                const std::size_t end = std::min(format.find(']', i + 1), format.size());
                conditional = conditional || (i + 1 < end && Holds("<>=", format.substr(i + 1, 1)));
                i = end;
            } else if (c == '\\' || c == '_' || c == '*') {
                ++i;
            } else if (c == ';') {
                sections.emplace_back();
            } else {
                sections.back() += c;
            }
        }
    }

    /// The section that shows a negative value where no condition chooses one.
    const std::string& NegativeSection() const {
        return sections.size() > 1 && !Holds(sections[1], "@") ? sections[1] : sections[0];
    }
};

/// Why LibreOffice shows a value otherwise than we do, where we show it as the spreadsheet does and on
/// purpose; empty where the difference is a fault.
std::string_view KeptDifference(const Shown& shown, const std::string& ours, const std::string& theirs) {
    const std::string_view format = shown.format;
    if (theirs == "#FMT") return "LibreOffice can't show the value in this format";
    if (format.starts_with("[$-F800]") || format.starts_with("[$-F400]")) {
        return "the codes of the system's long date and time show the Japanese date and the 24-hour time";
    }
    constexpr double kFirstDayOfReiwa = 43586;
    if (IsEraFormat(format) && shown.value >= kFirstDayOfReiwa) {
        return "there is no era after Heisei: 1 May 2019 is Heisei 31";
    }
    if (format.starts_with("[$-3")) return "the numeral system of a locale tag is not used";
    constexpr double kFirstOfMarch1900 = 61, kLastOf9999 = 2958465;
    if (IsDateFormat(format) && (shown.value < kFirstOfMarch1900 || shown.value > kLastOf9999)) {
        return "a serial before March 1900 counts as the spreadsheet counts it, a negative one as a date "
               "before "
               "1900 with a time of day after midnight, and one after 9999 shows nothing";
    }
    if (format.empty() && Holds(ours, "E")) return "General takes an exponent beyond 11 digits";
    const BareFormat bare(format);
    if (shown.value < 0 && ours == "-" + theirs && (bare.conditional || Holds(bare.NegativeSection(), "/"))) {
        return "a negative value keeps its sign in a section that a condition chose, and in a fraction of 0";
    }
    if (DifferInOnePlace(ours, theirs) &&
        FormatBstr("%.15g", shown.value) != FormatBstr("%.17g", shown.value)) {
        return "a value is rounded as its 15 significant digits read it: 1.2345 shows as 123.5%";
    }
    return {};
}

TEST(KeptDifferences, AreOnlyThoseThatTheirReasonsName) {
    struct Difference {
        Shown shown;
        std::string ours, theirs;
        bool kept;
    };
    const Difference cases[] = {
        {{"[<0]0;0", -5}, "-5", "5", true},     {{"[>=100]0;0", -5}, "-5", "5", true},
        {{"# ?/?", -0.01}, "-0", "0", true},    {{"0;# ?/?", -0.01}, "-0", "0", true},
        {{"0;0", -5}, "-5", "5", false},        {{"0", -5}, "--5", "-5", false},
        {{"# ?/?;0", -0.01}, "-0", "0", false}, {{"\"[<0]\"0;0", -5}, "-5", "5", false},
        {{"0\"/\";0", -5}, "-5", "5", false},   {{"[Red]0;0", -5}, "-5", "5", false},
    };
    for (const auto& [shown, ours, theirs, kept] : cases) {
        EXPECT_EQ(KeptDifference(shown, ours, theirs).empty(), !kept) << shown.format;
    }
}

TEST_F(FormatsJudged, ShowValuesAsLibreOfficeDoes) {
    const std::vector<Shown> shown = ValuesOfTheCorpus();
    ASSERT_EQ(report.CreateBook(saved, 1, xlVersion::Version2013), 0);
    std::vector<std::string> ours;
    for (int row = 0; row < std::ssize(shown); ++row) {
        const Shown& cell = shown[row];
        if (cell.text.empty()) {
            report.Pos(0, row).set_Double(cell.value);
        } else {
            report.Pos(0, row).set_Str(cell.text);
        }
        if (!cell.format.empty()) report.set_Format(cell.format);
        const std::string format = report.GetFormat(0, row);
        // LibreOffice needs to be told the calendar; we don't.
        if (IsEraFormat(format)) report.set_Format("[$-411]" + format);
        int color = -1;
        ours.push_back(Printed(
            report.FormatCellData(cell.text.empty() ? 2 : 1, cell.text, cell.value, format, true, color)));
    }
    report.CloseBook(true);
    // Comma-separated, quoted, UTF-8, in English, as shown.
    ConvertWithLibreOffice({saved}, "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,true",
                           scratch.Folder());
    const std::vector<std::string> theirs = CsvLines(ReadFile(scratch.Path("saved.csv")));
    ASSERT_GE(theirs.size(), shown.size());

    std::map<std::string_view, int> kept;
    std::string faults;
    int same = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (ours[i] == theirs[i]) {
            ++same;
        } else if (const std::string_view reason = KeptDifference(shown[i], ours[i], theirs[i]);
                   !reason.empty()) {
            ++kept[reason];
        } else {
            faults += FormatBstr("%.17g", shown[i].value) + shown[i].text + " as " + shown[i].format + ": " +
                      ours[i] + " | " + theirs[i] + '\n';
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(same, 4 * std::ssize(shown) / 5);
    std::cout << same << " of " << shown.size() << " alike\n";
    for (const auto& [reason, count] : kept) std::cout << count << " kept: " << reason << '\n';
}

/// The value that cell_looks.py gives for one property of a cell, such as "11pt" for "font-size".
std::string LookOf(const std::string& looks, const std::string& cell, const std::string& property) {
    const std::size_t line = looks.find(cell + ' ');
    const std::size_t start = looks.find(' ' + property + '=', line);
    if (line == std::string::npos || start == std::string::npos) return "none in " + looks;
    const std::size_t value = start + property.size() + 2;
    return looks.substr(value, looks.find_first_of(" \n", value) - value);
}

/// The same property as GetFont reads it.
std::string FontLookOf(DavoVodu& report, const std::string& cell, const std::string& property) {
    CellAttr attr;
    report.GetAttr(report.Cell(cell).get_AttrNo(), attr);
    std::string name;
    double size = 0;
    int color = 0, style = 0, underline = 0;
    report.GetFont(attr.FntNo, name, size, color, style, underline);
    if (property == "font-size") return std::to_string(static_cast<int>(size)) + "pt";
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
    return text;
}

TEST_F(FormatsJudged, FontsReadInTheColoursAndSizesThatLibreOfficeShows) {
    struct LookedAt {
        std::string book;
        std::vector<std::string> cells;
        std::string property;
    };
    const std::vector<std::string> sevenCells{"A1", "A2", "A3", "A4", "A5", "A6", "A7"};
    // A book in the indexed colours 1 to 7, a new one that the setters gave them, and fonts without sizes.
    const LookedAt cases[] = {{"fonts-in-basic-indexed-colours", sevenCells, "color"},
                              {"coloured", sevenCells, "color"},
                              {"fonts-without-sizes-or-names", {"A1", "C1"}, "font-size"},
                              {"a-font-without-a-size", {"A1"}, "font-size"}};
    std::vector<std::string> books;
    for (const LookedAt& c : cases) {
        books.push_back(scratch.Path(c.book + ".xlsx"));
        if (c.book != "coloured") {
            MakeUnusualBook(books.back(), c.book);
            continue;
        }
        ASSERT_EQ(report.CreateBook(books.back(), 1, xlVersion::Version2007), 0);
        for (int i = 0; i < 7; ++i) {
            report.Pos(0, i).set_Str("colour");
            report.set_FontColor2(xlColor{i + 1});
        }
        report.CloseBook(true);
    }
    ConvertWithLibreOffice(books, "fods", scratch.Folder());
    for (const LookedAt& c : cases) {
        std::vector<std::string> command{"/usr/bin/python3", TestFile("support/cell_looks.py"),
                                         scratch.Path(c.book + ".fods")};
        command.insert(command.end(), c.cells.begin(), c.cells.end());
        const Output looks = RunProgram(command);
        ASSERT_EQ(looks.status, 0) << looks.text;
        ASSERT_EQ(report.ReadBook(scratch.Path(c.book + ".xlsx")), 0);
        for (const std::string& cell : c.cells) {
            EXPECT_EQ(FontLookOf(report, cell, c.property), LookOf(looks.text, cell, c.property))
                << c.book << ' ' << cell;
        }
        report.CloseBook(false);
    }
}

}  // namespace
}  // namespace tabrix::test
