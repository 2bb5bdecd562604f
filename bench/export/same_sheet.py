"""Tells whether two .xls files hold the same first sheet as xlrd reads it.

same_sheet.py FILE FILE

The same cells with the same values and formats (font, number format, alignment, borders, fill),
merges, column widths and row heights; the order in which each file lists its formats is free.
Exits with 1, saying where they first differ, when they do not.
"""
import sys

import xlrd


def cell_format(book, xf):
    font = book.font_list[xf.font_index]
    border, fill, alignment = xf.border, xf.background, xf.alignment
    return (font.name, font.height, font.weight, font.italic, font.colour_index,
            book.format_map[xf.format_key].format_str, alignment.hor_align, alignment.vert_align,
            border.left_line_style, border.right_line_style, border.top_line_style,
            border.bottom_line_style, fill.fill_pattern,
            book.colour_map.get(fill.pattern_colour_index) if fill.fill_pattern else None)


def facts(path):
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    yield "size", sheet.nrows, sheet.ncols
    yield "merges", sorted(sheet.merged_cells)
    yield "widths", sorted((column, info.width) for column, info in sheet.colinfo_map.items())
    yield "heights", sorted((row, info.height) for row, info in sheet.rowinfo_map.items())
    for row in range(sheet.nrows):
        for column, cell in enumerate(sheet.row(row)):
            yield (row + 1, column + 1), cell.ctype, cell.value, cell_format(
                book, book.xf_list[cell.xf_index])


if __name__ == "__main__":
    for first, second in zip(facts(sys.argv[1]), facts(sys.argv[2]), strict=True):
        if first != second:
            sys.exit(f"{sys.argv[1]}: {first}\n{sys.argv[2]}: {second}")
