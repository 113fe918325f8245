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

// Calls f(n) for each well-formed item, in order: the numbers parseCommaList finds, without building anything.
template <class F>
void forEachCommaNumber(QStringView text, F&& f)
{
    qsizetype start = 0;
    while (start <= text.size() && !text.isEmpty()) {
        qsizetype end = text.indexOf(QLatin1Char(','), start);
        if (end < 0)
            end = text.size();
        const qsizetype length = end - start;
        int n = 0;
        bool ok = length >= 1 && length <= 10;
        for (qsizetype i = start; ok && i < end; ++i) {
            const QChar c = text[i];
            ok = c >= u'0' && c <= u'9';
            if (ok && n <= 255)
                n = n * 10 + (c.unicode() - u'0');
        }
        if (ok && n <= 255)
            f(n);
        start = end + 1;
    }
}

} // namespace qv
