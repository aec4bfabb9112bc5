// Language texts (Windows-1251) as widgets show them, and back.
#pragma once

#include "Cp1251.h"

#include <QString>

#include <string>

namespace qarven {

inline QString ToWidgetText(const std::string& text) { return QString::fromStdString(Cp1251ToUtf8(text)); }
inline std::string FromWidgetText(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

}  // namespace qarven
