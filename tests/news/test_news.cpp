// The three broadcasts: their exact sentences and the frame of pauses.
#include "news.h"
#include "rulesfixture.h"

using namespace qv;
using qv::test::RulesTest;

TEST_F(RulesTest, MorningNewsNamesTheSidesAndTheDays)
{
    start();
    // Opponent index 3 gives the name Rorodore River in the expected sentences.
    g.career.opponentIndex = 3;
    EXPECT_EQ(morningNewsSentences(g),
              (QStringList{
                  QStringLiteral("Good Morning! You're watching ZODADAVIRI CHANNEL."),
                  QStringLiteral("In todays morning news: A new trial will start soon. It's Silo Union vs Dax Morrow."),
                  QStringLiteral("Dax Morrow has been accused for arson."),
                  QStringLiteral("Vera Lind will lead the defense while the prosecution will be represented by Rorodore River."),
                  QStringLiteral("The trial starts in 3 days. We'll take a close look at this case and bring you more brain-tracing results after the trial will start."),
              }));
    // With playerSide -1 the two roles swap in the sentence. With the trial start set to 1, the
    // word "day" becomes singular.
    g.career.playerSide = -1;
    g.loadedCase.trialStartDay = 1;
    const QStringList s = morningNewsSentences(g);
    EXPECT_EQ(s[3], QStringLiteral("Vera Lind will lead the prosecution while the defense will be represented by Rorodore River."));
    EXPECT_TRUE(s[4].startsWith(QStringLiteral("The trial starts in 1 day. We'll")));
}

TEST_F(RulesTest, EveningAndVerdictNews)
{
    start();
    // The last two arguments are the innocent and guilty counts: 1 reads "person" and 0 reads
    // "persons".
    const QStringList evening = eveningNewsSentences(g, 1, 0);
    EXPECT_EQ(evening, (QStringList{QStringLiteral("Good Evening! You're watching ZODADAVIRI CHANNEL."),
                                    QStringLiteral("In todays court-trace: We've got the latest brain results from the Court."),
                                    QStringLiteral("1 person think that Dax Morrow is innocent."),
                                    QStringLiteral("0 persons think that Dax Morrow is guilty."),
                                    QStringLiteral("Now if that's not amazing! And now to other news...")}));
    // The boolean picks the guilty or the not-guilty verdict sentence.
    EXPECT_EQ(verdictNewsSentences(g, true)[2], QStringLiteral("Dax Morrow has been found guilty for arson."));
    EXPECT_EQ(verdictNewsSentences(g, false)[2], QStringLiteral("Dax Morrow has not been found guilty for arson."));
    EXPECT_EQ(verdictNewsSentences(g, false)[3], QStringLiteral("That sure was a magnificent trial. Broadcasted only on ZODADAVIRI CHANNEL."));
}

TEST_F(RulesTest, BroadcastFramePausesBetweenSentences)
{
    start();
    stage.pausedMs = 0;
    MorningNews(g);
    // There is a 1000 ms pause before, 500 ms between each of the five sentences (four gaps) and
    // 1000 ms after, 4000 ms in all.
    EXPECT_EQ(stage.pausedMs, 1000 + 4 * 500 + 1000);
    EXPECT_EQ(eventsOf(QStringLiteral("say")).size(), 5);
    EXPECT_EQ(eventsOf(QStringLiteral("news")), (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    // The evening broadcast reads today's tally.
    g.career.currentDay = 4;
    // Row 1 counts innocent votes and row 2 guilty ones. On day 4 the broadcast reads column 2, so
    // one guilty vote gives "1 person".
    g.career.juryTally(1, 2) = 2;
    g.career.juryTally(2, 2) = 1;
    stage.events.clear();
    EveningNews(g);
    EXPECT_EQ(eventsOf(QStringLiteral("say"))[3], QStringLiteral("1 person think that Dax Morrow is guilty."));
}
