"""Writes with xlwt the sheet that the export bench writes with ours, for the speed comparison.

peer_xlwt.py ROWS FILE

The same values, made here: a merged title, the captions, ROWS rows of five texts and twenty sums
of money, and a totals row; the same fonts, borders, money format, column widths and row heights.
"""
import sys

import xlwt

WAGE_ITEMS = 20
ROWS_PER_TEAM = 100
ROWS_PER_DEPARTMENT = 1000
COLUMNS = 5 + WAGE_ITEMS
CAPTIONS = ["月份", "部门", "班组", "编号", "姓名"] + [f"项目{item}" for item in range(1, WAGE_ITEMS + 1)]

CAPTION_GREY = 0x21
xlwt.add_palette_colour("caption_grey", CAPTION_GREY)


def style(font, horizontal, rest="", money=False):
    return xlwt.easyxf(f"font: name 宋体, colour black, {font}; align: horiz {horizontal},"
                       f" vert bottom; {rest}", num_format_str="#,##0.00" if money else "General")


BORDERS = "borders: left thin, right thin, top thin, bottom thin"
TITLE = style("height 320, bold on", "centre")
CAPTION = style("height 200, bold on", "centre",
                f"{BORDERS}; pattern: pattern solid, fore_colour caption_grey")
TEXT = style("height 200", "left", BORDERS)
MONEY = style("height 200", "right", BORDERS, money=True)
TOTAL_CAPTION = style("height 200, bold on", "centre", BORDERS)
TOTAL_MONEY = style("height 200, bold on", "right", BORDERS, money=True)

def set_height(sheet, row, twips):
    sheet.row(row).height_mismatch = True
    sheet.row(row).height = twips


def write(rows, path):
    book = xlwt.Workbook(encoding="utf-8")
    book.set_colour_RGB(CAPTION_GREY, 242, 242, 242)
    sheet = book.add_sheet("Sheet1")
    for column in range(COLUMNS):
        sheet.col(column).width = 4084 if column < 5 else 3930

    sheet.write_merge(0, 0, 0, COLUMNS - 1, "工资表", TITLE)
    set_height(sheet, 0, 620)
    for column, caption in enumerate(CAPTIONS):
        sheet.write(1, column, caption, CAPTION)
    set_height(sheet, 1, 425)

    totals = [0] * WAGE_ITEMS
    for row in range(rows):
        line = row + 2
        texts = ("2024年3月", f"部门{row // ROWS_PER_DEPARTMENT}", f"班组{row // ROWS_PER_TEAM}",
                 f"E{row:05d}", f"职工{row}")
        for column, text in enumerate(texts):
            sheet.write(line, column, text, TEXT)
        for item in range(1, WAGE_ITEMS + 1):
            fen = (row * 7919 + item * 104729) % 900000
            totals[item - 1] += fen
            sheet.write(line, 4 + item, fen / 100, MONEY)
        set_height(sheet, line, 390)

    line = rows + 2
    sheet.write(line, 0, "合计", TOTAL_CAPTION)
    for column in range(1, 5):
        sheet.write(line, column, None, TOTAL_CAPTION)
    for item, fen in enumerate(totals):
        sheet.write(line, 5 + item, fen / 100, TOTAL_MONEY)
    set_height(sheet, line, 390)
    book.save(path)


if __name__ == "__main__":
    write(int(sys.argv[1]), sys.argv[2])
