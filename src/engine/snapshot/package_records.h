#pragma once

#include "engine/snapshot/serializer.h"
#include "foundation/package.h"

namespace tabrix {

/// Appends the package's options, and for each part its member record, its two names and its content.
void BackupZip(CXlsxZip& package, CSerializer& records);

/// Adds the parts that the records hold to an empty package. Fails with an exception where they are damaged.
void RestoreZip(const CSerializer& records, CXlsxZip& package);

}  // namespace tabrix
