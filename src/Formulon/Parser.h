#pragma once

#include "Formulon/Lexer.h"
#include "Formulon/Node.h"

namespace Formulon {

// Builds the tree of a formula by recursive descent with precedence climbing, and checks its static types.
class Parser {
public:
    Parser();
    explicit Parser(std::string_view formular);
    // The lexer refers to this parser's tables.
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void SetFomular(std::string_view formular);
    // Parses the whole text from its beginning.
    Node ParseTop();

    // A spelling or a name that is taken throws ArgumentError.
    void AddOperator(std::shared_ptr<const Operators::IOperator> op);
    void AddUnaryOperator(std::shared_ptr<const Operators::IOperator> op);
    void AddConstant(std::string_view constantName, Value value);
    const Operators::Table& GetOperators() const { return operators; }
    const Operators::Table& GetUnaryOperators() const { return unaryOperators; }

private:
    void InitOperators();
    void InitConstants();

    Node ParseEx();
    Node ParseBo(int inputPrec, Node lhs);
    Node ParsePrm();
    Node ParsePr();
    Node ParseUnary();
    Node ParseLiteral(Value value);
    Node ParseIdentifier();
    Node ParseCall(const std::string& name);
    Node ParseIfElse();
    Node ParseSwitchCase();
    std::vector<Node> ParseList();
    // The binary operator that the current token spells, if any.
    std::shared_ptr<const Operators::IOperator> GetOperator() const;

    const Token& Current() const { return *lexer->CurrentToken(); }
    bool Accept(TokenType type);
    void Expect(TokenType type);

    Operators::Table operators;
    Operators::Table unaryOperators;
    std::map<std::string, Value> constants;
    std::optional<Lexer> lexer;
    int nesting = 0;
};

}  // namespace Formulon
