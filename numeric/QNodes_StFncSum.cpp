/*
 * Computes sums and products by running a control variable over a range and evaluating the term at
 * each value. GetReal saves the variable, lets forEachIndex drive it, gathers the terms that pass
 * the optional condition, and then puts the saved value back. The term and the condition see the
 * index only through the variable, so it has to be assigned before either is evaluated.
 */
#include "QNodes_StFncSum.h"

#include "Errors.h"
#include "FloatPolicy.h"
#include "QNodes_StFncBase.h"

#include <limits>
#include <optional>

namespace qarven {

namespace {

constexpr long double IndexLimit = 2147483647;
// The step of a real sum must move the variable: 0 would never end the loop.
constexpr long double SmallestStep = std::numeric_limits<long double>::denorm_min();
constexpr long double LargestStep = 1e4500L;

bool isProduct(int32_t kind) { return kind >= 5; }
bool overReals(int32_t kind) { return kind == 3 || kind == 4; }

// The variable's value, when it has one that can be read (it may be undefined).
std::optional<long double> readIfDefined(TRLeftNode& variable)
{
    // An unreadable variable is no reason to refuse the sum, so the error is cleared and the
    // missing value is reported as empty.
    try {
        return variable.GetReal();
    } catch (const std::exception&) {
        ClearError();
        return std::nullopt;
    }
}

}  // namespace

// The condition is child 4, except for kind 4, where the step takes that place and moves it to
// child 5. Null means that every term counts.
TNode* TSumMultNode::condition() const
{
    switch (Kind.value) {
    case 2:
    case 6:
        return Child(4);
    case 4:
        return Child(5);
    default:
        return nullptr;
    }
}

template <class Visit>
void TSumMultNode::forEachIndex(TRLeftNode& variable, Visit&& visit)
{
    auto pass = [&](long double index) {
        variable.AssignReal(index);
        visit();
    };
    if (overReals(Kind.value)) {
        const long double from = Child(2)->GetReal();
        const long double to = Child(3)->GetReal();
        // The step is positive and the bounds give the direction: from 1 to 0 by 0.25 visits 1,
        // 0.75, 0.5, 0.25, 0. If the step does not divide the range, the end is not visited: 0 to
        // 1 by 0.4 stops at 0.8.
        const long double step = GetRealInRange(Child(4), SmallestStep, LargestStep);
        if (from <= to) {
            for (long double x = from; x <= to; x += step)
                pass(x);
        } else {
            for (long double x = from; x >= to; x -= step)
                pass(x);
        }
        return;
    }
    // The bounds are read once, before the variable is first assigned, so they may depend on it.
    const int64_t from = RoundToInt32(GetRealInRange(Child(2), -IndexLimit, IndexLimit));
    const int64_t to = RoundToInt32(GetRealInRange(Child(3), -IndexLimit, IndexLimit));
    const int64_t direction = to >= from ? 1 : -1;
    // The end is tested after the pass, so from = to still gives one term.
    for (int64_t i = from;; i += direction) {
        pass(static_cast<long double>(i));
        if (i == to)
            break;
    }
}

long double TSumMultNode::GetReal()
{
    auto& variable = static_cast<TRLeftNode&>(*Child(1));
    const std::optional<long double> saved = readIfDefined(variable);
    const bool product = isProduct(Kind.value);
    TNode* const filter = condition();
    // The neutral element is also the result when the condition rejects every index.
    long double result = product ? 1 : 0;
    // An overflow of the accumulator is no fault of the term: it leaves as the math error it is.
    forEachIndex(variable, [&] {
        // A rejected index never evaluates the term, so a condition i <> 0 makes a term 1/i usable
        // over -2..2.
        if (filter && !filter->GetBool())
            return;
        const long double term = Child(0)->GetReal();
        result = CheckedFloat([&] { return product ? result * term : result + term; });
    });
    // A variable that had no readable value keeps the last index; a failed restore is dropped and
    // the result still stands.
    if (saved) {
        try {
            variable.AssignReal(*saved);
        } catch (const std::exception&) {
            ClearError();
        }
    }
    return result;
}

TNode* SumFnc(const SourceText& text, int32_t& pos, TNode** args, int32_t count, TUserData data)
{
    return FunctionNode<TSumMultNode>(text, pos, args, count, data);
}

}  // namespace qarven
