#pragma once

#include "model/relationships.h"

namespace tabrix {

/// Gives the threaded comments of a copied sheet ids of their own, also in the notes that stand in for them.
void RenewCommentIds(const PartRelationships& sheetRelationships);

}  // namespace tabrix
