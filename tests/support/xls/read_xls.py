"""Reads an .xls file with xlrd and olefile, for read_back.cpp.

read_xls.py content FILE   one line for each fact, its fields separated by tabs, texts in hex
read_xls.py stream FILE    the bytes of the stream "Workbook"

Any warning of the readers is a failure.
"""
import io
import sys

import olefile
import xlrd

BUILT_IN_NAMES = ("Print_Area", "Print_Titles")


def line(kind, *fields):
    print(kind, *(f.encode().hex() if isinstance(f, str) else f for f in fields), sep="\t")


def rgb(book, index):
    colour = book.colour_map.get(index)
    return -1 if colour is None else colour[0] | colour[1] << 8 | colour[2] << 16


def print_format(book, xf):
    font, border, fill = book.font_list[xf.font_index], xf.border, xf.background
    sides = [value for side in ("left", "right", "top", "bottom")
             for value in (getattr(border, side + "_line_style"),
                           rgb(book, getattr(border, side + "_colour_index")))]
    line("format", font.name, font.height // 20, font.weight, font.italic, font.underline_type,
         rgb(book, font.colour_index), book.format_map[xf.format_key].format_str,
         xf.alignment.hor_align, xf.alignment.vert_align, xf.alignment.text_wrapped,
         rgb(book, fill.pattern_colour_index) if fill.fill_pattern else -1,
         xf.protection.cell_locked, *sides)


def print_sheet(book, sheet):
    frozen = sheet.panes_are_frozen
    line("sheet", sheet.name, sheet.nrows, sheet.ncols, sheet.horz_split_pos * frozen,
         sheet.vert_split_pos * frozen)
    for row in range(sheet.nrows):
        for column, cell in enumerate(sheet.row(row)):
            if cell.ctype != xlrd.XL_CELL_EMPTY:
                text = cell.value if isinstance(cell.value, str) else ""
                number = 0 if isinstance(cell.value, str) else cell.value
                line("cell", row + 1, column + 1, cell.ctype, text, number, cell.xf_index)
    for top, below, left, beyond in sheet.merged_cells:
        line("merge", top + 1, left + 1, below, beyond)
    for column, info in sheet.colinfo_map.items():
        line("column", column + 1, info.width / 256, info.hidden, info.xf_index)
    for row, info in sheet.rowinfo_map.items():
        line("row", row + 1, info.height / 20, info.hidden, max(info.xf_index, 15))
    for row, _, _ in sheet.horizontal_page_breaks:
        line("break", row + 1)
    for name in book.name_obj_list:
        if name.scope == sheet.number and name.name in BUILT_IN_NAMES:
            for area in name.result.value:
                first_sheet, _, top, below, left, beyond = area.coords
                assert first_sheet == sheet.number, "a name points into another sheet"
                line(name.name, top + 1, left + 1, below, beyond)


def print_content(path):
    warnings = io.StringIO()
    book = xlrd.open_workbook(path, formatting_info=True, ragged_rows=True, logfile=warnings)
    assert not warnings.getvalue(), warnings.getvalue()
    for xf in book.xf_list:
        print_format(book, xf)
    for sheet in book.sheets():
        print_sheet(book, sheet)


def print_stream(path):
    with olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT) as container:
        assert container.listdir() == [["Workbook"]], container.listdir()
        sys.stdout.buffer.write(container.openstream("Workbook").read())


if __name__ == "__main__":
    {"content": print_content, "stream": print_stream}[sys.argv[1]](sys.argv[2])
