#include "QArg_Values.h"

#include "Errors.h"
#include "FileHelpers.h"
#include "NumberText.h"
#include "TextUtils.h"

#include <algorithm>
#include <cmath>

namespace qarven {

Varr* Varr::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Varr*>(TQarvObj::Clone(list));
    copy->Value = Value;
    return copy;
}

std::string Varr::GetText() const { return Name + "=" + RealToStr(Value); }

Strn* Strn::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Strn*>(TQarvObj::Clone(list));
    copy->Value = Value;
    return copy;
}

std::string Strn::GetText() const { return Name + "='" + QuoteDoubling(Value) + "'"; }

Tabl::Tabl() { TablReset(*this); }

Tabl* Tabl::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Tabl*>(TQarvObj::Clone(list));
    copy->AssignPayload(*this);
    return copy;
}

void Tabl::AssignPayload(const Tabl& other)
{
    Data = other.Data;
    N = other.N;
    XFirst = other.XFirst;
    M = other.M;
    YFirst = other.YFirst;
    X0 = other.X0;
    X1 = other.X1;
    Y0 = other.Y0;
    Y1 = other.Y1;
    DX = other.DX;
    DY = other.DY;
}

namespace {
std::string axisRangeText(int32_t first, int32_t points, long double low, long double high)
{
    const long double last = static_cast<long double>(first) + points - 1;
    return "[" + RealToStr(first) + ".." + RealToStr(last) + "]:" + RealToStr(low) + ".." + RealToStr(high) +
           "," + RealToStr(points);
}
}  // namespace

std::string Tabl::GetText() const
{
    std::string text = "TABLE:" + Name + "(x";
    if (M == 0)
        text += "),x" + axisRangeText(XFirst, N, X0, X1);
    else
        text += ",y),x" + axisRangeText(XFirst, N, X0, X1) + ";y" + axisRangeText(YFirst, M, Y0, Y1);
    // The number texts keep a sign position; the display text has no blanks at all.
    return StripBlanks(text);
}

Arrr* Arrr::Clone(TQarvList* list) const
{
    auto* copy = static_cast<Arrr*>(TQarvObj::Clone(list));
    copy->AssignPayload(*this);
    return copy;
}

void Arrr::AssignPayload(const Arrr& other)
{
    Lower = other.Lower;
    Upper = other.Upper;
    Kind = other.Kind;
    Reals = other.Reals;
    Strings = other.Strings;
    Complexes = other.Complexes;
}

std::string Arrr::GetText() const
{
    std::string text = Name + "=array[";
    for (int32_t d = 0; d < Dims(); ++d) {
        if (d > 0)
            text += ",";
        text += std::to_string(Lower[d]) + ".." + std::to_string(Upper[d]);
    }
    text += "]of ";
    switch (Kind) {
    case RealKind: return text + "numbers";
    case StringKind: return text + "strings";
    default: return text + "complex";
    }
}

TQarvObj* Arrr::Resolve(const std::string& text, int32_t pos)
{
    auto* found = static_cast<Arrr*>(TQarvObj::Resolve(text, pos));
    if (found->Kind != Kind)
        RaiseError(text, pos, 67);
    return found;
}

namespace {
int64_t extent(const Arrr& array, int32_t d)
{
    return std::max<int64_t>(0, static_cast<int64_t>(array.Upper[d]) - array.Lower[d] + 1);
}
}  // namespace

int64_t Arrr::ElementCount() const
{
    if (Dims() <= 0)
        return 0;
    int64_t count = 1;
    for (int32_t d = 0; d < Dims(); ++d)
        if (__builtin_mul_overflow(count, extent(*this, d), &count))
            return INT64_MAX;
    return count;
}

int64_t Arrr::ItemIndex(int32_t n) const
{
    if (Dims() != 1 || n <= 0 || n > ElementCount())
        return -1;
    return n - 1;
}

