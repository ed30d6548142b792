#include "api/books/linked_properties.h"

#include "api/cell_expression.h"
#include "foundation/number_text.h"
#include "foundation/text_codec.h"

namespace tabrix {
namespace {

const CT_c* CellAt(const CXlsxSheetData* sheet, CellRef position) {
    return sheet && sheet->HasWorksheet() ? sheet->CellAt(position) : nullptr;
}

const CT_c* FirstCellOf(CXlsxSheetData* sheet, std::string_view text) {
    CellExpression expression;
    if (!sheet || !sheet->HasWorksheet() || !expression.Set(text, 0, 0)) return nullptr;
    return sheet->CellAt(expression.GetCurrentPos(*sheet));
}

/// A link is a sheet and a cell, a global name, or else a cell of the first sheet that has it.
const CT_c* FindLinkedCell(CXlsxBookData& book, std::string_view link) {
    if (const auto reference = LooseReference::Parse(link)) {
        return FirstCellOf(book.FindSheetByName(reference->sheet), reference->target);
    }
    if (CT_definedName* name = book.FindDefinedName({link})) {
        const auto address = name->GetArea(book);
        return address ? CellAt(book.FindSheetBySheetId(address->sheetId), address->area.TopLeft()) : nullptr;
    }
    for (const auto& sheet : book.Sheets()) {
        if (const CT_c* cell = FirstCellOf(sheet.get(), link)) return cell;
    }
    return nullptr;
}

void SetProperty(CT_property& property, const CXlsxCellValue& value) {
    const auto setText = [&](std::string_view text) {
        property.SetData(ConvertCtrlChars(text, CtrlChars::Encode), "lpwstr");
    };
    switch (value.type) {
        case CXlsxCellValueType::Int32: return property.SetData(iToBstr(value.int32), "r8");
        case CXlsxCellValueType::Double:
            // A number that doesn't read is kept as the text that it is.
            if (value.IsUnreadableNumber()) return setText(value.text2);
            return property.SetData(dblToBstr(value.number), "r8");
        case CXlsxCellValueType::String: return setText(value.text);
        case CXlsxCellValueType::FormulaString: return setText(value.text2);
        default: return setText({});
    }
}

}  // namespace

void SetCustom(CXlsxBookData& book) {
    const CXlsxCustom& custom = book.Custom();
    CXlsxCellValue value;
    for (int i = 0; i < custom.GetCount(); ++i) {
        CT_property& property = *custom.GetProperty(i);
        const CT_c* cell =
            property.m_linkTarget.empty() ? nullptr : FindLinkedCell(book, property.m_linkTarget);
        if (!cell) continue;
        cell->GetCellValue(value, book);
        SetProperty(property, value);
    }
}

}  // namespace tabrix
