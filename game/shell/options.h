#pragma once
// frmOptions: the volumes, the song order, save and load, back to the game, and quit to the menu.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QPushButton>
#include <QWidget>

namespace qv {

class Shell;

// A picture that reacts to any mouse button going down, like the options screen's arrows.
class PressImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class frmOptions : public QWidget {
    Q_OBJECT
public:
    enum Result { BackToGame = 1, QuitToMenu = 2 };

    frmOptions(Shell& shell, QWidget* opener, QWidget* parent = nullptr);

    PressImage* Image1 = nullptr; // sound up
    PressImage* Image2 = nullptr; // sound down
    PressImage* Image3 = nullptr; // music up
    PressImage* Image4 = nullptr; // music down
    QLabel* lblSound = nullptr;
    QLabel* lblMusic = nullptr;
    QRadioButton* opMale = nullptr;  // "continous play"
    QRadioButton* Option2 = nullptr; // "random track order"
    QPushButton* Command4 = nullptr; // save
    QPushButton* Command3 = nullptr; // load
    QPushButton* Command2 = nullptr; // back
    QPushButton* Command1 = nullptr; // quit to menu
    // The comfort options, below the documented controls.
    QLabel* lblReading = nullptr;
    PressImage* imgReadingFaster = nullptr;
    PressImage* imgReadingSlower = nullptr;
    QCheckBox* chkClickAfterLine = nullptr;
    QCheckBox* chkHotspotHelp = nullptr;

    void changeSound(int delta);
    void changeMusic(int delta);
    void showVolumes();
    // One step of kReadingSteps faster (+1) or slower (-1), kept at the ends.
    void changeReadingSpeed(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shell& m_shell;
    QPointer<QWidget> m_opener;
    QPixmap m_background;
};

} // namespace qv
