#pragma once
// Comma lists of a case ("3,12,7"): decimal numbers 0..255 separated by single commas, the empty text
// being the empty list. Lists come from case authors as typed, so bad items are reported and skipped.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace qv {

struct CommaList {
    std::vector<int> numbers; // the well-formed items, in order
    QStringList problems;     // what was wrong with the others
};

CommaList parseCommaList(const QString& text);

// One item of a list: its number 0..255, or what is wrong with it.
enum CommaItemFault { CommaItemEmpty = -1, CommaItemNotNumber = -2, CommaItemAbove255 = -3 };
inline int commaItemValue(QStringView item)
{
    if (item.isEmpty())
        return CommaItemEmpty;
    if (item.size() > 10)
        return CommaItemNotNumber;
    qint64 n = 0;
    for (QChar c : item) {
        if (c < u'0' || c > u'9')
            return CommaItemNotNumber;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n > 255 ? CommaItemAbove255 : int(n);
}

// Calls f(n) for each well-formed item, in order: the numbers parseCommaList finds, without building anything.
template <class F>
void forEachCommaNumber(QStringView text, F&& f)
{
    if (text.isEmpty())
        return;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = text.size();
        const int n = commaItemValue(text.mid(start, end - start));
        if (n >= 0)
            f(n);
        start = end + 1;
    }
}

} // namespace qv
