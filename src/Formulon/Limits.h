#pragma once

#include <cstddef>

// The bounds that keep any formula text from exhausting the stack, the memory or the player's patience. They lie far
// beyond what design data needs: the largest number has over a million digits.
namespace Formulon::Limits {

// Parentheses, signs, calls and powers inside one another.
inline constexpr int kMaxNesting = 500;
// A chain such as 1 + 1 + 1 makes the tree one level taller with each operator.
inline constexpr int kMaxTreeHeight = 2000;
inline constexpr size_t kMaxNumberBits = size_t{1} << 22;
inline constexpr size_t kMaxTextLength = size_t{1} << 21;
// The sizes of all the values of one evaluation together.
inline constexpr size_t kMaxEvaluationBytes = size_t{16} << 20;
// An evaluation that handled more keeps none of its values for the next one.
inline constexpr size_t kMaxKeptBytes = size_t{64} << 10;

// Called before a value is built, with the size that it would have. They throw OverflowError.
void RequireNumberBits(double bits);
void RequireTextLength(double length);

}  // namespace Formulon::Limits
