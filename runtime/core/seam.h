#pragma once

#include <functional>
#include <utility>

namespace velquist {

/// A call into the outside world (the clock, a message box, the printer) that a test can script:
///
///     const auto frozen = clock_seam.replace([] { return DateTime{{2024, 3, 7}}; });
///
/// Declare one `extern` in a header and define it, with its real behaviour, in one source file.
template <class Signature>
class Seam {
public:
    using Function = std::function<Signature>;

    /// Puts the earlier behaviour back when it goes out of scope.
    class [[nodiscard]] Replacement {
    public:
        Replacement(Seam& seam, Function function)
            : seam_(seam), earlier_(std::exchange(seam.function_, std::move(function))) {}
        ~Replacement() { seam_.function_ = std::move(earlier_); }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Seam& seam_;
        Function earlier_;
    };

    explicit Seam(Function real) : function_(std::move(real)) {}

    template <class... Arguments>
    auto operator()(Arguments&&... arguments) const {
        return function_(std::forward<Arguments>(arguments)...);
    }

    Replacement replace(Function function) { return {*this, std::move(function)}; }

private:
    Function function_;
};

} // namespace velquist
