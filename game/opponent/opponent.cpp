/*
 * Plays the opposing lawyer. PlanOpponentDay fills four schedule slots per day, with 0 for the
 * office and a place index otherwise. RunOpponentTurn then repeats actions until the opponent's
 * minutes are used up: discussing keywords, phoning or meeting persons, examining hotspots,
 * surfing the net and writing its argument. Its knowledge lives in CareerState flag arrays,
 * chiefly aiTopicClosed (person by keyword, 0 open and -1 closed) and opponentEstimates (keyword,
 * person and tone 1 to 3). CloseUnavailableTopics and CountOpenTopics refresh these before each
 * choice. The trial-time functions pick witnesses, questions and objections from the same
 * estimates, and the opponent's level, 1 to 9, sets most of the probabilities.
 */
#include "opponent.h"

#include "game.h"
#include "knowledge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace qv {

namespace {

int personCount(const Game& g) { return g.loadedCase.personCount; }
int keywordLast(const Game& g) { return g.loadedCase.keywordLast; }
int placeLast(const Game& g) { return g.loadedCase.placeLast; }

bool hasSkill(const Game& g, int skill)
{
    const OpponentProfile* opp = currentOpponent(g);
    return opp && opp->skill == skill;
}

// Each call consumes one number from g.rnd, whatever p is.
bool chance(Game& g, double p) { return g.rnd() < p; }

// A cell outside the array reads as unset, and writing one is silently dropped. A set cell holds
// -1.
bool flag2(const DynArray<qint16>& flags, int i, int j) { return flags.has(i, j) && flags(i, j) != 0; }
void set2(DynArray<qint16>& flags, int i, int j)
{
    if (flags.has(i, j))
        flags(i, j) = -1;
}

// Draws Int(Rnd * n) + lo until `fits` holds; the loop is entered only when a fitting index exists.
template <class Fits>
int drawUntil(Game& g, int lo, int n, Fits fits)
{
    // The scan up front makes sure the random loop can end. fits is called many times, so it must
    // not change anything. With lo 1 and n 5, indices 1 to 5 are checked, then below(5) + 1 is
    // drawn until one fits.
    bool any = false;
    for (int i = lo; i < lo + n && !any; ++i)
        any = fits(i);
    if (!any)
        return -1;
    for (;;) {
        const int i = g.rnd.below(n) + lo;
        if (fits(i))
            return i;
    }
}

bool knowsPlace(const Game& g, int p) { return flagSet(g.career.opponentKnownPlaces, p); }
bool knowsKeyword(const Game& g, int k) { return flagSet(g.career.opponentKnownKeywords, k); }
bool knowsPerson(const Game& g, int p) { return flagSet(g.career.opponentKnownPersons, p); }

int placeOf(const Game& g, int p)
{
    const CasePerson* person = personAt(g, p);
    return person ? person->placeIndex : -1;
}

// A person outside the array counts as reachable.
bool unreachable(const Game& g, int p)
{
    return p >= 0 && p < int(g.aiPersonUnreachable.size()) && g.aiPersonUnreachable[size_t(p)] != 0;
}

// A person outside the array has no open topics.
int openTopics(const Game& g, int p) { return p >= 0 && p < int(g.aiOpenTopics.size()) ? g.aiOpenTopics[size_t(p)] : 0; }

// Any known place but the court; the office when (in a damaged save) nothing else is known.
int randomKnownPlaceNotCourt(Game& g)
{
    // Place 1 is left out.
    const int p = drawUntil(g, 0, placeLast(g) + 1, [&](int k) { return k != 1 && knowsPlace(g, k); });
    return p < 0 ? 0 : p;
}

// Draws a known place numbered 2 or above, leaving out the office and place 1, that the opponent
// has not visited and that no other turn of today's plan has taken. Without one it returns the
// office. planned must hold placeLast + 1 entries.
int randomPlaceToVisit(Game& g, const std::vector<bool>& planned)
{
    const int p = drawUntil(g, 0, placeLast(g) + 1, [&](int k) {
        return k >= 2 && knowsPlace(g, k) && !flagSet(g.career.aiPlaceVisited, k) && !planned[size_t(k)];
    });
    return p < 0 ? 0 : p;
}

// Meetings are read from index 1 up to the count, stopping at the first index the array lacks.
// Entries with person 0 never match.
bool meetingAt(const Game& g, int day, int turn, int* person = nullptr)
{
    const CareerState& s = g.career;
    for (int i = 1; i <= s.opponentMeetingCount && s.opponentMeetings.has(i); ++i) {
        const Meeting& m = s.opponentMeetings(i);
        if (m.person != 0 && m.day == day && m.turn == turn) {
            if (person)
                *person = m.person;
            return true;
        }
    }
    return false;
}

// The average estimated effect of what person f has told the opponent; 0 when nothing was discussed.
double promise(const Game& g, int f)
{
    const CareerState& s = g.career;
    double sum = 0;
    int n = 0;
    for (int k = 1; k <= keywordLast(g); ++k) {
        if (!flag2(s.aiTopicDiscussed, f, k))
            continue;
        int e = 0;
        for (int i = 1; i <= 3; ++i)
            e += s.opponentEstimates.has(k, f, i) ? s.opponentEstimates(k, f, i) : 0;
        // Each keyword adds the mean of its three tone estimates. Discussed estimates (1, 2, 3)
        // and (-3, 0, 0) give 2 and -1, so the promise is 0.5.
        sum += e / 3.0;
        ++n;
    }
    return n ? sum / n : 0;
}

// The topics still open with person d (0 the net): known keywords whose flag is not set. Person d's flags lie
// one row of persons apart; most are set by the time this is asked, so they are read before the keyword.
int countOpenTopicsOf(const Game& g, int d)
{
    const DynArray<qint16>& closed = g.career.aiTopicClosed;
    const int firstKeyword = std::max(1, closed.lbound(2));
    const int lastKeyword = std::min(keywordLast(g), closed.ubound(2));
    // Flags are stored person-fastest, so stepping by extent(1) moves to the next keyword for the
    // same person. A person outside the array's bounds gets a null pointer and counts 0.
    const qint16* const first = closed.find(d, firstKeyword);
    if (!first || lastKeyword < firstKeyword)
        return 0;
    const std::int64_t row = closed.extent(1);
    int n = 0;
    for (int k = firstKeyword; k <= lastKeyword; ++k)
        n += first[(k - firstKeyword) * row] == 0 && knowsKeyword(g, k);
    return n;
}

// Chooses a turn's destination for levels 7 and up once nobody is left to phone and no place to
// visit. The destination is the place of a person with open topics, a random known place, or the
// office (0). Finding open topics on the net or with any reachable, unplanned person also marks
// the day as having work. An office person counts only without an arranged contact and while the
// office is still free in the plan.
int topicPlan(Game& g, int level, const std::vector<bool>& planned)
{
    CareerState& s = g.career;
    const int persons = personCount(g);
    const int openNet = countOpenTopicsOf(g, 0);
    if (openNet > 0)
        s.aiHasWork = -1;
    std::vector<int> open(size_t(persons + 1), 0);
    bool anyOpen = false;
    for (int m = 1; m <= persons; ++m) {
        if (!flagSet(s.aiPersonReached, m))
            continue;
        const int place = placeOf(g, m);
        if (place < 0 || place > placeLast(g))
            continue;
        const bool eligible = place == 0 ? !flagSet(s.aiContactArranged, m) && !planned[0] : !planned[size_t(place)];
        if (!eligible)
            continue;
        open[size_t(m)] = countOpenTopicsOf(g, m);
        if (open[size_t(m)] > 0) {
            s.aiHasWork = -1;
            anyOpen = true;
        }
    }
    const double progress = s.opponentArgumentProgress;
    // The chance to pick without weighing is 2/3 at level 7, 1/3 at level 8 and 0 at level 9.
    const double pickAtRandom = 1.0 - (level - 6) / 3.0;
    if (progress > 1.5 && anyOpen) {
        if (chance(g, pickAtRandom))
            return placeOf(g, drawUntil(g, 1, persons, [&](int m) { return open[size_t(m)] >= 1; }));
        const int w = *std::max_element(open.begin(), open.end());
        if (chance(g, pickAtRandom))
            return placeOf(g, drawUntil(g, 1, persons, [&](int m) { return open[size_t(m)] == w; }));
        const bool prosecutes = opponentProsecutes(g);
        // A prosecuting opponent looks for the highest promise, starting from -3, and a defending
        // one for the lowest, starting from 3. Only persons tied at the largest open count take
        // part.
        double best = prosecutes ? -3 : 3;
        int choice = 0;
        for (int f = 1; f <= persons; ++f) {
            if (open[size_t(f)] != w)
                continue;
            const double v = promise(g, f);
            if (prosecutes ? v > best : v < best) {
                best = v;
                choice = f;
            }
        }
        // Every candidate at the far end of the scale still leaves someone worth visiting.
        if (choice == 0)
            choice = int(std::find(open.begin() + 1, open.end(), w) - open.begin());
        return placeOf(g, choice);
    }
    // After a finished argument (progress 2.5) with nothing left on the net, the opponent wanders
    // to a random known place.
    if (progress > 1.5 && openNet == 0 && progress >= 2.5)
        return randomKnownPlaceNotCourt(g);
    return 0;
}

// Levels above 6 see at once that some persons cannot have anything to say about a newly learnt keyword.
bool infers(const Game& g) { return opponentLevel(g) > 6; }

// The keywords the opponent knows before an action, for infer(); empty for a level that does not infer.
std::vector<qint16> knownKeywordsBeforeInfer(const Game& g)
{
    if (!infers(g))
        return {};
    std::vector<qint16> known(size_t(std::max(0, keywordLast(g)) + 1), 0);
    for (int k = 1; k <= keywordLast(g); ++k)
        known[size_t(k)] = knowsKeyword(g, k) ? -1 : 0;
    return known;
}

// For each keyword learnt since the snapshot, every person and the net (0) are tested. Each passes
// with probability (level - 6) / 3, which is 1/3 at level 7 and 1 at level 9. A passing one whose
// dialogue lacks the keyword has that topic closed. The chance is drawn before HasDialogue, so one
// random number is spent per person and keyword. An empty or short snapshot does nothing.
void infer(Game& g, const std::vector<qint16>& knownBefore)
{
    if (!infers(g) || knownBefore.size() < size_t(std::max(0, keywordLast(g)) + 1))
        return;
    const int level = opponentLevel(g);
    const double p = (level - 6) / 3.0;
    CareerState& s = g.career;
    for (int j = 1; j <= keywordLast(g); ++j) {
        if (knownBefore[size_t(j)] != 0 || !knowsKeyword(g, j))
            continue;
        for (int d = 0; d <= personCount(g); ++d)
            if (chance(g, p) && !HasDialogue(g, d, j))
                set2(s.aiTopicClosed, d, j);
    }
}

void spend(Game& g, int minutes)
{
    CareerState& s = g.career;
    // Minutes may go below zero but stay within qint16. The turn loops stop once they reach 0 or
    // less.
    s.opponentMinutes = qint16(std::clamp(int(s.opponentMinutes) - minutes, -32768, 32767));
}

// Plays an office turn. The report is read on the first office turn. Each pass then refreshes the
// topic flags and takes one action, in order of priority: talk with today's meeting person, phone
// an unreached known person, revisit or surf the net once the argument is past 1.5, otherwise
// write. Passes repeat until the minutes run out.
void officeTurn(Game& g)
{
    CareerState& s = g.career;
    int meetingPerson = 0;
    const bool meeting = meetingAt(g, s.currentDay, s.currentTurn, &meetingPerson);
    setFlag(s.aiPlaceVisited, 0);
    if (s.aiPoliceReportRead == 0)
        ReadPoliceReportOnce(g);
    const int persons = personCount(g);
    const int keywords = keywordLast(g);
    do {
        if (meeting)
            CloseUnavailableTopics(g, meetingPerson);
        CloseUnavailableTopics(g, 0);
        CountOpenTopics(g);
        auto openKeywordOf = [&](int p) {
            return drawUntil(g, 1, keywords, [&](int k) { return knowsKeyword(g, k) && s.aiTopicClosed.has(p, k) && s.aiTopicClosed(p, k) == 0; });
        };
        // Persons found unreachable earlier in this turn are skipped, so a failed contact that
        // spends no time is not tried again in the next pass.
        auto toPhone = [&](int p) { return knowsPerson(g, p) && !flagSet(s.aiPersonReached, p) && !unreachable(g, p); };
        auto toSeeAgain = [&](int p) {
            return knowsPerson(g, p) && !flagSet(s.aiContactArranged, p) && openTopics(g, p) >= 1 && !unreachable(g, p);
        };
        if (meeting && openTopics(g, meetingPerson) > 0) {
            DiscussAndInfer(g, meetingPerson, openKeywordOf(meetingPerson));
        } else if (const int p = drawUntil(g, 1, persons, toPhone); p > 0) {
            ContactPerson(g, p);
        } else if (s.opponentArgumentProgress >= 1.5) {
            if (const int q = drawUntil(g, 1, persons, toSeeAgain); q > 0)
                ContactPerson(g, q);
            else if (openTopics(g, 0) >= 1)
                DiscussAndInfer(g, 0, openKeywordOf(0));
            else if (s.opponentArgumentProgress >= 2.5)
                EndOpponentTurn(g);
            else
                WriteOpponentArgument(g, ChooseOpponentTone(g));
        } else {
            WriteOpponentArgument(g, ChooseOpponentTone(g));
        }
    } while (s.opponentMinutes > 0);
    // Clearing the meeting person's arrangement lets them be contacted again on a later turn.
    if (meeting && s.aiContactArranged.has(meetingPerson))
        s.aiContactArranged(meetingPerson) = 0;
}

// Plays a turn at a place. Every hotspot the opponent has not examined there is examined first.
// The loop then talks with the persons present, those placed here and already available today,
// picking a random present person with an open topic and a random open, known keyword. When no
// present person has an open topic, the turn ends.
void placeTurn(Game& g, int place)
{
    CareerState& s = g.career;
    setFlag(s.aiPlaceVisited, place);
    if (const CasePlace* pl = placeAt(g, place)) {
        for (int h = 1; h <= pl->hotspotCount; ++h)
            if (pl->hotspots.has(h) && s.aiHotspotExamined.has(place, h) && s.aiHotspotExamined(place, h) == 0)
                ExamineAndInfer(g, h);
    }
    const int persons = personCount(g);
    std::vector<int> present;
    for (int p = 1; p <= persons; ++p) {
        const CasePerson* person = personAt(g, p);
        if (person && person->placeIndex == place && person->daysAfterStart <= s.currentDay)
            present.push_back(p);
    }
    // present is filled in ascending order, which binary_search needs.
    auto isPresent = [&](int p) { return std::binary_search(present.begin(), present.end(), p); };
    do {
        for (int p : present) {
            CloseUnavailableTopics(g, p);
            setFlag(s.opponentKnownPersons, p);
            setFlag(s.aiPersonReached, p);
            setFlag(s.aiContactArranged, p);
        }
        CountOpenTopics(g);
        const int p = drawUntil(g, 1, persons, [&](int q) { return isPresent(q) && openTopics(g, q) >= 1; });
        if (p < 0) {
            EndOpponentTurn(g);
        } else {
            const int k = drawUntil(g, 1, keywordLast(g),
                                    [&](int j) { return knowsKeyword(g, j) && s.aiTopicClosed.has(p, j) && s.aiTopicClosed(p, j) == 0; });
            DiscussAndInfer(g, p, k);
        }
    } while (s.opponentMinutes > 0);
}

int threeStep(int v, int s)
{
    const int a = std::abs(v);
    // Scales the step s by the size of v: |v| of 5 or more gives 3s, 3 or 4 gives 2s, less gives
    // s. With v -4 and s -1 the result is -2. twoStep gives 2s from 3 up.
    return a >= 5 ? 3 * s : a >= 3 ? 2 * s : s;
}
int twoStep(int v, int s) { return std::abs(v) >= 3 ? 2 * s : s; }

int sumEstimate(const Game& g, int k, int p)
{
    const DynArray<qint16>& e = g.career.opponentEstimates;
    // The three estimates lie one plane apart; weighed for every keyword and person at each pick.
    if (e.has(k, p, 1) && e.has(k, p, 3)) {
        const qint16* v = &e(k, p, 1);
        const std::int64_t plane = std::int64_t(e.extent(1)) * e.extent(2);
        // plane is the distance between tone i and tone i + 1 for the same keyword and person.
        return v[0] + v[plane] + v[2 * plane];
    }
    int sum = 0;
    for (int i = 1; i <= 3; ++i)
        if (const qint16* v = e.find(k, p, i))
            sum += *v;
    return sum;
}

bool hasFirstLine(const Dialogue* d) { return d && !d->lines[1].isEmpty(); }

bool askable(const CaseKeyword& kw)
{
    // Looked at for every keyword each time the opponent picks a question.
    const QChar last = kw.name.isEmpty() ? QChar() : kw.name.back();
    // Keywords whose names end in % or # are never asked. An empty name is askable.
    return last != u'%' && last != u'#';
}

} // namespace

