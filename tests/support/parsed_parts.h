#pragma once

#include <string>

namespace tabrix::test {

/// Each XML part of a book that an outside parser refuses, with why; empty when it reads them all. Needs
/// TABRIX_SHARED, as the judges do.
std::string UnparsedParts(const std::string& path);

}  // namespace tabrix::test
