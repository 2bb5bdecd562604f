#include "calvix/library.h"

#include "calvix/services/completeness_check.h"
#include "calvix/services/document_number.h"
#include "calvix/services/nvo_encrypt.h"
#include "runtime/ui/data_window.h"

namespace velquist::calvix {

namespace {

void register_services() {
    f_save_text.define(
        [](Window& window, DataWindow& grid) { return check_completeness(window, grid); });
    f_fph.define(draw_document_number);
    f_fph_rq.define(draw_document_number);
    create_nvo_encrypt.define(
        []() -> std::unique_ptr<Encoder> { return std::make_unique<nvo_encrypt>(); });
}

} // namespace

void register_library() {
    register_services();
}

} // namespace velquist::calvix
