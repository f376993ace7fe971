/*
 * Turns the tokens of a formula into a tree whose nodes carry static types, and throws at the
 * first error of syntax or type. ParseTop loads the first token and calls ParseEx, which reads an
 * operand with ParsePrm and hands it to ParseBo to collect the operators that follow; brackets and
 * arguments lead back to ParseEx. Each parsing method expects the current token to be the first of
 * its own construct and leaves the one after it current. Children are typed before their parent,
 * so a parent checks only their returnType.
 */
#include "Formulon/Parser.h"

#include "Base/Text.h"
#include "Formulon/Functions/Library.h"
#include "Formulon/Limits.h"

#include <algorithm>

namespace Formulon {
namespace {

using enum TokenType;

// An operator added with a precedence below this would never be taken by ParseBo, and its token
// would be reported as unexpected.
constexpr int kLowestPrecedence = 100;

// Counts a level of the parser's recursion for as long as it lives.
class NestingGuard {
public:
    // Throwing before the increment keeps the count right, because the destructor does not run for
    // an object whose constructor threw. The guards further out still unwind, so the parser can be
    // used again after an error.
    explicit NestingGuard(int& nesting) : nesting(nesting) {
        if (nesting >= Limits::kMaxNesting)
            throw FormulaError("The formula is nested too deeply.");
        ++nesting;
    }
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --nesting; }

private:
    int& nesting;
};

// A braced list would copy whole subtrees.
template <class... Nodes>
std::vector<Node> Children(Nodes... nodes) {
    std::vector<Node> children;
    children.reserve(sizeof...(nodes));
    (children.push_back(std::move(nodes)), ...);
    return children;
}

Node MakeLiteral(const Value& value) {
    if (Common::IsNumber(value))
        return {Node::Literal{Common::ToBigInteger(value)}, StaticType::BigInteger};
    if (value.Is<Value::Text>())
        return {Node::Literal{value}, StaticType::Text};
    if (value.Is<bool>())
        return {Node::Literal{value}, StaticType::Boolean};
    // A null literal has the unknown type, so it passes the checks made with Agree.
    if (value.IsNull())
        return {Node::Literal{}, StaticType::Any};
    // AddConstant does not look at kinds: a list, for one, is refused only here, once a formula
    // names it.
    throw FormulaError("Unsupported constant type");
}

Node MakeBinary(const std::shared_ptr<const Operators::IOperator>& op, Node lhs, Node rhs) {
    const auto type = op->Validate(lhs.returnType, rhs.returnType);
    if (!type) {
        throw FormulaError("The operator {} is undefined for the argument type(s) {}, {}", op->GetOp(),
                           NameOf(lhs.returnType), NameOf(rhs.returnType));
    }
    return {Node::Binary{op}, *type, Children(std::move(lhs), std::move(rhs))};
}

// At equal precedence the associativity of the later operator decides.
bool BindsTighter(const Operators::IOperator& next, const Operators::IOperator& op) {
    return next.GetPrec() > op.GetPrec() ||
           (next.GetPrec() == op.GetPrec() && next.GetAss() == Operators::Assoc::RIGHT);
}

// A variadic signature needs at least one argument and checks them all against its first parameter
// type. Otherwise the counts must be equal, which also keeps the index within Args.
bool Fits(const Functions::FunctionDef& signature, const std::vector<Node>& arguments) {
    const bool variadic = signature.ParamCount == Functions::FunctionDef::kOneOrMore;
    if (variadic ? arguments.empty() : signature.ParamCount != std::ssize(arguments))
        return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!Agree(arguments[i].returnType, signature.Args[variadic ? 0 : i]))
            return false;
    }
    return true;
}

[[noreturn]] void ThrowWrongParameter(std::string_view form, StaticType expected, StaticType received) {
    throw FormulaError("Incorrect parameter type for function {}. Expected {}, received {}", form, NameOf(expected),
                       NameOf(received));
}

}  // namespace

