/*
 * Evaluates a formula with a fixed set of variables and turns the result or the error into text,
 * so that tests can be tables of formulas and expected texts. ExpectOutcomes runs such a table
 * through Outcome and goes on after a mismatch, naming the formula.
 */
#pragma once

#include "Formulon/Common.h"
#include "Formulon/Expression.h"

#include <gtest/gtest.h>

namespace Testing {

// The result's text form; "! MESSAGE" for an error of the language; or the kind of any other error, as "!range".
inline std::string Outcome(std::string_view text) {
    using Formulon::Value;
    // A new expression for each text keeps one case from affecting the next. Building and binding
    // stand outside the try, so an error there is not turned into text.
    Formulon::Expression formula(text);
    formula.Bind("one", 1).Bind("wide", int64_t{1} << 40).Bind("real", -2.9f).Bind("infinite", HUGE_VAL);
    formula.Bind("word", "abc").Bind("digits", "12").Bind("yes", true).Bind("nothing", nullptr);
    formula.Bind("list", Value::List{4, "x", 9.5, -1}).Bind("words", Value::List{"x"});
    formula.Bind("early", Base::DateTime(2020, 1, 1)).Bind("late", Base::DateTime(2021, 1, 1));
    formula.Bind("span", Base::TimeSpan(1, 0, 0));
    try {
        return formula.Eval().ToString();
    } catch (const Formulon::FormulaError& error) {
        return std::string("! ") + error.what();
    } catch (const Base::ArgumentError&) {
        return "!argument";
    } catch (const Base::CastError&) {
        return "!cast";
    } catch (const Base::DivideByZeroError&) {
        return "!zero";
    } catch (const Base::FormatError&) {
        return "!format";
    } catch (const Base::NullError&) {
        return "!null";
    } catch (const Base::OverflowError&) {
        return "!overflow";
    } catch (const Base::RangeError&) {
        return "!range";
    }
}

inline void ExpectOutcomes(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Outcome(text), expected) << text.substr(0, 100);
}

}  // namespace Testing