// Stores the two entry points in Game, so code holding only the Game can plan and run the
// opponent.
void installOpponent(Game& g)
{
    g.PlanOpponentDay = PlanOpponentDay;
    g.RunOpponentTurn = RunOpponentTurn;
}

int opponentLevel(const Game& g)
{
    const OpponentProfile* opp = currentOpponent(g);
    // Without an opponent the level is 1. Any profile level is clamped to 1 to 9.
    return opp ? std::clamp(int(opp->level), 1, 9) : 1;
}

bool opponentProsecutes(const Game& g) { return g.career.playerSide == 0; }

// Plans today's four turns. It first resets the work flag and frees office persons for new calls.
// Everyone with a meeting today or later is then marked as arranged. A slot already holding 1 is
// kept. planned collects the places chosen so far today.
void PlanOpponentDay(Game& g)
{
    CareerState& s = g.career;
    const int level = opponentLevel(g);
    const int persons = personCount(g);
    s.aiHasWork = 0;
    for (int p = 1; p <= persons; ++p)
        if (placeOf(g, p) == 0 && s.aiContactArranged.has(p))
            s.aiContactArranged(p) = 0;
    for (int i = 1; i <= s.opponentMeetingCount && s.opponentMeetings.has(i); ++i) {
        const Meeting& m = s.opponentMeetings(i);
        if (m.person != 0 && m.day >= s.currentDay)
            setFlag(s.aiContactArranged, m.person);
    }
    std::vector<bool> planned(size_t(placeLast(g)) + 1, false);
    for (int t = 1; t <= 4; ++t) {
        if (s.opponentSchedule[t] == 1)
            continue;
        const bool meetingNow = meetingAt(g, s.currentDay, t);
        bool placeToVisit = false;
        for (int k = 2; k <= placeLast(g) && !placeToVisit; ++k)
            placeToVisit = knowsPlace(g, k) && !flagSet(s.aiPlaceVisited, k) && !planned[size_t(k)];
        bool personToPhone = false;
        // Phoning is only considered while the office is not already taken today.
        for (int p = 1; p <= persons && !personToPhone && !planned[0]; ++p)
            personToPhone = knowsPerson(g, p) && !flagSet(s.aiPersonReached, p);
        if (placeToVisit || personToPhone)
            s.aiHasWork = -1;

        int plan = 0;
        if (level <= 3) {
            // Levels 1 to 3 choose a random non-court place with probability level / 3, or the
            // office when a meeting is due. Otherwise they choose any known place, which may
            // include place 1.
            if (chance(g, level / 3.0)) {
                plan = meetingNow ? 0 : randomKnownPlaceNotCourt(g);
            } else {
                const int p = drawUntil(g, 0, placeLast(g) + 1, [&](int k) { return knowsPlace(g, k); });
                plan = p < 0 ? 0 : p;
            }
        } else if (level <= 6) {
            if (meetingNow)
                plan = 0;
            else if (chance(g, 1.0 - (level - 3) / 3.0))
                plan = placeToVisit ? randomPlaceToVisit(g, planned) : randomKnownPlaceNotCourt(g);
            else if (personToPhone)
                plan = 0;
            else if (placeToVisit)
                plan = randomPlaceToVisit(g, planned);
            else if (s.currentDay < g.loadedCase.trialStartDay || s.opponentArgumentProgress > 1.5)
                plan = randomKnownPlaceNotCourt(g);
            else
                plan = 0;
            if (chance(g, level / 6.0))
                planned[size_t(plan)] = true;
        } else {
            // Levels 7 and up follow fixed priorities and always reserve their choice, so two
            // turns never go to the same place.
            if (meetingNow) {
                plan = 0;
                s.aiHasWork = -1;
            } else if (personToPhone) {
                plan = 0;
            } else if (placeToVisit) {
                plan = randomPlaceToVisit(g, planned);
            } else {
                plan = topicPlan(g, level, planned);
            }
            if (plan >= 0 && plan < int(planned.size()))
                planned[size_t(plan)] = true;
        }
        s.opponentSchedule[t] = quint8(plan);
    }
}

