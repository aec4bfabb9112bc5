// Complex numbers as values of the language: the number itself, its form in files, and the complex variable.
#pragma once

#include "QArg.h"
#include "QInOut_Bytes.h"

#include <string>

namespace qarven {

struct TComplex {
    long double Re = 0;
    long double Im = 0;
};

// In files a complex number is its two parts as 10-byte reals, the real part first.
inline constexpr size_t ComplexBytes = 2 * RealBytes;
void WriteComplex(TByteWriter& out, const TComplex& z);
TComplex ReadComplex(TByteReader& in);

// A named complex variable of a module (file record 'c').
class Compl : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new Compl; }
    Compl* Clone(TQarvList* list) const override;
    // Name "= <" Re "," Im ">"; an undefined part shows as an empty text.
    std::string GetText() const override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    TComplex Value;
};

}  // namespace qarven
