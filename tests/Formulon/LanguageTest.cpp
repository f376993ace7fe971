/*
 * Checks the formula language from its tokens and operators up to the Expression class that embeds
 * it. The language tests are tables run through Outcome with its fixed variables. Most later ones
 * work on an Expression directly, since they look at what it keeps between calls: bindings,
 * errors, context and the parser's tables. A text is parsed after the expression is built, when a
 * result or its errors are asked for, so operators and constants can still be added before that.
 */
#include "Formulon/Common.h"
#include "Formulon/FormulaCases.h"
#include "Formulon/Lexer.h"
#include "Formulon/Operators/Binop.h"
#include "Formulon/Parser.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using Formulon::Expression;
using testing::ElementsAre;
using Testing::ExpectOutcomes;

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}

TEST(FormulaLanguage, ReadsTokens) {
    // Positions in messages count the UTF-16 units read so far, not where the token starts: in the
    // last row two quotes, two units of the emoji, a space and the digit make 6. An operator reads
    // one further to see whether it goes on, hence 2 for the leading *. The explicit length keeps
    // the null character in its text, where reading stops.
    ExpectOutcomes({
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {R"('It''s' & "a'b""")", "It'sa'b\""},
        {"2--3", "5"},
        {"1<-2", "False"},
        {"1<>2", "True"},
        {std::string("1\0+", 3), "1"},
        {"2.5", "!format"},
        {".5", "!format"},
        {"1e+3", "!format"},
        {"1e5", "! Unexpected token e5 at position 3"},
        {"'abc", "! Quote is expected!"},
        {"*3", "! Unexpected token * at position 2"},
        {"1\t+ 2", "! Unexpected token \t+ at position 4"},
        {"a.b", "! Unexpected token . at position 3"},
        {"'😀' 1", "! Unexpected token 1 at position 6"},
    });
}

TEST(FormulaLanguage, BindsOperatorsAndCutsTowardZero) {
    // Powers group to the right, 2 ^ (3 ^ 2) = 512, and bind tighter than a leading minus, so -2 ^
    // 2 + +1 is -4 + 1 = -3. The long row comes to 3 * 29 - 4 / -4 = 88. Fractions are cut before
    // use: E and Pi count as 2 and 3, and -2.9 as -2.
    ExpectOutcomes({
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"1 - 2 - 3", "-4"},
        {"2 ^ 3 ^ 2", "512"},
        {"(1 + 2) * (3 - (4 - 5 * 6)) - (7 - 8 % (9 - 4)) / -(2 ^ (1 + 1))", "88"},
        {"-2 ^ 2 + +1", "-3"},
        {"1 < 2 = 3 < 4", "True"},
        {"true || true && false", "True"},
        {"1 + 2 & true", "3True"},
        {"-7 / 2", "-3"},
        {"-7 % 3", "-1"},
        {"7 % -3", "1"},
        {"0 ^ 0", "1"},
        {"E * 10 + Pi", "23"},
        {"WIDE + real", "1099511627774"},
        {"1 / 0", "!zero"},
        {"1 % 0", "!zero"},
        {"2 ^ -1", "!range"},
        {"2 ^ 4294967296", "!overflow"},
        {"infinite", "!overflow"},
    });
}

TEST(FormulaLanguage, RefusesBadSyntaxAndTypes) {
    // These fail before anything is evaluated. A variable has the type Object there, whatever is
    // bound to it. IF and its bracket are read together, so a space between them leaves the name
    // of an unknown function.
    ExpectOutcomes({
        {"", "! Unexpected token EOF at position 0"},
        {"1 2", "! Unexpected token 2 at position 3"},
        {"(1", "! Unexpected token EOF at position 2"},
        {"1 'a'", "! Unexpected token  at position 5"},
        {"1 switch(", "! Unexpected token CASE at position 9"},
        {"()", "! Require parentheses body near position 2"},
        {"one - 'a'", "! The operator - is undefined for the argument type(s) Object, String"},
        {"true < false", "! The operator < is undefined for the argument type(s) Boolean, Boolean"},
        {"1 + one = 'a'", "! The operator = is undefined for the argument type(s) BigInteger, String"},
        {"IF (true, 1, 2)", "! Function IF does not exist"},
        {"foo(1 2)", "! Unexpected token 2 at position 8"},
        {"abs('a')", "! Check params for function ABS"},
        {"min()", "! Check params for function MIN"},
        {"abs(bitand(6, 3))", "! Check params for function ABS"},
    });
}

