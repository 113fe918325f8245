#pragma once
// What the editor window's pages share: sizes, the window's title for its messages, and captions.
#include <QString>

class QLabel;
class QWidget;

namespace qv::editor {

constexpr int kWindowHeight = 640;
constexpr int kNumberWidth = 52;

inline QString editorTitle()
{
    return QStringLiteral("Casewright");
}

QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr);
// Gives the labels of every form on a page one width, so the boxes of its frames line up.
void alignFormLabels(QWidget* page);

} // namespace qv::editor
