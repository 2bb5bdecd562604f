#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velquist::test {

/// While it lives, no file of this process can be written beyond its first `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &earlier_limit_);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = earlier_limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &earlier_limit_);
        std::signal(SIGXFSZ, earlier_handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit earlier_limit_{};
    void (*earlier_handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace velquist::test
