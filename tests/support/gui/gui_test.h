#pragma once

#include "runtime/core/message_box.h"
#include "runtime/platform/launch.h"
#include "runtime/ui/file_dialog.h"
#include "runtime/ui/printing.h"
#include "runtime/ui/window_registry.h"
#include "tests/support/gui/window_driver.h"
#include "tests/support/testing.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velquist::test {

using Texts = std::vector<std::string>;

enum class Answer { Yes = 1, No = 2, Cancel = 3 };

/// Real windows off screen, with the outside world scripted. Script answers, files and modal
/// windows before the action that needs them. A test fails if anything is asked that it did not
/// script, if part of its script is left over, or if it did not take every message.
class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;

    static WindowDriver drive(const WindowName& name) { return WindowDriver(name); }
    /// Opens the window as an event would: an error becomes a message.
    static WindowDriver open(const WindowName& name, const std::string& parameter = "");

    /// For the next message box that has more than one button. `Yes` is also OK.
    void answer(Answer answer) { answers_.push_back(answer); }
    /// For the next file dialog; nothing cancels it.
    void answer_file(std::optional<std::filesystem::path> file) {
        files_.push_back(std::move(file));
    }
    /// What the operator does in that modal window when it next opens. It must close the window.
    void in_modal(const WindowName& name, std::function<void(const WindowDriver&)> script);
    /// Confirms the next print set-up. With no printer installed, `answer_file` names the PDF file.
    void confirm_print_setup();

    /// The message boxes shown since they were last taken, questions included; or just their texts.
    std::vector<MessageBox> take_boxes();
    Texts take_messages();

    /// The commands that would have been started, and the sounds that would have been played.
    std::vector<Texts> launched;
    std::vector<std::filesystem::path> sounds;

private:
    struct ModalScript {
        std::string window;
        std::function<void(const WindowDriver&)> run;
    };

    int show(const MessageBox& box);
    std::optional<std::filesystem::path> next_file();
    void run_modal(Window& window);

    std::vector<MessageBox> boxes_;
    std::deque<Answer> answers_;
    std::deque<std::optional<std::filesystem::path>> files_;
    std::deque<ModalScript> modal_scripts_;

    decltype(message_box_seam)::Replacement message_boxes_;
    decltype(ask_save_file_name)::Replacement file_dialogs_;
    decltype(modal_wait_seam)::Replacement modal_waits_;
    decltype(launch_seam)::Replacement launches_;
    decltype(play_sound)::Replacement loudspeaker_;
    decltype(printers_seam)::Replacement no_printers_{printers_seam, [] { return Texts(); }};
};

} // namespace velquist::test