TEST(FormulaLanguage, ChecksValuesWhenEvaluated) {
    // What the parser lets pass can still fail on the values. Both sides of && are evaluated, so
    // an unset variable fails even after false. Texts that differ in case are not equal, yet 'a'
    // comes before 'B', which an order by character codes would not give.
    ExpectOutcomes({
        {"1 + 'a'", "! PLUS operator can only be applied to numeric, string, date"},
        {"word * 2", "! MUL operator can only be applied to numeric"},
        {"one || true", "! Logical OR operator can only be applied to Boolean"},
        {"false && Unset", "! The value for variable Unset was not set!"},
        {"-word", "! Invalid unary operator"},
        {"nothing & 'a'", "!null"},
        {"'abc' = 'ABC'", "False"},
        {"'a' < 'B'", "True"},
        {"true > false", "True"},
        {"false >= true", "False"},
        {"late >= early && span >= span", "True"},
        {"nothing != 1 && nothing >= null", "True"},
        {"nothing != null || 1 >= null", "False"},
        {"nothing = 1", "! Comparison operator can only be applied to Number, Boolean, Datetime"},
        {"late > early", "! Comparison operator can only be applied to Integer, Boolean, Datetime"},
        {"yes <= yes", "! Comparison operator can only be applied to Integer, Boolean, Datetime"},
    });
}

TEST(FormulaLanguage, EvaluatesOnlyTheChosenBranch) {
    // Each 1 / 0 marks what must not run: for the value 2 the switch passes the key 1 without its
    // result, takes 20 and leaves the later key alone. The last argument is the default, so a
    // value, a key and a result without one are refused.
    ExpectOutcomes({
        {"if(one > 5, 1 / 0, 2)", "2"},
        {"IF(IF(yes, 1, 2) = 1, word, 'a')", "abc"},
        {"IF(IF(yes, true, false), 1, 2)", "! Nested 'if' expression in condition param is not accepted!"},
        {"IF(one, 1, 2)", "! Check ifelse syntax"},
        {"IF(1, 2, 3)", "! Incorrect condition type for function IF. Expected Boolean, received BigInteger"},
        {"IF(true, 1, 'a')", "! Incorrect parameter type for function IF. Expected BigInteger, received String"},
        {"SWITCH(one + 1, 1, 1 / 0, 2, 20, 1 / 0, 5, 30)", "20"},
        {"case(7, 1, 10, 30)", "30"},
        {"SWITCH(1, word)", "abc"},
        {"SWITCH(one, 1, 10)", "! Incorrect number of parameters for function CASE"},
        {"SWITCH(1, 1, one, 30)",
         "! Incorrect parameter type for function SWITCH. Expected BigInteger, received Object"},
        {"SWITCH(one, 'a', 10, 30)", "! Comparison operator can only be applied to Number, Boolean, Datetime"},
    });
}

TEST(FormulaLanguage, NoTextExhaustsTheProcess) {
    const std::string tooDeep = "! The formula is nested too deeply.";
    // The first rows are large but must work: 10 ^ 300000 has 300001 digits and 100000 separators.
    // The refused ones have to stop before the stack or the memory runs out. A huge argument alone
    // is no reason, as an empty text repeated 10 ^ 30 times is still empty. The numbers in the
    // long sum would take about 500 MB together.
    ExpectOutcomes({
        {Repeated("(", 400) + "1" + Repeated(")", 400), "1"},
        {"0" + Repeated("+1", 1900), "1900"},
        {"len(text(10 ^ 300000, 'N0'))", "400001"},
        {"find(rept('a', 500000) & 'b', rept('a', 1000000))", "-1"},
        {"(-1) ^ 2147483647 & rept('', 10 ^ 30) & bitlshift(0, 2147483647)", "-10"},
        {Repeated("(", 100000), tooDeep},
        {Repeated("-", 2000) + "1", tooDeep},
        {Repeated("abs(", 100000), tooDeep},
        {Repeated("1^", 100000) + "1", tooDeep},
        {Repeated("1+", 100000) + "1", "! The formula chains too many operators."},
        {"2 ^ 2147483647", "!overflow"},
        {"2 ^ 4000000 * 2 ^ 4000000", "!overflow"},
        {"fpower(10, 1000000000)", "!overflow"},
        {"fact(2000000000)", "!overflow"},
        {"fact(10 ^ 400)", "!overflow"},
        {"bitlshift(1, 2147483647)", "!overflow"},
        {"bitrshift(1, -2147483648)", "!overflow"},
        {"rept('ab', 10 ^ 400)", "!overflow"},
        {"lpad('', 2147483647, 'x')", "!overflow"},
        {"substitute(rept('a', 9999), 'a', rept('b', 9999))", "!overflow"},
        {"sum(" + Repeated("2 ^ 4000000, ", 1000) + "1)", "!overflow"},
    });
}

