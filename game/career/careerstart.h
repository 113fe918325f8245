#pragma once
// A new lawyer, the choice of a case and the setting up of everything a case needs.
#include <QString>
#include <QStringList>

namespace qv {

struct Game;

// N of "lawyer" N / "lawyerBig" N: 1, 3, 5 men and 2, 4, 6 women of the three races.
int portraitNumber(int race, int female);
QString bigPortraitPath(int race, int female); // "\lawyerBig" & N & ".jpg"

QString raceDescription(int race);
QString skillDescription(int skill);

// "New Career": the zero state of empty.dat.
void newCareer(Game& g);

// The character screen's working values and its rules.
struct CharacterSheet {
    QString name;
    int female = 0; // 0 male, -1 female
    int race = 1;
    int skill = 1;
    static constexpr int maxNameLength = 20;
    bool canStart() const { return !name.isEmpty(); }
    // Typing: characters past the 20th are not accepted.
    void setName(const QString& typed) { name = typed.left(maxNameLength); }
};
// "sTART GAME" on the character screen.
void applyCharacter(Game& g, const CharacterSheet& sheet);

// The case list: every case of the program folder, then every readable case of the user's cases folder that
// the program folder does not already have by that name. Unreadable user cases are named in `unreadable`.
QStringList caseFileNames(QStringList* unreadable = nullptr);

// Clicking a case in the case list: reads folder/fileName into loadedCase and makes folder the case's folder
// for its pictures. A case that cannot be read leaves the game as it was and says why in `error`.
bool selectCase(Game& g, const QString& folder, const QString& fileName, QString* error = nullptr);

// "START GAME" on the case list: sets up the selected case, in the documented order.
void startCase(Game& g, bool prosecution);

// A click on the case introduction: the morning news, then the game screen and the first day.
void caseIntroClicked(Game& g);

} // namespace qv
