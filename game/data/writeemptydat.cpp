// Writes the blank career that "New Career" reads: empty texts, zero numbers, no arrays dimensioned.
#include "careerstate.h"
#include "recordtool.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        qv::printError(QStringLiteral("usage: qv_write_empty_dat FILE"));
        return qv::ExitFailure;
    }
    QString error;
    if (!qv::saveCareer(QString::fromLocal8Bit(argv[1]), qv::CareerState{}, &error)) {
        qv::printError(error);
        return qv::ExitFailure;
    }
    return qv::ExitOk;
}