Parser::Parser() {
    InitOperators();
    InitConstants();
}

Parser::Parser(std::string_view formular) : Parser() {
    SetFomular(formular);
}

void Parser::SetFomular(std::string_view formular) {
    lexer.emplace(formular, operators, unaryOperators);
}

// Starts over on each call, so one formula can be parsed repeatedly. The final Expect refuses
// leftovers: in 1 2 the tree is complete after 1, and 2 is the unexpected token.
Node Parser::ParseTop() {
    if (!lexer)
        throw Base::InvalidOperationError("There is no formula to parse.");
    lexer->resetLexer();
    lexer->GetToken();
    Node root = ParseEx();
    Expect(TOKEN_EOF);
    return root;
}

Node Parser::ParseEx() {
    return ParseBo(kLowestPrecedence, ParsePrm());
}

// Extends `lhs` by operators of at least `inputPrec`. In 1 + 2 * 3 - 4 the inner loop sees that *
// binds tighter than + and lets a nested call build 2 * 3; that call stops at -, which is below
// 600. The sum is then built, and the outer loop takes - with the sum as its left side.
Node Parser::ParseBo(int inputPrec, Node lhs) {
    const NestingGuard guard(nesting);
    for (auto op = GetOperator(); op && op->GetPrec() >= inputPrec; op = GetOperator()) {
        lexer->GetToken();
        Node rhs = ParsePrm();
        for (auto next = GetOperator(); next && BindsTighter(*next, *op); next = GetOperator())
            rhs = ParseBo(next->GetPrec(), std::move(rhs));
        lhs = MakeBinary(op, std::move(lhs), std::move(rhs));
    }
    return lhs;
}

// Guarded like ParseBo, since brackets, signs and arguments recurse through here. The words true
// and false arrive as identifiers and are found among the constants.
Node Parser::ParsePrm() {
    const NestingGuard guard(nesting);
    switch (Current().Type) {
    case TOKEN_IDENTIFIER: return ParseIdentifier();
    case TOKEN_IF: return ParseIfElse();
    case TOKEN_CASE: return ParseSwitchCase();
    case TOKEN_NUMBER_BigInteger: return ParseLiteral(Current().NumberValue);
    case TOKEN_STRING: return ParseLiteral(Current().IdentifierValue);
    case TOKEN_PAREN_OPEN: return ParsePr();
    case TOKEN_UOP: return ParseUnary();
    default: lexer->ThrowUnexpected(Current().ToString());
    }
}

Node Parser::ParsePr() {
    Expect(TOKEN_PAREN_OPEN);
    // Tested first so that () gets its own message. Brackets leave no node; they show only in the
    // shape of the tree.
    if (Accept(TOKEN_PAREN_CLOSE))
        throw FormulaError("Require parentheses body near position {}", lexer->LexerPosition());
    Node body = ParseEx();
    Expect(TOKEN_PAREN_CLOSE);
    return body;
}

Node Parser::ParseUnary() {
    const auto op = unaryOperators.at(Current().IdentifierValue);
    lexer->GetToken();
    // Starting at the sign's precedence takes in ^ but leaves * to the caller. The type is a
    // number whatever the operand is, for its type is not checked here.
    return {Node::Unary{op}, StaticType::BigInteger, Children(ParseBo(op->GetPrec(), ParsePrm()))};
}

// Takes a copy because GetToken replaces the current token from which the value came.
Node Parser::ParseLiteral(Value value) {
    lexer->GetToken();
    return MakeLiteral(value);
}

// A name before a bracket is a function, even if a constant has that name. Otherwise constants
// come before variables, so a variable called e cannot be reached.
Node Parser::ParseIdentifier() {
    const std::string name = Current().ToString();
    lexer->GetToken();
    if (Accept(TOKEN_PAREN_OPEN))
        return ParseCall(name);

    const std::string key = Base::ToLowerAscii(name);
    if (const auto constant = constants.find(key); constant != constants.end())
        return MakeLiteral(constant->second);
    return {Node::Variable{name, key}, StaticType::Any};
}

