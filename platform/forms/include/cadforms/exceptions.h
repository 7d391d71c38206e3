// What goes wrong in a form program: thrown, and shown by the application at the end.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A resource the program loads is not among its resources.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};
