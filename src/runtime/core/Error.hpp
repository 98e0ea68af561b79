#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// Misuse of an object: raised with a fixed message that names the class and the operation.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace runtime
