/*
 * Parses the arguments that follow --balance into BalanceOptions, one case path and a JSON switch,
 * loads the case, runs the balance report and writes it to `out` as indented JSON or as the plain
 * table. Each failure appends a message to `err` and returns 2 before anything is written to
 * `out`.
 */
#include "balancecommand.h"

#include "balance.h"
#include "casefile.h"

#include <QFileInfo>
#include <QJsonDocument>

namespace qv {

namespace {

const char kBalanceUsage[] = "usage: casewright --balance CASE.qvx [--games N] [--seed N] [--json]\n";

// Accepts `text` only as a whole integer inside [lo, hi]. `out` is written even when the check
// fails, so callers read it only on true; e.g. "0" for --games fails because lo is 1.
bool number(const QString& text, qlonglong lo, qlonglong hi, qlonglong& out)
{
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out >= lo && out <= hi;
}

} // namespace

int runBalanceCommand(const QStringList& args, QByteArray& out, QString& err)
{
    // Every failure message ends with a newline and exits with code 2.
    auto fail = [&err](const QString& message) {
        err += message + QLatin1Char('\n');
        return 2;
    };
    BalanceOptions o;
    QString path;
    bool json = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        qlonglong v = 0;
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--games") || a == QLatin1String("--seed")) {
            // A flag at the end of the list gets an empty value, which number() rejects, so a bare
            // "--games" is reported as a bad option.
            const QString value = i + 1 < args.size() ? args[++i] : QString();
            if (a == QLatin1String("--games") && number(value, 1, 1000000, v))
                o.games = int(v);
            else if (a == QLatin1String("--seed") && number(value, 0, qlonglong(1) << 53, v))
                o.seed = std::uint64_t(v);
            else
                return fail(QStringLiteral("bad option %1 %2\n").arg(a, value) + QLatin1String(kBalanceUsage));
        } else if (a.startsWith(QLatin1Char('-')) || !path.isEmpty()) {
            return fail(QStringLiteral("unexpected argument %1\n").arg(a) + QLatin1String(kBalanceUsage));
        } else {
            path = a;
        }
    }
    if (path.isEmpty())
        return fail(QStringLiteral("no case file given\n") + QLatin1String(kBalanceUsage));
    CaseFile c;
    QString error;
    if (!loadCaseFile(path, c, &error))
        return fail(QStringLiteral("casewright: cannot read the case %1: %2").arg(path, error));
    // The games are told the file's bare name, as the game's own simulation tells them.
    const BalanceReport report = runBalance(c, QFileInfo(path).fileName(), o);
    // Set when the case cannot be played at all; nothing then goes to `out`.
    if (!report.error.isEmpty())
        return fail(QStringLiteral("casewright: ") + report.error);
    out += json ? QJsonDocument(balanceJson(report)).toJson(QJsonDocument::Indented) : balanceTable(report).toUtf8();
    return 0;
}

} // namespace qv
