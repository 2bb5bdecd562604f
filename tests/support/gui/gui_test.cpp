/*
 * Replaces the program's ways to the outside, such as message boxes, file dialogs and modal waits,
 * with callbacks that record what happens and answer from queues. A test fills the queues first;
 * an action in a window then asks, and the callback takes the front entry, so the order of the
 * script matters. What is asked without a script, or is left over at the end, becomes a test
 * failure.
 */
#include "tests/support/gui/gui_test.h"

#include "runtime/sql/connection.h"

#include <utility>

namespace velquist::test {
namespace {

template <class T>
T take_front(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

GuiTest::GuiTest()
    : message_boxes_(message_box_seam, [this](const MessageBox& box) { return show(box); }),
      file_dialogs_(ask_save_file_name, [this](const SaveFileQuestion&) { return next_file(); }),
      modal_waits_(modal_wait_seam, [this](Window& window) { run_modal(window); }),
      launches_(launch_seam,
                [this](const Texts& command) {
                    launched.push_back(command);
                    return true;
                }),
      loudspeaker_(play_sound,
                   [this](const std::filesystem::path& file) { sounds.push_back(file); }) {}

GuiTest::~GuiTest() {
    // The replacements are members and outlive this body, so a message shown while the windows go
    // is still caught and then reported below.
    WindowRegistry::instance().discard_all();
    settle();
    for (const MessageBox& box : boxes_)
        ADD_FAILURE() << "Unexpected message: " << box.text << ' ' << box.detail;
    EXPECT_TRUE(answers_.empty()) << "A scripted question was never asked.";
    EXPECT_TRUE(files_.empty()) << "A scripted file dialog was never shown.";
    EXPECT_TRUE(modal_scripts_.empty()) << "A scripted modal window never opened.";
}

WindowDriver GuiTest::open(const WindowName& name, const std::string& parameter) {
    dispatch([&] { open_window_with_parameter(name, parameter); });
    settle();
    return drive(name);
}

void GuiTest::in_modal(const WindowName& name, std::function<void(const WindowDriver&)> script) {
    modal_scripts_.push_back({std::string(name.name()), std::move(script)});
}

void GuiTest::confirm_print_setup() {
    in_modal(w_print_setup, [](const WindowDriver& setup) { setup.click("cb_ok"); });
}

std::vector<MessageBox> GuiTest::take_boxes() {
    return std::exchange(boxes_, {});
}

Texts GuiTest::take_messages() {
    Texts texts;
    for (const MessageBox& box : take_boxes())
        texts.push_back(box.text);
    return texts;
}

int GuiTest::show(const MessageBox& box) {
    // An open transaction only adds a failure; the box is still recorded and answered.
    EXPECT_FALSE(sqlca.in_transaction()) << "Shown while holding the database's lock: " << box.text;
    boxes_.push_back(box);
    // A box with a single button uses up no scripted answer.
    if (box.buttons == Buttons::Ok)
        return 1;
    if (!answers_.empty())
        return static_cast<int>(take_front(answers_));
    ADD_FAILURE() << "No answer was scripted for: " << box.text;
    return static_cast<int>(Answer::No);
}

std::optional<std::filesystem::path> GuiTest::next_file() {
    if (!files_.empty())
        return take_front(files_);
    ADD_FAILURE() << "No answer was scripted for a file dialog.";
    return std::nullopt;
}

void GuiTest::run_modal(Window& window) {
    const std::string& name = window.class_name();
    settle();
    // Only the front script is compared. A window that opens out of turn gets none and is closed
    // below with a failure.
    if (!modal_scripts_.empty() && modal_scripts_.front().window == name) {
        try {
            // The script leaves the queue before it runs, so a modal window that it opens in turn
            // finds its own script in front.
            take_front(modal_scripts_).run(drive(WindowName(name)));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "In " << name << ": " << error.what();
        }
    }
    if (window.is_open()) {
        ADD_FAILURE() << "No script closed the modal window " << name;
        window.close_window();
    }
}

} // namespace velquist::test
