/*
 * Checks the built-in functions of the formula language, with a table for each family of them.
 * Many rows join several calls with &, so one expected text holds their results end to end, while
 * a row that expects an error holds a single failing call.
 */
#include "Formulon/FormulaCases.h"

namespace {

using Testing::ExpectOutcomes;

TEST(FormulaFunctions, Numeric) {
    // Whole division cuts toward zero, so ceiling(7, 2) is 6 and floor(-7, 2) is -6; with 7 and 17
    // from the other calls the text reads 6-6717.
    ExpectOutcomes({
        {"ABS(-3)", "3"},
        {"ceiling(7, 2) & floor(-7, 2) & ceiling(7) & round(17, 1)", "6-6717"},
        {"floor(1, 0)", "!zero"},
        {"fact(-1) & fact(0) & fact(2)", "012"},
        {"fact(25)", "15511210043330985984000000"},
        {"mod(-7, 3)", "-1"},
        {"power(2, 100)", "1267650600228229401496703205376"},
        {"power(2, -1)", "!range"},
        {"value(real)", "-2"},
        {"value('12')", "! The parameter for function value is supplied with wrong format."},
        {"value(early)", "!cast"},
    });
}

TEST(FormulaFunctions, FractionalPowers) {
    // Two arguments raise the first to the second plus a half: 2 ^ 1.5 = 2.83 gives 3, rounded and
    // not cut. A third argument divides the second, so fpower(8, 1, 3) is 8 ^ (1 / 3) = 2.
    ExpectOutcomes({
        {"fpower(9)", "9"},
        {"fpower(2, 1)", "3"},
        {"fpower(2, 3)", "11"},
        {"fpower(7, 1)", "19"},
        {"fpower(10, 2)", "316"},
        {"fpower(-4, 1)", "0"},
        {"fpower(10 ^ 14, 0)", "10000000"},
        {"fpower(10 ^ 40, 1) = 10 ^ 60", "True"},
        {"fpower(8, 1, 3)", "2"},
        {"fpower(10, 3, 2)", "32"},
        {"fpower(2, -1, 1)", "0"},
        {"fpower(2, 1, 0)", "!overflow"},
        {"fpower(-2, 1, 2)", "!overflow"},
    });
}

TEST(FormulaFunctions, AggregatesTakeArgumentsOrOneList) {
    // Texts in a list are skipped and 9.5 counts as 9, so the sum is 4 + 9 - 1 = 12 and the
    // average 12 / 3 = 4. With no number left, the average divides by zero.
    ExpectOutcomes({
        {"max(3, 7, 1) & min(3, 7, 1) & sum(1, 2, 3) & average(-3, -4)", "716-3"},
        {"max(list) & min(list) & sum(list) & average(list)", "9-1124"},
        {"isblank(max(words)) & sum(words)", "True0"},
        {"average(words)", "!zero"},
        {"average(1, word)", "! Check argument for method AVG"},
        {"sum(1, list)", "!cast"},
    });
}

TEST(FormulaFunctions, LogicAndBits) {
    // 12 and 10 give 8, 14 and 6 under the three bit functions. A negative count shifts the other
    // way, so bitlshift(5, -1) is 2, and -5 shifted right rounds down to -3.
    ExpectOutcomes({
        {"and(true, yes) & and(true, one) & or(false, false) & or(true, one)", "TrueFalseFalseTrue"},
        {"or(one, true)", "!cast"},
        {"xor(true, false) & xor(true, true, false)", "TrueFalse"},
        {"xor(true)", "! Too few agrument for method XOR"},
        {"not(false) & bool(2) & bool('1')", "TrueFalseTrue"},
        {"not(word)", "!format"},
        {"bool(word)", "! Check argument for method BOOL(), expect 1 or 0"},
        {"bool(null)", "!null"},
        {"bitand(digits, 10) & bitor(12, 10) & bitxor(12, 10) & bitand(-1, 5) & bitnot(5)", "81465-6"},
        {"bitrshift(-5, 1) & bitlshift(5, -1) & bitlshift(5, 2)", "-3220"},
        {"bitand(word, 1)", "!format"},
        {"bitlshift(1, wide)", "!overflow"},
    });
}

TEST(FormulaFunctions, CutsTextsByCodeUnits) {
    // Lengths and cuts go by UTF-16 units: the emoji counts as two, and 55357 is its first half.
    // Mid counts from 1 and gives an empty text at 0 or past the end.
    ExpectOutcomes({
        {"len('é😀') + 1", "4"},
        {"code(left('😀', 1))", "55357"},
        {"char(55357) & char(56832)", "😀"},
        {"char(65536)", "!overflow"},
        {"code('ab')", "!format"},
        {"left(word, 5) & right(word, 2) & left('', -1) & left(wide, 2)", "abcbc10"},
        {"right(word, -1)", "!range"},
        {"mid('abcdef', 2, 3) & mid(word, 2, 10) & mid(word, 4, 1) & mid(word, 0, 1)", "bcdbc"},
        {"lpad('7', 3, '0') & rpad('7', 2, '.') & lpad('ab', 1, '0') & lpad('c', 3, '')", "0077.abc"},
        {"lpad('7', 3, '00')", "!format"},
        {"rpad('7', -1, '0')", "!range"},
        {"replace('abcdef', 2, 3, 'X') & substitute('aaAa', 'aa', 'b') & replace(word, 'b', '')", "aXefbAaac"},
        {"replace(word, 3, 2, '')", "!range"},
        {"replace(word, '', 'x')", "!argument"},
        {"rept('ab', 2) & rept('c', -1) & reverse(word) & concat(1, null, true)", "ababcba1True"},
        {"upper('é') & lower('É') & trim('\t a ') & proper(' hello wORLD ') & proper('  hi  ') & proper(' ')",
         "ÉéaHello WorldHi"},
        {"proper(' hello  wORLD ')", "!range"},
        {"proper('a   b')", "!range"},
    });
}

TEST(FormulaFunctions, InspectsTexts) {
    // Find heeds case and refuses a start of 5 in a text of 3, while search ignores case and
    // answers -1 even from 9. The and row needs all its parts true and the or rows need none, so
    // one wrong answer shows.
    ExpectOutcomes({
        {"find('aab', 'aaab') & find('B', word) & find('', word) & find('c', word, 4)", "2-11-1"},
        {"find('c', word, 5)", "!range"},
        {"search('B', word) & search('c', word, 3) & search('c', word, 9)", "23-1"},
        {"search('c', word, 0)", "!range"},
        {"isblank(null) & isblank(' ')", "TrueFalse"},
        {"and(isnumber('1.5'), isnumber('-.5'), isnumber('1.2.3'), isnumber('-0.25'))", "True"},
        {"or(isnumber('15'), isnumber(digits), isnumber(5), isnumber(-15), isnumber('-12'))", "False"},
        {"or(isnumber(''), isnumber('-'), isnumber('.'), isnumber('1.'), isnumber('1..2'), isnumber('1a'))", "False"},
    });
}

TEST(FormulaFunctions, FormatsDays) {
    // The number is in days, and brackets ask for the whole count: 2 days are 48 hours. 89478486 *
    // 24 = 2147483664 is past the largest 32-bit integer, 2147483647.
    ExpectOutcomes({
        {"text(2, '[HH]:mm:ss')", "48:00:00"},
        {"text(0, '[hh] [m]')", "00 0"},
        {"text(1, 'H:MM [s]')", "0:MM 86400"},
        {"text(1, 'Seconds')", "0econd0"},
        {"text(1234567, '#,##0')", "1,234,567"},
        {"text(word, 'hh')", "abc"},
        {"text(89478486, '[h]')", "!overflow"},
    });
}

}  // namespace
