#pragma once

namespace velquist {

/// Shows the hourglass for as long as it lives. Without a `Gui` it does nothing.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace velquist
