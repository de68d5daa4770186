#pragma once
// Run-time errors with the historic error numbers (53 file not found, 62
// input past end of file, ...), raised by the run-time helpers and windows and
// reported by the error trap.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kw {

class KwError : public std::runtime_error {
public:
    KwError(int16_t number, const std::string& description = {})
        : std::runtime_error(description), number_(number) {}
    int16_t number() const { return number_; }

private:
    int16_t number_;
};

// The standard description of a run-time error number.
std::string ErrorDescription(int16_t number);

} // namespace kw
