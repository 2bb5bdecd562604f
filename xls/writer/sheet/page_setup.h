#pragma once

#include "runtime/core/nullable.h"
#include "xls/writer/biff/record.h"

#include <vector>

namespace velquist::xls {

/// A run of rows or of columns, both ends included.
struct Span {
    int first = 0;
    int last = 0;
};

struct PrintArea {
    Span rows;
    Span columns;
};

/// What the workbook writes as a sheet's built-in names.
struct PrintRanges {
    Nullable<PrintArea> area;
    Nullable<Span> title_rows;
    Nullable<Span> title_columns;
};

/// How a sheet is printed. Rows and columns count from 0 and margins are inches. A setter with a
/// result gives 1, or -1 after a message, having changed nothing.
class PageSetup {
public:
    static constexpr int landscape = 0, portrait = 1;

    /// The format's paper code, such as 9 for A4; 0 leaves it to the printer.
    void of_set_paper(int code = 0) { iui_paper_size = code; }
    void of_set_orientation(int orientation) { ii_orientation = orientation; }
    void of_set_landscape() { of_set_orientation(landscape); }

    /// From 10 to 400 percent. Of this and `of_fit_to_pages` the later call holds.
    int of_set_print_scale(int percent);
    /// 0 pages means as many as it takes.
    void of_fit_to_pages(int across, int down);
    void of_center_horizontally(bool on = true) { iui_hcenter = on ? 1 : 0; }
    void of_center_vertically(bool on = true) { iui_vcenter = on ? 1 : 0; }

    void of_set_margin_left(double inches) { id_margin_left = inches; }
    void of_set_margin_right(double inches) { id_margin_right = inches; }
    void of_set_margin_top(double inches) { id_margin_top = inches; }
    void of_set_margin_bottom(double inches) { id_margin_bottom = inches; }
    void of_set_margins_lr(double inches) { id_margin_left = id_margin_right = inches; }
    void of_set_margins_tb(double inches) { id_margin_top = id_margin_bottom = inches; }
    void of_set_margins(double inches);

    /// Up to 254 UTF-16 units.
    int of_set_header(std::u16string_view text, double margin = heading_margin);
    int of_set_header(std::string_view text, double margin = heading_margin);
    int of_set_footer(std::u16string_view text, double margin = heading_margin);
    int of_set_footer(std::string_view text, double margin = heading_margin);

    /// A new page starts with this row or column. The file holds the first 1026 row breaks.
    int of_add_row_break(int row);
    int of_add_column_break(int column);

    int of_set_print_area(int first_row, int first_column, int last_row, int last_column);
    /// What is repeated on every page.
    int of_set_title_rows(int first, int last);
    int of_set_title_columns(int first, int last);
    const PrintRanges& print_ranges() const { return print_ranges_; }

protected:
    Blob of_pack_wsbool() const;
    Blob of_pack_setup() const;
    /// No bytes if there is no break.
    Blob of_pack_hpagebreaks() const;
    Blob of_pack_vpagebreaks() const;
    Blob of_pack_leftmargin() const { return Record(RecordId::LeftMargin).f64(id_margin_left); }
    Blob of_pack_rightmargin() const { return Record(RecordId::RightMargin).f64(id_margin_right); }
    Blob of_pack_topmargin() const { return Record(RecordId::TopMargin).f64(id_margin_top); }
    Blob of_pack_bottommargin() const {
        return Record(RecordId::BottomMargin).f64(id_margin_bottom);
    }
    Blob of_pack_hcenter() const { return Record(RecordId::HCenter).u16(iui_hcenter); }
    Blob of_pack_vcenter() const { return Record(RecordId::VCenter).u16(iui_vcenter); }
    Blob of_pack_header() const { return header_.record(RecordId::Header); }
    Blob of_pack_footer() const { return footer_.record(RecordId::Footer); }

private:
    static constexpr double heading_margin = 0.5;

    /// A header or a footer.
    struct Heading {
        std::u16string text;
        double margin = heading_margin;

        int set(const std::string& which, std::u16string_view new_text, double new_margin);
        Blob record(RecordId id) const;
    };

    int iui_paper_size = 0;
    int ii_orientation = portrait;
    int ii_print_scale = 100;
    bool ib_fit_page = false;
    int iui_fit_width = 0;
    int iui_fit_height = 0;
    int iui_hcenter = 0;
    int iui_vcenter = 0;
    double id_margin_left = 0.75;
    double id_margin_right = 0.75;
    double id_margin_top = 1;
    double id_margin_bottom = 1;
    Heading header_;
    Heading footer_;
    std::vector<int> iui_row_breaks;
    std::vector<int> iui_col_breaks;
    PrintRanges print_ranges_;
};

} // namespace velquist::xls
