#pragma once
// frmCredits: the credits, one step a second from step 0 to step 116; a click ends them early.
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

namespace qv {

class Shell;

class frmCredits : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLastStep = 116;

    explicit frmCredits(Shell& shell, QWidget* parent = nullptr);

    // Runs the next step (the timer calls it once a second).
    void tick();
    int stepCount() const { return m_step; }
    bool finished() const { return m_finished; }
    // The texts shown now, top to bottom (the title and the visible credit labels).
    QStringList visibleTexts() const;
    QTimer* timer() { return &m_timer; }

    QLabel* naslov = nullptr;
    std::array<QLabel*, 5> lblCredits{};
    QFrame* Line1 = nullptr;
    QLabel* logoVarnok = nullptr;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runStep(int step);
    void showCredits(std::initializer_list<QString> texts, bool rule);
    void clear();
    void showPicture(const QString& name);
    void finish();

    Shell& m_shell;
    QTimer m_timer;
    int m_step = 0;
    bool m_finished = false;
    QPixmap m_background;
};

} // namespace qv
