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

} // namespace qv::editor
