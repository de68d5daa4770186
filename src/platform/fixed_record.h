#pragma once
// Fixed-length records: a byte array with named fields at fixed offsets.
//
// The database files, work files and option files all store records as one
// block of text fields with no separators. A field assigned a shorter text is
// padded with blanks; a longer one is cut to the field's width, exactly as the
// historic fixed-length strings behaved. Reading a field returns its bytes,
// trailing blanks included. The byte image of a record is its storage format.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kw {

class ConstFieldRef;

// A view of one field inside a record's bytes.
class FieldRef {
public:
    FieldRef(char* bytes, std::size_t width) : bytes_(bytes), width_(width) {}

    FieldRef& operator=(std::string_view text)
    {
        const std::size_t n = text.size() < width_ ? text.size() : width_;
        std::memmove(bytes_, text.data(), n); // the text may be another field of the same record
        std::memset(bytes_ + n, ' ', width_ - n);
        return *this;
    }
    FieldRef& operator=(const FieldRef& other) { return *this = other.view(); }
    FieldRef& operator=(const ConstFieldRef& other);

    operator std::string() const { return str(); }
    std::string str() const { return std::string(bytes_, width_); }
    std::string_view view() const { return {bytes_, width_}; }
    std::size_t width() const { return width_; }
    bool isBlank() const { return view().find_first_not_of(' ') == std::string_view::npos; }

    // Writes text right-aligned in the field (numbers are stored this way).
    void setRight(std::string_view text)
    {
        if (text.size() >= width_) {
            std::memcpy(bytes_, text.data() + (text.size() - width_), width_);
            return;
        }
        const std::size_t pad = width_ - text.size();
        std::memset(bytes_, ' ', pad);
        std::memcpy(bytes_ + pad, text.data(), text.size());
    }

    bool operator==(std::string_view text) const { return view() == text; }

private:
    char* bytes_;
    std::size_t width_;
};

class ConstFieldRef {
public:
    ConstFieldRef(const char* bytes, std::size_t width) : bytes_(bytes), width_(width) {}
    operator std::string() const { return str(); }
    std::string str() const { return std::string(bytes_, width_); }
    std::string_view view() const { return {bytes_, width_}; }
    std::size_t width() const { return width_; }
    bool isBlank() const { return view().find_first_not_of(' ') == std::string_view::npos; }
    bool operator==(std::string_view text) const { return view() == text; }

private:
    const char* bytes_;
    std::size_t width_;
};

inline FieldRef& FieldRef::operator=(const ConstFieldRef& other) { return *this = other.view(); }

// Description of one field, for canonical dumps and layout tests.
struct FieldSpec {
    const char* name;
    std::size_t offset;
    std::size_t width;
    std::size_t count; // 1 for a plain field, n for an array of n equal fields
};

template <std::size_t N>
class FixedRecord {
public:
    static constexpr std::size_t Size = N;

    FixedRecord() { clear(); }

    void clear() { bytes_.fill(' '); }
    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    std::string_view image() const { return {bytes_.data(), N}; }
    void setImage(std::string_view image)
    {
        const std::size_t n = image.size() < N ? image.size() : N;
        std::memcpy(bytes_.data(), image.data(), n);
        std::memset(bytes_.data() + n, ' ', N - n);
    }

    FieldRef field(std::size_t offset, std::size_t width) { return {bytes_.data() + offset, width}; }
    ConstFieldRef field(std::size_t offset, std::size_t width) const { return {bytes_.data() + offset, width}; }

    bool operator==(const FixedRecord&) const = default;

private:
    std::array<char, N> bytes_;
};

} // namespace kw

// Field accessors generated from one line per field of a record's field table.
//   KW_FIELD(Surname, 372, 40)        -> Surname() returning a FieldRef
//   KW_FIELD_ARRAY(Child, 27, 7, 75)  -> Child(i) for i = 1..75 (1-based as stored)
#define KW_FIELD(name, offset, width)                                                  \
    ::kw::FieldRef name() { return field(offset, width); }                            \
    ::kw::ConstFieldRef name() const { return field(offset, width); }
#define KW_FIELD_ARRAY(name, offset, width, count)                                     \
    ::kw::FieldRef name(std::size_t i) { return field((offset) + (i - 1) * (width), width); } \
    ::kw::ConstFieldRef name(std::size_t i) const { return field((offset) + (i - 1) * (width), width); }
#define KW_FIELD_SPEC(name, offset, width) ::kw::FieldSpec{#name, offset, width, 1},
#define KW_FIELD_ARRAY_SPEC(name, offset, width, count) ::kw::FieldSpec{#name, offset, width, count},
