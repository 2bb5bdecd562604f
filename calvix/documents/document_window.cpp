/*
 * Opens a document window on a stored number or a newly drawn one, and guards its closing. The
 * open event settles the number and date first and then hands over to `show_document`, which the
 * derived window supplies.
 */
#include "calvix/documents/document_window.h"

#include "contracts/functions.h"
#include "contracts/lists.h"
#include "runtime/core/clock.h"
#include "runtime/ui/questions.h"

namespace velquist::calvix {

DocumentWindow::DocumentWindow(WindowStyle style, Definition rows)
    : Window(std::move(style)), dw_1(this, "dw_1", std::move(rows)) {}

void DocumentWindow::open_event() {
    is_docno = message.stringparm;
    f_windowcenter(*this);
    ddlb_2.set_items(department_names());
    ddlb_3.set_items(active_staff_names());

    if (!is_docno.empty()) {
        read_stored();
    } else if (draw_number()) {
        idt_docdate = clock_seam();
        show_document(true);
    } else {
        close_window();
        return;
    }
    dw_1.set_focus();
}

// Also runs when the operator chooses to read the stored document again after a refused save, so
// `show_document` can be called more than once in a window's life.
void DocumentWindow::read_stored() {
    dw_1.retrieve(is_docno);
    // The current time stands in when the first row gives no date.
    idt_docdate = dw_1.get_item_datetime(1, "rq").value_or(clock_seam());
    saves_.have_read();
    show_document(false);
}

/// False once the operator has been told why there can be no new document.
bool DocumentWindow::draw_number() {
    is_docno = f_fph();
    if (is_docno == "full")
        return false;
    if (!is_number_taken(is_docno))
        return true;
    message_box("", "检测到新增单据编号已经存在！！\r请不要修改电脑日期来录入单据！",
                Icon::Exclamation);
    return false;
}

bool DocumentWindow::close_query_event() {
    return may_close(dw_1, [this] { return save(); });
}

} // namespace velquist::calvix