int64_t Arrr::ItemIndex2D(int32_t i, int32_t j) const
{
    // Each index is checked on its own: an i beyond the first dimension must not reach into the next column.
    if (Dims() != 2 || i <= 0 || i > extent(*this, 0) || j <= 0 || j > extent(*this, 1))
        return -1;
    return (i - 1) + extent(*this, 0) * (j - 1);
}

namespace {
void* itemAt(Arrr& array, int64_t index)
{
    if (index < 0)
        return nullptr;
    switch (array.Kind) {
    case Arrr::RealKind: return &array.Reals[static_cast<size_t>(index)];
    case Arrr::StringKind: return &array.Strings[static_cast<size_t>(index)];
    default: return nullptr;
    }
}

std::string itemText(const Arrr* array, int64_t index, int32_t digits)
{
    if (index < 0)
        return {};
    switch (array->Kind) {
    case Arrr::RealKind: {
        const long double& x = array->Reals[static_cast<size_t>(index)];
        if (IsUndefined(x))
            return {};
        return digits < 1 ? RealToStr(x) : RealToText(digits, x);
    }
    case Arrr::StringKind: return array->Strings[static_cast<size_t>(index)];
    default: return {};
    }
}
}  // namespace

void* Arrr::ItemAddr(int32_t n) { return itemAt(*this, ItemIndex(n)); }

void* Arrr::ItemAddr2D(int32_t i, int32_t j) { return itemAt(*this, ItemIndex2D(i, j)); }

void Arrr::FreeData()
{
    Lower.clear();
    Upper.clear();
    Reals.clear();
    Strings.clear();
    Complexes.clear();
}

std::string ArrayItemText(const Arrr* array, int32_t n, int32_t digits)
{
    return array ? itemText(array, array->ItemIndex(n), digits) : std::string();
}

std::string ArrayItemText2D(const Arrr* array, int32_t i, int32_t j, int32_t digits)
{
    return array ? itemText(array, array->ItemIndex2D(i, j), digits) : std::string();
}

void TablReset(Tabl& table)
{
    table.Data.assign(2, 0.0L);
    table.N = 2;
    table.M = 0;
    table.X0 = 0;
    table.X1 = 1.0L;
    table.Y0 = 0;
    table.Y1 = 0;
    table.DX = 1.0L;
    table.DY = 0;
}

long double TablIndexToX(const Tabl& table, long double index)
{
    return (index - table.XFirst) * table.DX + table.X0;
}

long double TablXToIndex(const Tabl& table, long double x) { return (x - table.X0) / table.DX + table.XFirst; }

long double TablIndexToY(const Tabl& table, long double index)
{
    return (index - table.YFirst) * table.DY + table.Y0;
}

long double TablYToIndex(const Tabl& table, long double y) { return (y - table.Y0) / table.DY + table.YFirst; }