TEST(FormulaExpression, ConvertsItsResult) {
    EXPECT_EQ(Expression("-2147483648").EvalAsInt(), INT32_MIN);
    EXPECT_THROW(Expression("2147483647 + 1").EvalAsInt(), Base::OverflowError);
    // The division is whole before the result becomes a float. 10 ^ 39 is past the largest float,
    // about 3.4 * 10 ^ 38, so it turns infinite instead of throwing.
    EXPECT_EQ(Expression("7 / 2").EvalAsFloat(), 3);
    EXPECT_EQ(Expression("10 ^ 39").EvalAsFloat(), HUGE_VALF);
    EXPECT_THROW(Expression("'1'").EvalAsBigInt(), Base::CastError);
    EXPECT_THROW(Expression("null").EvalAsBigInt(), Base::NullError);
}

TEST(FormulaExpression, KeepsItsBindingsThroughFailuresAndNewTexts) {
    Expression formula;
    // There is no text yet, but the binding made on the way to the failure stays and serves Tier
    // two formulas later, as names ignore case.
    EXPECT_THROW(formula.Bind("tier", 3).Eval(), Base::InvalidOperationError);
    formula.SetFomular("1 +");
    EXPECT_THROW(formula.Eval(), Formulon::FormulaError);
    EXPECT_THAT(formula.GetError(), ElementsAre("Unexpected token EOF at position 3"));
    EXPECT_EQ(formula.SetFomular("Tier * 10").EvalAsInt(), 30);
    EXPECT_EQ(formula.Bind("TIER", 4).EvalAsInt(), 40);
    EXPECT_THAT(formula.GetError(), ElementsAre());
    // Names come in the order they first appear and as written, so b and B are both listed though
    // they share a binding. The constant e is left out.
    EXPECT_THAT(formula.SetFomular("IF(a > b, -a, c) + max(B, e)").getVariables(), ElementsAre("a", "b", "c", "B"));
}

// An expression computes into the numbers of its last evaluation, so one expression is taken through bindings of
// every kind and through failures, beside a fresh one with the same bindings.
TEST(FormulaExpression, GivesWhatAFreshOneGivesWhenEvaluatedAgain) {
    const std::function<void(Expression&)> steps[] = {
        [](Expression& f) { f.Bind("x", 3).Bind("base", 100).Bind("rate", 125).Bind("step", 100).Bind("tier", 500); },
        [](Expression& f) { f.Bind("X", int64_t{1} << 40).Bind("Tier", 20); },
        [](Expression& f) { f.Bind("x", "ab"); },
        [](Expression& f) { f.Bind("x", 4u); },
        [](Expression& f) { f.Bind("x", 2.5); },
        [](Expression& f) { f.Bind("x", -7).Bind("step", 0); },
        [](Expression& f) { f.Bind("x", nullptr); },
        [](Expression& f) { f.Bind("x", 0).Bind("step", 3).Bind("tier", 1); },
    };
    const auto outcome = [](Expression& formula) {
        try {
            return formula.Eval().ToString();
        } catch (const Base::Error& error) {
            return std::string("! ") + error.what();
        }
    };
    for (const char* text : {"base * rate ^ (tier - 1) / step ^ (tier - 1)", "x - (x - 1) * (x + 1) % 7 + x / 3",
                             "IF(x > 2, x * x, -x) + SWITCH(x, 3, 10 ^ 30, 4, 1, 0)", "x & (x + 1) & +x",
                             "-x ^ 3 - (x - x) + rate % step"}) {
        Expression kept(text);
        for (size_t step = 0; step < std::size(steps); ++step) {
            // The kept expression is evaluated after each step, while the fresh one takes the same
            // steps and is evaluated once. Bindings add up, so a step that changes x alone still
            // runs with the earlier base and rate. A number left over from the evaluation before
            // would make the two differ.
            steps[step](kept);
            Expression fresh(text);
            for (size_t earlier = 0; earlier <= step; ++earlier)
                steps[earlier](fresh);
            EXPECT_EQ(outcome(kept), outcome(fresh)) << text << " after step " << step;
        }
    }
}

TEST(FormulaExpression, RefusesADisabledFunctionBeforeItsArguments) {
    Expression formula("Abs(1 / 0)");
    // Spaces around the name and its case do not matter here, while the message repeats the name
    // as the formula has it. A division by zero instead would mean that the argument ran first.
    formula.DisableFunction(" ABS ");
    EXPECT_THAT([&] { formula.Eval(); },
                testing::ThrowsMessage<Formulon::FormulaError>(
                    testing::StrEq("Function Abs is not alowed. Please contact your system\"s administrator")));
}

