#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/cell_reference.h"
#include "model/formula/shift.h"
#include "model/sheet_directory.h"

namespace tabrix {

/// An area as a formula names it. A single cell has right and bottom -1; no sheet prefix gives the id -1.
struct SheetArea {
    int sheetId = -1;
    Area area;

    bool operator==(const SheetArea&) const = default;
};

/// One reference of a formula: what it points at, and where it stands in the text.
struct CFormulaArea {
    enum class Kind : std::uint8_t {
        Cells,    ///< A1, Sheet1!A1:B2, A:A, 1:3, First:Last!A1
        Table,    ///< Sales[Amount]; it follows its table by itself
        Foreign,  ///< cells of another book
        Missing,  ///< cells of a sheet that the book doesn't have
        Prefix,   ///< only the "Sheet1!" before a name or an error
    };
    enum class State : std::uint8_t {
        Live,
        CellsDeleted,  ///< written as Sheet1!#REF!
        SheetDeleted,  ///< written as #REF!
        Removed,       ///< taken out of a list of areas
    };
    /// The start of an area that was appended and has no place in the text yet.
    static constexpr std::uint32_t kUnplaced = UINT32_MAX;

    Area m_area;  ///< in the order of the text; a single cell is both corners
    int m_sheetId = -1;
    int m_lastSheetId = -1;  ///< differs from m_sheetId only in a reference through several sheets
    std::uint32_t m_start = kUnplaced;
    std::uint32_t m_length = 0;        ///< with the prefix
    std::uint32_t m_prefixLength = 0;  ///< with its "!"
    Kind m_kind = Kind::Cells;
    State m_state = State::Live;
    std::uint8_t m_firstRelative : 2 = kAbsolute;
    std::uint8_t m_lastRelative : 2 = kAbsolute;
    bool m_isRange : 1 = false;
    bool m_changed : 1 = false;
    bool m_sheetChanged : 1 = false;

    bool Is(Kind kind) const { return m_kind == kind && m_state == State::Live; }
    bool IsOnOneSheet() const { return m_sheetId == m_lastSheetId; }
    /// Whether the token has one rectangle on one sheet of this book.
    bool IsAddress() const { return (Is(Kind::Cells) || Is(Kind::Table)) && IsOnOneSheet(); }
    SheetArea GetAddress() const;
    /// Whether the text has the name of that sheet.
    bool Names(int sheetId) const;
};

/// How far a formula is pasted from where it was copied.
struct PasteOffset {
    int columns = 0;
    int rows = 0;
    bool useOwnSheet = false;  ///< references to the book's other sheets move as those to the own sheet do
};

/// The references of one formula. The owner keeps the text, and must not change it while it uses the tokens.
/// Any number of changes may pile up before FlashString writes them into the text.
class CFormulaCtrl {
public:
    /// Replaces the tokens by those of `text`. References without a prefix point into `ownSheetId`.
    void AnalysString(std::string_view text, const SheetDirectory* book, int ownSheetId = -1);
    /// Rewrites the changed references in the text that was analysed; the tokens then describe the new text.
    void FlashString(std::string& text);
    void Clear() { *this = {}; }

    bool IsModified() const { return m_modified; }
    /// Whether a shift has turned a reference into "#REF!" since AnalysString.
    bool IsReferenceDeleted() const { return m_referenceDeleted; }
    /// Whether a reference names a sheet that the book didn't have when the text was analysed.
    bool NamesMissingSheet() const { return m_missingSheet; }

    /// Follows an insert or a delete on a sheet. True when a reference changed.
    bool ShiftReferences(int sheetId, const Shift& shift);
    /// Moves the relative halves of the references, as a paste does.
    void ShiftReferences(const PasteOffset& offset);
    /// Turns the formula of a shared group's master into that of the cell so far from it. The relative halves
    /// of all references move, into other books too, and wrap round at the edges of the sheet.
    void Offset(int columns, int rows);
    /// Whether the formula at that distance from this master could still be shared after the shift.
    bool ShiftsAlikeAt(int columns, int rows, int sheetId, const Shift& shift) const;
    /// Adds the ids of the sheets at which the references' prefixes begin or end.
    void CollectSheets(std::set<int>& sheetIds) const;

    /// For a rename: the next FlashString writes the name that the sheet then has.
    void MarkSheetReferences(int sheetId);
    /// Points the references to one sheet at another. Those through several sheets stay.
    void ChangeSheetId(int oldSheetId, int newSheetId);
    /// Turns the references to a sheet into "#REF!"; one through several sheets that ends there ends a sheet
    /// earlier. `tabOrder` has the ids of the book's sheets, that one still among them.
    void DeleteSheetReferences(int sheetId, std::span<const int> tabOrder);

    /// The index with which SetAreaAddress appends.
    static constexpr int kAppend = -1;

    std::optional<SheetArea> GetFirstAddress() const { return GetAreaAddress(0); }
    std::optional<SheetArea> GetAreaAddress(int index) const;
    /// All the areas, in the order that the indexes count them.
    std::vector<SheetArea> GetAreaAddresses() const;
    int GetAreaCount() const;
    /// Whether the text that was analysed is a list of areas on that sheet and nothing else: references to
    /// it with commas between them, perhaps in brackets and after a "=". A function, an operator or a space
    /// between two references (their intersection) makes it more than that.
    bool ListsOnlyAreas(std::string_view text, int sheetId) const;
    /// The area becomes an absolute reference with a sheet prefix. False when there is no such index.
    bool SetAreaAddress(int index, const SheetArea& address);
    /// Takes an area out of a list of areas, with its comma. In any other formula it becomes "#REF!".
    bool DelAreaAddress(int index);

private:
    std::optional<std::size_t> FindAddress(int index) const;
    bool PointsInto(const CFormulaArea& token, int sheetId) const;
    void Apply(CFormulaArea& token, AdjustResult result);
    void MarkChanged(CFormulaArea& token);
    void SetSheets(CFormulaArea& token, int first, int last);

    std::vector<CFormulaArea> m_tokens;  ///< in the order of the text
    const SheetDirectory* m_book = nullptr;
    int m_ownSheetId = -1;
    bool m_modified = false;
    bool m_referenceDeleted = false;
    bool m_missingSheet = false;
};

}  // namespace tabrix
