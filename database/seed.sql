-- What a new database holds, and what initialisation returns it to.

INSERT INTO operator_account (empid, empname, emppass) VALUES ('0000', '系统管理员', '');

INSERT INTO operator_right (
    empid, empname, personnel_records, wage_items, wage_entry, wage_payout, piece_wages,
    hourly_wages, opening_balances, piece_setup, hourly_setup, personnel_query, wage_query,
    payout_query, operator_admin, database_init
) VALUES (
    '0000', '系统管理员', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y'
);

INSERT INTO doc_counter (last_date, last_serial) VALUES ('19000101', '0000');
INSERT INTO code_counter (last_code) VALUES ('0000000000');

INSERT INTO wage_category (gzbh, posting_code) VALUES ('普通工资', 'gz20'), ('新类型', 'gz20');

-- Formulas run once, in item order, so each stands after all that it reads. The two sums take in
-- the spare items, which then need only a caption and their flag to come into use. Income tax is
-- typed: it is withheld on the year's running total, which a formula over one month cannot see.

-- Permanent staff, who pay social insurance on their basic wage.
INSERT INTO wage_item (gzbh, idbh, gzitemcode, gzprintflag, gzitemname, gzitemexp) VALUES
    ('普通工资',  1, 'gz1',  '100', '基本工资', ''),
    ('普通工资',  2, 'gz2',  '100', '岗位工资', ''),
    ('普通工资',  3, 'gz3',  '100', '计件工资', ''),
    ('普通工资',  4, 'gz4',  '100', '计时工资', ''),
    ('普通工资',  5, 'gz5',  '100', '加班工资', ''),
    ('普通工资',  6, 'gz6',  '100', '奖金', ''),
    ('普通工资',  7, 'gz7',  '100', '工龄津贴', ''),
    ('普通工资',  8, 'gz8',  '100', '伙食补贴', ''),
    ('普通工资',  9, 'gz9',  '200', '备用收入1', ''),
    ('普通工资', 10, 'gz10', '200', '备用收入2', ''),
    ('普通工资', 11, 'gz11', '100', '应发工资', 'gz1+gz2+gz3+gz4+gz5+gz6+gz7+gz8+gz9+gz10'),
    ('普通工资', 12, 'gz12', '100', '养老保险', 'round(gz1*0.08,2)'),
    ('普通工资', 13, 'gz13', '100', '医疗保险', 'round(gz1*0.02,2)'),
    ('普通工资', 14, 'gz14', '100', '失业保险', 'round(gz1*0.005,2)'),
    ('普通工资', 15, 'gz15', '100', '住房公积金', ''),
    ('普通工资', 16, 'gz16', '100', '缺勤扣款', ''),
    ('普通工资', 17, 'gz17', '100', '个人所得税', ''),
    ('普通工资', 18, 'gz18', '200', '备用扣款1', ''),
    ('普通工资', 19, 'gz19', '100', '扣款合计', 'gz12+gz13+gz14+gz15+gz16+gz17+gz18'),
    ('普通工资', 20, 'gz20', '100', '实发工资', 'gz11-gz19');

-- Seasonal staff, who board at the works.
INSERT INTO wage_item (gzbh, idbh, gzitemcode, gzprintflag, gzitemname, gzitemexp) VALUES
    ('新类型',  1, 'gz1',  '100', '基本工资', ''),
    ('新类型',  2, 'gz2',  '100', '计件工资', ''),
    ('新类型',  3, 'gz3',  '100', '计时工资', ''),
    ('新类型',  4, 'gz4',  '100', '夜班津贴', ''),
    ('新类型',  5, 'gz5',  '100', '高温津贴', ''),
    ('新类型',  6, 'gz6',  '100', '全勤奖', ''),
    ('新类型',  7, 'gz7',  '200', '备用收入1', ''),
    ('新类型',  8, 'gz8',  '200', '备用收入2', ''),
    ('新类型',  9, 'gz9',  '200', '备用收入3', ''),
    ('新类型', 10, 'gz10', '200', '备用收入4', ''),
    ('新类型', 11, 'gz11', '100', '应发工资', 'gz1+gz2+gz3+gz4+gz5+gz6+gz7+gz8+gz9+gz10'),
    ('新类型', 12, 'gz12', '100', '伙食费', ''),
    ('新类型', 13, 'gz13', '100', '住宿费', ''),
    ('新类型', 14, 'gz14', '100', '废品扣款', ''),
    ('新类型', 15, 'gz15', '100', '个人所得税', ''),
    ('新类型', 16, 'gz16', '200', '备用扣款1', ''),
    ('新类型', 17, 'gz17', '200', '备用扣款2', ''),
    ('新类型', 18, 'gz18', '200', '备用扣款3', ''),
    ('新类型', 19, 'gz19', '100', '扣款合计', 'gz12+gz13+gz14+gz15+gz16+gz17+gz18'),
    ('新类型', 20, 'gz20', '100', '实发工资', 'gz11-gz19');