void RunOpponentTurn(Game& g)
{
    // Unreachable marks last one turn only, sized for persons 0 to personCount.
    g.aiPersonUnreachable.assign(size_t(personCount(g)) + 1, 0);
    const int place = g.career.opponentPlace;
    if (place == 0)
        officeTurn(g);
    else
        placeTurn(g, place);
}

// Costs 30 minutes, makes keyword 0 known and learns its estimates for person 1. The -1 flag keeps
// officeTurn from reading the report again.
void ReadPoliceReportOnce(Game& g)
{
    CareerState& s = g.career;
    spend(g, 30);
    setFlag(s.opponentKnownKeywords, 0);
    OpponentLearnEffects(g, 0, 1);
    ApplyDiscoveries(g, 0, 1, 1, true);
    s.aiPoliceReportRead = -1;
}

// Finds the first free meeting slot today or in the next two days. It returns the day offset and
// the turn, or -1 and turn 0. Today only offers turns after the current one that the schedule
// leaves at 0. From the trial's start day on, only turns 1 and 4 are offered. Example: on day 4,
// turn 3, with the trial on day 5, the slot is today's turn 4 if free, else day 5's turn 1 or 4.
int FindMeetingSlot(const Game& g, int& turn)
{
    const CareerState& s = g.career;
    for (int i = 0; i <= 2; ++i) {
        const int day = s.currentDay + i;
        if (day > 255) // a meeting's day is a byte
            break;
        for (int j = 1; j <= 4; ++j) {
            if (i == 0 && (j <= s.currentTurn || s.opponentSchedule[j] != 0))
                continue;
            if ((j == 2 || j == 3) && day >= g.loadedCase.trialStartDay)
                continue;
            if (meetingAt(g, day, j))
                continue;
            turn = j;
            return i;
        }
    }
    turn = 0;
    return -1;
}

