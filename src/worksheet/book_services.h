#pragma once

#include "model/sheet_directory.h"

namespace tabrix {

/// What the cells of a worksheet need of their book.
class BookServices : public SheetDirectory {
public:
    /// Nothing for an index that the book doesn't have.
    virtual std::optional<std::string_view> GetSharedString(int index) const = 0;
    /// Finds or adds the text.
    virtual int AddSharedString(std::string_view text) = 0;

protected:
    ~BookServices() = default;
};

}  // namespace tabrix
