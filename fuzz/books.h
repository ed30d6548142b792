#pragma once

#include "foundation/package.h"
#include "support.h"

namespace tabrix::fuzz {

/// A new book of one sheet with the parts of the list in place of, or beside, its own. Each part of the list
/// is a form feed, a name, a line feed and the content; one without content takes the part away.
CXlsxZip MakePackage(std::string_view parts);

/// Calls every reader on the open book.
void ReadEverything(DavoVodu& book);
/// Makes a few changes of each kind.
void EditEverything(DavoVodu& book);

}  // namespace tabrix::fuzz
