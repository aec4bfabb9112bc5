// The plain data objects of the language: a real, a string, a table of one or two arguments, and an array of
// reals, strings or complex numbers, with the element, interpolation and integration helpers built on them.
#pragma once

#include "QArg.h"
#include "QArg_Complex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qarven {

class Varr : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new Varr; }
    Varr* Clone(TQarvList* list) const override;
    std::string GetText() const override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    long double Value = 0;
};

class Strn : public TQarvObj {
public:
    TQarvObj* CreateSameClass() const override { return new Strn; }
    Strn* Clone(TQarvList* list) const override;
    std::string GetText() const override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    std::string Value;
};

// A tabulated function on an equidistant grid: point k of the x axis (1-based) lies at X0 + (k - 1)*DX.
// Data holds N values when M is 0 (one argument), else N*M values with point (i, j) at (i - 1) + N*(j - 1).
// XFirst and YFirst are the indices the language gives the first point of each axis.
class Tabl : public TQarvObj {
public:
    Tabl();  // as TablReset, with XFirst and YFirst 0

    TQarvObj* CreateSameClass() const override { return new Tabl; }
    Tabl* Clone(TQarvList* list) const override;
    // Takes the points, bounds and steps of other (the name stays).
    void AssignPayload(const Tabl& other);
    std::string GetText() const override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;

    std::vector<long double> Data;
    int32_t N = 0, XFirst = 0, M = 0, YFirst = 0;
    long double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0, DX = 0, DY = 0;
};

// Elements are numbered by position, 1-based over the whole block, first index fastest. The data vector of
// the array's Kind holds ElementCount() elements; the other two are empty.
class Arrr : public TQarvObj {
public:
    enum ElementKind : uint8_t { RealKind = 0, StringKind = 1, ComplexKind = 2 };

    TQarvObj* CreateSameClass() const override { return new Arrr; }
    Arrr* Clone(TQarvList* list) const override;
    // Takes the bounds, kind and elements of other (the name stays).
    void AssignPayload(const Arrr& other);
    std::string GetText() const override;
    void SaveTo(TByteWriter& out) const override;
    void LoadFrom(TLoadBuffer& in) override;
    // A replacement of another Kind is error 67.
    TQarvObj* Resolve(const std::string& text, int32_t pos) override;

    int32_t Dims() const { return static_cast<int32_t>(Lower.size()); }
    // The product of the dimensions' sizes; 0 without dimensions or with an empty dimension.
    int64_t ElementCount() const;
    // The 0-based data index of position n of a 1-D array, of (i, j) of a 2-D array; -1 when there is none.
    int64_t ItemIndex(int32_t n) const;
    int64_t ItemIndex2D(int32_t i, int32_t j) const;
    // The long double or std::string at that place of a real or string array; none for complex arrays.
    void* ItemAddr(int32_t n);
    void* ItemAddr2D(int32_t i, int32_t j);
    // Drops bounds and data; the array has no dimensions afterwards.
    void FreeData();

    std::vector<int32_t> Lower, Upper;
    uint8_t Kind = RealKind;
    std::vector<long double> Reals;
    std::vector<std::string> Strings;
    std::vector<TComplex> Complexes;
};

// Makes the file records of these classes and of Compl known to the application-file reader ('v', 's', 't',
// 'a', 'c').
void RegisterValueRecords();

// An element as text: empty for no array, a missing element, an undefined real and complex arrays; a real by
// RealToStr when digits < 1, else in digits characters; a string as it is.
std::string ArrayItemText(const Arrr* array, int32_t n, int32_t digits);
std::string ArrayItemText2D(const Arrr* array, int32_t i, int32_t j, int32_t digits);

// Two points of 0 on [0, 1], one argument; XFirst and YFirst keep their values.
void TablReset(Tabl& table);

long double TablIndexToX(const Tabl& table, long double index);
long double TablXToIndex(const Tabl& table, long double x);
long double TablIndexToY(const Tabl& table, long double index);
long double TablYToIndex(const Tabl& table, long double y);

// Linear (bilinear) interpolation; beyond the ends the first or last cell goes on. An axis of one point gives
// its value throughout; a table without points gives 0.
long double TablValueAt(const Tabl& table, long double x);
long double TablValueAt2D(const Tabl& table, long double x, long double y);

// The integral of a one-argument table over its whole range by Simpson's rule (the last cell of an even
// number of points by a trapezoid), plus a*(X1 - X0). Two points give the trapezoid, fewer give 0.
long double TablIntegral(const Tabl& table, long double a);
// The integral of the interpolated table from x1 to x2, plus a*(x2 - x1): partial cells at the ends by
// trapezoids, whole cells by Simpson's rule (an odd count's last cell by a trapezoid). Ends beyond the table
// take the continued end cells; x1 > x2 gives the negative of the integral from x2 to x1.
long double TablIntegralBetween(const Tabl& table, long double a, long double x1, long double x2);

// Exchanges the two arguments of a two-argument table; a one-argument table stays as it is.
void TablTranspose(Tabl& table);

}  // namespace qarven
