#pragma once
// frmHelp: the manual, two pages side by side ("page" n ".txt" and "page" n+1 ".txt"), paged two at a time.
#include <QLabel>
#include <QWidget>

namespace qv {

class Shell;
class PressImage;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(Shell& shell, QWidget* parent = nullptr);

    // The left page number n; the right page is n + 1. Stays within 1..7.
    int leftPage() const { return m_page; }
    void showPages(int left);
    void previousPage();
    void nextPage();
    // The text of manual page n (code page 1250), "" when the file is missing.
    static QString pageText(int n);

    QLabel* lblLeft = nullptr;
    QLabel* lblRight = nullptr;
    PressImage* imgPrevious = nullptr;
    PressImage* imgClose = nullptr;
    PressImage* imgNext = nullptr;

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Escape closes the manual; the arrow keys page it as the page buttons do.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_page = 1;
    QPixmap m_background;
};

} // namespace qv
