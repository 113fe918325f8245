#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv {

// casewright --balance CASE.qvx [--games N] [--seed N] [--json]
// Plays the balance report of the case and writes it as a table, or with --json as one JSON document, into
// `out`; problems go to `err`. `args` are the arguments after "--balance". Returns the exit code: 0, or 2 for
// bad usage or a case that cannot be read.
int runBalanceCommand(const QStringList& args, QByteArray& out, QString& err);

} // namespace qv
