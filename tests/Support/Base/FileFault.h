#pragma once

#include "Base/Files.h"

#include <atomic>
#include <cerrno>

namespace Testing {

// While it lives, the file operation of that index (0 is the next one) fails as on a full disk.
class FileFault {
public:
    enum class Lasting { Once, FromThenOn };

    explicit FileFault(int index, Lasting lasting = Lasting::Once) {
        Base::Files::SetFaultHook([this, index, lasting](Base::Files::Operation, const Base::Files::Path&) {
            const int current = operations++;
            if (current < index || (current > index && lasting == Lasting::Once))
                return 0;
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
