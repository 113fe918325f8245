/*
 * Saves and loads a CareerState through the generic record-file reader and writer, and builds the
 * fixed table of the six opposing lawyers from a constant row list.
 */
#include "careerstate.h"

namespace qv {

bool saveCareer(const QString& path, const CareerState& state, QString* error)
{
    return writeRecordFile(path, state, error);
}

bool loadCareer(const QString& path, CareerState& state, QString* error)
{
    return readRecordFile(path, state, error);
}

OpponentTable makeOpponentTable()
{
    struct Row {
        const char* name;
        quint8 race;
        qint16 female;
        double reputation;
        quint8 level;
        quint8 skill;
    };
    static constexpr Row rows[6] = {
        {"Rezo Razuv", RaceDeloony, 0, 5, 1, SkillFullHourSaturday},
        {"Didav Zeza", RaceDeloony, -1, 15, 3, SkillExpertWriter},
        {"Rorodore River", RaceBedora, 0, 80, 9, SkillFastTalking},
        {"Velda Morrick", RaceBedora, -1, 50, 6, SkillSexAppeal},
        {"Zadu Zavor", RaceZanatti, 0, 90, 7, SkillHacker},
        {"Revad Roridar", RaceZanatti, -1, 70, 5, SkillSpy},
    };
    OpponentTable table;
    // The table is indexed 1 to 6, so row i - 1 fills entry i and the index also becomes the
    // profile's number: the third row becomes table[3] with number 3.
    for (int i = 1; i <= 6; ++i) {
        const Row& r = rows[i - 1];
        // The order here follows OpponentProfile's members, with the number slotted between female
        // and reputation.
        table[i] = OpponentProfile{QString::fromLatin1(r.name), r.race, r.female, quint8(i), r.reputation, r.level, r.skill};
    }
    return table;
}

} // namespace qv
