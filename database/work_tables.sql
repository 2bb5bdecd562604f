-- The scratch tables. Each connection creates its own, so that two running copies cannot disturb
-- each other. The conventions are those of schema.sql.

-- The rows behind the two wage grids, told apart by category; the columns of wage_sheet, from
-- wage_sheet_columns.sql.
CREATE TEMPORARY TABLE wage_sheet_work (
    id      BIGSERIAL PRIMARY KEY,
@wage_sheet_columns@
);

-- The staff whom the staff check has not found in the wage table, for the employee picker.
CREATE TEMPORARY TABLE missing_staff (
    id      BIGSERIAL PRIMARY KEY,
    empflag TEXT DEFAULT '100', -- '100' to be added
    bmmc    TEXT,
    empbh   TEXT,
    empname TEXT NOT NULL
);
CREATE INDEX missing_staff_by_name ON missing_staff (empname);

-- One run of the balance statistics, filled from employee_balance.
CREATE TEMPORARY TABLE balance_work (
    id          BIGSERIAL PRIMARY KEY,
    empbh       TEXT,
    khmc        TEXT NOT NULL,
    bmmc        TEXT,
    ready_money BIGINT -- as_money
);
