/*
 * Offers months as 01 to 12, two digits each, so that year and month texts join directly into a
 * yyyymm key.
 */
#include "contracts/month_choice.h"

#include "database/stored_texts.h"
#include "runtime/core/clock.h"
#include "runtime/core/text.h"

namespace velquist {

void offer_months(EditMask& year, DropDownList& month, DropDownList& category) {
    std::vector<std::string> months;
    for (int number = 1; number <= 12; ++number)
        months.push_back(zero_padded(number, 2));
    month.set_items(months);
    category.set_items({ordinary_category, new_type_category});

    // Read once, so that year and month come from the same day.
    const Date date = today();
    year.set_text(std::to_string(date.year()));
    // Positions count from 1, so May selects item 5, "05".
    month.select_list_item(date.month());
    category.set_text(ordinary_category);
}

} // namespace velquist
