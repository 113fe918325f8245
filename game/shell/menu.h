#pragma once
// frmMenu: the main menu. Loading it seeds the generator, reads the volumes, fills the song table and the
// opposing lawyers, and plays the menu music; drawing it brings the menu music back after a game.
#include <QPushButton>
#include <QWidget>
#include <array>

class QLabel;

namespace qv {

class Shell;

class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(Shell& shell, QWidget* parent = nullptr);

    static const std::array<const char*, 5>& captions();
    std::array<QPushButton*, 5> btnMenu{};
    QLabel* lblTitle = nullptr;
    // Loads the newest save; shown only while there is one.
    QPushButton* btnContinue = nullptr;
    void updateContinue();

    void btnMenu_Click(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Shell& m_shell;
    QPixmap m_background;
    bool m_backgroundLarge = false;
};

// The look of the game's text buttons: the family, a pixel size, and colours for rest and hover.
void styleTextButton(QPushButton* button, const QString& family, int pixelSize, QColor color, QColor hover);

} // namespace qv
