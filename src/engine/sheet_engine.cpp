/*
 * Takes a sheet from its part to its saved form. LoadWorksheet has to come first, as it sets the
 * part, the relationships and the worksheet that the other steps dereference.
 * ScanTemplateVariables then collects the places to fill and empties them, and SetElementData
 * writes the result back.
 */
#include "engine/sheet_engine.h"

#include <unordered_map>

#include "drawing/drawing.h"
#include "engine/book_engine.h"
#include "foundation/text_codec.h"
#include "platform/error.h"

namespace tabrix {

CXlsxSheetData::CXlsxSheetData(CXlsxBookData& book, CT_sheet& element, int sheetId, int position)
    : m_book(book), m_element(element), m_sheetId(sheetId), m_position(position) {}

// Defined here because the header only declares CXlsxDrawing, and deleting the one that m_drawing
// owns needs the full type.
CXlsxSheetData::~CXlsxSheetData() = default;

std::string CXlsxSheetData::GetSheetName() const {
    return ConvertCtrlChars(m_element.m_name, CtrlChars::Decode);
}

void CXlsxSheetData::LoadWorksheet(CXmlsEntry& part) {
    m_part = &part;
    m_relationships = std::make_unique<PartRelationships>(m_book.Package(), part.FullName());
    m_worksheet = std::make_unique<CT_worksheet>(part, m_book, m_sheetId);
    // Comes last, since it searches the relationships for the drawing that the worksheet names.
    LoadDrawing();
}

void CXlsxSheetData::ScanTemplateVariables(const CXlsxVarName::Settings& settings) {
    using Settings = CXlsxVarName::Settings;
    // A bit in `insertMode` switches a kind of text off, so a mode of 0 scans them all.
    const bool strings = !(settings.insertMode & Settings::kStrings);
    const bool formulaTexts = !(settings.insertMode & Settings::kFormulaTexts);
    // Cells with the same shared string get the same name object: 500 such cells need one copy of
    // the text.
    std::unordered_map<int, std::shared_ptr<const std::string>> sharedNames;
    CXlsxCellValue value;

    const auto nameIn = [&](const CT_c& cell) -> std::shared_ptr<const std::string> {
        if (const auto index = strings ? cell.SharedStringIndex() : std::nullopt) {
            const std::string_view text = m_book.GetSharedString(*index).value_or("");
            if (!settings.IsKeyWord(text)) return nullptr;
            auto& name = sharedNames[*index];
            return name ? name : name = std::make_shared<std::string>(text);
        }
        const bool isFormulaText = cell.Type() == CellType::FormulaText;
        if (isFormulaText ? !formulaTexts : !strings || cell.Type() != CellType::Inline) return nullptr;
        cell.GetCellValue(value, m_book);
        const std::string& text = isFormulaText ? value.text2 : value.text;
        return settings.IsKeyWord(text) ? std::make_shared<std::string>(text) : nullptr;
    };

    SheetData().ForEachCell(kWholeSheet, [&](CT_row& row, CT_c& cell) {
        if (auto name = nameIn(cell)) {
            // Name, position and style are recorded before the cell is prepared for its new value.
            m_variables.Add({std::move(name), {cell.Column(), row.Index()}, cell.Style()});
            cell.PrepareForValue(row);
            row.SetModify();
        }
    });
    ScanTextBoxes(settings);
}

void CXlsxSheetData::SetElementData() {
    UnmergeTables();
    SheetData().ShrinkOverwrittenArrays();
    // Must precede both saves below: it may move the drawing to a new part, which then takes the
    // changes, and it points the relationship at that part.
    SeparateDrawing();
    if (m_drawing) m_drawing->Save();
    m_relationships->Save();
    m_worksheet->WriteStream(*m_part);
}

}  // namespace tabrix