// Every call costs 5 minutes, even when the person is not yet available. An office person gets a
// meeting at the given slot for 15 more minutes. Anyone else only reveals their place to the
// opponent.
bool ArrangeOrLocate(Game& g, int p, int dayOffset, int turn)
{
    CareerState& s = g.career;
    spend(g, 5);
    const CasePerson* person = personAt(g, p);
    if (!person || s.currentDay < person->daysAfterStart)
        return false;
    if (person->placeIndex == 0) {
        // The meeting list counts in a byte: with a full list the call ends like one to an absent person.
        if (dayOffset < 0 || s.opponentMeetingCount >= 255)
            return false;
        spend(g, 15);
        const int n = s.opponentMeetingCount + 1;
        s.opponentMeetings.redimPreserve(1, n);
        s.opponentMeetings(n) = Meeting{quint8(p), quint8(s.currentDay + dayOffset), quint8(turn)};
        s.opponentMeetingCount = quint8(n);
    } else {
        setFlag(s.opponentKnownPlaces, person->placeIndex);
    }
    return true;
}

// The slot is looked up for everyone but only matters for office persons. Any failure marks the
// person unreachable for the rest of the turn.
void ContactPerson(Game& g, int p)
{
    CareerState& s = g.career;
    int turn = 0;
    const int offset = FindMeetingSlot(g, turn);
    const bool atOffice = placeOf(g, p) == 0;
    if ((atOffice && offset < 0) || !ArrangeOrLocate(g, p, offset, turn)) {
        if (p >= 0 && p < int(g.aiPersonUnreachable.size()))
            g.aiPersonUnreachable[size_t(p)] = -1;
        return;
    }
    setFlag(s.aiContactArranged, p);
    setFlag(s.aiPersonReached, p);
}

