// Complex variables, array elements and expressions through the language, and the complex variable's file
// record and display text.
#include "NumericFixture.h"

#include "QArg_Complex.h"
#include "QInOut.h"
#include "QNodes_Access.h"
#include "QNodes_ComplexExpr.h"
#include "QNodes_Element.h"
#include "QNodes_Scanner.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

using namespace qarven;
using namespace qarven::test;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

class ComplexLanguage : public NumericLanguage {
protected:
    void SetUp() override
    {
        NumericLanguage::SetUp();
        ImaginaryUnitReserved() = false;  // as the player does before each run
        w = complex("w");
    }
    static Compl* complex(const std::string& name, TComplex value = {})
    {
        auto* z = CreateObject<Compl>(&MainModule->Members, name);
        z->Value = value;
        return z;
    }
    // A complex array whose elements are all undefined.
    static Arrr* complexArray(const std::string& name, std::vector<int32_t> lower, std::vector<int32_t> upper)
    {
        auto* array = CreateObject<Arrr>(&MainModule->Members, name);
        array->Kind = Arrr::ComplexKind;
        array->Lower = std::move(lower);
        array->Upper = std::move(upper);
        array->Complexes.assign(static_cast<size_t>(array->ElementCount()), {UndefinedReal(), UndefinedReal()});
        return array;
    }
    // The value of a complex expression, by an assignment to w.
    TComplex value(const std::string& expression)
    {
        EXPECT_TRUE(ExecuteText("w := " + expression)) << expression << ": code " << code();
        return w->Value;
    }

    Compl* w = nullptr;
};

}  // namespace

TEST_F(ComplexLanguage, ExpressionsGiveTheirValues)
{
    real("x", 3);
    real("y", -4);
    complex("z", {1, 2});
    struct Case {
        const char* text;
        long double re, im;
    } exact[] = {
        {"i", 0, 1}, {"2", 2, 0}, {"x + i*y", 3, -4}, {"complex(x, y)", 3, -4}, {"-z", -1, -2}, {"conj(z)", 1, -2},
        {"z*(3 - i)", 5, 5}, {"z/(1 - i)", -0.5, 1.5}, {"z - z", 0, 0}, {"2*i^2 + 1", -1, 0},
        {"-i^2", 1, 0}, {"(z)", 1, 2}, {"complex(re(z), im(z)) + modulus(x + i*y)", 6, 2},
        // the power takes the argument in (0, 2pi], so that axis results are exact and 4^0.5 is -2
        {"4^0.5", -2, 0}, {"i^2", -1, 0}, {"(2 + 3*i)^0", 1, 0}, {"sqrt(4)", 2, 0}, {"sqrt(-4)", 0, 2},
        {"ln(-1)", 0, Pi}, {"exp(0*i)", 1, 0},
    };
    for (const Case& c : exact) {
        const TComplex v = value(c.text);
        EXPECT_EQ(v.Re, c.re) << c.text;
        EXPECT_EQ(v.Im, c.im) << c.text;
    }
    const Case near[] = {
        {"exp(i*pi)", -1, 0}, {"i^-1", 0, -1}, {"log(8*i, 2)", 3, Pi / 2 / std::log(2.0L)}, {"sqr(1 + i)", 0, 2},
        {"arcsin(2)", Pi / 2, 1.316957896924816708625046347L}, {"tan(pi/4)", 1, 0}, {"log2(8)", 3, 0}, {"lg(100)", 2, 0},
        {"sin(i)", 0, std::sinh(1.0L)}, {"cosh(i*pi)", -1, 0}, {"arccot(1)", Pi / 4, 0},
    };
    for (const Case& c : near) {
        const TComplex v = value(c.text);
        EXPECT_NEAR(v.Re, c.re, 1e-17L) << c.text;
        EXPECT_NEAR(v.Im, c.im, 1e-17L) << c.text;
    }
}

TEST_F(ComplexLanguage, RealValuesOfComplexNumbersInRealExpressions)
{
    complex("z", {-1, 0});
    EXPECT_EQ(EvaluateText("arg(z)"), Pi);
    EXPECT_EQ(EvaluateText("arg(0)"), 0);
    EXPECT_EQ(EvaluateText("arg(-1)"), Pi);  // -(1 + 0i) has a negative zero imaginary part
    EXPECT_EQ(EvaluateText("modulus(3 - 4*i) + re(2 + i) * im(5*i)"), 15);
    EXPECT_EQ(code(), 0);
    // A complex value is no real one.
    real("x", 0);
    EXPECT_FALSE(ExecuteText("x := z"));
    EXPECT_EQ(code(), 1);
}

