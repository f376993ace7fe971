#pragma once

#include "Base/Object.h"

#include <algorithm>
#include <vector>

namespace Hollowpine {

// Instances that are made once and used in turn. The oldest use is cut short, whether or not it has ended.
template <class T>
struct RingPool {
    // Empty when the pool is.
    Base::Ref<T> Next() {
        latest = latest + 1 < Count() ? latest + 1 : 0;
        return instances.empty() ? Base::Ref<T>() : instances[latest];
    }

    // Back from the one used last, round the ring at most once. None before the first use.
    std::vector<Base::Ref<T>> Latest(int count) const {
        std::vector<Base::Ref<T>> found;
        for (int back = 0; latest >= 0 && back < std::min(count, Count()); ++back)
            found.push_back(instances[(latest - back + Count()) % Count()]);
        return found;
    }

    int Count() const { return static_cast<int>(instances.size()); }

    std::vector<Base::Ref<T>> instances;
    int latest = -1;
};

}  // namespace Hollowpine
