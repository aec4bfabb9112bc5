/*
 * Copies, prints, saves and loads complex variables; a record is the tag, the name and then both
 * parts, and loading starts after the tag.
 */
#include "QArg_Complex.h"

#include "NumberText.h"
#include "QInOut.h"

namespace qarven {

void WriteComplex(TByteWriter& out, const TComplex& z)
{
    out.Real(z.Re);
    out.Real(z.Im);
}

TComplex ReadComplex(TByteReader& in)
{
    TComplex z;
    z.Re = in.Real();
    z.Im = in.Real();
    return z;
}

Compl* Compl::Clone(TQarvList* list) const
{
    // The cast holds because the base Clone creates its copy through CreateSameClass.
    auto* copy = static_cast<Compl*>(TQarvObj::Clone(list));
    copy->Value = Value;
    return copy;
}

std::string Compl::GetText() const
{
    return Name + "= <" + RealToStrUndef(Value.Re) + "," + RealToStrUndef(Value.Im) + ">";
}

void Compl::SaveTo(TByteWriter& out) const
{
    out.Byte('c');
    TQarvObj::SaveTo(out);
    WriteComplex(out, Value);
}

void Compl::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Value = ReadComplex(in);
}

}  // namespace qarven
