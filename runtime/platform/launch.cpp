#include "runtime/platform/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

namespace velquist {
namespace {

/// The arguments of `posix_spawn` end in a null pointer, and are not written to.
std::vector<char*> pointers_to(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// Our own settings, the database password among them, are no business of other programs.
std::vector<std::string> environment_for_others() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (!std::string_view(*variable).starts_with("VELQUIST_"))
            variables.emplace_back(*variable);
    return variables;
}

/// Each child is waited for by a thread of its own, so that it is reaped and its end is known
/// without a poll on the thread of events.
Launched spawn(const std::vector<std::string>& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    pid_t child = 0;
    const auto environment = environment_for_others();
    const int failure = posix_spawnp(&child, command.at(0).c_str(), &actions, nullptr,
                                     pointers_to(command).data(), pointers_to(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        return false;
    Launched launched(true);
    std::thread([child, launched] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            launched.report_failure();
    }).detach();
    return launched;
}

/// An absolute path cannot be mistaken for an option.
std::string as_argument(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).string();
}

} // namespace

struct Launched::Watch {
    std::mutex mutex;
    bool failed = false;
    std::function<void()> on_failure;
};

Launched::Launched(bool started) : watch_(started ? std::make_shared<Watch>() : nullptr) {}

void Launched::on_failure(std::function<void()> failed) const {
    if (!watch_)
        return;
    {
        const std::scoped_lock lock(watch_->mutex);
        if (!watch_->failed) {
            watch_->on_failure = std::move(failed);
            return;
        }
    }
    failed();
}

void Launched::report_failure() const {
    if (!watch_)
        return;
    std::function<void()> failed;
    {
        const std::scoped_lock lock(watch_->mutex);
        watch_->failed = true;
        failed = std::exchange(watch_->on_failure, {});
    }
    if (failed)
        failed();
}

Seam<Launched(const std::vector<std::string>&)> launch_seam(spawn);

Seam<void(const std::filesystem::path&)> play_sound([](const std::filesystem::path& wave_file) {
    launch_seam(std::vector<std::string>{"aplay", "-q", as_argument(wave_file)});
});

Launched open_document(const std::filesystem::path& file) {
    return launch_seam(std::vector<std::string>{"xdg-open", as_argument(file)});
}

bool open_url(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           static_cast<bool>(launch_seam(std::vector<std::string>{"xdg-open", address}));
}

} // namespace velquist
