#pragma once

#include <memory>
#include <string>

namespace Services {

// Fetches one file in the background, over http or https and nothing else, redirections included. Copies share the
// one transfer.
class Download {
public:
    explicit Download(std::string url);

    bool IsDone() const { return *isDone; }
    // For when it is done. The error is empty after a success.
    const std::string& Error() const { return result->error; }
    const std::string& Bytes() const { return result->bytes; }

private:
    struct Result {
        std::string bytes;
        std::string error;
    };

    std::shared_ptr<Result> result = std::make_shared<Result>();
    std::shared_ptr<bool> isDone = std::make_shared<bool>(false);
};

}  // namespace Services
