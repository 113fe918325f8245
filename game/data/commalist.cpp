/*
 * Splits a comma list on every comma and classifies each item with commaItemValue: well-formed
 * numbers are kept in order, and each bad item adds one problem and is skipped.
 */
#include "commalist.h"

namespace qv {

CommaList parseCommaList(const QString& text)
{
    CommaList out;
    // Needed because splitting an empty text yields one empty item, which would report a problem
    // for the empty list.
    if (text.isEmpty())
        return out;
    if (text.size() > 255)
        out.problems << QStringLiteral("list is %1 characters long, more than 255").arg(text.size());
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items) {
        const int n = commaItemValue(item);
        switch (n) {
        case CommaItemEmpty: out.problems << QStringLiteral("empty item"); break;
        case CommaItemNotNumber: out.problems << QStringLiteral("\"%1\" is not a number").arg(item); break;
        case CommaItemAbove255: out.problems << QStringLiteral("%1 is above 255").arg(item); break;
        default: out.numbers.push_back(n); break;
        }
    }
    return out;
}

} // namespace qv
