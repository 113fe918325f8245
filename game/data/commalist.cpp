#include "commalist.h"

namespace qv {

CommaList parseCommaList(const QString& text)
{
    CommaList out;
    if (text.isEmpty())
        return out;
    if (text.size() > 255)
        out.problems << QStringLiteral("list is %1 characters long, more than 255").arg(text.size());
    const QStringList items = text.split(QLatin1Char(','));
    for (const QString& item : items) {
        if (item.isEmpty()) {
            out.problems << QStringLiteral("empty item");
            continue;
        }
        bool digits = item.size() <= 10;
        for (QChar c : item)
            digits = digits && c >= u'0' && c <= u'9';
        if (!digits) {
            out.problems << QStringLiteral("\"%1\" is not a number").arg(item);
            continue;
        }
        const qlonglong n = item.toLongLong();
        if (n > 255) {
            out.problems << QStringLiteral("%1 is above 255").arg(item);
            continue;
        }
        out.numbers.push_back(int(n));
    }
    return out;
}

} // namespace qv
