// What a spreadsheet program is told about calculating the book. The chain is not kept up to date while the
// book is edited: each save checks it against the cells, so no entry can be left pointing at nothing.
#include <algorithm>
#include <span>

#include "engine/book_engine.h"
#include "foundation/templates.h"

namespace tabrix {
namespace {

template <class Visit>
void ForEachFormula(const CXlsxSheetData& sheet, const Visit& visit) {
    sheet.SheetData().ForEachCell(kWholeSheet, [&](CT_row& row, CT_c& cell) {
        if (cell.Formula()) visit(row, cell);
    });
}

/// The ranges of a sheet's arrays and data tables, whose other cells a chain may list too.
class FilledRanges {
public:
    /// The cells must be asked for row by row, as the chain has them.
    bool Contain(const CXlsxSheetData& sheet, CellRef cell) {
        if (&sheet != m_sheet) Collect(sheet);
        while (m_next < m_ranges.size() && m_ranges[m_next].top <= cell.row) Open(m_ranges[m_next++]);
        return cell.column < std::ssize(m_bottoms) && cell.row <= m_bottoms[cell.column];
    }

private:
    void Collect(const CXlsxSheetData& sheet) {
        *this = {};
        m_sheet = &sheet;
        ForEachFormula(sheet, [&](CT_row&, const CT_c& cell) {
            const auto range =
                cell.Formula()->FillsRange() ? cell.Formula()->ParseShareRange() : std::nullopt;
            if (range) m_ranges.push_back(*range);
        });
    }

    void Open(const Area& range) {
        if (std::ssize(m_bottoms) <= range.right) m_bottoms.resize(range.right + 1, -1);
        for (int& bottom : std::span(m_bottoms).first(range.right + 1).subspan(range.left)) {
            bottom = std::max(bottom, range.bottom);
        }
    }

    const CXlsxSheetData* m_sheet = nullptr;
    std::vector<Area> m_ranges;
    /// For each column, the lowest row of the ranges that have begun.
    std::vector<int> m_bottoms;
    std::size_t m_next = 0;
};

/// Unprefixed, or under a prefix that stands for the spreadsheet's namespace.
bool IsCalcChain(const CXlsxBase& root) {
    const std::string_view prefix = PrefixOfName(root.Name());
    return LocalName(root.Name()) == "calcChain" &&
           (prefix.empty() || SpaceOfUri(NamespaceAt(&root, prefix)) == SpaceOfClassName("calcChain"));
}

}  // namespace

void CXlsxBookData::InitFormulaAnser() {
    ForEachWorksheet([](CXlsxSheetData& sheet) {
        ForEachFormula(sheet, [](CT_row& row, CT_c& cell) {
            cell.RemoveValue();
            row.SetModify();
        });
    });
}

void CXlsxBookData::FullCalcOnLoad() {
    m_workbook.EnsureChild(m_workbook.m_pCalcPr, "calcPr").SetAttribute("fullCalcOnLoad", "1");
}

/// Reads the book's chain; one that is missing or can't be read gives way to an empty one.
void CXlsxBookData::CreateCalcChain() {
    CXmlsEntry* part = m_calcChain.part;
    // A relationship that led nowhere may by now lead to a new part of another kind.
    m_relationships->RemoveItems<CT_Relationship>([&](const CT_Relationship& relationship) {
        const CXmlsEntry* target = m_relationships->Target(relationship);
        return relationship.ShortType() == kCalcChain.type && target && target != part;
    });
    auto root = std::make_unique<CT_calcChain>();
    if (!part || !root->ReadPart(*part) || !IsCalcChain(*root)) {
        root = std::make_unique<CT_calcChain>();
        root->GetElementData(XmlDocument::Parse(CalcChainTemplate(m_strict))->Root());
    }
    m_calcChain = {std::move(root), part};
}

void CXlsxBookData::LinkCalcChain() {
    FilledRanges filled;
    m_calcChain.root->RemoveEntries([&](const CT_calcChain::Key& key) {
        const CXlsxSheetData* sheet = FindSheetByStatedId(key.sheetId);
        if (!sheet || !sheet->HasWorksheet()) return !sheet;  // a macro sheet has formulas that we don't read
        const CellRef position{key.column, key.row};
        const CT_c* cell = sheet->SheetData().SelectCell(position);
        return !(cell && cell->Formula()) && !filled.Contain(*sheet, position);
    });
    ForEachWorksheet([&](const CXlsxSheetData& sheet) {
        if (!sheet.SheetData().FormulasChanged() || !sheet.StatesSheetId()) return;
        ForEachFormula(sheet, [&](const CT_row& row, const CT_c& cell) {
            m_calcChain.root->UpdateEntry({sheet.SheetId(), row.Index(), cell.Column()},
                                          cell.Formula()->IsArray());
        });
    });
}

void CXlsxBookData::SaveCalcChain() {
    if (!m_calcChain.root) CreateCalcChain();
    LinkCalcChain();
    if (m_calcChain.root->IsEmpty()) {
        m_calcChain.part = nullptr;
        return RemoveSinglePart(kCalcChain);
    }
    if (!m_calcChain.part) m_calcChain.part = &CreateSinglePart(kCalcChain, CalcChainTemplate(m_strict));
    m_calcChain.root->SetElementData(*m_calcChain.part);
}

}  // namespace tabrix
