#include "Base/Errors.h"
#include "Formulon/Expression.h"
#include "Formulon/Functions/Library.h"

// Any text either evaluates or fails with an error that a caller can catch.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Formulon::Value;
    Formulon::Functions::localClock = [] { return Base::DateTime(2027, 1, 4, 9); };

    Formulon::Expression expression({reinterpret_cast<const char*>(data), size});
    expression.Bind("n", 7).Bind("r", -2.5).Bind("s", " a1 É ").Bind("b", true).Bind("z", nullptr);
    expression.Bind("l", Value::List{1, "x", 2.5}).Bind("d", Base::DateTime()).Bind("t", Base::TimeSpan(1));
    try {
        expression.getVariables();
        expression.Eval().ToString();
    } catch (const Base::Error&) {
    }
    return 0;
}
