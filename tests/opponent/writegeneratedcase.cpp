// write_generated_case FILE [SEED]: a mid-size generated case, for sweeps of quorvane --simulate.
#include "casegen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Writes one case of the default shape to FILE. It exits with 2 when FILE is missing and with 1
// when the save fails, printing the error.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: write_generated_case FILE [SEED]\n", stderr);
        return 2;
    }
    // The optional SEED argument replaces the default of 2024. Text that is not a number parses as
    // 0.
    qv::Rnd r(args.size() > 2 ? args[2].toULongLong() : 2024);
    QString error;
    if (!qv::saveCaseFile(args[1], qv::makeCase(r, qv::CaseShape{}), &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(args[1]), qPrintable(error));
        return 1;
    }
    return 0;
}
