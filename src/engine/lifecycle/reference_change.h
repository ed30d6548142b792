#pragma once

#include <optional>
#include <unordered_map>

#include "model/formula_element.h"
#include "model/relationships.h"

namespace tabrix {

/// How a text names a sheet.
enum class ReferenceKind {
    Formula,
    Link,       ///< where a hyperlink leads: 'My sheet'!A1, or #'My sheet'!A1
    SheetName,  ///< the name alone
    Loose,      ///< with or without quotes and a file name: [Book.xlsx]My sheet!PivotTable1
};

/// Nothing for the text of an element, or for an attribute, that names no sheet. What an element with a
/// relationship links to is in another file.
std::optional<ReferenceKind> KindOfText(std::string_view element);
std::optional<ReferenceKind> KindOfAttribute(std::string_view element, std::string_view attribute,
                                             bool hasRelationship);

/// Something that happens to a sheet or to tables, and what that does to the texts that refer to them. It is
/// applied while the book still has the sheet under its old name.
class ReferenceChange final : private SheetDirectory {
public:
    /// Changes nothing but the names that it is then given.
    explicit ReferenceChange(const SheetDirectory& book) : m_book(book) {}

    // At most one of these.
    void CopySheet(int sheetId, int copyId);
    void RenameSheet(int sheetId, std::string_view newName);
    /// `tabOrder` has the ids of the book's sheets.
    void DeleteSheet(int sheetId, std::vector<int> tabOrder);
    void ShiftCells(int sheetId, const Shift& shift);

    /// Has a table's name, or a defined name, replaced.
    void ReplaceName(std::string_view name, std::string replacement);
    /// Has the references to a table turned into "#REF!".
    void LoseTable(std::string_view name) { ReplaceName(name, {}); }

    /// The new text; nothing when it stays. A loose reference that can't be followed becomes empty.
    std::optional<std::string> Apply(ReferenceKind kind, std::string_view text) const;
    /// True when the formula has changed.
    bool ApplyToFormula(FormulaElement& element) const;
    /// To an element and all that is below it.
    void ApplyToTree(CXlsxBase& element) const;
    /// To the hyperlinks that lead to a place in the book.
    void ApplyToLinks(CT_Relationships& relationships) const;

private:
    enum class Mode { None, Copy, Rename, Delete, Shift };

    // The book as texts in the file's form name its sheets: read by the old name, written by the new.
    int SheetIdOf(std::string_view name) const override;
    std::optional<std::string> SheetNameOf(int sheetId) const override;
    std::optional<TableLocation> FindTable(std::string_view) const override { return std::nullopt; }

    std::string ChangeSheets(std::string_view formula) const;
    std::string ChangeNames(std::string formula) const;
    std::string ChangeLink(std::string_view link) const;
    std::string ChangeLoose(std::string_view text) const;

    const SheetDirectory& m_book;
    Mode m_mode = Mode::None;
    int m_sheetId = -1;
    int m_copyId = -1;
    std::string m_newName;
    std::vector<int> m_tabOrder;
    Shift m_shift;
    /// By FoldCase of the name; empty for a table that is lost.
    std::unordered_map<std::string, std::string> m_replacements;
};

/// A loose reference, such as a document property's link, taken apart.
struct LooseReference {
    /// Nothing for a text without a sheet.
    static std::optional<LooseReference> Parse(std::string_view text);

    std::string_view file;  ///< with its brackets
    std::string sheet;      ///< without quotes
    bool quoted = false;
    std::string_view target;  ///< what follows the "!"
};

}  // namespace tabrix
