// What the two error windows share: language texts in widgets and read-only text boxes with a selection.
#pragma once

#include "ModalService.h"

#include <QString>
#include <Qt>

class QTextEdit;
class QWidget;

namespace qarven {

// A language text for a widget: Windows-1251 to Unicode, a CR LF pair as one line break.
QString WidgetText(const std::string& text);
// A read-only text box without border or margin whose selection stays visible when it loses the focus.
QTextEdit* NewReadOnlyBox(QWidget* parent);
// Shows the excerpt with its selection, counted in the language text's characters.
void ShowExcerpt(QTextEdit& box, const TextExcerpt& excerpt);
void AlignAllLines(QTextEdit& box, Qt::Alignment alignment);

}  // namespace qarven