TEST_F(ComplexLanguage, DeclarationsCreateVariablesOnce)
{
    real("x", 2);
    DeclareText("complex z = x*i + 1; complex u = z*z");
    ASSERT_EQ(code(), 0);
    auto* u = static_cast<Compl*>(FindObject(MainModule->Members, "u"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Value.Re, -3);
    EXPECT_EQ(u->Value.Im, 4);
    struct Case {
        const char* text;
        int32_t code;
    } failures[] = {
        {"complex z = 1", 6},          // the module holds the name
        {"complex true = 1", 6},       // the system module holds it
        {"complex z = (1 + i)/0", 16}, // the value's error comes before the name's
        {"complex v = complex(memory(), 0)", 125},
    };
    for (const Case& c : failures) {
        DeclareText(c.text);
        EXPECT_EQ(code(), c.code) << c.text;
    }
    EXPECT_FALSE(FindObject(MainModule->Members, "v"));
    EvaluateText("memory()");  // the definition flag was put back
    EXPECT_EQ(code(), 0);
}

TEST_F(ComplexLanguage, DivisionsAndFaults)
{
    // The quotient node refuses a zero divisor and gives 0 for an infinite one; the functions that divide
    // internally give the large value instead.
    EXPECT_FALSE(ExecuteText("w := (1 + 2*i)/(0*i)"));
    EXPECT_EQ(code(), 16);
    EXPECT_EQ(where(), 7);
    const TComplex zero = value("(1 + i)/complex(infinity, 0)");
    EXPECT_EQ(zero.Re, 0);
    EXPECT_EQ(zero.Im, 0);
    const TComplex large = value("coth(0)");
    EXPECT_EQ(large.Re, 1.1E309L);
    EXPECT_EQ(large.Im, 1.1E309L);
    // The logarithm to a base reports its faults as error 14 at itself; the others pass them on.
    for (const char* text : {"w := log(0, 2)", "w := log(2, 1)", "w := log(2, -1)"}) {
        EXPECT_FALSE(ExecuteText(text));
        EXPECT_EQ(code(), 14) << text;
        EXPECT_EQ(where(), 10) << text;
    }
    EXPECT_FALSE(ExecuteText("w := ln(0)"));
    EXPECT_EQ(code(), 154);
    EXPECT_EQ(ErrorState().errorName, "Floating point division by zero");
    real("x", 0);
    EXPECT_FALSE(ExecuteText("x := re(exp(20000 + i))"));
    EXPECT_EQ(code(), 154);
    EXPECT_EQ(ErrorState().errorName, "Floating point overflow");
    EXPECT_FALSE(ExecuteText("w := 0^0"));
    EXPECT_EQ(code(), 154);
}

TEST_F(ComplexLanguage, TheNameIIsReservedInsideComplexExpressionsOnly)
{
    Varr* x = real("x", 0);
    real("i", 5);
    EXPECT_FALSE(ExecuteText("w := complex(1, i)"));
    EXPECT_EQ(code(), 153);
    EXPECT_EQ(where(), 17);
    EXPECT_EQ(ErrorState().errorText, "w := complex(1, i)");
    // The refusal turned the reservation off, and so does the end of a complex expression.
    EXPECT_TRUE(ExecuteText("x := i"));
    EXPECT_TRUE(ExecuteText("w := 1 + i; x := i + 1"));
    EXPECT_EQ(x->Value, 6);
    EXPECT_EQ(w->Value.Im, 1);
    EXPECT_FALSE(ImaginaryUnitReserved());
}

TEST_F(ComplexLanguage, AFailedParseGivesTheNameIBack)
{
    Varr* x = real("x", 0);
    real("i", 0);
    for (const char* failing : {"w := complex(1, ", "w := (1 + i", "procedure p do w := 2 * _procedure"}) {
        SCOPED_TRACE(failing);
        if (std::string(failing).starts_with("procedure"))
            DeclareText(failing);
        else
            ExecuteText(failing);
        EXPECT_EQ(code(), 1);
        x->Value = 0;
        EXPECT_TRUE(ExecuteText("for i := 1 to 3 do x := x + i _for")) << "code " << code();
        EXPECT_EQ(x->Value, 6);
    }
}

TEST_F(ComplexLanguage, ArrayElements)
{
    Arrr* c = complexArray("c", {0, 1}, {2, 3});
    Arrr* d = complexArray("d", {1}, {3});
    real("x", 0);
    // [2, 3] of [0..2, 1..3] is the element 1 + 2*1 + 2*3 = 9
    EXPECT_TRUE(ExecuteText("c[2, 3] := 1 + i; w := c[2, 3]*2"));
    EXPECT_EQ(c->Complexes[8].Im, 1);
    EXPECT_EQ(w->Value.Re, 2);
    // Indexes round to the nearest integer, ties to even, after the range test.
    EXPECT_TRUE(ExecuteText("d[1.5] := i; d[2.5] := 2*i"));
    EXPECT_EQ(d->Complexes[1].Im, 2);
    EXPECT_TRUE(IsUndefined(d->Complexes[0].Re));
    struct Case {
        const char* text;
        int32_t code;
    } failures[] = {
        {"d[0.6] := i", 18}, {"d[1, 1] := i", 75}, {"w := c[0, 1]", 76}, {"w := d[3]", 76},
        {"x := re(d[1])", 76},
    };
    for (const Case& k : failures) {
        EXPECT_FALSE(ExecuteText(k.text));
        EXPECT_EQ(code(), k.code) << k.text;
    }
    // An element with one undefined part is undefined too.
    d->Complexes[2] = {1, UndefinedReal()};
    EXPECT_FALSE(ExecuteText("w := d[3]"));
    EXPECT_EQ(code(), 76);
}

TEST_F(ComplexLanguage, AnElementFixedForACallKeepsItsElement)
{
    Arrr* c = complexArray("c", {0, 1}, {2, 3});
    auto text = std::make_shared<const std::string>("c[2, 3]");
    TNode* children[] = {new TElementNode(text, 1, {1, nullptr}, c), new TNmbNode(text, 3, 2), new TNmbNode(text, 6, 3)};
    TCLeftArrayElementNode element(text, 1, children, 3, {1, nullptr});
    ClearError();
    EXPECT_THROW(element.CplAssign({1, 1}), EQarvenError);  // no element before the index is fixed
    EXPECT_EQ(code(), 75);
    element.ComputeIndex();
    EXPECT_EQ(element.ElementIndex, 9);
    element.CplAssign({1, -1});
    EXPECT_EQ(c->Complexes[8].Im, -1);
}

TEST_F(ComplexLanguage, KindsThatTheGrammarDoesNotUse)
{
    Varr* p = real("p", 2);
    int32_t pos = 1;
    auto text = std::make_shared<const std::string>("p");
    // The power of another kind reads the exponent where the node refers to, without evaluating it.
    TNode* powerArgs[] = {ICpl(text, pos, nullptr, 0, {1, nullptr}), ParseWith("p", pos, QRLeft)};
    ASSERT_TRUE(powerArgs[1]);
    std::unique_ptr<TNode> power(PowerCpl(text, pos, powerArgs, 2, {2, nullptr}));
    TComplex out;
    static_cast<TComplexArithm*>(power.get())->CplValue(out);
    EXPECT_EQ(out.Re, -1);
    EXPECT_EQ(out.Im, 0);
    p->Value = 3;
    static_cast<TComplexArithm*>(power.get())->CplValue(out);
    EXPECT_EQ(out.Im, -1);
    // A complex number from one real ignores a second argument.
    pos = 1;
    TNode* newArgs[] = {new TNmbNode(text, 1, 4), ParseWith("ln(0)", pos, QExpression)};
    ASSERT_TRUE(newArgs[1]);
    std::unique_ptr<TNode> single(NewCpl(text, pos, newArgs, 2, {2, nullptr}));
    static_cast<TComplexArithm*>(single.get())->CplValue(out);
    EXPECT_EQ(out.Re, 4);
    EXPECT_EQ(out.Im, 0);
}

TEST_F(ComplexLanguage, TheFileRecordAndTheDisplayText)
{
    Compl* z = complex("z", {1, -2});
    EXPECT_EQ(z->GetText(), "z= < 1,-2>");
    z->Value.Re = UndefinedReal();
    EXPECT_EQ(z->GetText(), "z= <,-2>");

    const std::string body = ModuleFileBody({z});
    TByteWriter record;
    record.Byte('c');
    record.String("z");
    record.Real(UndefinedReal());
    record.Real(-2);
    EXPECT_NE(body.find(record.Bytes()), std::string::npos);
    EXPECT_EQ(record.Bytes().size(), 5u + 1 + 20);

    ClearModules();
    LoadModuleBytes(body);
    auto* loaded = dynamic_cast<Compl*>(FindObject(MainModule->Members, "z"));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(IsUndefined(loaded->Value.Re));
    EXPECT_EQ(loaded->Value.Im, -2);
    std::unique_ptr<Compl> copy(loaded->Clone(nullptr));
    EXPECT_EQ(copy->GetText(), loaded->GetText());
}
