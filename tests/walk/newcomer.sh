#!/usr/bin/env bash
# A newcomer's first hour, shortened: the real program on a real X server, driven by keyboard and
# mouse. It installs afresh, logs in, gives the administrator a password, enters two employees,
# enters a piece-rate document, starts the month, imports the document, types and saves the month,
# exports it, pays the wages out with a collection document and backs up on the way out; then it
# reads the database, the workbook and the backup as they were left.
#
# usage: newcomer.sh <folder of the executables> <folder for the screenshots>
set -euo pipefail

bin=$1
screens=$2
mkdir -p "$screens"
rm -f "$screens"/*.png # an earlier walk's pictures would mix with these
work=$(mktemp -d -t velquist-walk-XXXXXX)
export VELQUIST_HOME="$work/工资数据"
export LC_ALL=C.UTF-8 # xdotool types Chinese characters only in a UTF-8 locale
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset VELQUIST_DB_PASSWORD VELQUIST_WEB_PAGE
# The wage window offers this month.
period=$(date +%Y%m)
month_title="工资录入 - ${period::4}年${period:4}月 普通工资"

pids=()
finish() {
    local status=$?
    ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
    wait 2>/dev/null
    ((status == 0)) || [[ ! -f $work/velquist.log ]] || cat "$work/velquist.log" >&2
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "walk: $*" >&2
    screenshot failure
    exit 1
}

# The X server writes its screen to a file, which shows dialogs as they are.
mkdir "$work/screen"
Xvfb -displayfd 3 -screen 0 1366x768x24 -fbdir "$work/screen" -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in {1..100}; do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(<"$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)

screenshot() {
    xwdtopnm "$work/screen/Xvfb_screen0" 2>/dev/null | pnmtopng >"$screens/$1.png"
}

# Questions have no title; xdotool shows that as a blank.
title() {
    local name
    name=$(xdotool getactivewindow getwindowname 2>/dev/null) || true
    echo "${name% }"
}

# wait_for <title>: until the active window has that title, for twenty seconds at most (a build
# with the sanitizers, on a busy machine, is that slow to open a window).
wait_for() {
    for _ in {1..200}; do
        [[ $(title) == "$1" ]] && return
        sleep 0.1
    done
    fail "expected the window \"$1\", but \"$(title)\" is active"
}

# answer <key>: answers the question that is active, and waits until it has gone. Two questions in
# a row both have no title, so it waits for the window itself to change.
answer() {
    local question
    question=$(xdotool getactivewindow)
    press "$1"
    for _ in {1..100}; do
        [[ $(xdotool getactivewindow 2>/dev/null) != "$question" ]] && return
        sleep 0.1
    done
    fail "the question was not answered by $1"
}

# The program is given time to take in each action before the next, as a person gives it.
settle() { sleep 0.5; }

# click <x> <y>: in the active window, from the top left of its inside.
click() {
    xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1
    settle
}

# xdotool types a character outside the keyboard map by mapping a spare key to it for a moment; a
# program still busy with the key before, a Tab that looks up a product or a letter that a file
# name completer follows, reads that key after the mapping has gone, and the character is lost. So
# each such character waits for the program, and stays mapped a little longer.
type_text() {
    local text=$1 run="" char i
    for ((i = 0; i < ${#text}; ++i)); do
        char=${text:i:1}
        if [[ $char == [$'\t'\ -~] ]]; then
            run+=$char
            continue
        fi
        [[ -z $run ]] || xdotool type --delay 50 "$run"
        run=""
        sleep 0.3
        xdotool type --delay 200 "$char"
    done
    [[ -z $run ]] || xdotool type --delay 50 "$run"
    settle
}
press() {
    xdotool key --delay 100 "$@"
    settle
}

"$bin/velquist-setup" >/dev/null
"$bin/velquist" >"$work/velquist.log" 2>&1 &
pids+=($!)
# The window manager must see the window before it can be made active.
for _ in {1..50}; do
    xdotool search --sync --onlyvisible --class velquist >/dev/null 2>&1 && break
    sleep 0.2
done

# The administrator has no password yet: Tab to the password, Enter, and the reminder.
wait_for 登录
screenshot 1-login
press Tab Return
wait_for 提示
press Return
wait_for 工资管理系统
screenshot 2-frame

# He gives himself one, from the panel: no present password, the new one twice.
click 538 599
wait_for 密码设置
press Tab
type_text "gz2026"
press Tab
type_text "gz2026"
screenshot 3-password
press Return
wait_for 提示
press Return
wait_for 工资管理系统

# Two employees: 增加, then each field in turn.
click 222 246
wait_for 人事档案资料管理
click 55 529
type_text "001	张伟	一车间	"
click 55 529
type_text "002	李娜	二车间	"
screenshot 4-staff
click 609 529
wait_for 提示
press Return
click 700 529
wait_for 工资管理系统

# A piece-rate document: a product and a process that the catalogues learn from it, a rate and a
# quantity. The department comes with the employee.
click 222 461
wait_for 计件工资管理
click 67 590
wait_for 计件工资单
click 55 590
type_text "张伟	"
press Tab Tab
type_text "齿轮	"
press Tab Tab
type_text "车削	01	"
type_text "车工	0.8	100	"
screenshot 5-piece-rate
click 1109 590
wait_for 计件工资管理
click 1121 590
wait_for 工资管理系统

# This month's wage table, started from the staff list, with this month's piece-rate pay.
click 658 246
wait_for 工资录入
click 472 65
wait_for ""
answer y
wait_for "$month_title"
click 690 670
wait_for 提示
answer Return
wait_for "$month_title"
click 365 148
type_text "3000	500	"
click 365 176
type_text "3200.5	600	"
screenshot 6-month
click 1169 669
wait_for ""
press n
wait_for 工资管理系统

# Opened again, it shows what was stored; the export writes it to a workbook.
click 658 246
wait_for 工资录入
click 472 65
wait_for "$month_title"
click 1077 669
wait_for 导出Excel
screenshot 7-export
click 935 590
wait_for 请选择输出到文件名:
type_text "$work/工资表.xls"
press Return
wait_for 提示
screenshot 8-exported
press n
wait_for 导出Excel
click 1041 590
wait_for "$month_title"
click 1261 669
wait_for 工资管理系统

# The wages paid out: 张伟 takes what is due, 李娜 more, which makes hers an advance.
click 875 259
wait_for 工资领取
click 535 122
type_text "4000	"
click 535 150
type_text "3265	"
screenshot 9-payout
click 709 590
wait_for ""
answer y
wait_for ""
answer n
wait_for 工资管理系统

# Leaving, he accepts the backup.
click 685 599
wait_for ""
press y
wait_for 提示
screenshot 10-backup
press Return
for _ in {1..50}; do
    kill -0 "${pids[2]}" 2>/dev/null || break
    sleep 0.1
done
kill -0 "${pids[2]}" 2>/dev/null && fail "the program is still running"

# Debian's own Python has xlrd.
/usr/bin/python3 - "$VELQUIST_HOME" "$work/工资表.xls" "$period" <<'PYTHON'
import sqlite3
import sys

import xlrd

home, workbook, period = sys.argv[1:]


def rows(database, query):
    connection = sqlite3.connect(database)
    try:
        return connection.execute(query).fetchall()
    finally:
        connection.close()


def expect(what, actual, wanted):
    if actual != wanted:
        sys.exit(f"walk: {what}: {actual!r}, not {wanted!r}")


expect("the staff", rows(f"{home}/velquist.db", "SELECT empbh, empname, bmmc, gzbh, empflag "
                         "FROM employee ORDER BY empbh"),
       [("001", "张伟", "一车间", "普通工资", "100"), ("002", "李娜", "二车间", "普通工资", "100")])
# The seeded formulas: gross pay 3,580.00 (with 80.00 of piece-rate pay) and 3,800.50, less 8%, 2%
# and 0.5% of the basic wage, each rounded to the fen: 3,580.00 - 315.00 and 3,800.50 - 336.05.
expect("the stored month", rows(f"{home}/velquist.db", "SELECT bh, gzbh, empname, gz1, gz2, gz3, gz20 "
                                "FROM wage_sheet ORDER BY empbh"),
       [(period, "普通工资", "张伟", 300000, 50000, 8000, 326500),
        (period, "普通工资", "李娜", 320050, 60000, 0, 346445)])
expect("the piece-rate document", rows(f"{home}/velquist.db", "SELECT empbh, empname, bmmc, splb, "
                                       "gxmc, gxbh, gxlb, gxjj, sl FROM piece_doc"),
       [("001", "张伟", "一车间", "齿轮", "车削", "01", "车工", 8000, 1000000)])
expect("the catalogues", rows(f"{home}/velquist.db", "SELECT (SELECT GROUP_CONCAT(splb) FROM product), "
                              "(SELECT GROUP_CONCAT(gxmc || ' ' || gxjj) FROM process)"),
       [("齿轮", "车削 8000")])
# Paying out, 李娜 is advanced more than the 3,464.45 that is due to her.
expect("the postings and the collection",
       rows(f"{home}/velquist.db", "SELECT types, khmc, account_rec, ready_money, ywy "
            "FROM payout_doc ORDER BY id"),
       [("工资入账", "张伟", None, 326500, "系统管理员"),
        ("工资入账", "李娜", None, 346445, "系统管理员"),
        ("预支工资", "李娜", 346445, 400000, "系统管理员"),
        ("领取工资", "张伟", 326500, 326500, "系统管理员")])
expect("the balances", rows(f"{home}/velquist.db", "SELECT khmc, ready_money FROM employee_balance "
                            "ORDER BY empbh"), [("张伟", 0), ("李娜", -53555)])
expect("the password", rows(f"{home}/velquist.db", "SELECT emppass LIKE '$argon2id$%' "
                            "FROM operator_account WHERE empid = '0000'"), [(1,)])
expect("the backup", rows(f"{home}/数据备份/velquist.db", "SELECT COUNT(*) FROM wage_sheet"), [(2,)])

sheet = xlrd.open_workbook(workbook).sheet_by_index(0)
table = [sheet.row_values(row)[:6] for row in range(sheet.nrows)]
expect("the workbook", table[2:],
       [["职工编号", "姓名", "部门", "基本工资", "岗位工资", "计件工资"],
        ["001", "张伟", "一车间", 3000.0, 500.0, 80.0],
        ["002", "李娜", "二车间", 3200.5, 600.0, 0.0],
        ["合计", "", "", 6200.5, 1100.0, 80.0]])
PYTHON
