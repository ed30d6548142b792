#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/book_engine.h"
#include "engine/snapshot/serializer.h"

namespace tabrix {

struct RestoredBook {
    std::unique_ptr<CXlsxZip> package;
    std::unique_ptr<CXlsxBookData> book;
};

/// A snapshot of a book, from which any number of copies can be made.
class CSerializeXlsx : public CSerializer {
public:
    /// Replaces the records by those of the book as it is now. A failure leaves none.
    bool BackupXLSX(CXlsxBookData& book);
    /// Nothing when there are no records, or they don't make a book.
    std::optional<RestoredBook> RestoreXLSX(CXlsxBookData::LoadMode mode) const;

private:
    struct Variable {
        int sheetNo;
        /// Without its text body, which belongs to one copy of the book.
        CXlsxVarNameDef occurrence;
        /// Of a text box: its place among the objects of the sheet's drawing.
        std::optional<int> objectNo;
    };

    void BackupVariables(CXlsxSheetData& sheet);
    void RestoreVariables(CXlsxBookData& book) const;

    /// The book's markers were emptied when it loaded, so the records don't tell where its variables are.
    /// These stay in memory: a stored page needs none.
    std::vector<Variable> m_variables;
};

}  // namespace tabrix
