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

/// A cell. Unlike every other element it is a plain value of two words, which its row holds in an array:
/// a pointer to a cell is valid only until a cell is added to that row or deleted from it. It doesn't know
/// its row either, so moving a row touches no cell, and whoever changes a cell marks the row modified.
class CT_c {
public:
    explicit CT_c(int column = 0) { SetColumn(column); }
    CT_c(CT_c&& other) noexcept { Swap(other); }
    CT_c& operator=(CT_c&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~CT_c() {
        if (m_head.hasBody) DropBody();
    }

    int Column() const { return m_head.column; }
    void SetColumn(int column) { m_head.column = static_cast<std::uint16_t>(column); }
    /// The index of its cell format; -1 when it names none, and so shows format 0.
    int Style() const { return m_head.style; }
    int ShownStyle() const { return Style() < 0 ? 0 : Style(); }
    void SetStyle(int index) { m_head.style = index; }
    CellType Type() const { return m_head.type; }

    CT_f* Formula() const { return m_head.hasBody ? m_content.body->formula.get() : nullptr; }
    bool HasValue() const;
    /// The index of its shared string; nothing when it has no value or another kind.
    std::optional<int> SharedStringIndex() const {
        return Type() == CellType::Shared ? ValueAsIndex() : std::nullopt;
    }

    /// Fills a record, whose strings keep their capacity from one cell to the next.
    void GetCellValue(CXlsxCellValue& value, const BookServices& book) const;
    /// Writes the value and the format by the rules of the record, and marks the row modified. A record
    /// without a format leaves the cell's as it is: a cell without one shows format 0, whatever its row or
    /// column has, and goes on showing it. Only a cell that the write `created` takes the format that its
    /// empty place showed, its row's or else its column's.
    void SetCellValue(const CXlsxCellValue& value, CT_row& row, bool created = false);
    /// Empties the cell of its value, formula and type. A shared group that it led goes on without it.
    void PrepareForValue(CT_row& row);
    /// Leaves the formula.
    void RemoveValue();

    /// Takes all of `source` but its column. `outside` holds the elements around the source, whose
    /// declarations the copy takes along where it needs them.
    void CopyFrom(const CT_c& source, const NamespaceScope& outside = {});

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
        std::int64_t digits = 0;
        std::unique_ptr<CT_f> formula;
        std::unique_ptr<CT_v> value;
        /// An inline string that is nothing but text, in the file's form.
        std::unique_ptr<std::string> inlineText;
        std::unique_ptr<Extras> extras;
    };
    enum class Packing : std::uint8_t {
        None,
        Text,   ///< the value's text is the packed number
        Int32,  ///< the same, and it was written as a 32-bit integer
    };
    struct Head {
        std::int32_t style = -1;
        std::uint16_t column : 14 = 0;
        Packing packing : 2 = Packing::None;
        CellType type : 3 = CellType::Absent;
        std::uint8_t decimals : 5 = 0;
        std::uint8_t exponent : 6 = 0;
        bool hasBody : 1 = false;
    };
    /// One word for both, because loading a large book takes about as long as the system needs to supply its
    /// memory. The cell owns its body, which then holds the digits.
    union Content {
        std::int64_t digits = 0;
        Body* body;
    };

    void Swap(CT_c& other) noexcept {
        std::swap(m_head, other.m_head);
        std::swap(m_content, other.m_content);
    }
    Body* GetBody() const { return m_head.hasBody ? m_content.body : nullptr; }
    Body& EnsureBody();
    /// The digits go with it.
    void DropBody();
    Extras& EnsureExtras();
    bool IsPacked() const { return m_head.packing != Packing::None; }
    PackedNumber Packed() const {
        return {m_head.hasBody ? m_content.body->digits : m_content.digits, m_head.decimals, m_head.exponent};
    }
    void Pack(const PackedNumber& number, Packing packing);
    void CreateValue(std::string_view text, bool preserveSpace = false);
    void CreateNumber(double number);
    CT_f& CreateFormula();
    std::optional<int> ValueAsIndex() const;
    void InterpretNumber(CXlsxCellValue& value) const;
    void AppendValueText(std::string& text) const;
    void ApplyFormat(const CXlsxCellValue& value, CT_row& row, bool created);
    void ReadChild(CKesXml& xml);
    void WriteWithBody(XmlWriter& out, std::string_view reference) const;

    Head m_head;
    Content m_content;
};

}  // namespace tabrix
