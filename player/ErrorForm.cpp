/*
 * Builds a red error dialog whose widgets are placed by hand, without layouts. The constructor
 * creates the widgets once; SetContent fills them and stacks them downwards, each one measured
 * from the bottom edge of the one above, and then fixes the window's size around the result. The
 * geometry therefore depends on the texts, and SetContent has to run before the window is shown.
 */
#include "ErrorForm.h"

#include "ErrorWindowText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace qarven {

namespace {

constexpr int FontPixels = 20;
constexpr int ExcerptChars = 40;  // the longest excerpt fits on one line
constexpr int SideMargin = 10, ButtonGap = 10, BottomMargin = 10;

QFont courierNew()
{
    QFont font(QStringLiteral("Courier New"));
    // The hint makes Qt pick another typewriter font where Courier New is not installed.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(FontPixels);
    font.setBold(true);
    return font;
}

void setColours(QWidget& widget, QPalette::ColorRole textRole, Qt::GlobalColor text)
{
    QPalette palette = widget.palette();
    // Both roles turn red because a text box paints its background with Base and the dialog with
    // Window.
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::Base, Qt::red);
    palette.setColor(textRole, text);
    widget.setPalette(palette);
}

int lineCount(const QTextEdit& box)
{
    QTextDocument& document = *box.document();
    // The wrap width must be set before the layout is asked for lines, since a long paragraph
    // counts once for each line it wraps into.
    document.setTextWidth(box.width());
    document.documentLayout()->documentSize();  // lays the text out
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    // At least one line, so that the box keeps a visible height.
    return std::max(lines, 1);
}

// A text line of this window: the absolute font height and 5 pixels.
int lineHeight(const QWidget& widget) { return QFontInfo(widget.font()).pixelSize() + 5; }

}  // namespace

TFError::TFError(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setAutoFillBackground(true);
    setColours(*this, QPalette::WindowText, Qt::white);
    setFont(courierNew());

    excerptBox_ = NewReadOnlyBox(this);
    excerptBox_->setObjectName(QStringLiteral("excerpt"));
    setColours(*excerptBox_, QPalette::Text, Qt::white);
    excerptBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    excerptBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("message"));
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    setColours(*message_, QPalette::WindowText, Qt::yellow);

    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("ok"));
    connect(okButton_, &QPushButton::clicked, this, &TFError::BitBtn1Click);
}

void TFError::SetContent(const ErrorWindowContent& content)
{
    setWindowTitle(WidgetText(content.caption));
    // Measured with the widest letter: if a W takes 12 pixels, the width is 40 * 12 + 2 * 10 =
    // 500.
    const int clientWidth = fontMetrics().horizontalAdvance(QString(ExcerptChars, QLatin1Char('W'))) + 2 * SideMargin;

    excerptBox_->setFixedWidth(clientWidth);
    ShowExcerpt(*excerptBox_, content.excerpt);
    // Alignment belongs to the text blocks, so it can only be set once ShowExcerpt has put the
    // text in.
    AlignAllLines(*excerptBox_, Qt::AlignHCenter);
    // lineCount wraps at the box's width, which is why that was fixed first. With a font of 20
    // pixels, three lines give (20 + 5) * 3 = 75 pixels.
    excerptBox_->setGeometry(0, 0, clientWidth, lineHeight(*excerptBox_) * lineCount(*excerptBox_));

    message_->setText(WidgetText(content.message));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. The message gets room
    // for two lines, whatever its length.
    message_->setGeometry(0, excerptBox_->geometry().bottom() + 1, clientWidth, lineHeight(*message_) * 2);

    const QSize button = okButton_->sizeHint();
    okButton_->setGeometry((clientWidth - button.width()) / 2, message_->geometry().bottom() + 1 + ButtonGap,
                           button.width(), button.height());
    setFixedSize(clientWidth, okButton_->geometry().bottom() + 1 + BottomMargin);
}

void TFError::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs at each showing, so that a dialog shown again also starts with the focus on OK and not
    // in the excerpt.
    FormShow();
}

void TFError::FormShow() { okButton_->setFocus(); }

void TFError::BitBtn1Click() { accept(); }

}  // namespace qarven
