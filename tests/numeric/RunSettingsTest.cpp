// The run-time limits, the random generator and the noise settings, through the front door.
#include "NumericFixture.h"

#include "QCommands.h"
#include "Random.h"
#include "RunResets.h"
#include "RunSettings.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace qarven;
using namespace qarven::test;

namespace {

constexpr long double TwoToMinus32 = 0x1p-32L;

// Seeds whose next draw is a chosen value, found by running the generator's step backwards
// (134775813 · 3645876429 = 1 modulo 2^32).
constexpr uint32_t SeedBefore(uint32_t next) { return (next - 1u) * 3645876429u; }

class RunSettings : public NumericLanguage {
protected:
    void SetUp() override
    {
        NumericLanguage::SetUp();
        ResetRunSettings();
    }
    void TearDown() override { ResetRunSettings(); }
};

TEST_F(RunSettings, LimitsTakeWholeNumbersFromZeroTo2147483647)
{
    struct Case {
        const char* value;
        int32_t stored;  // -1: error 18, the limit unchanged
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"0", 0}, {"2147483647", 2147483647}, {"0.4", 0},
        {"-1", -1}, {"2147483648", -1}, {"-0.5", -1}, {"infinity", -1},
    };
    for (const char* limit : {"recursionLimit", "evaluationLimit"}) {
        int32_t& storage = std::string(limit) == "recursionLimit" ? RecursionLimit() : MalLimit();
        for (const Case& c : cases) {
            ClearError();
            storage = 77;
            const std::string text = std::string(limit) + " := " + c.value;
            ExecuteText(text);
            if (c.stored < 0) {
                EXPECT_EQ(code(), 18) << text;
                // one behind the node, which stands one before the parser's position past the blank
                EXPECT_EQ(where(), static_cast<int32_t>(std::string(limit).size()) + 2) << text;
                EXPECT_EQ(storage, 77) << text;
            } else {
                EXPECT_EQ(code(), 0) << text;
                EXPECT_EQ(storage, c.stored) << text;
                EXPECT_EQ(EvaluateText(limit), c.stored) << text;
            }
        }
    }
}

TEST_F(RunSettings, TheRecursionLimitIsTheOneTheCallsObey)
{
    real("n", 0);
    CreateObject<Cmd>(&MainModule->Members, "r")->Source = "r do n := n + 1; r _command";  // compiled when called
    ASSERT_TRUE(ExecuteText("recursionLimit := 5"));
    EXPECT_FALSE(ExecuteText("r"));
    EXPECT_EQ(code(), 102);
    EXPECT_EQ(ErrorState().errorValue1, 5);
    EXPECT_EQ(EvaluateText("n"), 7);  // the call in the text, then six activations of the call in the body
}

TEST_F(RunSettings, SettingsHaveNoStorageForStatementsThatSweepAVariable)
{
    // A for loop assigns and reads through the setting; tabulate needs the variable's storage.
    ASSERT_TRUE(ExecuteText("for noiseScale := 1 to 3 do _for"));
    EXPECT_EQ(NoiseSettings().Scale, 3);
    table("t");
    EXPECT_FALSE(ExecuteText("tabulate t := 1 for noiseScale from 0 to 1 points 2"));
    EXPECT_EQ(code(), 121);
}

TEST_F(RunSettings, EveryRunStartsFromTheSameSettings)
{
    ASSERT_TRUE(ExecuteText("recursionLimit := 10; evaluationLimit := 20; noiseStatus := off; noiseScale := -4; "
                            "noiseType := gauss"));
    SetRandomSeed(0);
    ResetRunLimits();  // what the player's run loop calls
    EXPECT_EQ(EvaluateText("recursionLimit"), 1000);
    EXPECT_EQ(EvaluateText("evaluationLimit"), 1000000);
    EXPECT_EQ(EvaluateText("noiseScale"), 1);
    EXPECT_TRUE(ExecuteText("if noiseStatus = on and noiseType = uniform then noiseScale := 2 _if"));
    EXPECT_EQ(NoiseSettings().Scale, 2);
    EXPECT_EQ(EvaluateText("random()"), TwoToMinus32);  // the sequence carries on
}

TEST_F(RunSettings, TheGeneratorFollowsItsRecurrence)
{
    // seed := seed · 134775813 + 1 modulo 2^32; the value is seed / 2^32.
    SetRandomSeed(0);
    EXPECT_EQ(EvaluateText("random()"), 1 * TwoToMinus32);
    EXPECT_EQ(EvaluateText("random()"), 134775814 * TwoToMinus32);
    EXPECT_EQ(EvaluateText("random()"), 3698175007u * TwoToMinus32);
    // The largest seed gives the largest value, still below 1.
    SetRandomSeed(SeedBefore(0xFFFFFFFFu));
    EXPECT_EQ(EvaluateText("random()"), 1 - TwoToMinus32);
}

