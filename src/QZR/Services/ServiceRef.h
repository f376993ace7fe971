#pragma once

#include "QZR/Services/ServiceProvider.h"

namespace QZR {

// A handle on the service that stands under I, seen as a T. It looks again at each use until it has found one.
template <class I, class T = I>
class ServiceRef {
public:
    Base::Ref<T> Value() const {
        if (!_value)
            _value = ServiceProvider::GetService<I>().template As<T>();
        return _value;
    }

private:
    mutable Base::Ref<T> _value;
};

}  // namespace QZR
