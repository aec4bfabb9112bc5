#include "QNodes_QvForm_Properties.h"

#include "Canvas.h"
#include "FloatPolicy.h"
#include "QElement.h"
#include "QNodes.h"
#include "QtColors.h"
#include "QtFonts.h"
#include "WidgetText.h"

#include <QWidget>

namespace qarven {

namespace {

enum FontEntry { FontName = 1, FontSize = 2, FontStyle = 3, FontCharset = 4, FontColor = 5 };
enum StyleBit { Bold = 1, Italic = 2, Underline = 3, StrikeOut = 4 };

}  // namespace

long double PropertyReal(const TNode& property) { return PropertyValue(property).GetReal(); }

std::string PropertyString(const TNode& property) { return StringOf(&PropertyValue(property)); }

void SetHint(QWidget& control, const std::string& hint) { control.setToolTip(ToWidgetText(hint)); }

void SetTextColor(QWidget& control, int32_t color)
{
    QPalette palette = control.palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, ToQColor(static_cast<TColor>(color)));
    control.setPalette(palette);
}

void ApplyFontList(TQElement& element, const TNode& list)
{
    QWidget& control = *element.Control();
    for (const TNode* entry : list.Children) {
        switch (entry->Kind.value) {
        case FontName: {
            QFont font = control.font();
            font.setFamily(MakeQFont(TFont{PropertyString(*entry)}).family());
            control.setFont(font);
            break;
        }
        case FontSize:
            element.SetFontSize(PropertyReal(*entry));
            break;
        case FontStyle: {
            QFont font = control.font();
            font.setBold(false);
            font.setItalic(false);
            font.setUnderline(false);
            font.setStrikeOut(false);
            for (const TNode* style : entry->Children) {
                switch (style->Kind.value) {
                case Bold:
                    font.setBold(true);
                    break;
                case Italic:
                    font.setItalic(true);
                    break;
                case Underline:
                    font.setUnderline(true);
                    break;
                case StrikeOut:
                    font.setStrikeOut(true);
                    break;
                default:
                    break;
                }
            }
            control.setFont(font);
            break;
        }
        case FontColor:
            SetTextColor(control, RoundToInt32(PropertyReal(*entry)));
            break;
        default:
            break;  // the character set: Qt fonts cover every script
        }
    }
}

bool ApplyElementProperty(TQElement& element, const TNode& property)
{
    switch (property.Kind.value) {
    case 0:
        element.Name = PropertyString(property);
        return true;
    case 1:
        element.SetLeft(PropertyReal(property));
        return true;
    case 2:
        element.SetTop(PropertyReal(property));
        return true;
    case 3:
        element.SetWidth(PropertyReal(property));
        return true;
    case 4:
        element.SetHeight(PropertyReal(property));
        return true;
    case 5:
        SetHint(*element.Control(), PropertyString(property));
        return true;
    case 6:
        if (PropertyChoice(property) == 1) {
            element.Control()->setFont(QFont());
            element.FontSize = 0;
        } else {
            ApplyFontList(element, PropertyValue(PropertyValue(property)));
        }
        return true;
    case 7:
        if (PropertyChoice(property) == 1)
            element.SetParentColor();
        else
            element.SetColor(RoundToInt32(PropertyValue(PropertyValue(property)).GetReal()));
        return true;
    case 8:
        element.Help = PropertyString(property);
        return true;
    case 9:
        element.ActiveWhileRunning = PropertyFlag(property);
        return true;
    default:
        return false;
    }
}

}  // namespace qarven
