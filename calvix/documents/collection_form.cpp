/*
 * Turns a stored collection document into a portrait form with a column for signatures, and prints
 * it. The form borrows its query and arguments from the editing definition, then has its rows
 * heightened and a footer added before the data is retrieved. It reads the database and not the
 * window, so the document must be stored first.
 */
#include "calvix/documents/collection_form.h"

#include "calvix/documents/collection.h"
#include "contracts/session.h"
#include "runtime/data/table.h"
#include "runtime/ui/printing.h"

#include <algorithm>

namespace velquist::calvix {
namespace {

constexpr char form_title[] = "工资领取单";

// The band and the objects in it grow by the same 12, so the cells still fill the row. The
// definition must have a detail band, since the result of the search is used unchecked.
void make_room_to_sign(Definition& form) {
    constexpr int extra_height = 12;
    std::ranges::find(form.bands, detail_band, &Band::id)->height += extra_height;
    for (LayoutObject& object : form.objects) {
        if (object.band == detail_band)
            object.height.value += extra_height;
    }
}

void add_page_numbers(Definition& form) {
    constexpr int height = 24;
    // The page number is as wide as the table's title, which centres it under the same span.
    const int width = form.find_object(table_title_object)->width.value;
    form.bands.push_back({footer_band, height});
    form.objects.push_back(
        {.kind = ObjectKind::Compute,
         .name = "page_number",
         .band = footer_band,
         .width = width,
         .height = height,
         .expression = "'第 ' + string(page()) + ' 页，共 ' + string(pagecount()) + ' 页'",
         .alignment = Alignment::Center});
}

Definition collection_form(const DocumentHead& head) {
    const Definition document = collection_rows();
    // `signature` selects NULL instead of a stored column, which leaves its cells empty for
    // signing by hand.
    Definition form = make_table({
        .title = form_title,
        .subtitle = "单据编号：" + head.number + "　　日期：" + head.date.date.to_string() +
                    "　　经办人：" + gstr_login.username,
        .query = document.query,
        .arguments = document.arguments,
        .columns = {row_number_column(), text_column("empname", "部门名称", 110),
                    text_column("khmc", "职工姓名", 96), text_column("types", "领取类型", 80),
                    money_column("account_rec", "应领金额", 104),
                    money_column("ready_money", "实领金额", 112).total(),
                    text_column("signature", "领款人签字", 144).from("NULL")},
        .orientation = Orientation::Portrait,
    });
    make_room_to_sign(form);
    add_page_numbers(form);
    return form;
}

} // namespace

void print_collection_form(const DocumentHead& head) {
    DataStore form(collection_form(head));
    form.retrieve(head.number);
    print_setup();
    print(form, form_title + head.number);
}

} // namespace velquist::calvix