TEST_F(RunSettings, RandomBetweenTwoBounds)
{
    SetRandomSeed(SeedBefore(3u << 30));  // u = 0.75
    EXPECT_EQ(EvaluateText("random(2..6)"), 5);
    SetRandomSeed(SeedBefore(3u << 30));
    EXPECT_EQ(EvaluateText("random(6..2)"), 3);  // b < a is allowed
    EXPECT_EQ(EvaluateText("random(3..3)"), 3);
    EXPECT_EQ(EvaluateText("random(-1.5..-1.5)"), -1.5);
    // The lower bound is evaluated first.
    EvaluateText("random(ln(0)..sqrt(-1))");
    EXPECT_EQ(code(), 14);
    EXPECT_EQ(where(), 12);
}

TEST_F(RunSettings, NoiseByTheSettings)
{
    const long double gaussU2 = ((1u << 30) + 1) * TwoToMinus32;  // the draw after u1 = 0.25
    struct Case {
        const char* settings;
        uint32_t seed;
        const char* text;
        long double value;
        bool advances;
    } cases[] = {
        {"noiseScale := 3", SeedBefore(3u << 30), "noise(2)", 3, true},  // (2·2·0.75 - 2)·3
        {"noiseScale := 3", SeedBefore(3u << 30), "noise(-2)", -3, true},
        {"noiseStatus := on", SeedBefore(1u << 31), "noise(5)", 0, true},
        {"noiseType := uniform", SeedBefore(0), "noise(1)", -1, true},
        {"noiseType := gauss; noiseScale := 2", SeedBefore(1u << 30), "noise(3)",
         3 * 2 * std::sqrt(-2 * std::log(gaussU2)), true},
        {"noiseType := gauss; noiseType := uniform", SeedBefore(3u << 30), "noise(2)", 1, true},
        // nothing is drawn for 0 or with the noise off; with scale 0 a number is still drawn
        {"noiseType := gauss", 0, "noise(0)", 0, false},
        {"noiseStatus := off", 0, "noise(5)", 0, false},
        {"noiseScale := 0", 0, "noise(5)", 0, true},
    };
    for (const Case& c : cases) {
        ResetRunSettings();
        ClearError();
        ASSERT_TRUE(ExecuteText(c.settings)) << c.settings;
        SetRandomSeed(c.seed);
        EXPECT_EQ(EvaluateText(c.text), c.value) << c.settings << "; " << c.text;
        EXPECT_EQ(code(), 0) << c.settings << "; " << c.text;
        SetRandomSeed(c.seed);
        const long double next = EvaluateText("random()");
        SetRandomSeed(c.seed);
        EvaluateText(c.text);
        EXPECT_EQ(EvaluateText("random()") != next, c.advances) << c.settings << "; " << c.text;
    }
}

TEST_F(RunSettings, GaussianNoiseFailsWhereTheLogarithmDoes)
{
    ASSERT_TRUE(ExecuteText("noiseType := gauss"));
    real("x", 0);
    SetRandomSeed(SeedBefore(SeedBefore(0)));  // u2 = 0
    EXPECT_FALSE(ExecuteText("x := noise(1)"));
    EXPECT_EQ(code(), 154);
    EXPECT_EQ(ErrorState().errorName, "Floating point division by zero");
    EXPECT_EQ(EvaluateText("x"), 0);
}

TEST_F(RunSettings, NoiseSettingsAreValuesOfTheSystemEnumerations)
{
    ASSERT_TRUE(ExecuteText("noiseType := gauss; noiseStatus := off"));
    DeclareText("var t = noiseType; var s = noiseStatus");
    ASSERT_FALSE(ErrorPending());
    EXPECT_TRUE(ExecuteText("if t = gauss and s = off and noiseType in {gauss} then noiseScale := 5 _if"));
    EXPECT_EQ(NoiseSettings().Scale, 5);
    // The items of the other enumeration do not fit.
    EXPECT_FALSE(ExecuteText("noiseType := on"));
    EXPECT_NE(code(), 0);
    EXPECT_EQ(NoiseSettings().Type, "gauss");
    // Assigned from a variable of the type.
    DeclareText("var u: UniformGauss");
    ASSERT_TRUE(ExecuteText("noiseType := u"));
    EXPECT_EQ(NoiseSettings().Type, "uniform");
}

}  // namespace
