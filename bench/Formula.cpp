// The world HP formula at tier 500, against the same arithmetic straight on GMP. It should cost at most 1.4 times as
// much.
#include "Formulon/Expression.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kBase = 100;
constexpr int kRate = 125;
constexpr int kStep = 100;
constexpr int kTier = 500;

void BoundAndEvaluated(benchmark::State& state) {
    Formulon::Expression formula("base * rate ^ (tier - 1) / step ^ (tier - 1)");
    for (auto _ : state) {
        formula.Bind("base", kBase).Bind("rate", kRate).Bind("step", kStep).Bind("tier", kTier);
        auto hp = formula.EvalAsBigInt();
        benchmark::DoNotOptimize(hp);
    }
}
BENCHMARK(BoundAndEvaluated);

void StraightOnGmp(benchmark::State& state) {
    for (auto _ : state) {
        mpz_t hp, divisor;
        mpz_inits(hp, divisor, nullptr);
        mpz_ui_pow_ui(hp, kRate, kTier - 1);
        mpz_mul_ui(hp, hp, kBase);
        mpz_ui_pow_ui(divisor, kStep, kTier - 1);
        mpz_tdiv_q(hp, hp, divisor);
        benchmark::DoNotOptimize(hp);
        mpz_clears(hp, divisor, nullptr);
    }
}
BENCHMARK(StraightOnGmp);

}  // namespace
