#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// Misuse of an object: raised with a fixed message that names the class and the operation.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A start the user asked for that cannot be done (an unknown option, a bad value, a script that is
// not a file, a trace that would overwrite the script, ...): the program says why, shows the usage
// and ends with status 2.
class UsageError : public Error {
public:
    explicit UsageError(const std::string& message) : Error(message) {}
};

} // namespace runtime
