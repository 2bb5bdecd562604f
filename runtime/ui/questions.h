#pragma once

#include "runtime/core/message_box.h"

#include <functional>
#include <string>

/// The questions that many windows ask. Each is answered Yes or No, with No as the default.
namespace velquist {

class DataWindow;

[[nodiscard]] bool confirmed(std::string title, std::string question, Icon icon = Icon::Question);

/// After a save refused because what is stored has changed since the window read it, when the
/// window's previous save could not be confirmed: the change found is then most likely that save,
/// stored after all. Says so below `refusal`, which tells what was found, and asks whether to drop
/// the window's edits and `reread` (the words for what Yes does, "加载已保存的工资表").
[[nodiscard]] bool offer_to_read_own_save(std::string title, const std::string& refusal,
                                          const std::string& reread);

/// The close query of a window with unsaved work. Answers whether the window may close: after No,
/// or after Yes and a `save` that answered true. (`try_save` is the heart of such a save.)
[[nodiscard]] bool offer_to_save(std::string title, std::string question,
                                 const std::function<bool()>& save);

/// The whole close query of a window that edits one grid: accepts the cell being typed, and offers
/// to save if there are changes.
[[nodiscard]] bool may_close(DataWindow& grid, const std::function<bool()>& save,
                             std::string title = "",
                             std::string question = "您所修改的信息尚未保存数据，是否保存?");

} // namespace velquist
