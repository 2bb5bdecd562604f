#pragma once

#include <string>
#include <string_view>

namespace velquist::xls {

/// A text of which many cells hold the same few, such as a font's name. It is the size of a
/// pointer and is copied and compared as one, because each distinct text is kept once, for the
/// life of the program. For use on one thread.
class SharedText {
public:
    SharedText(std::string_view text);
    SharedText(const std::string& text) : SharedText(std::string_view(text)) {}
    SharedText(const char* text) : SharedText(std::string_view(text)) {}

    const std::string& str() const { return *text_; }
    operator std::string_view() const { return *text_; }

    bool operator==(const SharedText&) const = default;

private:
    const std::string* text_;
};

} // namespace velquist::xls
