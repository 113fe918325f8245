#pragma once
// The television channel's three broadcasts, each a fixed sequence of sentences built from the case, the
// career and the day's jury poll.
#include <QString>
#include <QStringList>

namespace qv {

struct Game;

QStringList morningNewsSentences(const Game& g);
// innocent and guilty: the day's poll.
QStringList eveningNewsSentences(const Game& g, int innocent, int guilty);
QStringList verdictNewsSentences(const Game& g, bool guilty);

// Shows and voices one sentence.
void NewsSay(Game& g, const QString& sentence);
// The broadcasts through the stage, with the common frame of pauses.
void MorningNews(Game& g);
void EveningNews(Game& g); // reads today's tally
void VerdictNews(Game& g, bool guilty);

} // namespace qv
