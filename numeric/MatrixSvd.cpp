/*
 * Finds singular values by reducing a matrix to bidiagonal form with Householder reflections,
 * expanding the stored reflection vectors into U and V, and running shifted QR steps that shrink
 * the super-diagonal. The constructor hands Decompose a scratch copy, which it overwrites while
 * filling S, U and V. The phases depend on their order, since each one reads what the one before
 * left in s, e, U and V. Indices inside Decompose count from 1, but the column routines it calls
 * count from 0, hence the many - 1 terms in their arguments.
 */
#include "MatrixSvd.h"

#include "MatrixBlas.h"

#include <algorithm>
#include <cmath>

namespace qarven {

namespace {

// Counts QR steps for one singular value, since the counter restarts whenever a value converges.
constexpr int MaxIterations = 30;
// An absolute limit, not one relative to the largest singular value.
constexpr long double NegligibleSingular = 1e-9L;

long double& at(TMyMatrix& m, int32_t i, int32_t j)
{
    return m.Items[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
}

void makeUnitColumn(TMyMatrix& m, int32_t j)
{
    for (int32_t i = 1; i <= m.Rows(); ++i)
        at(m, i, j) = 0;
    at(m, j, j) = 1;
}

}  // namespace

// N and P are declared ahead of S, U and V, so they are set before the sizes are computed from
// them. S has a spare entry when P > N: a 2 × 4 matrix gives 3 entries, a 4 × 2 matrix gives 2.
TSVD::TSVD(const TMyMatrix& a)
    : N(a.Rows()),
      P(a.Cols()),
      S(static_cast<size_t>(std::max(0, std::min(N + 1, P))), 0.0L),
      U(N, N),
      V(P, P)
{
    TMyMatrix work = a;
    Decompose(work);
}

void TSVD::Decompose(TMyMatrix& a)
{
    const int32_t n = N, p = P;
    if (n < 1 || p < 1) {
        for (int32_t j = 1; j <= n; ++j)
            makeUnitColumn(U, j);
        for (int32_t j = 1; j <= p; ++j)
            makeUnitColumn(V, j);
        return;
    }
    std::vector<long double> superDiagonal(static_cast<size_t>(p), 0.0L), work(static_cast<size_t>(n), 0.0L);
    // 1-based views, as the algorithm is written: s the diagonal, e the super-diagonal, x the working matrix.
    auto s = [&](int32_t k) -> long double& { return S[static_cast<size_t>(k - 1)]; };
    auto e = [&](int32_t k) -> long double& { return superDiagonal[static_cast<size_t>(k - 1)]; };
    auto x = [&](int32_t i, int32_t j) -> long double& { return at(a, i, j); };
    auto u = [&](int32_t i, int32_t j) -> long double& { return at(U, i, j); };
    auto v = [&](int32_t i, int32_t j) -> long double& { return at(V, i, j); };

    // Householder reduction to bidiagonal form: the diagonal in s, the super-diagonal in e.
    const int32_t nct = std::min(n - 1, p);
    // Columns 1 ... nct and rows 1 ... nrt are reduced. A 5 × 3 matrix gives nct = 3 and nrt = 1,
    // a 3 × 5 matrix gives nct = 2 and nrt = 3.
    const int32_t nrt = std::max(0, std::min(p - 2, n));
    const int32_t lu = std::max(nct, nrt);
    for (int32_t l = 1; l <= lu; ++l) {
        if (l <= nct) {
            s(l) = Dnrm2Col(n - l + 1, a, l - 1, l - 1);
            if (s(l) != 0) {
                // Taking the sign of x(l, l) makes the scaled pivot non-negative, so 1 + x(l, l)
                // cannot cancel and is at least 1 when it later serves as a divisor.
                if (x(l, l) != 0)
                    s(l) = Dsign(s(l), x(l, l));
                DscalCol(n - l + 1, a, l - 1, l - 1, 1 / s(l));
                x(l, l) = 1 + x(l, l);
            }
            s(l) = -s(l);
        }
        for (int32_t j = l + 1; j <= p; ++j) {
            if (l <= nct && s(l) != 0) {
                const long double t = -DdotCol(n - l + 1, a, l - 1, l - 1, j - 1) / x(l, l);
                DaxpyCol(n - l + 1, a, l - 1, l - 1, j - 1, t);
            }
            // Row l is gathered in e after the column reflection, ready for the row reflection
            // formed below.
            e(j) = x(l, j);
        }
        if (l <= nct)
            for (int32_t i = l; i <= n; ++i)
                u(i, l) = x(i, l);
        if (l <= nrt) {
            e(l) = Dnrm2Vec(p - l, superDiagonal, l);
            if (e(l) != 0) {
                if (e(l + 1) != 0)
                    e(l) = Dsign(e(l), e(l + 1));
                DscalVec(p - l, superDiagonal, l, 1 / e(l));
                e(l + 1) = 1 + e(l + 1);
            }
            e(l) = -e(l);
            if (l + 1 <= n && e(l) != 0) {
                // work collects the sum of columns l + 1 ... p weighted by e, and the second loop
                // then subtracts a multiple of it from each of these columns. Its 0-based position
                // l stands for row l + 1.
                std::fill(work.begin() + l, work.end(), 0.0L);
                for (int32_t j = l + 1; j <= p; ++j)
                    DaxpyColToVec(n - l, a, j - 1, work, l, e(j));
                for (int32_t j = l + 1; j <= p; ++j)
                    DaxpyVecToCol(n - l, work, a, j - 1, l, -e(j) / e(l + 1));
            }
            for (int32_t i = l + 1; i <= p; ++i)
                v(i, l) = e(i);
        }
    }

    // The final bidiagonal matrix of order m.
    int32_t m = std::min(p, n + 1);
    // The reflections stop before the last entries of the bidiagonal form, so these are read
    // straight from the reduced matrix. When P > N, row N + 1 does not exist and its diagonal
    // entry is 0.
    if (nct < p)
        s(nct + 1) = x(nct + 1, nct + 1);
    if (n < m)
        s(m) = 0;
    if (nrt + 1 < m)
        e(nrt + 1) = x(nrt + 1, m);
    e(m) = 0;

    // U from the Householder vectors of the columns.
    for (int32_t j = nct + 1; j <= n; ++j)
        makeUnitColumn(U, j);
    // Going from the last reflection to the first lets column l hold its vector until the columns
    // to its right have been updated with it.
    for (int32_t l = nct; l >= 1; --l) {
        if (s(l) == 0) {
            makeUnitColumn(U, l);
            continue;
        }
        for (int32_t j = l + 1; j <= n; ++j) {
            const long double t = -DdotCol(n - l + 1, U, l - 1, l - 1, j - 1) / u(l, l);
            DaxpyCol(n - l + 1, U, l - 1, l - 1, j - 1, t);
        }
        // The reflection maps unit vector l to itself minus the stored vector, so negating the
        // column and adding 1 at the pivot gives column l of the product.
        DscalCol(n - l + 1, U, l - 1, l - 1, -1);
        u(l, l) = 1 + u(l, l);
        for (int32_t i = 1; i < l; ++i)
            u(i, l) = 0;
    }

    // V from the Householder vectors of the rows.
    for (int32_t l = p; l >= 1; --l) {
        if (l <= nrt && e(l) != 0)
            for (int32_t j = l + 1; j <= p; ++j) {
                const long double t = -DdotCol(p - l, V, l, l - 1, j - 1) / v(l + 1, l);
                DaxpyCol(p - l, V, l, l - 1, j - 1, t);
            }
        // Row reflection l touches only coordinates l + 1 ... p, so column l becomes a unit column
        // once its vector has been used.
        makeUnitColumn(V, l);
    }

    // QR iteration on the bidiagonal matrix, deflating one singular value at a time.
    int iter = 0;
    // m is the order of the leading block still unfinished. Only a QR step raises iter; the other
    // cases clear negligible elements or lower m.
    while (m > 0 && iter < MaxIterations) {
        // l: the last negligible super-diagonal element before m (0 when none).
        int32_t l = m - 1;
        for (; l >= 1; --l) {
            const long double test = std::fabs(s(l)) + std::fabs(s(l + 1));
            // An element is negligible when adding its magnitude to that of its neighbours leaves
            // the sum unchanged in working precision, so the test adapts to the size of the
            // entries.
            if (test + std::fabs(e(l)) == test) {
                e(l) = 0;
                break;
            }
        }
        int kase;
        // Nothing couples s(m) to the rest of the block any more, which also holds for m = 1,
        // where the search ends at l = 0.
        if (l == m - 1) {
            kase = 4;
        } else {
            int32_t ls = m;
            for (; ls >= l + 1; --ls) {
                const long double test = (ls != m ? std::fabs(e(ls)) : 0) + (ls != l + 1 ? std::fabs(e(ls - 1)) : 0);
                if (test + std::fabs(s(ls)) == test) {
                    s(ls) = 0;
                    break;
                }
            }
            // The search ran out without a break, so no diagonal element of the block is
            // negligible.
            if (ls == l) {
                kase = 3;
            } else if (ls == m) {
                kase = 1;
            } else {
                kase = 2;
                l = ls;
            }
        }
        // l now is the first index of the block l ... m. In case 2 the negligible element is
        // therefore s(l - 1), and in case 4 l = m.
        l = l + 1;

        switch (kase) {
        case 1: {  // a negligible s(m): chase e(m - 1) away
            long double f = e(m - 1);
            e(m - 1) = 0;
            // Each rotation merges f into s(k) and leaves a new f one row higher, until the top of
            // the block is reached. Columns k and m of V turn along with it.
            for (int32_t k = m - 1; k >= l; --k) {
                TRotation r{s(k), f};
                Drotg(r);
                s(k) = r.a;
                if (k != l) {
                    f = -r.s * e(k - 1);
                    e(k - 1) = r.c * e(k - 1);
                }
                DrotCol(p, V, k - 1, m - 1, r.c, r.s);
            }
            break;
        }
        case 2: {  // a negligible s(l - 1): split there
            long double f = e(l - 1);
            e(l - 1) = 0;
            for (int32_t k = l; k <= m; ++k) {
                // Here f moves down the block instead, and columns k and l - 1 of U take the
                // rotation.
                TRotation r{s(k), f};
                Drotg(r);
                s(k) = r.a;
                f = -r.s * e(k);
                e(k) = r.c * e(k);
                DrotCol(n, U, k - 1, l - 2, r.c, r.s);
            }
            break;
        }
        case 3: {  // one QR step with the shift from the trailing 2 × 2 block
            const long double scale = std::max({std::fabs(s(m)), std::fabs(s(m - 1)), std::fabs(e(m - 1)),
                                                std::fabs(s(l)), std::fabs(e(l))});
            const long double scale2 = scale * scale;
            const long double b =
                ((s(m - 1) + s(m)) * (s(m - 1) - s(m)) + e(m - 1) * e(m - 1)) / (2 * scale2);
            const long double sme = s(m) * e(m - 1);
            const long double c = sme * sme / (scale2 * scale2);
            long double shift = 0;
            if (b != 0 || c != 0) {
                long double t = std::sqrt(b * b + c);
                // Giving t the sign of b keeps b + t from cancelling. The enclosing test excludes
                // the case where both b and c are 0 and the quotient would be 0/0.
                if (b < 0)
                    t = -t;
                shift = c / (b + t);
            }
            // f and g share the divisor scale², which leaves the first rotation unchanged because
            // c and s depend only on their ratio.
            long double f = (s(l) + s(m)) * (s(l) - s(m)) / scale2 - shift;
            long double g = s(l) * e(l) / scale2;
            // The first rotation creates an element outside the bidiagonal form. Alternating
            // rotations on V and U push it one place down per pass, and the last f becomes e(m -
            // 1).
            for (int32_t k = l; k <= m - 1; ++k) {
                TRotation r{f, g};
                Drotg(r);
                if (k != l)
                    e(k - 1) = r.a;
                f = r.c * s(k) + r.s * e(k);
                e(k) = r.c * e(k) - r.s * s(k);
                g = r.s * s(k + 1);
                s(k + 1) = r.c * s(k + 1);
                DrotCol(p, V, k - 1, k, r.c, r.s);
                TRotation q{f, g};
                Drotg(q);
                s(k) = q.a;
                f = q.c * e(k) + q.s * s(k + 1);
                s(k + 1) = -q.s * e(k) + q.c * s(k + 1);
                g = q.s * e(k + 1);
                e(k + 1) = q.c * e(k + 1);
                // m can be N + 1, and for k = N there is no column k + 1 in U.
                if (k < n)
                    DrotCol(n, U, k - 1, k, q.c, q.s);
            }
            e(m - 1) = f;
            ++iter;
            break;
        }
        default:  // convergence: make the value positive
            // Negating the matching column of V together with the value leaves the product
            // U·diag(S)·Vᵀ unchanged.
            if (s(l) < 0) {
                s(l) = -s(l);
                DscalCol(p, V, 0, l - 1, -1);
            }
            iter = 0;
            --m;
            break;
        }
    }

    // Descending order by insertion; the columns of U and V travel with their values.
    const int32_t count = std::min(n, p);
    // The strict comparison leaves equal values in place. The spare 0 that S holds when P > N lies
    // beyond count and stays last.
    for (int32_t k = 2; k <= count; ++k)
        for (int32_t j = k; j > 1 && s(j - 1) < s(j); --j) {
            std::swap(s(j - 1), s(j));
            DswapCol(p, V, j - 2, j - 1);
            DswapCol(n, U, j - 2, j - 1);
        }
}

TMyVector TSVD::VectorS() const
{
    TMyVector s(static_cast<int32_t>(S.size()));
    s.Items = S;
    return s;
}

TMyMatrix TSVD::MatrixS() const
{
    TMyMatrix s(N, P);
    for (int32_t k = 0; k < std::min(N, P); ++k)
        s.Put(k, k, S[static_cast<size_t>(k)]);
    return s;
}

TMyVector TSVD::Solve(const TMyVector& b) const
{
    // The transpose supplies the P × N shape. Its diagonal is then overwritten, so singular values
    // 4 and 0 become 0.25 and 0.
    TMyMatrix pseudoInverse = MatrixS().Transpose();
    for (int32_t k = 0; k < std::min(N, P); ++k) {
        const long double sk = S[static_cast<size_t>(k)];
        pseudoInverse.Put(k, k, sk > NegligibleSingular ? 1 / sk : 0.0L);
    }
    return V.Mul(pseudoInverse).Mul(U.Transpose()).MulVector(b);
}

}  // namespace qarven