namespace {
// The grid cell that a fractional 1-based point u falls into, clamped to the first and last cell, as 0-based
// indices of its two points and the fraction of the way from the first to the second (beyond 0 or 1 outside
// the cell). An axis of one point has one degenerate cell.
struct Cell {
    int32_t low = 0;
    int32_t high = 0;
    long double fraction = 0;
};

Cell cellAt(long double u, int32_t points)
{
    if (points < 2)
        return {};
    int32_t k = 1;  // also for a NaN
    if (u >= points - 1)
        k = points - 1;
    else if (u > 1)
        k = static_cast<int32_t>(std::trunc(u));
    return {k - 1, k, u - k};
}

// The interpolated value at the fractional 1-based point u of a one-argument table.
long double valueAtPoint(const Tabl& table, long double u)
{
    if (table.N < 1)
        return 0;
    const Cell c = cellAt(u, table.N);
    const std::vector<long double>& d = table.Data;
    return d[c.low] + c.fraction * (d[c.high] - d[c.low]);
}

// Simpson's rule over the points p..q (0-based, q - p even) with step 1.
long double simpson(const std::vector<long double>& d, int32_t p, int32_t q)
{
    if (q <= p)
        return 0;
    long double odd = 0, even = 0;
    for (int32_t k = p + 1; k < q; k += 2)
        odd += d[k];
    for (int32_t k = p + 2; k < q; k += 2)
        even += d[k];
    return (d[p] + d[q] + 4 * odd + 2 * even) / 3;
}

// Points p..q by Simpson's rule, the last cell by a trapezoid when their number of cells is odd (step 1).
long double simpsonWithTrapezoid(const std::vector<long double>& d, int32_t p, int32_t q)
{
    if ((q - p) % 2 == 0)
        return simpson(d, p, q);
    return simpson(d, p, q - 1) + (d[q - 1] + d[q]) / 2;
}

// An integral-valued real as an index within lo..hi; a NaN gives lo.
int32_t clampedIndex(long double u, int32_t lo, int32_t hi)
{
    if (!(u > lo))
        return lo;
    if (u >= hi)
        return hi;
    return static_cast<int32_t>(u);
}

// The integral of the interpolated table over 0-based fractional points from ua to ub (ua <= ub), step 1.
long double integralOverPoints(const Tabl& table, long double ua, long double ub)
{
    const std::vector<long double>& d = table.Data;
    const int32_t p = clampedIndex(std::ceil(ua), 0, table.N);       // first point at or after ua
    const int32_t q = clampedIndex(std::floor(ub), -1, table.N - 1);  // last point at or before ub
    const long double va = valueAtPoint(table, ua + 1), vb = valueAtPoint(table, ub + 1);
    if (p > q)
        return (va + vb) / 2 * (ub - ua);
    return (va + d[p]) / 2 * (p - ua) + simpsonWithTrapezoid(d, p, q) + (d[q] + vb) / 2 * (ub - q);
}
}  // namespace

long double TablValueAt(const Tabl& table, long double x)
{
    return valueAtPoint(table, (x - table.X0) / table.DX + 1);
}

long double TablValueAt2D(const Tabl& table, long double x, long double y)
{
    if (table.N < 1)
        return 0;
    const int32_t rows = std::max(table.M, 1);
    const Cell cx = cellAt((x - table.X0) / table.DX + 1, table.N);
    const Cell cy = cellAt((y - table.Y0) / table.DY + 1, rows);
    auto d = [&](int32_t i, int32_t j) {
        return table.Data[static_cast<size_t>(i) + static_cast<size_t>(table.N) * static_cast<size_t>(j)];
    };
    const long double c = cx.fraction, f = cy.fraction;
    return f * (c * d(cx.high, cy.high) + (1 - c) * d(cx.low, cy.high)) +
           (1 - f) * (c * d(cx.high, cy.low) + (1 - c) * d(cx.low, cy.low));
}

long double TablIntegral(const Tabl& table, long double a)
{
    const long double whole = table.N < 1 ? 0 : simpsonWithTrapezoid(table.Data, 0, table.N - 1) * table.DX;
    return whole + a * (table.X1 - table.X0);
}

long double TablIntegralBetween(const Tabl& table, long double a, long double x1, long double x2)
{
    if (table.N < 1)
        return a * (x2 - x1);
    // Over points the integral runs in the direction of the grid; dx = DX*du turns it into the one over x.
    const long double u1 = (x1 - table.X0) / table.DX, u2 = (x2 - table.X0) / table.DX;
    const long double overPoints =
        u1 <= u2 ? integralOverPoints(table, u1, u2) : -integralOverPoints(table, u2, u1);
    return overPoints * table.DX + a * (x2 - x1);
}

void TablTranspose(Tabl& table)
{
    if (table.M == 0)
        return;
    std::vector<long double> swapped(table.Data.size());
    for (int32_t j = 0; j < table.M; ++j)
        for (int32_t i = 0; i < table.N; ++i)
            swapped[j + static_cast<size_t>(table.M) * i] = table.Data[i + static_cast<size_t>(table.N) * j];
    table.Data = std::move(swapped);
    std::swap(table.N, table.M);
    std::swap(table.XFirst, table.YFirst);
    std::swap(table.X0, table.Y0);
    std::swap(table.X1, table.Y1);
    std::swap(table.DX, table.DY);
}

}  // namespace qarven
