/*
 * Checks the codes of page headers and footers, from splitting a text into left, centre and right
 * to rendering one section as runs. SplitHeaderFooter and JoinHeaderFooter are tested as
 * opposites, and FormatHeadFoot must give the same runs from the whole text, from a split section
 * and from the joined text. Describe turns runs into one line, so that font, size, emphasis and
 * text are compared together. The stream size of a rendered section is held to a limit as well.
 */
#include "format/header_footer.h"

#include <gtest/gtest.h>

#include "format/header_runs.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

TEST(HeaderFooter, SplitsIntoSections) {
    // The result is ordered left, centre, right whatever the order in the text. Text before the
    // first code belongs to the centre and is joined with a later &C, and a second &L is dropped.
    // A doubled ampersand is a literal, so "x&&&Ly" is x&& followed by the code &L.
    const std::pair<std::string_view, HeaderSections> cases[] = {
        {"&Rc&La&Cb &P", {"a", "b &P", "c"}},  {"Page &P", {"", "Page &P", ""}},
        {"lead&La&Lb", {"a", "lead", ""}},     {"&A&RPage &P", {"", "&A", "Page &P"}},
        {"x&&&Ly&Cz&Rw", {"y", "x&&z", "w"}},  {"P&&L", {"", "P&&L", ""}},
        {"&LR&&C&&&Rx&", {"R&&C&&", "", "x&"}}};
    for (const auto& [text, sections] : cases) EXPECT_EQ(SplitHeaderFooter(text), sections) << text;

    // Here &N becomes the page count in either case, while &&N is literal text and &P stays for
    // later.
    EXPECT_EQ(FormatHeaderFooter("&LPage &P of &N&CR&&N &n&R&F", 7),
              (HeaderSections{"Page &P of 7", "R&&N 7", "(FileName)"}));
    EXPECT_EQ(SplitHeaderFooter(std::string(600, 'x'))[1].size(), kMaxSectionLength);
}

TEST(HeaderFooter, JoinsSections) {
    EXPECT_EQ(JoinHeaderFooter({"abc", "old", "p &P"}), "&Labc&Cold&Rp &P");
    // A section that already starts with its own code does not get it twice.
    EXPECT_EQ(JoinHeaderFooter({"&Lx", "", ""}), "&Lx");
    // The lone ampersand ending "A&" is doubled; otherwise it would pair with the one of &R, and
    // the right section would be lost in the centre.
    EXPECT_EQ(JoinHeaderFooter({"P&&L", "A&", "B"}), "&LP&&L&CA&&&RB");
}

/// Each run as <font name> <size>pt s<style> u<underline> [text].
std::string Describe(const RenderedSection& section) {
    std::string text;
    for (const HeaderRun& run : section.runs) {
        // A run prints only the attributes it carries, so "[a]" alone means that it sets none.
        if (run.fontName) text += *run.fontName + ' ';
        if (run.fontSize) text += dblToBstr(*run.fontSize) + "pt ";
        if (run.emphasis) text += FormatBstr("s%d u%d ", run.emphasis->style, run.emphasis->underline);
        text += '[' + run.text + ']';
    }
    return text;
}

// The tm fields count months from 0 and years from 1900, so 0 and 126 are January 2026.
const HeaderFields kFields{
    2, 5, "売上", {.tm_min = 7, .tm_hour = 9, .tm_mday = 5, .tm_mon = 0, .tm_year = 126}};

