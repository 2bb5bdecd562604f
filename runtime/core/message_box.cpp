/*
 * Sends both forms of the call through one replaceable seam, so a single replacement answers them
 * all; the default prints the box and answers without waiting.
 */
#include "runtime/core/message_box.h"

#include <iostream>

namespace velquist {

Seam<int(const MessageBox&)> message_box_seam([](const MessageBox& box) {
    std::cerr << box.title << ": " << box.text << '\n';
    if (!box.detail.empty())
        std::cerr << box.detail << '\n';
    if (box.buttons == Buttons::Ok)
        return 1;
    // Must agree with the number of buttons each `Buttons` value stands for.
    return box.buttons == Buttons::YesNoCancel ? 3 : 2;
});

int message_box(std::string title, std::string text, Icon icon, Buttons buttons,
                int default_button) {
    return message_box_seam(
        MessageBox{std::move(title), std::move(text), icon, buttons, default_button});
}

int message_box(const MessageBox& box) {
    return message_box_seam(box);
}

} // namespace velquist
