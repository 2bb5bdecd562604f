#pragma once

#include "runtime/core/seam.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Handing things to other programs. The caller never waits for them, and no shell is involved.
namespace velquist {

/// A program that was asked to start: whether it started, and later whether it failed.
class Launched {
public:
    /// Started or not, and not ended. A scripted launch answers with a `bool`.
    Launched(bool started); // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return watch_ != nullptr; }

    /// Runs `failed` once a started program has ended with a failure, or at once if it already
    /// has; never for one that could not start. It may run on a thread of its own, so that it
    /// should only `post_event`.
    void on_failure(std::function<void()> failed) const;
    /// What the one who waits for the program says when it has ended with a failure.
    void report_failure() const;

private:
    struct Watch;
    std::shared_ptr<Watch> watch_;
};

/// Starts the program `command[0]`, found on the search path. False if it cannot be started.
extern Seam<Launched(const std::vector<std::string>& command)> launch_seam;

/// Opens a file in the desktop's application for its kind.
Launched open_document(const std::filesystem::path& file);
/// Opens a web page in the browser. False also for anything but an http or https address.
bool open_url(const std::string& address);

/// Starts playing a wave file; silence where there is no player.
extern Seam<void(const std::filesystem::path& wave_file)> play_sound;

} // namespace velquist