TEST(FormulaExpression, TakesOperatorsAndConstantsOfItsOwn) {
    using Formulon::Operators::Binop::RemainderOperator;
    Expression formula("Dozen modulo 5");
    Formulon::Parser& parser = formula.GetParser();
    parser.AddOperator(std::make_shared<RemainderOperator>("modulo", 600));
    parser.AddConstant("DOZEN", 12);
    parser.AddConstant("never", Base::DateTime());
    EXPECT_EQ(formula.EvalAsInt(), 2);
    // A constant of an unfit type is accepted when it is added. The error comes once a formula
    // uses it, and GetError finds it without an evaluation.
    EXPECT_THAT(formula.SetFomular("never").GetError(), ElementsAre("Unsupported constant type"));
    EXPECT_THROW(parser.AddOperator(std::make_shared<RemainderOperator>("%", 1)), Base::ArgumentError);
}

TEST(FormulaExpression, ListsItsTablesAndStoresItsContext) {
    Expression formula("1 + -2");
    Formulon::Parser& parser = formula.GetParser();
    EXPECT_TRUE(parser.GetOperators().contains(u"+"));
    EXPECT_FALSE(parser.GetOperators().contains(u"!"));
    EXPECT_TRUE(parser.GetUnaryOperators().contains(u"-"));

    Formulon::Lexer lexer("1 +", parser.GetOperators(), parser.GetUnaryOperators());
    lexer.resetLexer();
    EXPECT_FALSE(lexer.IsEof());
    lexer.GetToken();
    EXPECT_FALSE(lexer.IsEof()) << "the space after 1 is still to read";
    lexer.GetToken();
    EXPECT_TRUE(lexer.IsEof()) << "the operator's look-ahead met the end";

    formula.SetScale(4)
        .SetRoundingMode(Formulon::MidpointRounding::AwayFromZero)
        .SetInputDateFormat("dd.MM.yyyy")
        .SetInputDateTimeFormat("dd.MM.yyyy HH:mm")
        .SetInputTimeFormat("HH:mm")
        .SetHolidays({Base::DateTime(2024, 12, 25)})
        .SetWeekends({5, 6})
        .SetDateSystem(1904, 1, 1);
    // A reference to the live context, so the last check of the date system sees whether the
    // refused calls left anything behind.
    const Formulon::ExpressionContext& context = formula.Context();
    EXPECT_EQ(context.Scale, 4);
    EXPECT_EQ(context.Rd, Formulon::MidpointRounding::AwayFromZero);
    EXPECT_EQ(context.DateFormat + context.DatetimeFormat + context.TimeFormat, "dd.MM.yyyydd.MM.yyyy HH:mmHH:mm");
    EXPECT_THAT(context.Holidays, ElementsAre(Base::DateTime(2024, 12, 25)));
    EXPECT_THAT(context.Weekends, ElementsAre(5, 6));
    EXPECT_EQ(context.DateSystem, Base::DateTime(1904, 1, 1));
    EXPECT_EQ(formula.EvalAsInt(), -1) << "whole numbers ignore the scale and the rounding";
    EXPECT_THROW(formula.SetDateSystem(2024, 13, 1), Base::RangeError);
    EXPECT_THROW(formula.SetDateSystem(Base::BigInteger::Parse("99999999999"), 1, 1), Base::Error);
    EXPECT_EQ(context.DateSystem, Base::DateTime(1904, 1, 1)) << "a refused date changes nothing";

    // A whole number has nothing to round at a scale of 2, and a Boolean is refused instead of
    // counting as 1.
    EXPECT_EQ(Formulon::Common::RoundManualScale(Formulon::Value(Base::BigInteger(7)), 2, context), 7);
    EXPECT_THROW(Formulon::Common::RoundManualScale(Formulon::Value(true), 2, context), Base::CastError);
}

TEST(FormulaDates, DateDifCountsWholeUnits) {
    const Base::DateTime start(2020, 1, 31), end(2022, 4, 15);
    // From 31 January 2020, 26 whole months reach 31 March 2022, which leaves 15 days for md. Past
    // the whole years there are 2 months for ym and 28 + 31 + 15 = 74 days for yd; with the 731
    // days of those two years, D is 805.
    for (const auto& [unit, expected] : {std::pair{"D", 805}, {"m", 26}, {"y", 2}, {"ym", 2}, {"yd", 74}, {"md", 15}})
        EXPECT_EQ(Formulon::Common::DateDif(start, end, unit), expected) << unit;
    EXPECT_THROW(Formulon::Common::DateDif(start, end, "w"), Formulon::FormulaError);
}

}  // namespace