Node Parser::ParseCall(const std::string& name) {
    std::vector<Node> arguments;
    // ParseList needs at least one expression, so an empty argument list must be caught before it.
    if (Current().Type != TOKEN_PAREN_CLOSE)
        arguments = ParseList();
    Expect(TOKEN_PAREN_CLOSE);

    const Functions::IFunction* function = Functions::Find(Base::ToLowerAscii(name));
    if (!function)
        throw FormulaError("Function {} does not exist", Base::ToUpperAscii(name));
    // The first signature that fits gives the return type. Arguments of unknown type can fit
    // several, so the order of GetInfo matters.
    for (const Functions::FunctionDef& signature : function->GetInfo()) {
        if (Fits(signature, arguments))
            return {Node::CallFunc{name, function}, signature.ReturnType, std::move(arguments)};
    }
    throw FormulaError("Check params for function {}", Base::ToUpperAscii(name));
}

Node Parser::ParseIfElse() {
    lexer->GetToken();
    std::vector<Node> parts;
    for (const TokenType opener : {TOKEN_PAREN_OPEN, TOKEN_COMMA, TOKEN_COMMA}) {
        Expect(opener);
        parts.push_back(ParseEx());
    }
    Expect(TOKEN_PAREN_CLOSE);

    const StaticType condition = parts[0].returnType;
    const StaticType ifTrue = parts[1].returnType;
    const StaticType ifFalse = parts[2].returnType;
    if (!Agree(condition, StaticType::Boolean))
        throw FormulaError("Incorrect condition type for function IF. Expected Boolean, received {}",
                           NameOf(condition));
    if (!Agree(ifTrue, ifFalse))
        ThrowWrongParameter("IF", ifTrue, ifFalse);
    // The known branch gives the type: IF(c, x, 5) with a variable x counts as a number.
    return {Node::IfElse{}, ifTrue == StaticType::Any ? ifFalse : ifTrue, std::move(parts)};
}

Node Parser::ParseSwitchCase() {
    lexer->GetToken();
    Expect(TOKEN_PAREN_OPEN);
    std::vector<Node> parts = ParseList();
    // The subject, pairs of match and result, and the default make an even count. It is checked
    // only at the closing bracket, so that a stray token is reported as such.
    if (Current().Type == TOKEN_PAREN_CLOSE && parts.size() % 2 != 0)
        throw FormulaError("Incorrect number of parameters for function CASE");
    Expect(TOKEN_PAREN_CLOSE);

    // Unlike IF, a typed default refuses a result of unknown type, such as a variable.
    const StaticType type = parts.back().returnType;
    // Results have even indexes from 2: in CASE(x, 1, "a", 2, "b", "c") they are 2 and 4, and the
    // default is 5. The types of the subject and the matches are not compared.
    for (size_t result = 2; type != StaticType::Any && result < parts.size(); result += 2) {
        if (parts[result].returnType != type)
            ThrowWrongParameter("SWITCH", type, parts[result].returnType);
    }
    return {Node::SwitchCase{}, type, std::move(parts)};
}

// After a comma another expression must follow, so a trailing comma throws in ParsePrm.
std::vector<Node> Parser::ParseList() {
    std::vector<Node> list;
    do {
        list.push_back(ParseEx());
    } while (Accept(TOKEN_COMMA));
    return list;
}

std::shared_ptr<const Operators::IOperator> Parser::GetOperator() const {
    return Current().Type == TOKEN_OP ? operators.at(Current().IdentifierValue) : nullptr;
}

bool Parser::Accept(TokenType type) {
    if (Current().Type != type)
        return false;
    lexer->GetToken();
    return true;
}

void Parser::Expect(TokenType type) {
    // Accept does not advance on a mismatch, so the message shows the offending token.
    if (!Accept(type))
        lexer->ThrowUnexpected(Current().ToString());
}

}  // namespace Formulon
