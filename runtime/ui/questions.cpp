/*
 * Builds recurring Yes/No questions on one message box, and joins the answers with the caller's
 * save. Short-circuit evaluation decides what is asked and whether the save runs at all.
 */
#include "runtime/ui/questions.h"

#include "runtime/ui/data_window.h"

namespace velquist {

bool confirmed(std::string title, std::string question, Icon icon) {
    constexpr int yes = 1;
    constexpr int no = 2;
    return message_box(std::move(title), std::move(question), icon, Buttons::YesNo, no) == yes;
}

bool offer_to_read_own_save(std::string title, const std::string& refusal,
                            const std::string& reread) {
    return confirmed(std::move(title),
                     refusal +
                         "\n这多半是本窗口上一次的保存：当时不能确定是否已经保存，看来已经存入。\n"
                         "是否放弃本窗口的修改，" +
                         reread + "?\n选“否”则本窗口的修改都会保留。",
                     Icon::Exclamation);
}

bool offer_to_save(std::string title, std::string question, const std::function<bool()>& save) {
    // No gives true without calling `save`; after Yes, the result of `save` decides.
    return !confirmed(std::move(title), std::move(question), Icon::Exclamation) || save();
}

bool may_close(DataWindow& grid, const std::function<bool()>& save, std::string title,
               std::string question) {
    // The typed cell is taken in before changes are looked for; if it is refused, the answer is
    // false and no question appears.
    return grid.accept_text() &&
           (!grid.has_changes() || offer_to_save(std::move(title), std::move(question), save));
}

} // namespace velquist
