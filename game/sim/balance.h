#pragma once
// The balance report: every court bot on both sides against each of the six lawyers, N headless games a
// cell with the same seeds in every cell, played to the verdict on a pool of threads (one Game per task).
#include "casefile.h"
#include "trialrun.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>

namespace qv {

struct BalanceOptions {
    int games = 1000;          // games a cell
    std::uint64_t seed = 1;    // the first seed of every cell; game k plays seed + k
    int threads = 0;           // 0: one a core
    int skill = 1, race = 1;   // the bot lawyer, as --simulate takes them
    bool female = false;
};

struct BalanceCell {
    bool prosecution = false;
    CourtBot bot = CourtBot::Idle;
    int opponent = 1;   // 1..6, as --simulate --opponent takes it
    int level = 0;      // that lawyer's level
    int games = 0;      // games played
    int verdicts = 0;   // games that reached a verdict
    int wins = 0;       // games the player's side won
};

// The jury's mean tally on one trial day (diligent bot against the level-5 lawyer).
struct BalanceJuryDay {
    int trialDay = 1;   // 1 = the trial's first day
    int games = 0;      // games that sat on that day
    double innocent = 0, guilty = 0;
};

// How often a keyword was asked in court and the jury's mean swing when it was (positive: more guilty).
struct BalanceKeyword {
    int keyword = 0;
    QString name;
    int asked = 0;
    double meanSwing = 0;
};

struct BalanceReport {
    QList<BalanceCell> cells;  // side (defense first), bot (idle, diligent, oracle), opponent 1..6
    QList<BalanceJuryDay> juryDefense, juryProsecution;
    QList<BalanceKeyword> keywords;
    QString caseFileName;       // as the games were told it
    int gamesPerCell = 0;
    std::uint64_t seed = 1;
    bool cancelled = false;
    QString error;              // set when the case cannot be played at all
};

// `done`/`total` are games. `cancel` is polled between and inside games; a cancelled run returns what it has
// with `cancelled` set. The case is only read. `progress` is called on the caller's thread, a few times a second
// and once at the end. Keywords count every exchange put in court by either lawyer in all the games.
using BalanceProgress = std::function<void(int done, int total)>;
BalanceReport runBalance(const CaseFile& caseFile, const QString& caseFileName, const BalanceOptions& options,
                         const std::atomic<bool>* cancel = nullptr, const BalanceProgress& progress = {});

// One document: {"case", "games", "seed", "cells": [{side, bot, opponent, level, games, verdicts, wins}],
// "jury": {"defense": [...], "prosecution": [...]}, "keywords": [...], "cancelled"}
QJsonObject balanceJson(const BalanceReport& report);
// The report as plain text: the win rates (rows side and bot, columns the lawyers by level), the jury's days,
// the keywords and the reading of the targets.
QString balanceTable(const BalanceReport& report);
// The lawyers' numbers (1..6) from the lowest level to the highest: the order of the columns.
QList<int> balanceLawyersByLevel();
// The targets a shipped case is held to, read in one line.
QString balanceReading(const BalanceReport& report);

} // namespace qv