void OpponentTalk(Game& g, int k, int p)
{
    // Costs 15 minutes, or 10 with the fast-talking skill. Discoveries are applied before the
    // estimates are learnt.
    spend(g, hasSkill(g, SkillFastTalking) ? 10 : 15);
    ApplyDiscoveries(g, k, opponentSideIndex(g), p, true);
    OpponentLearnEffects(g, k, p);
}

void OpponentSurfNet(Game& g, int k)
{
    // Costs 30 minutes, or none with the hacker skill.
    spend(g, hasSkill(g, SkillHacker) ? 0 : 30);
    ApplyDiscoveries(g, k, opponentSideIndex(g), 1, true);
}

void OpponentExamineHotspot(Game& g, int h)
{
    // Examines the hotspot at the opponent's current place and learns its monologue keyword. No
    // time is spent here.
    const CasePlace* place = placeAt(g, g.career.opponentPlace);
    if (!place || !place->hotspots.has(h))
        return;
    const int k = place->hotspots(h).monologueKeyword;
    ApplyDiscoveries(g, k, opponentSideIndex(g), 1, true);
    OpponentLearnEffects(g, k, 1);
}

void WriteOpponentArgument(Game& g, int tone)
{
    CareerState& s = g.career;
    // Writes for at most 60 minutes per call, gaining 0.25 progress per 60 minutes, up to 2.5.
    // With progress 2.4 and 90 minutes, the gain of 0.25 beats the need of 0.1, so only 24 minutes
    // are charged: 66 minutes are left and progress is 2.5. With progress 1.0 and 40 minutes,
    // progress becomes about 1.167 and the minutes 0.
    const int a = std::min<int>(s.opponentMinutes, 60);
    const double need = 2.5 - s.opponentArgumentProgress;
    const double gain = a * 0.25 / 60;
    if (gain > need) {
        const double left = std::clamp(s.opponentMinutes - need / 0.25 * 60, -32768.0, 32767.0);
        s.opponentMinutes = qint16(roundHalfEven(left));
        s.opponentArgumentProgress = 2.5;
    } else {
        // Writing without time left must not undo what was written.
        if (a > 0)
            s.opponentArgumentProgress += gain;
        spend(g, a);
    }
    s.opponentArgumentTone = quint8(tone);
}

