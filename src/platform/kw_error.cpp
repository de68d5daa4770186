#include "platform/kw_error.h"

namespace kw {

namespace {

struct DescribedError {
    int16_t number;
    const char* text;
};

constexpr DescribedError StandardDescriptions[] = {
    {3, "Return without GoSub"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "Array is fixed or temporarily locked"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {28, "Out of stack space"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {74, "Cannot rename with a different drive"},
    {75, "Path/file access error"},
    {76, "Path not found"},
    {91, "Object variable not set"},
    {94, "Invalid use of Null"},
    {364, "Object was unloaded"},
    {380, "Invalid property value"},
    {381, "Invalid property array index"},
    {384, "A window cannot be moved or sized in its present state"},
    {424, "Object required"},
    {482, "Printer error"},
};

} // namespace

std::string ErrorDescription(int16_t number)
{
    for (const auto& known : StandardDescriptions)
        if (known.number == number)
            return known.text;
    return "Application-defined or object-defined error";
}

} // namespace kw
