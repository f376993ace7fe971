/*
 * Fills the three tables by which the parser and its lexer recognise operators, signs and named
 * constants. Signs have a table apart from the binary operators, which is why + and - can be in
 * both. The constructor loads the built-in entries through the same Add methods that callers use
 * later, so a clash throws in either case.
 */
#include "Formulon/Parser.h"

#include "Base/Text.h"
#include "Formulon/Operators/Binop.h"
#include "Formulon/Operators/Unary.h"

#include <numbers>

namespace Formulon {
namespace {

void Add(Operators::Table& table, const std::shared_ptr<const Operators::IOperator>& op) {
    // emplace keeps the entry that is there, so a refused duplicate leaves the table as it was.
    if (!table.emplace(Base::ToUtf16(op->GetOp()), op).second)
        throw Base::ArgumentError("There is an operator {} already.", op->GetOp());
}

}  // namespace

void Parser::InitOperators() {
    using namespace Operators::Binop;
    using namespace Operators::Unary;
    // The lowest precedence here has to be no less than kLowestPrecedence, at which ParseEx
    // starts.
    AddOperator(std::make_shared<OrOperator>("||", 100));
    AddOperator(std::make_shared<AndOperator>("&&", 200));
    AddOperator(std::make_shared<EqOperator>("=", 300));
    AddOperator(std::make_shared<EqOperator>("==", 300));
    AddOperator(std::make_shared<NeqOperator>("!=", 300));
    AddOperator(std::make_shared<NeqOperator>("<>", 300));
    AddOperator(std::make_shared<LtOperator>("<", 400));
    AddOperator(std::make_shared<LeOperator>("<=", 400));
    AddOperator(std::make_shared<GtOperator>(">", 400));
    AddOperator(std::make_shared<GeOperator>(">=", 400));
    AddOperator(std::make_shared<PlusOperator>("+", 500));
    AddOperator(std::make_shared<ConcatOperator>("&", 500));
    AddOperator(std::make_shared<MinusOperator>("-", 500));
    AddOperator(std::make_shared<MulOperator>("*", 600));
    AddOperator(std::make_shared<DivOperator>("/", 600));
    AddOperator(std::make_shared<RemainderOperator>("%", 600));
    // Signs stand between * and ^: -2 ^ 2 is -(2 ^ 2) = -4, while -2 * 3 is (-2) * 3.
    AddUnaryOperator(std::make_shared<UnaryPosOperator>("+", 700));
    AddUnaryOperator(std::make_shared<UnaryNegOperator>("-", 700));
    AddOperator(std::make_shared<PowerOperator>("^", 800, Operators::Assoc::RIGHT));
}

// Like every number, e and pi are cut to whole ones. Stored formulas rely on 2 and 3.
void Parser::InitConstants() {
    // Stored as a double; MakeLiteral makes the whole number when a formula names it.
    AddConstant("e", std::numbers::e);
    AddConstant("pi", std::numbers::pi);
    AddConstant("true", true);
    AddConstant("false", false);
    AddConstant("null", nullptr);
}

void Parser::AddOperator(std::shared_ptr<const Operators::IOperator> op) {
    Add(operators, op);
}

void Parser::AddUnaryOperator(std::shared_ptr<const Operators::IOperator> op) {
    Add(unaryOperators, op);
}

void Parser::AddConstant(std::string_view constantName, Value value) {
    // ParseIdentifier looks names up in lower case, so the key must be lowered here too, and PI
    // and pi are one constant.
    if (!constants.emplace(Base::ToLowerAscii(constantName), std::move(value)).second)
        throw Base::ArgumentError("There is a constant {} already.", constantName);
}

}  // namespace Formulon