// Zero minutes stops either turn loop after the current pass.
void EndOpponentTurn(Game& g) { g.career.opponentMinutes = 0; }

// The snapshot is taken before the talk, so infer sees exactly the keywords it taught. p 0 means
// the net. The topic is then marked discussed and closed, and the counts are refreshed for the
// next choice.
void DiscussAndInfer(Game& g, int p, int k)
{
    CareerState& s = g.career;
    const std::vector<qint16> before = knownKeywordsBeforeInfer(g);
    if (p > 0)
        OpponentTalk(g, k, p);
    else
        OpponentSurfNet(g, k);
    set2(s.aiTopicDiscussed, p, k);
    set2(s.aiTopicClosed, p, k);
    infer(g, before);
    CountOpenTopics(g);
}

void ExamineAndInfer(Game& g, int h)
{
    CareerState& s = g.career;
    const std::vector<qint16> before = knownKeywordsBeforeInfer(g);
    OpponentExamineHotspot(g, h);
    set2(s.aiHotspotExamined, s.opponentPlace, h);
    infer(g, before);
    CountOpenTopics(g);
}

// The net (d 0) covers only internet keywords. A person covers a dialog keyword only if the
// opponent's side has a non-empty first line for them.
bool HasDialogue(const Game& g, int d, int k)
{
    const CaseKeyword* kw = keywordAt(g, k);
    if (!kw)
        return false;
    if (d == 0)
        return kw->kind == KeywordInternet;
    return kw->kind == KeywordDialog && hasFirstLine(dialogueAt(g, k, opponentSideIndex(g), d));
}

void CloseUnavailableTopics(Game& g, int d)
{
    CareerState& s = g.career;
    DynArray<qint16>& closed = s.aiTopicClosed;
    const int firstKeyword = std::max(1, closed.lbound(2));
    const int lastKeyword = std::min(keywordLast(g), closed.ubound(2));
    if (!closed.has(d, firstKeyword) || lastKeyword < firstKeyword)
        return;
    // Runs before every choice of the opponent's turn and most topics are closed already: walk person d's
    // flags directly (one keyword is a row of persons further on) and look at the case only for open ones.
    const std::int64_t row = closed.extent(1);
    qint16* const first = &closed(d, firstKeyword);
    for (int k = firstKeyword; k <= lastKeyword; ++k) {
        qint16& topic = first[(k - firstKeyword) * row];
        // Keywords the opponent does not know yet stay open, to be judged once learnt.
        if (topic == 0 && knowsKeyword(g, k) && !HasDialogue(g, d, k))
            topic = -1;
    }
}

void CountOpenTopics(Game& g)
{
    const CareerState& s = g.career;
    const int persons = personCount(g);
    g.aiOpenTopics.assign(size_t(persons) + 1, 0);
    const DynArray<qint16>& closed = s.aiTopicClosed;
    // Walk the flags in storage order (person fastest): this runs after every action.
    const int lastPerson = std::min(persons, closed.ubound(1));
    const int firstPerson = std::max(0, closed.lbound(1));
    // Anything but a two-dimensional array leaves every count at 0, as do persons outside its
    // bounds.
    if (closed.rank() != 2 || lastPerson < firstPerson)
        return;
    const std::vector<qint16>& items = closed.items();
    const int n = lastPerson - firstPerson + 1; // at most 256: the person count is a byte
    // Counted per keyword in 16 bits so the compiler can take many persons per instruction.
    qint16 open[256] = {};
    qint16* __restrict acc = open;
    const DynArray<qint16>& known = s.opponentKnownKeywords;
    const int lastKeyword = std::min(keywordLast(g), closed.ubound(2));
    for (int k = std::max(1, closed.lbound(2)); k <= lastKeyword; ++k) {
        if (!flagSet(known, k))
            continue;
        // column points at the flag of the first counted person for keyword k. The next n values
        // are the following persons for the same keyword.
        const qint16* __restrict column = items.data() + (std::int64_t(k) - closed.lbound(2)) * closed.extent(1) + (firstPerson - closed.lbound(1));
        for (int i = 0; i < n; ++i)
            acc[i] = qint16(acc[i] + (column[i] == 0));
    }
    std::copy(open, open + n, g.aiOpenTopics.begin() + firstPerson);
}

