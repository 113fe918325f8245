#pragma once
// The names an author knows the case's fields by: the labels of the boxes that edit them, and the place of a
// problem of the case check told in those words ("Keyword 0 (Police report): kind").
#include "casebinding.h"
#include "casecheck.h"

#include <optional>
#include <utility>

namespace qv::editor {

// The visible label of a box.
QString boxLabel(Box array, int index);

// Which box edits a field that the case check names (the last part of its "where"); `side` is the side of a
// dialogue (1 defense, 2 prosecution) or 0.
std::optional<std::pair<Box, int>> boxForField(CaseProblem::Area area, const QString& field, int side);

// Where a problem is, in the editor's words: the item by number and name, then the field by its label.
QString authorWhere(const CaseFile& c, const CaseProblem& problem);

} // namespace qv::editor
