#pragma once

namespace velquist::finance {

/// The application object. While it lives, `sqlca` is its connection.
class Application {
public:
    Application() = default;
    /// Disconnects.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Connects and opens the login window. If it cannot connect, it saves what it can of the
    /// database file, tells the operator why, and answers false: the program is to end.
    [[nodiscard]] bool open_event();
};

} // namespace velquist::finance
