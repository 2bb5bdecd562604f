#include "runtime/platform/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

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

bool spawn(const std::vector<std::string>& command) {
    static std::vector<pid_t> children;
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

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
    if (failure == 0)
        children.push_back(child);
    return failure == 0;
}

/// An absolute path cannot be mistaken for an option.
std::string as_argument(const std::filesystem::path& file) {
    return std::filesystem::absolute(file).string();
}

} // namespace

Seam<bool(const std::vector<std::string>&)> launch_seam(spawn);

Seam<void(const std::filesystem::path&)> play_sound([](const std::filesystem::path& wave_file) {
    launch_seam(std::vector<std::string>{"aplay", "-q", as_argument(wave_file)});
});

bool open_document(const std::filesystem::path& file) {
    return launch_seam(std::vector<std::string>{"xdg-open", as_argument(file)});
}

bool open_url(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           launch_seam(std::vector<std::string>{"xdg-open", address});
}

} // namespace velquist
