-- The stored tables. They are the same on SQLite and PostgreSQL, but for BIGSERIAL, which is
-- respelt for SQLite. A semicolon ends a statement and stands nowhere else outside a comment.
--
-- id         The surrogate key by which a grid updates a row. The database chooses it and never
--            gives one out twice. Nothing refers to it: rows refer to each other by name.
-- BIGINT     A decimal, counted in its last place. Its comment names its scale in scales.h.
-- TIMESTAMP  Local time, to the second. Ask for a range as rq >= ? AND rq < ?.
-- idbh       The position of a row in its list, from 1.

-- The operators. emppass is empty (no password), a hash, or the older encoded form, which the
-- operator's next login replaces by a hash; a null admits nobody.
CREATE TABLE operator_account (
    id      BIGSERIAL PRIMARY KEY,
    empid   TEXT NOT NULL DEFAULT '',
    empname TEXT NOT NULL UNIQUE,
    emppass TEXT DEFAULT ''
);

-- An operator's rights: only 'Y' grants one. The row follows its operator through a change of
-- name, and goes with him.
CREATE TABLE operator_right (
    id                BIGSERIAL PRIMARY KEY,
    empid             TEXT NOT NULL DEFAULT '',
    empname           TEXT NOT NULL UNIQUE
                      REFERENCES operator_account (empname) ON UPDATE CASCADE ON DELETE CASCADE,
    personnel_records TEXT DEFAULT 'N',
    wage_items        TEXT DEFAULT 'N',
    wage_entry        TEXT DEFAULT 'N',
    wage_payout       TEXT DEFAULT 'N',
    piece_wages       TEXT DEFAULT 'N',
    hourly_wages      TEXT DEFAULT 'N',
    opening_balances  TEXT DEFAULT 'N',
    piece_setup       TEXT DEFAULT 'N',
    hourly_setup      TEXT DEFAULT 'N',
    personnel_query   TEXT DEFAULT 'N',
    wage_query        TEXT DEFAULT 'N',
    payout_query      TEXT DEFAULT 'N',
    operator_admin    TEXT DEFAULT 'N',
    database_init     TEXT DEFAULT 'N'
);

-- One row: the day (yyyymmdd) and the four-digit serial of the last document number drawn.
CREATE TABLE doc_counter (
    last_date   TEXT NOT NULL,
    last_serial TEXT NOT NULL
);

-- One row: the last ten-digit goods code drawn.
CREATE TABLE code_counter (
    last_code TEXT NOT NULL
);

-- The wage categories. The item that is posted to the ledger is named by its code, so that a new
-- caption cannot break the posting.
CREATE TABLE wage_category (
    gzbh         TEXT PRIMARY KEY,
    posting_code TEXT NOT NULL
);

-- The twenty items of each category. Order them by idbh, since 'gz10' sorts before 'gz2'.
CREATE TABLE wage_item (
    id          BIGSERIAL PRIMARY KEY,
    gzbh        TEXT NOT NULL REFERENCES wage_category (gzbh),
    idbh        INTEGER NOT NULL,
    gzitemcode  TEXT NOT NULL, -- the column of wage_sheet that it fills: 'gz' and idbh
    gzitemname  TEXT,          -- caption
    gzitemexp   TEXT,          -- formula; empty or null if the amount is typed or imported
    gzprintflag TEXT,          -- '100' computed and shown, '200' hidden
    UNIQUE (gzbh, idbh)
);

-- The departments that the staff list names; its save keeps them in step.
CREATE TABLE department (
    id   BIGSERIAL PRIMARY KEY,
    bmmc TEXT NOT NULL UNIQUE
);

-- The staff. Wages and documents refer to an employee by name, and copy the number and the
-- department as they were at the time.
CREATE TABLE employee (
    id      BIGSERIAL PRIMARY KEY,
    empbh   TEXT NOT NULL UNIQUE, -- number
    empname TEXT NOT NULL UNIQUE,
    bmmc    TEXT NOT NULL,        -- department
    gzbh    TEXT NOT NULL DEFAULT '普通工资' REFERENCES wage_category (gzbh),
    empflag TEXT NOT NULL DEFAULT '100' -- '100' active, '200' not
);

-- The saved months: one row for each period, category and employee. Its columns are in
-- wage_sheet_columns.sql.
CREATE TABLE wage_sheet (
    id      BIGSERIAL PRIMARY KEY,
@wage_sheet_columns@,
    UNIQUE (bh, gzbh, empname)
);

-- The code tables. Their names are not unique, since the editors store them as typed, the
-- placeholder '--' included.
CREATE TABLE product_class (
    id   BIGSERIAL PRIMARY KEY,
    spfl TEXT NOT NULL
);

CREATE TABLE process_category (
    id   BIGSERIAL PRIMARY KEY,
    gxlb TEXT NOT NULL
);

