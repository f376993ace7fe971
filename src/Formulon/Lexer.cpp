/*
 * Turns formula text into tokens on demand. GetToken keeps the token before the current one, which
 * decides whether an operator is read as a sign or as a binary operator. Between tokens lastChar
 * holds the first unit not yet used and position points just past it, so each Read method must
 * leave them that way.
 */
#include "Formulon/Lexer.h"

#include "Base/Text.h"

#include <algorithm>

namespace Formulon {
namespace {

using enum TokenType;
using namespace Common;

bool ContinuesOperator(char16_t character) {
    return character != 0 && !IsAlphaNumeric(character) &&
           std::u16string_view(u" (),\"'").find(character) == std::u16string_view::npos;
}

bool IsExponentMark(char16_t character) {
    return character == 'e' || character == 'E';
}

bool IsSign(char16_t character) {
    return character == '+' || character == '-';
}

bool BeginsASpelling(const Operators::Table& table, const Value::Text& run) {
    return std::ranges::any_of(table, [&](const auto& entry) { return entry.first.starts_with(run); });
}

}  // namespace

Lexer::Lexer(std::string_view formula, const Operators::Table& binaryOperators, const Operators::Table& unaryOperators)
    : input(Base::ToUtf16(formula)), binaryOperators(binaryOperators), unaryOperators(unaryOperators) {}

// The space in lastChar is a dummy that Next skips, which makes it fetch the first real unit.
// There is no current token until GetToken is called.
void Lexer::resetLexer() {
    position = 0;
    lastChar = ' ';
    currentToken.reset();
    previousToken.reset();
}

void Lexer::GetToken() {
    // Must happen before Next, because ExpectsSign looks at previousToken while the new token is
    // being read.
    if (currentToken)
        previousToken = currentToken;
    currentToken = Next();
}

void Lexer::ThrowUnexpected(std::string_view token) const {
    throw FormulaError("Unexpected token {} at position {}", token, position);
}

Token Lexer::Next() {
    while (lastChar == ' ')
        lastChar = GetChar();

    if (IsAlpha(lastChar))
        return ReadName();
    if (IsNumeric(lastChar) || (lastChar == '.' && IsNumeric(ViewNextChar())))
        return ReadNumber();
    switch (lastChar) {
    case 0: return {TOKEN_EOF};
    case '\'':
    case '"': return ReadText();
    case '(': return ReadPunctuation(TOKEN_PAREN_OPEN);
    case ')': return ReadPunctuation(TOKEN_PAREN_CLOSE);
    case ',': return ReadPunctuation(TOKEN_COMMA);
    default: return ReadOperator();
    }
}

Token Lexer::ReadPunctuation(TokenType type) {
    lastChar = GetChar();
    return {type};
}

Token Lexer::ReadName() {
    Value::Text name;
    for (; IsAlphaNumeric(lastChar); lastChar = GetChar())
        name += lastChar;

    // Operators spelled as words win over keywords and identifiers.
    if (binaryOperators.contains(name))
        return {TOKEN_OP, name};
    // A keyword counts only with the parenthesis right behind it, in any case: "If(" is TOKEN_IF,
    // but "if (" gives an identifier.
    const std::string keyword = lastChar == '(' ? Base::ToUpperAscii(Base::FromUtf16(name)) : "";
    if (keyword == "IF")
        return {TOKEN_IF, name};
    if (keyword == "CASE" || keyword == "SWITCH")
        return {TOKEN_CASE, name};
    return {TOKEN_IDENTIFIER, name};
}

// Fractions and exponents are collected only to be refused whole: the language has no such numbers.
Token Lexer::ReadNumber() {
    std::string collected;
    do {
        collected += static_cast<char>(lastChar);
        lastChar = GetChar();
    } while (ContinuesNumber(collected));
    return {.Type = TOKEN_NUMBER_BigInteger, .NumberValue = Base::BigInteger::Parse(collected)};
}

// An exponent mark belongs to the number only if a sign follows: "1e+3" is collected whole, while
// "1e5" ends at 1 and leaves the name e5. A sign needs the mark before it and a digit after it, so
// "2+3" stops at 2.
bool Lexer::ContinuesNumber(std::string_view collected) const {
    if (IsExponentMark(lastChar))
        return collected.find_first_of("eE") == collected.npos && IsSign(ViewNextChar());
    if (IsSign(lastChar))
        return IsExponentMark(collected.back()) && IsNumeric(ViewNextChar());
    return IsNumeric(lastChar) || lastChar == '.';
}

Token Lexer::ReadText() {
    const char16_t quote = lastChar;
    Value::Text text;
    for (;;) {
        const char16_t character = GetChar();
        if (character == 0)
            throw FormulaError("Quote is expected!");
        if (character == quote) {
            lastChar = GetChar();
            // A doubled quote stands for one: 'it''s' reads as it's. The second quote is already
            // consumed in lastChar, so the loop goes on behind it. The other kind of quote is
            // ordinary text.
            const bool doubled = lastChar == quote;
            if (!doubled)
                return {TOKEN_STRING, text};
        }
        text += character;
    }
}

// Takes the longest spelling in the table. If that holds < and <=, the text "<=-1" grows the run
// to "<=-", which begins no spelling, and the match stays at 2 units.
Token Lexer::ReadOperator() {
    const bool sign = ExpectsSign();
    const Operators::Table& table = sign ? unaryOperators : binaryOperators;
    // The unit in lastChar is already counted in position, so the run starts one earlier.
    const size_t start = position - 1;
    Value::Text run;
    size_t longestMatch = 0;
    for (; ContinuesOperator(lastChar); lastChar = GetChar()) {
        run += lastChar;
        if (table.contains(run))
            longestMatch = run.size();
        // Otherwise each sign of a long row of signs would read the whole row.
        if (longestMatch > 0 && !BeginsASpelling(table, run))
            break;
    }
    if (longestMatch == 0)
        ThrowUnexpected(Base::FromUtf16(run));

    // The run may have gone past the match, so reading is set back to the first unit behind it.
    position = start + longestMatch;
    lastChar = GetChar();
    return {sign ? TOKEN_UOP : TOKEN_OP, run.substr(0, longestMatch)};
}

// In "1 - -2" the first minus follows a number and is binary, while the second follows an operator
// and is a sign.
bool Lexer::ExpectsSign() const {
    if (!previousToken)
        return true;
    const TokenType type = previousToken->Type;
    return type == TOKEN_PAREN_OPEN || type == TOKEN_COMMA || type == TOKEN_OP || type == TOKEN_UOP;
}

// The position stays put at the end of the input, so further calls keep returning 0.
char16_t Lexer::GetChar() {
    return position < input.size() ? input[position++] : u'\0';
}

char16_t Lexer::ViewNextChar() const {
    return position < input.size() ? input[position] : u'\0';
}

}  // namespace Formulon
