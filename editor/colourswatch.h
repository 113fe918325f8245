#pragma once
// A swatch beside the colour box: the colour the game reads from the number the author types, or a crossed
// field while the box holds no number the case can keep.
#include <QWidget>

#include <optional>

class QLineEdit;

namespace qv::editor {

class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    void follow(QLineEdit* box);
    void setBoxText(const QString& text);
    // The colour shown; none while the text is not a colour.
    std::optional<QColor> colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_colour;
};

// A swatch, called shpColourSwatch, following `box`.
ColourSwatch* swatchFor(QWidget* box);

} // namespace qv::editor
