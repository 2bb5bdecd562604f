#include "runtime/ui/questions.h"

#include "runtime/ui/data_window.h"

namespace velquist {

bool confirmed(std::string title, std::string question, Icon icon) {
    constexpr int yes = 1;
    constexpr int no = 2;
    return message_box(std::move(title), std::move(question), icon, Buttons::YesNo, no) == yes;
}

bool offer_to_save(std::string title, std::string question, const std::function<bool()>& save) {
    return !confirmed(std::move(title), std::move(question), Icon::Exclamation) || save();
}

bool may_close(DataWindow& grid, const std::function<bool()>& save, std::string title,
               std::string question) {
    return grid.accept_text() &&
           (!grid.has_changes() || offer_to_save(std::move(title), std::move(question), save));
}

} // namespace velquist
