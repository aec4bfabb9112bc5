// Reading property nodes of form declarations and applying the properties that elements share.
#pragma once

#include "Node.h"

#include <string>

class QWidget;

namespace qarven {

class TQElement;

inline TNode& PropertyValue(const TNode& property) { return *property.Child(0); }
long double PropertyReal(const TNode& property);
std::string PropertyString(const TNode& property);
// The Kind of the first child: the choice made.
inline int32_t PropertyChoice(const TNode& property) { return property.Child(0)->Kind.value; }
inline bool PropertyFlag(const TNode& property) { return PropertyChoice(property) == 1; }

// A hint is shown exactly when it is not empty.
void SetHint(QWidget& control, const std::string& hint);
// The colour of the control's texts (0x00BBGGRR).
void SetTextColor(QWidget& control, int32_t color);
// A font list: name, size (grid rows), style, character set and colour, each when given.
void ApplyFontList(TQElement& element, const TNode& list);

// Name (0), bounds (1 to 4), hint (5), font choice (6), colour choice (7), help (8) and active while running
// (9). False for any other property.
bool ApplyElementProperty(TQElement& element, const TNode& property);

}  // namespace qarven
