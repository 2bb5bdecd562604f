#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace velquist::fuzz {

/// Takes choices off the front of a fuzzer's input. Once the bytes run out every choice is 0 and
/// every text empty, so that any input, however short, builds something.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    bool empty() const { return rest_.empty(); }

    std::uint8_t byte() {
        if (rest_.empty())
            return 0;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }

    /// From 0 to `count` - 1.
    int below(int count) { return count > 0 ? byte() % count : 0; }
    bool flag() { return (byte() & 1) != 0; }
    /// Mostly small, sometimes negative or large.
    int length() {
        const int low = byte();
        switch (byte() % 8) {
        case 0:
            return -low;
        case 1:
            return low * 256 + byte();
        case 2:
            return static_cast<std::int16_t>(low * 256 + byte()) * 1024;
        default:
            return low;
        }
    }
    template <class T, std::size_t N>
    const T& pick(const T (&choices)[N]) {
        return choices[byte() % N];
    }

    /// The bytes up to the next 0, or all that are left.
    std::string_view text() {
        const std::size_t end = rest_.find('\0');
        const std::string_view taken = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return taken;
    }
    std::string_view rest() { return std::exchange(rest_, {}); }

private:
    std::string_view rest_;
};

} // namespace velquist::fuzz