// Chooses the tone of the opponent's argument. Levels below 5 always return 0. Otherwise a tone is
// computed with probability (level - 5) / 4: never at 5, always at 9. Per tone, it sums the
// estimates of the discussed topics whose total favours the opponent, negated for the defence, and
// the comparisons below turn the three sums into the tone.
int ChooseOpponentTone(Game& g)
{
    const int level = opponentLevel(g);
    if (level < 5)
        return 0;
    if (!chance(g, (level - 5) / 4.0))
        return 0;
    const CareerState& s = g.career;
    const bool prosecutes = opponentProsecutes(g);
    long long x = 0, y = 0, z = 0;
    for (int i = 1; i <= personCount(g); ++i)
        for (int k = 1; k <= keywordLast(g); ++k) {
            if (!flag2(s.aiTopicDiscussed, i, k) || !s.opponentEstimates.has(k, i, 3))
                continue;
            const int e1 = s.opponentEstimates(k, i, 1), e2 = s.opponentEstimates(k, i, 2), e3 = s.opponentEstimates(k, i, 3);
            const int sum = e1 + e2 + e3;
            if (prosecutes && sum > 0) {
                x += e1, y += e2, z += e3;
            } else if (!prosecutes && sum < 0) {
                x -= e1, y -= e2, z -= e3;
            }
        }
    if (x >= y)
        return z >= y ? 2 : 3;
    return z >= x ? 1 : 3;
}

// Guesses the three tone effects of a keyword with person p from the true effects v of the
// opponent's side. No dialogue counts as v 0. Levels 1 to 3 give, with probability level / 3,
// either a near value (2 × sign when |v| is 4 or more, else the sign) or a random multiple of the
// sign. Failing that, they give a value drawn as below(2) × 2 - 1, whatever v is. Levels 4 to 6
// refine with probability (level - 3) / 3, else take the sign. Levels 7 to 9 use threeStep or
// twoStep. At level 8 with v -6, the result is -3 with probability 2/3, else -2.
void OpponentLearnEffects(Game& g, int k, int p)
{
    CareerState& s = g.career;
    if (!s.opponentEstimates.has(k, p, 1))
        return;
    const int level = opponentLevel(g);
    const Dialogue* d = dialogueAt(g, k, opponentSideIndex(g), p);
    for (int e = 1; e <= 3; ++e) {
        const int v = !d ? 0 : e == 1 ? d->sensitiveEffect : e == 2 ? d->exactEffect : d->protectiveEffect;
        const int sg = (v > 0) - (v < 0);
        int b = 0;
        if (level <= 3) {
            if (chance(g, level / 3.0)) {
                if (chance(g, level / 10.0))
                    b = std::abs(v) >= 4 ? 2 * sg : sg;
                else
                    b = g.rnd.below(3) * sg;
            } else {
                b = g.rnd.below(2) * 2 - 1;
            }
        } else if (level <= 6) {
            if (chance(g, (level - 3) / 3.0))
                b = chance(g, level / 10.0) ? threeStep(v, sg) : twoStep(v, sg);
            else
                b = sg;
        } else {
            b = chance(g, (level - 6) / 3.0) ? threeStep(v, sg) : twoStep(v, sg);
        }
        s.opponentEstimates(k, p, e) = qint16(b);
    }
}

// Counts a keyword's worth only when its summed estimates favour the opponent. For a defending
// opponent a sum of -4 is worth 4 and a sum of 3 is worth 0.
int favourableWorth(const Game& g, int k, int p)
{
    const int sum = sumEstimate(g, k, p);
    if (opponentProsecutes(g))
        return sum > 0 ? sum : 0;
    return sum < 0 ? -sum : 0;
}

// Picks up to two witnesses for the opponent. Candidates are known persons with calls left on side
// 2. The 99 and 0 values mark empty witness slots. Yesterday's poll sits at currentDay -
// trialStartDay, one below the index EveningNews reads for today.
void OpponentPickWitnesses(Game& g, int spyState)
{
    CareerState& s = g.career;
    const int persons = personCount(g);
    std::vector<bool> candidate(size_t(persons) + 1, false);
    int c = 0;
    for (int p = 1; p <= persons; ++p) {
        candidate[size_t(p)] = s.callsLeft.has(p, 2) && s.callsLeft(p, 2) != 0 && knowsPerson(g, p);
        c += candidate[size_t(p)];
    }
    for (int i = 1; i <= 2; ++i) {
        s.aiCalledPersons[i] = 0;
        s.aiFallbackUsed[i] = 0;
    }
    auto holdsPerson = [](quint8 v) { return v != 99 && v != 0; };
    const bool noPlayerPick = !(spyState == 2 && holdsPerson(s.witnessSlot[0]));
    bool leansAgainst = false;
    const int yesterday = s.currentDay - g.loadedCase.trialStartDay;
    if (s.juryTally.has(1, yesterday)) {
        const int innocent = s.juryTally(1, yesterday), guilty = s.juryTally(2, yesterday);
        leansAgainst = opponentProsecutes(g) ? innocent > guilty : guilty > innocent;
    }
    // A witness's worth does not change between the two picks: weigh each candidate once.
    std::vector<int> worth(size_t(persons) + 1, 0);
    for (int p = 1; p <= persons; ++p) {
        if (!candidate[size_t(p)])
            continue;
        for (int k = 1; k <= keywordLast(g); ++k) {
            const CaseKeyword* kw = keywordAt(g, k);
            if (kw && kw->kind == KeywordDialog && s.questionAsked.has(k, p, 2) && s.questionAsked(k, p, 2) == 0)
                worth[size_t(p)] += favourableWorth(g, k, p);
        }
    }
    for (int i = 1; i <= 2 && c > 0; ++i) {
        // Normally a pick needs worth above 0. The first pick drops the bar to -10 when the trial
        // is past its first day, the day had work, the player has not picked and yesterday's poll
        // leaned against the opponent, so even a worthless candidate is called. Ties after the
        // first choice are settled by a coin flip, and one random number is drawn for every
        // candidate.
        const bool lower = s.currentDay > g.loadedCase.trialStartDay && i == 1 && s.aiHasWork != 0 && noPlayerPick && leansAgainst;
        int best = lower ? -10 : 0;
        int choice = 0;
        for (int p = 1; p <= persons; ++p) {
            if (!candidate[size_t(p)])
                continue;
            const int value = worth[size_t(p)];
            const double r = g.rnd();
            if (value > best || (value == best && choice != 0 && r < 0.5)) {
                best = value;
                choice = p;
            }
        }
        if (choice != 0) {
            candidate[size_t(choice)] = false;
            // With spyState 2, the choice takes the first empty slot unless it is already seated.
            // Otherwise the slots are written directly and remembered for OpponentPickQuestion.
            if (spyState == 2) {
                int slot = -1, empty = -1;
                for (int n = 0; n <= 3; ++n) {
                    if (s.witnessSlot[n] == choice)
                        slot = n;
                    else if (s.witnessSlot[n] == 99 && empty < 0)
                        empty = n;
                }
                if (slot < 0 && empty >= 0) {
                    s.witnessSlot[empty] = quint8(choice);
                    s.witnessCaller[empty] = 2;
                    --s.callsLeft(choice, 2);
                }
            } else {
                s.witnessSlot[i - 1] = quint8(choice);
                s.witnessCaller[i - 1] = 2;
                --s.callsLeft(choice, 2);
                s.aiCalledPersons[i] = qint16(choice);
            }
        }
        --c;
    }
}

