-- The columns of a wage row after its key, which the stored months (wage_sheet, in schema.sql)
-- and the working copy (wage_sheet_work, in work_tables.sql) both take from here, so that a month
-- is copied between them column for column. It is no statement of its own: the build puts it in
-- place of @wage_sheet_columns@ in either. gz1 to gz20 are as_money.
    bh      TEXT NOT NULL, -- period, yyyymm
    gzbh    TEXT NOT NULL, -- category
    empbh   TEXT NOT NULL,
    empname TEXT NOT NULL,
    bmmc    TEXT,
    gz1  BIGINT, gz2  BIGINT, gz3  BIGINT, gz4  BIGINT, gz5  BIGINT,
    gz6  BIGINT, gz7  BIGINT, gz8  BIGINT, gz9  BIGINT, gz10 BIGINT,
    gz11 BIGINT, gz12 BIGINT, gz13 BIGINT, gz14 BIGINT, gz15 BIGINT,
    gz16 BIGINT, gz17 BIGINT, gz18 BIGINT, gz19 BIGINT, gz20 BIGINT
