#pragma once
// frmIntro: the start-up window. It plays intro.mp3 on its own player and runs a timeline of one-second
// ticks over four pictures and the story text; a click or any key ends it at once.
#include "audio.h"
#include "shadowlabel.h"

#include <QTimer>
#include <QWidget>
#include <memory>

namespace qv {

class Shell;

class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(Shell& shell, QWidget* parent = nullptr);
    ~frmIntro() override;

    static QString storyText();
    // One tick of the timeline (the timer calls it each second).
    void tick();
    int tickCount() const { return m_ticks; }
    QString backgroundName() const { return m_backgroundName; }
    bool storyShown() const { return m_story.text->isVisible(); }
    // Ends the intro: hourglass, audio object, menu, intro closed. Runs once.
    void finish();
    QTimer* timer() { return &m_timer; }
    AudioChannel* player() const { return m_player.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setBackground(const QString& name);

    Shell& m_shell;
    QTimer m_timer;
    int m_ticks = 0;
    QString m_backgroundName;
    QPixmap m_background;
    ShadowLabel m_story;
    std::unique_ptr<AudioChannel> m_player;
    bool m_finished = false;
};

} // namespace qv
