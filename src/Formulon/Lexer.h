#pragma once

#include "Formulon/Operators/IOperator.h"
#include "Formulon/Token.h"

#include <optional>

namespace Formulon {

// Cuts a formula into tokens, one at a time. Only U+0020 is white space, and U+0000 ends the text.
class Lexer {
public:
    // The tables say which spellings are operators. They must outlive the lexer.
    Lexer(std::string_view formula, const Operators::Table& binaryOperators, const Operators::Table& unaryOperators);

    void resetLexer();
    // Moves on to the next token.
    void GetToken();

    const std::optional<Token>& CurrentToken() const { return currentToken; }
    const std::optional<Token>& PreviousToken() const { return previousToken; }
    // The code units read so far, which includes one of look-ahead.
    size_t LexerPosition() const { return position; }
    bool IsEof() const { return lastChar == 0; }

    [[noreturn]] void ThrowUnexpected(std::string_view token) const;

private:
    Token Next();
    Token ReadPunctuation(TokenType type);
    Token ReadName();
    Token ReadNumber();
    Token ReadText();
    Token ReadOperator();
    bool ContinuesNumber(std::string_view collected) const;
    bool ExpectsSign() const;

    char16_t GetChar();
    char16_t ViewNextChar() const;

    Value::Text input;
    const Operators::Table& binaryOperators;
    const Operators::Table& unaryOperators;
    std::optional<Token> currentToken;
    std::optional<Token> previousToken;
    char16_t lastChar = ' ';
    size_t position = 0;
};

}  // namespace Formulon