CREATE TABLE product (
    id   BIGSERIAL PRIMARY KEY,
    splb TEXT NOT NULL,     -- name
    spfl TEXT DEFAULT '--', -- class
    ggxh TEXT DEFAULT '--', -- model
    spjj BIGINT DEFAULT 0,  -- price, as_price
    idbh INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX product_by_name ON product (splb);

CREATE TABLE process (
    id   BIGSERIAL PRIMARY KEY,
    gxlb TEXT DEFAULT '--', -- category
    gxbh TEXT DEFAULT '--', -- number
    gxmc TEXT NOT NULL,     -- name
    gxjj BIGINT DEFAULT 0,  -- piece price, as_price
    idbh INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX process_by_name ON process (gxmc);

CREATE TABLE job_type (
    id   BIGSERIAL PRIMARY KEY,
    gzmc TEXT NOT NULL,     -- name
    spdw TEXT DEFAULT '--', -- unit
    gzjj BIGINT DEFAULT 0,  -- hourly price, as_price
    idbh INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX job_type_by_name ON job_type (gzmc);

-- The rows of the piece-rate documents, with copies of what the code tables said at the time.
CREATE TABLE piece_doc (
    id      BIGSERIAL PRIMARY KEY,
    bh      TEXT NOT NULL,      -- document number, yyyymmdd-nnnn
    rq      TIMESTAMP NOT NULL, -- the same in all rows of a document
    idbh    INTEGER NOT NULL DEFAULT 0,
    bmmc    TEXT,
    empbh   TEXT,
    empname TEXT NOT NULL,
    splb    TEXT,
    spfl    TEXT,
    ggxh    TEXT,
    gxbh    TEXT,
    gxmc    TEXT,
    gxlb    TEXT,
    gxjj    BIGINT, -- as_price
    sl      BIGINT, -- as_quantity
    je      BIGINT  -- gxjj times sl, as_amount
);
CREATE INDEX piece_doc_by_number ON piece_doc (bh);
CREATE INDEX piece_doc_by_date ON piece_doc (rq);
CREATE INDEX piece_doc_by_employee ON piece_doc (empname, rq);
CREATE INDEX piece_doc_by_product ON piece_doc (splb);

-- The rows of the hourly documents, likewise.
CREATE TABLE hourly_doc (
    id      BIGSERIAL PRIMARY KEY,
    bh      TEXT NOT NULL,
    rq      TIMESTAMP NOT NULL,
    idbh    INTEGER NOT NULL DEFAULT 0,
    bmmc    TEXT,
    empbh   TEXT,
    empname TEXT NOT NULL,
    gzmc    TEXT,
    spdw    TEXT,
    gzjj    BIGINT, -- as_price
    sl      BIGINT, -- as_quantity
    je      BIGINT  -- gzjj times sl, as_amount
);
CREATE INDEX hourly_doc_by_number ON hourly_doc (bh);
CREATE INDEX hourly_doc_by_date ON hourly_doc (rq);
CREATE INDEX hourly_doc_by_employee ON hourly_doc (empname, rq);

-- The wage ledger. Mind that khmc is the employee here, and empname the department.
--
--   types      bh               ready_money
--   累计结存   '累计结存'       the opening balance
--   工资入账   period, yyyymm   the month's net pay, posted by the save of its wage table
--   领取工资   document number  paid out, up to what was due
--   预支工资   document number  paid out, beyond what was due
CREATE TABLE payout_doc (
    id          BIGSERIAL PRIMARY KEY,
    bh          TEXT NOT NULL,
    rq          TIMESTAMP NOT NULL,
    types       TEXT NOT NULL CHECK (types IN ('累计结存', '工资入账', '领取工资', '预支工资')),
    khmc        TEXT NOT NULL,
    empname     TEXT,
    account_rec BIGINT,          -- of a payment: what was due then, as_money; never to be summed
    ready_money BIGINT NOT NULL, -- as_money
    ywy         TEXT,            -- the operator's name
    gzbh        TEXT             -- of a posting: the wage category
);
CREATE INDEX payout_doc_by_number ON payout_doc (bh, khmc);
CREATE INDEX payout_doc_by_date ON payout_doc (rq);
CREATE INDEX payout_doc_by_employee ON payout_doc (khmc, types, bh, ready_money);
CREATE UNIQUE INDEX one_posting_a_period ON payout_doc (bh, khmc) WHERE types = '工资入账';

-- One entry for each collection document, written anew by its save. No balance depends on it.
CREATE TABLE payout_entry (
    id          BIGSERIAL PRIMARY KEY,
    bh          TEXT NOT NULL UNIQUE,
    rq          TIMESTAMP NOT NULL,
    je          BIGINT, -- the document's total, as_money
    ready_money BIGINT, -- what left the till for it, as_money
    ywy         TEXT,   -- who entered it
    cashier     TEXT,   -- who paid it out
    staff_count INTEGER NOT NULL DEFAULT 0
);

-- That entry's total, split by department.
CREATE TABLE payout_entry_line (
    id          BIGSERIAL PRIMARY KEY,
    bh          TEXT NOT NULL,
    bmmc        TEXT,
    ready_money BIGINT -- as_money
);
CREATE INDEX payout_entry_line_by_number ON payout_entry_line (bh);

-- The goods in stock and the batches in which they were bought, from which cost prices come.
CREATE TABLE stock (
    id   BIGSERIAL PRIMARY KEY,
    spbh TEXT NOT NULL UNIQUE, -- goods code
    sl   BIGINT                -- as_quantity
);

CREATE TABLE purchase_batch (
    id   BIGSERIAL PRIMARY KEY,
    spbh TEXT NOT NULL,
    rq   TIMESTAMP NOT NULL,
    jhsl BIGINT, -- quantity bought, as_quantity
    spjj BIGINT  -- unit price, as_price
);
CREATE INDEX purchase_batch_by_goods ON purchase_batch (spbh, rq);

-- The balance rule, which is stated nowhere else: what each ledger row adds to what the firm owes
-- its employee, as_money. The amount due is the sum over one khmc, less the document being edited.
CREATE VIEW balance_change AS
SELECT id, bh, rq, types, khmc,
       CASE WHEN types IN ('领取工资', '预支工资') THEN -ready_money ELSE ready_money END AS amount
FROM payout_doc;

-- Every employee, active or not, with his balance in ready_money, as_money.
CREATE VIEW employee_balance AS
SELECT empbh, empname AS khmc, bmmc, empflag,
       (SELECT CAST(COALESCE(SUM(amount), 0) AS BIGINT)
        FROM balance_change
        WHERE balance_change.khmc = employee.empname) AS ready_money
FROM employee;