// Picks the next question for witness w, or kNoFurtherQuestions. Each pass takes the keyword of
// largest worth above its threshold. Keywords that are unaskable, internet or unanswered are
// skipped, as are, unless repeats are allowed, those already asked. Non-dialog keywords are asked
// of person 1.
int OpponentPickQuestion(Game& g, int w)
{
    CareerState& s = g.career;
    int slot = 0;
    if (w != 0 && w == s.aiCalledPersons[1])
        slot = 1;
    if (w != 0 && w == s.aiCalledPersons[2])
        slot = 2;
    const int side = opponentSideIndex(g);
    auto pass = [&](int best, bool dialogOnly, bool repeats) {
        int choice = kNoFurtherQuestions;
        for (int k = 0; k <= keywordLast(g); ++k) {
            const CaseKeyword* kw = keywordAt(g, k);
            if (!kw || !askable(*kw) || kw->kind == KeywordInternet || (dialogOnly && kw->kind != KeywordDialog))
                continue;
            const int who = kw->kind == KeywordDialog ? w : 1;
            // The flag is the cheaper look, and it rules out most keywords once the trial is under way.
            if (!repeats && !(s.questionAsked.has(k, who, 2) && s.questionAsked(k, who, 2) == 0))
                continue;
            if (!hasFirstLine(dialogueAt(g, k, side, who)))
                continue;
            const int worth = favourableWorth(g, k, who);
            if (worth > best) {
                best = worth;
                choice = k;
            }
        }
        return choice;
    };
    // The first pass needs positive worth. A witness the opponent called gets one fallback. First
    // comes a dialog-only pass that also accepts worth 0. Then, with probability 0.2 or when that
    // finds nothing, a pass that allows repeats. After any question for a called witness, that
    // fallback is spent.
    int choice = pass(0, false, false);
    if (slot != 0 && choice == kNoFurtherQuestions && s.aiFallbackUsed[slot] == 0) {
        choice = pass(-1, true, false);
        const bool third = g.rnd() < 0.2;
        if (third || choice == kNoFurtherQuestions)
            choice = pass(-10, true, true);
    }
    if (choice == kNoFurtherQuestions)
        return kNoFurtherQuestions;
    if (slot != 0)
        s.aiFallbackUsed[slot] = -1;
    return choice;
}

// Returns 0 for no objection, 3, or 1 or 2 at random. Result 3 comes with probability level / 3,
// so always from level 3 up, when the player-side flag for this keyword and witness is -1.
// Otherwise objecting needs a further chance of (level - 4) / 10, which is 0.5 at level 9. f is
// the rounded mean of the player's three effects. With probability (level - 6) / 3 the opponent
// objects when f is 1 for a nonzero player side, or -1 otherwise. Failing that, it objects when f
// is 0.
int OpponentObjects(Game& g, int k)
{
    const CareerState& s = g.career;
    const int level = opponentLevel(g);
    const int w = g.currentPerson;
    if (chance(g, level / 3.0) && s.questionAsked.has(k, w, 1) && s.questionAsked(k, w, 1) == -1)
        return 3;
    if (chance(g, 1.0 - (level - 4) / 10.0))
        return 0;
    const Dialogue* d = dialogueAt(g, k, playerSideIndex(g), w);
    const int f = d ? int(roundHalfEven((double(d->sensitiveEffect) + d->exactEffect + d->protectiveEffect) / 3.0)) : 0;
    bool objects = false;
    if (chance(g, (level - 6) / 3.0))
        objects = f == (g.career.playerSide != 0 ? 1 : -1);
    else
        objects = f == 0;
    return objects ? g.rnd.below(2) + 1 : 0;
}

} // namespace qv
