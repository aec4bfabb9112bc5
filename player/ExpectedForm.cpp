/*
 * Builds a red dialog with a heading on top, an excerpt and a captioned list side by side, and a
 * button panel below. Layouts share out the space inside, while fitHeight chooses the window's
 * height from the number of list entries and centres it. SetContent may be called only after
 * construction has made the widgets, and it calls fitHeight last because the heading's size
 * depends on its text.
 */
#include "ExpectedForm.h"

#include "ErrorWindowText.h"

#include <QBoxLayout>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace qarven {

namespace {

constexpr int FontPixels = 17;
constexpr int ClientWidth = 640;
constexpr int TopPanelHeight = 9, BottomPanelHeight = 53, SideSpacerWidth = 8;

QFont courier(int pixels)
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void setColours(QWidget& widget, QPalette::ColorRole backgroundRole, Qt::GlobalColor background,
                QPalette::ColorRole textRole, Qt::GlobalColor text)
{
    QPalette palette = widget.palette();
    palette.setColor(backgroundRole, background);
    palette.setColor(textRole, text);
    widget.setPalette(palette);
}

QTextEdit* whiteBox(QWidget* parent, const char* name)
{
    // Starts from the shared read-only box and changes its colours, so the box stays white on the
    // red window.
    QTextEdit* box = NewReadOnlyBox(parent);
    box->setObjectName(QLatin1String(name));
    setColours(*box, QPalette::Base, Qt::white, QPalette::Text, Qt::black);
    return box;
}

}  // namespace

TExpectedForm::TExpectedForm(QWidget* parent)
    : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Ошибка"));
    setAutoFillBackground(true);
    setColours(*this, QPalette::Window, Qt::red, QPalette::WindowText, Qt::yellow);
    setFont(courier(FontPixels));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setAlignment(Qt::AlignHCenter);

    excerptBox_ = whiteBox(this, "excerpt");

    listCaption_ = new QLabel(this);
    listCaption_->setObjectName(QStringLiteral("listCaption"));
    listCaption_->setWordWrap(true);
    listCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    listBox_ = whiteBox(this, "list");
    // Without wrapping an entry stays on one line, which fitHeight relies on when it allots one
    // line height per entry.
    listBox_->setLineWrapMode(QTextEdit::NoWrap);

    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("ok"));
    connect(okButton_, &QPushButton::clicked, this, &TExpectedForm::BitBtn1Click);

    auto* rightPanel = new QVBoxLayout;
    rightPanel->setSpacing(0);
    rightPanel->addWidget(listCaption_);
    // The stretch gives the list the height that the caption leaves over.
    rightPanel->addWidget(listBox_, 1);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addSpacing(SideSpacerWidth);
    // Excerpt and list panel have the same stretch: at a width of 640 each gets (640 - 3 * 8) / 2
    // = 308 pixels, unless a minimum size is larger.
    middle->addWidget(excerptBox_, 1);
    middle->addSpacing(SideSpacerWidth);
    middle->addLayout(rightPanel, 1);
    middle->addSpacing(SideSpacerWidth);

    auto* bottomPanel = new QWidget(this);
    // Fixed, because fitHeight adds the same constant to the height it wants.
    bottomPanel->setFixedHeight(BottomPanelHeight);
    auto* bottom = new QHBoxLayout(bottomPanel);
    bottom->addStretch();
    bottom->addWidget(okButton_);
    bottom->addStretch();

    auto* client = new QVBoxLayout(this);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    client->addWidget(heading_);
    client->addSpacing(TopPanelHeight);
    client->addLayout(middle, 1);
    client->addWidget(bottomPanel);
}

void TExpectedForm::SetContent(const ExpectedWindowContent& content)
{
    // The size is read from the window's present font, so a font set after construction reaches
    // both boxes as well.
    const int windowPixels = QFontInfo(font()).pixelSize();
    for (QTextEdit* box : {excerptBox_, listBox_})
        box->setFont(courier(windowPixels));

    heading_->setText(WidgetText(content.heading));
    listCaption_->setText(WidgetText(content.listCaption));

    QStringList entries;
    for (const std::string& entry : content.entries)
        entries << WidgetText(entry);
    listBox_->setPlainText(entries.join(QLatin1Char('\n')));
    // Has to follow setPlainText, since only blocks that already exist are aligned.
    AlignAllLines(*listBox_, content.centred ? Qt::AlignHCenter : Qt::AlignLeft);

    ShowExcerpt(*excerptBox_, content.excerpt);
    fitHeight(static_cast<int>(content.entries.size()));
}

void TExpectedForm::fitHeight(int entryLines)
{
    // With a font of 17 pixels h is 19. One entry gives a caption of 38 and a list of 76 pixels;
    // two give 57 and 76; five give 57 and 6 * 19 = 114.
    const int h = QFontInfo(listCaption_->font()).pixelSize() + 2;
    const int captionHeight = entryLines == 1 ? 2 * h : 3 * h;
    const int listHeight = entryLines >= 3 ? (entryLines + 1) * h : 4 * h;
    listCaption_->setFixedHeight(captionHeight);

    winId();  // the frame is known once the window exists
    const QRect screenArea = screen()->geometry();
    const int frame = frameGeometry().height() - geometry().height();
    const int wanted = frame + heading_->sizeHint().height() + captionHeight + listHeight + 2 * h + TopPanelHeight
                       + BottomPanelHeight;
    // The limit counts the frame too: on a screen 1080 pixels high the window ends at 540, and a
    // longer list scrolls in its box.
    const int windowHeight = std::min(wanted, screenArea.height() / 2);
    // resize takes the size without the frame and move the position with it, so the frame is
    // subtracted here but kept in the centring below.
    resize(ClientWidth, windowHeight - frame);
    move(screenArea.x() + (screenArea.width() - frameGeometry().width()) / 2,
         screenArea.y() + (screenArea.height() - windowHeight) / 2);
}

void TExpectedForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus is set at each showing, which lets the keyboard confirm the window at once.
    FormShow();
}

void TExpectedForm::FormShow() { okButton_->setFocus(); }

void TExpectedForm::BitBtn1Click() { accept(); }

}  // namespace qarven
