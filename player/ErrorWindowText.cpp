/*
 * Turns language texts into widget texts and carries selections across that change. WidgetText
 * shortens a CR LF pair to one character, so positions counted in the stored text do not fit the
 * box's document; ShowExcerpt maps both ends through widgetIndex before it moves the cursor.
 */
#include "ErrorWindowText.h"

#include "Cp1251.h"

#include <QTextCursor>
#include <QTextEdit>

namespace qarven {

namespace {

bool lineBreakPairAt(const std::string& text, size_t i)
{
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
}

// Where character i of the language text stands in its widget text: each CR LF pair before it counts once.
int widgetIndex(const std::string& text, size_t i)
{
    // In "a\r\nb" the b stands at 3 and one pair lies before it, so its widget index is 2.
    size_t pairs = 0;
    for (size_t k = 0; k < i && k < text.size(); ++k)
        pairs += lineBreakPairAt(text, k);
    return static_cast<int>(i - pairs);
}

}  // namespace

QString WidgetText(const std::string& text)
{
    return QString::fromStdString(Cp1251ToUtf8(text)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QTextEdit* NewReadOnlyBox(QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->document()->setDocumentMargin(0);
    QPalette palette = box->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
    return box;
}

void ShowExcerpt(QTextEdit& box, const TextExcerpt& excerpt)
{
    box.setPlainText(WidgetText(excerpt.text));
    QTextCursor cursor(box.document());
    if (excerpt.selectionLength > 0) {
        const auto first = static_cast<size_t>(excerpt.selectionStart);
        // The last selected character is mapped, not the position after it, so a break stays whole
        // when the selection ends on its CR: in "a\r\nb", start 0 and length 2 select 0 to 2.
        const auto last = first + static_cast<size_t>(excerpt.selectionLength) - 1;
        cursor.setPosition(widgetIndex(excerpt.text, first));
        cursor.setPosition(widgetIndex(excerpt.text, last) + 1, QTextCursor::KeepAnchor);
    }
    box.setTextCursor(cursor);
}

void AlignAllLines(QTextEdit& box, Qt::Alignment alignment)
{
    QTextCursor all(box.document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Merging changes the alignment alone and keeps the other settings of the blocks.
    all.mergeBlockFormat(format);
}

}  // namespace qarven
