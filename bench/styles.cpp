// Formatting many cells alike, and each in a way of its own.
#include "workload.h"

namespace bench {
namespace {

constexpr int kColumns = 10;

// Makes four changes to whatever is selected. FormatAlike<true> relies on the cell that Pos has
// just selected, FormatAlike<false> passes the whole range.
void Format(DavoVodu& selection) {
    selection.set_FontStyle(xlFontStyle::Bold);
    selection.set_BackColor(Color{0xDD, 0xEB, 0xF7});
    selection.Box(xlBorderStyle::Thin, xlBoxType::Lattice, xlColor::Automatic);
    selection.set_Format("#,##0");
}

int FormatCount(DavoVodu& report) {
    int formats = 0, numberFormats = 0, fonts = 0;
    report.GetAttrCnt(formats, numberFormats, fonts);
    return formats;
}

template <bool cellByCell>
void FormatAlike(DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            report.Pos(column, row).set_Long(row * kColumns + column);
            if (cellByCell) Format(report);
        }
    }
    if (!cellByCell) Format(report.Pos(0, 0, kColumns - 1, job.size - 1));
    // A new book has one format, and each of the four changes in Format adds one, so 1 + 4 = 5
    // however many cells take them. This needs a job.size of at least 1.
    Expect(FormatCount(report) == 5, "one new format for each change");
    Expect(report.GetFormat(kColumns - 1, job.size - 1) == "#,##0", "the last cell's format");
    Save(report);
}

const Workload kStyle("style", FormatAlike<false>);
const Workload kStyleCells("style-cells", FormatAlike<true>);

const Workload kDistinctStyles("distinct-styles", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int i = 0; i < job.size; ++i) {
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(i >> shift); };
        // The low three bytes of i make the color, so i = 258 gives {2, 1, 0}. Colors would repeat
        // only beyond 16,777,216 cells.
        report.Pos(i % kColumns, i / kColumns).set_BackColor(Color{byte(0), byte(8), byte(16)});
    }
    Expect(FormatCount(report) == job.size + 1, "one new format for each cell");
    Save(report);
});

}  // namespace
}  // namespace bench
