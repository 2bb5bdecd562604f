#pragma once

#include "runtime/core/message_box.h"

#include <memory>

class QApplication;

namespace velquist {

/// The graphical user interface, in Chinese and in our theme. One must exist before any window,
/// and while it does, message boxes appear on the screen.
class Gui {
public:
    Gui(int& argument_count, char** arguments);
    ~Gui();

    /// Dispatches events until the last window has closed.
    void run();

private:
    std::unique_ptr<QApplication> application_;
    Seam<int(const MessageBox&)>::Replacement message_boxes_;
};

/// What `message_box` does while there is a `Gui`. Escape answers with the last button.
int show_message_box(const MessageBox& box);

} // namespace velquist
