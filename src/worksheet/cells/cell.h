#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/rich_text.h"
#include "worksheet/book_services.h"
#include "worksheet/cells/cell_formula.h"
#include "worksheet/cells/cell_value.h"
#include "worksheet/cells/packed_number.h"

namespace tabrix {

class CT_row;

/// A cell's attribute "t".
enum class CellType : std::uint8_t { Absent, Number, Shared, Boolean, Error, FormulaText, Date, Inline };

/// A value that can't be packed, in the file's form.
struct CT_v {
    std::string m_text;
    bool m_preserveSpace = false;
};

/// A cell. Unlike every other element it is a plain value of three words, which its row holds in an array:
/// a pointer to a cell is valid only until a cell is added to that row or deleted from it. It doesn't know
/// its row either, so moving a row touches no cell, and whoever changes a cell marks the row modified.
class CT_c {
public:
    explicit CT_c(int column = 0) { SetColumn(column); }

    int Column() const { return m_column; }
    void SetColumn(int column) { m_column = static_cast<std::uint16_t>(column); }
    /// The index of its cell format; -1 when it names none, and so shows format 0.
    int Style() const { return m_style; }
    int ShownStyle() const { return m_style < 0 ? 0 : m_style; }
    void SetStyle(int index) { m_style = index; }
    CellType Type() const { return m_type; }

    CT_f* Formula() const { return m_body ? m_body->formula.get() : nullptr; }
    bool HasValue() const;
    /// The index of its shared string; nothing when it has no value or another kind.
    std::optional<int> SharedStringIndex() const;

    /// Fills a record, whose strings keep their capacity from one cell to the next.
    void GetCellValue(CXlsxCellValue& value, const BookServices& book) const;
    /// Writes the value and the format by the rules of the record, and marks the row modified.
    void SetCellValue(const CXlsxCellValue& value, CT_row& row);
    /// Empties the cell of its value, formula and type. A shared group that it led goes on without it.
    void PrepareForValue(CT_row& row);
    /// Leaves the formula.
    void RemoveValue();

    /// Takes all of `source` but its column.
    void CopyFrom(const CT_c& source);

    /// Reads the cell at whose start tag the tokenizer stands. Gives its position, if it states one.
    std::optional<CellRef> ReadXml(CKesXml& xml);
    /// `rowNumber` is the text of its row's 1-based number.
    void WriteElement(XmlWriter& out, std::string_view rowNumber) const;

private:
    /// The attributes and children that few cells have.
    struct Extras : CXlsxBase {
        CT_si* m_pIs = nullptr;

        using CXlsxBase::AddXmlChild, CXlsxBase::WriteAttributes, CXlsxBase::WriteChildren;
        void Describe(Schema& s) override { s.Child("is", m_pIs); }
    };
    /// What a cell has beyond a packed number.
    struct Body {
        std::unique_ptr<CT_f> formula;
        std::optional<CT_v> value;
        /// An inline string that is nothing but text, in the file's form.
        std::optional<std::string> inlineText;
        std::unique_ptr<Extras> extras;
    };
    enum class Packing : std::uint8_t {
        None,
        Text,   ///< the value's text is the packed number
        Int32,  ///< the same, and it was written as a 32-bit integer
    };

    Body& EnsureBody();
    Extras& EnsureExtras();
    PackedNumber Packed() const { return {m_digits, m_decimals}; }
    void Pack(const PackedNumber& number, Packing packing);
    void CreateValue(std::string_view text, bool preserveSpace = false);
    CT_f& CreateFormula();
    void GetValueText(std::string& text) const;
    void ApplyFormat(const CXlsxCellValue& value, CT_row& row);
    void ReadChild(CKesXml& xml);
    void WriteWithBody(XmlWriter& out, std::string_view reference) const;

    std::int64_t m_digits = 0;
    std::unique_ptr<Body> m_body;
    std::int32_t m_style = -1;
    std::uint16_t m_column = 0;
    std::uint8_t m_decimals : 5 = 0;
    Packing m_packing : 2 = Packing::None;
    CellType m_type = CellType::Absent;
};

}  // namespace tabrix
