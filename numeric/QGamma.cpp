/*
 * Evaluates Γ and ln Γ for real arguments, and the stepped products behind n! and n!!. Gamma and
 * NodeGamma differ only in how they answer at and near the poles; both then rely on reducedGamma,
 * which moves the argument into [1, 2] and leaves the rest to GammaSeries. LnGamma is independent
 * of them: it picks a formula by range and does not form Γ(x) itself, which would overflow long
 * before its logarithm.
 */
#include "QGamma.h"

#include "FloatPolicy.h"

#include <array>
#include <cmath>

namespace qarven {

namespace {

// The Maclaurin coefficients of 1/Γ(1 + t).
constexpr std::array<long double, 30> ReciprocalGamma = {
    1.0L,
    0.5772156649015328606L,
    -0.6558780715202538811L,
    -0.04200263503409523553L,
    0.1665386113822914895L,
    -0.04219773455554433675L,
    -0.00962197152787697356L,
    0.00721894324666309954L,
    -0.00116516759185906511L,
    -0.00021524167411495097L,
    0.00012805028238811619L,
    -0.00002013485478078824L,
    -0.00000125049348214267L,
    0.0000011330272319817L,
    -2.0563384169776E-7L,
    6.11609510448E-9L,
    5.00200764447E-9L,
    -1.18127457049E-9L,
    1.0434267117E-10L,
    7.78226344E-12L,
    -3.69680562E-12L,
    5.1003703E-13L,
    -2.058326E-14L,
    -5.34812E-15L,
    1.22678E-15L,
    -1.1813E-16L,
    1.19E-18L,
    1.41E-18L,
    -2.3E-19L,
    2E-20L,
};

// Below this size the argument counts as a pole at 0.
constexpr long double TinyArgument = 1e-15L;

// Γ(x) by the recurrence that brings x into [1, 2], then the series. The recurrence stops early once its
// product has left the range, where the result is that 0 or infinity anyway (and huge arguments, for which
// x - 1 is x, cannot loop for ever).
long double reducedGamma(long double x)
{
    long double r = 1;
    while (x > 2 && std::isfinite(r)) {
        // Subtracting first applies Γ(x) = (x - 1)·Γ(x - 1): 3.5 gives r = 2.5·1.5 = 3.75 at x =
        // 1.5, and 3.75·0.88623 = 3.3234.
        x -= 1;
        r *= x;
    }
    while (x < 1 && r != 0) {
        // Here the division comes first, as Γ(x) = Γ(x + 1)/x: 0.5 gives r = 2 at x = 1.5. Zero or
        // a negative integer would end in a division by 0, so the callers test for poles
        // beforehand.
        r /= x;
        x += 1;
    }
    if (!std::isfinite(r) || r == 0)
        return r;
    return r * GammaSeries(x);
}

// Values too large to have a fraction, and minus infinity, pass as integers, so huge negative
// arguments count as poles.
bool isPole(long double x) { return x <= 0 && std::trunc(x) == x; }

// Cody and Hillstrom's coefficients (ALGAMA): rational approximations on (0.5, 1.5), (1.5, 4) and (4, 12),
// and the asymptotic correction above 12.
constexpr long double D1 = -0.5772156649015328605L;
constexpr std::array<long double, 8> P1 = {
    4.945235359296727046734888e0L, 2.018112620856775083915565e2L, 2.290838373831346393026739e3L,
    1.131967205903380828685045e4L, 2.855724635671635335736389e4L, 3.848496228443793359990269e4L,
    2.637748787624195437963534e4L, 7.225813979700288197698961e3L,
};
constexpr std::array<long double, 8> Q1 = {
    6.748212550303777196073036e1L, 1.113332393857199323513008e3L, 7.738757056935398733233834e3L,
    2.763987074403340708898585e4L, 5.499310206226157329794414e4L, 6.161122180066002127833352e4L,
    3.635127591501940507276287e4L, 8.785536302431013170870835e3L,
};
constexpr long double D2 = 0.4227843350984671394L;
constexpr std::array<long double, 8> P2 = {
    4.974607845568932035012064e0L, 5.424138599891070494101986e2L, 1.550693864978364947665077e4L,
    1.847932904445632425417223e5L, 1.088204769468828767498470e6L, 3.338152967987029735917223e6L,
    5.106661678927352456275255e6L, 3.074109054850539556250927e6L,
};
constexpr std::array<long double, 8> Q2 = {
    1.830328399370592604055942e2L, 7.765049321445005871323047e3L, 1.331903827966074194402448e5L,
    1.136705821321969608938755e6L, 5.267964117437946917577538e6L, 1.346701454311101692290052e7L,
    1.782736530353274213975932e7L, 9.533095591844353613395747e6L,
};
constexpr long double D4 = 1.791759469228055001L;
constexpr std::array<long double, 8> P4 = {
    1.474502166059939948905062e4L, 2.426813369486704502836312e6L, 1.214755574045093227939592e8L,
    2.663432449630976949898078e9L, 2.940378956634553899906876e10L, 1.702665737765398868392998e11L,
    4.926125793377430887588120e11L, 5.606251856223951465078242e11L,
};
constexpr std::array<long double, 8> Q4 = {
    2.690530175870899333379843e3L, 6.393885654300092398984238e5L, 4.135599930241388052042842e7L,
    1.120872109616147941376570e9L, 1.488613728678813811542398e10L, 1.016803586272438228077304e11L,
    3.417476345507377132798597e11L, 4.463158187419713286462081e11L,
};
constexpr std::array<long double, 7> C = {
    -1.910444077728e-03L,          8.4171387781295e-04L,           -5.952379913043012e-04L,
    7.93650793500350248e-04L,      -2.777777777777681622553e-03L, 8.333333333333333331554247e-02L,
    5.7083835261e-03L,
};
constexpr long double LnSqrtTwoPi = 0.9189385332046727418L;
constexpr long double Epsilon = 2.2e-16L;

// N(t)/M(t) of the degree-8 polynomials of one range, by Horner's rule from the given denominator start.
long double rational(const std::array<long double, 8>& p, const std::array<long double, 8>& q, long double t,
                     long double denominatorStart = 1)
{
    // Starting n at 0 and m at denominatorStart makes the numerator one degree lower than the
    // denominator, whose leading coefficient is that start.
    long double n = 0;
    long double m = denominatorStart;
    for (size_t i = 0; i < p.size(); ++i) {
        n = n * t + p[i];
        m = m * t + q[i];
    }
    return n / m;
}

}  // namespace

long double SteppedProduct(long double x, long double step)
{
    long double product = 1;
    // With step 2, x = 7 gives 7·5·3 = 105. For a huge x, x - step equals x, and only the overflow
    // check ends the loop.
    for (; x > 1; x -= step)
        product = CheckOverflow(product * x);
    return product;
}

long double FallingFactorial(long double x) { return x < 0 ? NegativeFactorial : SteppedProduct(x, 1); }

long double DoubleFactorial(long double x) { return x < 0 ? NegativeFactorial : SteppedProduct(x, 2); }

long double GammaSeries(long double x)
{
    const long double t = x - 1;
    long double p = 1;
    long double s = 0;
    // The last coefficient is 2e-20, so with t in [0, 1] the final term is already negligible; for
    // t above 1 the powers would grow instead.
    for (const long double c : ReciprocalGamma) {
        s += c * p;
        p *= t;
    }
    return 1 / s;
}

long double Gamma(long double x)
{
    // Tested before the poles, so 0 itself returns InfiniteValue and the throw below is left to
    // the negative integers.
    if (std::fabs(x) < TinyArgument)
        return x < 0 ? -InfiniteValue : InfiniteValue;
    if (isPole(x))
        throw EMathError(MathErrorKind::DivisionByZero);  // where the recurrence would divide by zero
    return reducedGamma(x);
}

long double NodeGamma(long double x)
{
    // A tiny negative x is not caught here: it goes through the recurrence to a large negative
    // value, where Gamma gives -InfiniteValue.
    if ((x > 0 && x < TinyArgument) || isPole(x))
        return InfiniteValue;
    return reducedGamma(x);
}

long double LnGamma(long double x)
{
    if (x <= 0)
        return InfiniteValue;
    if (x <= Epsilon)
        return -std::log(x);
    // ln Γ(x) = ln Γ(x + 1) - ln x moves a small x to the neighbourhood of 1, where P1/Q1 applies;
    // the next branch uses the same identity with the approximation around 2.
    if (x <= 0.5L)
        return -std::log(x) + x * (D1 + x * rational(P1, Q1, x));
    if (x <= 0.6796875L) {
        const long double t = x - 1;
        return -std::log(x) + t * (D2 + t * rational(P2, Q2, t));
    }
    if (x <= 1.5L) {
        // The factor t makes the result exactly 0 at x = 1, and in the next branch at x = 2, and
        // keeps its relative precision near those zeros.
        const long double t = x - 1;
        return t * (D1 + t * rational(P1, Q1, t));
    }
    if (x <= 4) {
        const long double t = x - 2;
        return t * (D2 + t * rational(P2, Q2, t));
    }
    // P4 and Q4 need a denominator that starts from -1, not 1. D4 is ln Γ(4) = ln 6.
    if (x <= 12)
        return D4 + (x - 4) * rational(P4, Q4, x - 4, -1);
    const long double square = x * x;  // overflows beyond about 1e2466
    // Horner's rule in 1/x², from C[6] to the constant C[5]. If the square is infinite, each
    // division gives 0 and s ends as C[5], while the overflow flag stays raised for the caller.
    long double s = C[6];
    for (size_t i = 0; i < 6; ++i)
        s = s / square + C[i];
    s /= x;
    const long double lnX = std::log(x);
    return s + LnSqrtTwoPi - lnX / 2 + x * (lnX - 1);
}

}  // namespace qarven
