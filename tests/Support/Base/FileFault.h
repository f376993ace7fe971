#pragma once

#include "Base/Files.h"

#include <atomic>
#include <cerrno>
#include <climits>

namespace Testing {

// While it lives, the file operation of that index (0 is the next one) fails as on a full disk.
// The other syncs are answered as by a file system that needs none: waiting for them is most of what a test would cost.
class FileFault {
public:
    enum class Lasting { Once, FromThenOn };
    static constexpr int kNever = INT_MAX;

    explicit FileFault(int index, Lasting lasting = Lasting::Once) {
        Base::Files::SetFaultHook([this, index, lasting](Base::Files::Operation operation, const Base::Files::Path&) {
            const int current = operations++;
            if (current < index || (current > index && lasting == Lasting::Once))
                return operation == Base::Files::Operation::Sync ? EINVAL : 0;
            struck = true;
            return ENOSPC;
        });
    }
    FileFault(const FileFault&) = delete;
    ~FileFault() { Base::Files::SetFaultHook(nullptr); }

    bool Struck() const { return struck; }
    int Operations() const { return operations; }

private:
    std::atomic<int> operations = 0;
    std::atomic<bool> struck = false;
};

}  // namespace Testing
