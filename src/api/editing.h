#pragma once

#include <exception>
#include <memory>

#include "api/book_info.h"

namespace tabrix {

/// Frees a book whose edit ends in an exception. Half an edit, such as a sheet without its part, can neither
/// be edited further nor be saved as a valid package.
class EndOfEdit {
public:
    explicit EndOfEdit(tagBOOKINFO* record) : m_record(record) {}

    void operator()(const void* /*edited*/) const {
        if (std::uncaught_exceptions() > m_exceptions) m_record->DestroyXLSX();
    }

private:
    tagBOOKINFO* m_record;
    int m_exceptions = std::uncaught_exceptions();
};

/// A book or a sheet, borrowed for the length of one edit; or null.
template <class Edited>
using Editing = std::unique_ptr<Edited, EndOfEdit>;

}  // namespace tabrix
