#pragma once
// Comma lists of a case ("3,12,7"): decimal numbers 0..255 separated by single commas, the empty text
// being the empty list. Lists come from case authors as typed, so bad items are reported and skipped.
#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

struct CommaList {
    std::vector<int> numbers; // the well-formed items, in order
    QStringList problems;     // what was wrong with the others
};

CommaList parseCommaList(const QString& text);

} // namespace qv
