#pragma once
// A player for headless runs: plans its days over the known places, talks to everyone present about
// every listed keyword, reads the police report, examines every hotspot, searches the law and the net,
// arranges meetings with persons who come to the office and writes its argument.
#include "playerhands.h"
#include "rnd.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace qv {

struct Game;
class Organiser;

// Pairs of small numbers the bot has dealt with, e.g. (person, keyword): looked up after every action, so a
// flat table for the numbers a case file holds and a set for any others.
class PairMemory {
public:
    bool has(int a, int b) const { return inTable(a, b) ? bool(m_table[size_t(a * 256 + b)]) : m_others.count({a, b}) != 0; }
    void insert(int a, int b)
    {
        if (inTable(a, b))
            m_table[size_t(a * 256 + b)] = true;
        else
            m_others.insert({a, b});
    }

private:
    static bool inTable(int a, int b) { return a >= 0 && a < 256 && b >= 0 && b < 256; }
    std::vector<bool> m_table = std::vector<bool>(256 * 256);
    std::set<std::pair<int, int>> m_others;
};

class BotPlayer {
public:
    explicit BotPlayer(std::uint64_t seed) : m_rnd(seed ^ 0x5bd1e995u) {}
    BotPlayer(const BotPlayer&) = delete; // it points at its own rule hands
    BotPlayer& operator=(const BotPlayer&) = delete;
    // The hands the bot acts with; the rule hands unless told otherwise. Not owned.
    void setHands(PlayerHands* hands) { m_hands = hands ? hands : &m_ruleHands; }
    void plan(Game& g, Organiser& organiser);
    // One player action (or one step of one); the driver calls it until the day ends.
    void act(Game& g);

private:
    bool officeWork(Game& g);
    bool placeWork(Game& g);
    bool arrangeMeeting(Game& g);
    bool useComputer(Game& g);
    bool chooseRow(Game& g, List list, int row, Button then);
    bool chooseChat(Game& g, int data);
    bool chooseChatText(Game& g, const QString& text);
    bool discuss(Game& g, int keyword);

    RuleHands m_ruleHands;
    PlayerHands* m_hands = &m_ruleHands;

    Rnd m_rnd;
    PairMemory m_discussed;                    // (person, keyword)
    std::set<std::pair<int, int>> m_examined;  // (place, hotspot)
    std::set<int> m_searched;                  // net keywords
    std::set<int> m_called;                    // persons called on the chat this case
    bool m_policeRead = false;
    bool m_lawSearched = false;
    int m_receivedAt = -1;                     // day * 8 + turn of the last received meeting
    int m_placeCursor = 0;
};

// Plays from the game screen's first opening to the morning of the trial's first day.
// `afterAction`, when set, runs after every player action (tests check invariants there).
void playUntilTrial(Game& g, BotPlayer& bot, const std::function<void(Game&)>& afterAction = {});

} // namespace qv
