// The application-file records of the value objects.
#include "QArg_Values.h"
#include "QInOut.h"
#include "QInOut_Records.h"

namespace qarven {

void Varr::SaveTo(TByteWriter& out) const
{
    // The letter has to match the one in RegisterValueRecords; LoadFrom itself begins with the
    // base part.
    out.Byte('v');
    TQarvObj::SaveTo(out);
    out.Real(Value);
}

void Varr::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Value = in.Real();
}

void Strn::SaveTo(TByteWriter& out) const
{
    out.Byte('s');
    TQarvObj::SaveTo(out);
    out.String(Value);
}

void Strn::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    Value = in.String();
}

void Tabl::SaveTo(TByteWriter& out) const
{
    out.Byte('t');
    TQarvObj::SaveTo(out);
    // LoadFrom reads the fields in this same order, so both lists have to change together.
    for (int32_t v : {N, XFirst, M, YFirst})
        out.Int32(v);
    for (long double v : {X0, X1, Y0, Y1, DX, DY})
        out.Real(v);
    // No count is written: the reader derives it from N and M, so Data has to hold N values when M
    // is 0, else N*M.
    for (long double v : Data)
        out.Real(v);
}

void Tabl::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    for (int32_t* v : {&N, &XFirst, &M, &YFirst})
        *v = in.Int32();
    for (long double* v : {&X0, &X1, &Y0, &Y1, &DX, &DY})
        *v = in.Real();
    // Refused before the product, where two negative sizes would give a positive count.
    if (N < 0 || M < 0)
        ThrowInputError();
    // N = 5 gives 5 values with M = 0 and 15 with M = 3. The product is formed in 64 bits because
    // two int32_t sizes can exceed 32.
    const int64_t count = M == 0 ? N : static_cast<int64_t>(N) * M;
    in.NeedItems(count, RealBytes);
    Data.resize(static_cast<size_t>(count));
    for (long double& v : Data)
        v = in.Real();
}

void Arrr::SaveTo(TByteWriter& out) const
{
    out.Byte('a');
    TQarvObj::SaveTo(out);
    out.Int32(Dims());
    for (int32_t bound : Lower)
        out.Int32(bound);
    for (int32_t bound : Upper)
        out.Int32(bound);
    // Stored one higher than the enum: real 1, string 2, complex 3.
    out.Int32(Kind + 1);
    switch (Kind) {
    case RealKind:
        for (long double v : Reals)
            out.Real(v);
        break;
    case StringKind:
        for (const std::string& s : Strings)
            out.String(s);
        break;
    default:
        for (const TComplex& z : Complexes)
            WriteComplex(out, z);
    }
}

void Arrr::LoadFrom(TLoadBuffer& in)
{
    TQarvObj::LoadFrom(in);
    const int32_t dims = in.Count(2 * sizeof(int32_t));  // a lower and an upper bound each
    Lower.resize(static_cast<size_t>(dims));
    Upper.resize(static_cast<size_t>(dims));
    for (int32_t& bound : Lower)
        bound = in.Int32();
    for (int32_t& bound : Upper)
        bound = in.Int32();
    // Widened before the subtraction, which would overflow for the lowest int32_t, and
    // range-checked before the narrowing: a stored 257 would otherwise become 256 and then 0, a
    // real array.
    const int64_t kind = static_cast<int64_t>(in.Int32()) - 1;
    if (kind < RealKind || kind > ComplexKind)
        ThrowInputError();
    Kind = static_cast<uint8_t>(kind);
    // Needs the bounds read above: 1..3 and 0..1 give 3 * 2 = 6 elements. A product beyond 64 bits
    // comes back as INT64_MAX.
    const int64_t count = ElementCount();
    switch (Kind) {
    case RealKind:
        in.NeedItems(count, RealBytes);
        Reals.resize(static_cast<size_t>(count));
        for (long double& v : Reals)
            v = in.Real();
        break;
    case StringKind:
        in.NeedItems(count, sizeof(int32_t));  // every string takes at least its length
        Strings.resize(static_cast<size_t>(count));
        for (std::string& s : Strings)
            s = in.String();
        break;
    default:
        in.NeedItems(count, ComplexBytes);
        Complexes.resize(static_cast<size_t>(count));
        for (TComplex& z : Complexes)
            z = ReadComplex(in);
    }
}

void RegisterValueRecords()
{
    RegisterObjectRecord('v', []() -> TQarvObj* { return new Varr; });
    RegisterObjectRecord('s', []() -> TQarvObj* { return new Strn; });
    RegisterObjectRecord('t', []() -> TQarvObj* { return new Tabl; });
    RegisterObjectRecord('a', []() -> TQarvObj* { return new Arrr; });
    RegisterObjectRecord('c', []() -> TQarvObj* { return new Compl; });
}

}  // namespace qarven
