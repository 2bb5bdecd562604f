#pragma once

#include "calvix/documents/document.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/data_window.h"
#include "runtime/ui/saves.h"

namespace velquist::calvix {

/// A window that edits one document: the stored one whose number is its parameter, or else a new
/// one under the next number of the day. That number is used up whether or not it is saved.
class DocumentWindow : public Window {
protected:
    /// `rows` takes the document's number, and has the columns `bh` and `rq`.
    DocumentWindow(WindowStyle style, Definition rows);

    DocumentHead head() const { return {is_docno, idt_docdate}; }
    std::string number_caption() const { return "单据编号：" + is_docno; }

    /// The rest of the open event, once the number and date are settled and stored rows are read.
    virtual void show_document(bool is_new) = 0;
    /// Answers whether the document was stored, and closes the window if it was.
    virtual bool save() = 0;
    /// Refused after a save of this window whose answer was lost, they offer to read the stored
    /// document in place of the edits.
    RefusingSaves saves_{{.found = "数据库中的这张单据已有改动。",
                          .words = "重新读出已保存的单据",
                          .read = [this] { read_stored(); }}};

    DataWindow dw_1;
    DropDownList ddlb_2{this, "ddlb_2"}; ///< the departments
    DropDownList ddlb_3{this, "ddlb_3"}; ///< the active staff

private:
    void open_event() final;
    bool close_query_event() final;
    bool draw_number();
    void read_stored();

    std::string is_docno;
    DateTime idt_docdate;
};

} // namespace velquist::calvix