TEST(HeaderFooter, RendersRuns) {
    // Emphasis codes toggle, and &E replaces &U. Sizes take at most two digits, so &100 is 10pt
    // and a 0 of text. The number added to a page stops at 2147483647, which gives 2147483649 on
    // page 2. A section that shows nothing, or an index outside 0 to 2, still has one empty run.
    const struct {
        std::string_view text;
        int section;
        std::string_view runs;
    } cases[] = {{R"(&C&"Arial,太字"&12Page &P of &N)", 1, "Arial 12pt s1 u0 [Page 2 of 5]"},
                 {R"(&I&"Arial,Bold"a&"Courier"&Sb&"Open,太字 斜体)", 1, "Arial s0 u0 [a]Courier s4 u0 [b]"},
                 {R"(&"Arial"&9)", 1, "Arial 9pt []"},
                 {"&LA&BB&BC&RD", 0, "[A]s1 u0 [B]s0 u0 [C]"},
                 {"&L&BA&RD", 2, "[D]"},
                 {"&Xa&Yb&Y&Uc&Ed&Ee", 1, "s8 u0 [a]s16 u0 [b]s0 u1 [c]s0 u2 [d]s0 u0 [e]"},
                 {"&P+10 &p-3 &P+ &P+99999999999", 1, "[12 -1 2+ 2147483649]"},
                 {"&D &t &F &A", 1, "[2026/ 1/ 5 09:07 (FileName) 売上]"},
                 {"&CK&Kxx&&&100", 1, "[KKxx&]10pt s0 u0 [0]"},
                 {"&KFF0000a&K04+025b", 1, "[ab]"},
                 {"P&&L &語&", 1, "[P&L 語]"},
                 {"Page &P", 0, "[]"},
                 {"Page &P", -1, "[]"},
                 {"Page &P", 3, "[]"}};
    for (const auto& [text, section, runs] : cases) {
        EXPECT_EQ(Describe(FormatHeadFoot(text, section, kFields)), runs) << text;
    }
}

TEST(HeaderFooter, MeasuresAndBoundsTheStream) {
    // A name of 5 units and its 2, a size of 5, style and underline of 4, a text of 2, a terminator.
    EXPECT_EQ(FormatHeadFoot(R"(&"Arial"&12&A)", 1, kFields).streamBytes, 2 * 19);
    EXPECT_EQ(FormatHeadFoot("", 1, kFields).streamBytes, 2);

    // Output can outgrow its source: &F is two characters but gives the ten of (FileName), and
    // each &B adds emphasis to a run. The upper bound allows one unit for the terminator; the
    // lower one shows that the cut does not come much too early.
    for (const char* piece : {"&F", "&Bx", "&\"Arial\"x"}) {
        std::string text;
        for (int i = 0; i < 1000; ++i) text += piece;
        const RenderedSection section = FormatHeadFoot(text, 1, kFields);
        EXPECT_LE(section.streamBytes, 2 * (kMaxSectionLength + 1)) << piece;
        EXPECT_GT(section.streamBytes, 2 * (kMaxSectionLength - 10)) << piece;
    }
}

TEST(HeaderFooter, RendersAndJoinsTheTextBeforeTheFirstSectionAsTheCentre) {
    const std::string_view texts[] = {"&A&RPage &P", "x&Ly&Cz", "&Bx&L&Iy&C&Uz&Rw", "x&&&C&&y&L", "x&&L&R"};
    for (const std::string_view text : texts) {
        const HeaderSections sections = SplitHeaderFooter(text);
        const std::string joined = JoinHeaderFooter(sections);
        EXPECT_EQ(SplitHeaderFooter(joined), sections) << text;
        for (int section = 0; section < 3; ++section) {
            const std::string expected = Describe(FormatHeadFoot(text, section, kFields));
            // A split section has no section code left, so it renders as the centre, whichever
            // place it came from.
            EXPECT_EQ(Describe(FormatHeadFoot(sections[section], 1, kFields)), expected) << text << section;
            EXPECT_EQ(Describe(FormatHeadFoot(joined, section, kFields)), expected) << joined << section;
        }
    }
    EXPECT_EQ(Describe(FormatHeadFoot("&A&RPage &P", 1, kFields)), "[売上]");
    // Bold set before the first code carries on into the text after &C, but the italics of the
    // left section do not.
    EXPECT_EQ(Describe(FormatHeadFoot("&Bx&L&Iy&C&Uz&Rw", 1, kFields)), "s1 u0 [x]s1 u1 [z]");
}

}  // namespace
}  // namespace tabrix
