-- The tables of the publishing server. Run this in the database that web key #4 names. The account of keys #1 and #2
-- needs SELECT on captainlog, and SELECT, INSERT and UPDATE on the other two.
--
-- Kordavex sends every value as Windows-1252 text (the server calls that latin1), so every column is text. Each is
-- sized by the field it comes from: 223 generous columns would not fit in one row.

-- Who may publish. Names and passwords are sent in lower case, so add an operator like this:
--   INSERT INTO captainlog VALUES ('ace', PASSWORD(LOWER(CONVERT('His password' USING latin1))));
CREATE TABLE captainlog (
    UserName VARCHAR(20) NOT NULL PRIMARY KEY,
    UserPass CHAR(41) NOT NULL
) CHARACTER SET latin1;

-- One row per operator. An optional field that was left blank holds "X".
CREATE TABLE poolhall (
    Hall VARCHAR(30), Street VARCHAR(30), City VARCHAR(20), State VARCHAR(20), Postal VARCHAR(8),
    Phone VARCHAR(12), Email VARCHAR(50), Fax VARCHAR(12), Web VARCHAR(50), Country VARCHAR(20),
    Inquiry VARCHAR(30),
    Line1 VARCHAR(60), Line2 VARCHAR(60), Line3 VARCHAR(60), Line4 VARCHAR(60),
    Username VARCHAR(20) NOT NULL PRIMARY KEY,
    -- "Yes" when the hall takes registrations by e-mail.
    Spare7 VARCHAR(3),
    -- The city in lower case, for searching.
    Spare8 VARCHAR(20)
) CHARACTER SET latin1;

-- One row per tournament.
CREATE TABLE tournament (
    Tour VARCHAR(30), Time VARCHAR(32), Format VARCHAR(64), Open VARCHAR(48), Feeprize VARCHAR(200),
    Max VARCHAR(6), Min VARCHAR(6), Calc VARCHAR(3), Break VARCHAR(120), Stat VARCHAR(80),

    -- The races. Def1 is 99 when they go by side and 98 when they come from a handicap table.
    Def1 VARCHAR(6), Def2 VARCHAR(6), Def3 VARCHAR(6), Def4 VARCHAR(6), Def5 VARCHAR(6), Def6 VARCHAR(6),
    -- 0 new event, 1 taking registrations, 2 cancelled, 3 in progress, 4 completed.
    Def7 VARCHAR(6),
    Rule1 VARCHAR(40), Rule2 VARCHAR(40), Rule3 VARCHAR(40), Rule4 VARCHAR(40), Rule5 VARCHAR(40),

    -- The payout table in money, by row and column: a row per place, a column per size of the field.
    Grid11 VARCHAR(12), Grid12 VARCHAR(12), Grid13 VARCHAR(12), Grid14 VARCHAR(12),
    Grid15 VARCHAR(12), Grid16 VARCHAR(12), Grid17 VARCHAR(12), Grid18 VARCHAR(12),
    Grid21 VARCHAR(12), Grid22 VARCHAR(12), Grid23 VARCHAR(12), Grid24 VARCHAR(12),
    Grid25 VARCHAR(12), Grid26 VARCHAR(12), Grid27 VARCHAR(12), Grid28 VARCHAR(12),
    Grid31 VARCHAR(12), Grid32 VARCHAR(12), Grid33 VARCHAR(12), Grid34 VARCHAR(12),
    Grid35 VARCHAR(12), Grid36 VARCHAR(12), Grid37 VARCHAR(12), Grid38 VARCHAR(12),
    Grid41 VARCHAR(12), Grid42 VARCHAR(12), Grid43 VARCHAR(12), Grid44 VARCHAR(12),
    Grid45 VARCHAR(12), Grid46 VARCHAR(12), Grid47 VARCHAR(12), Grid48 VARCHAR(12),
    Grid51 VARCHAR(12), Grid52 VARCHAR(12), Grid53 VARCHAR(12), Grid54 VARCHAR(12),
    Grid55 VARCHAR(12), Grid56 VARCHAR(12), Grid57 VARCHAR(12), Grid58 VARCHAR(12),
    Grid61 VARCHAR(12), Grid62 VARCHAR(12), Grid63 VARCHAR(12), Grid64 VARCHAR(12),
    Grid65 VARCHAR(12), Grid66 VARCHAR(12), Grid67 VARCHAR(12), Grid68 VARCHAR(12),
    Grid71 VARCHAR(12), Grid72 VARCHAR(12), Grid73 VARCHAR(12), Grid74 VARCHAR(12),
    Grid75 VARCHAR(12), Grid76 VARCHAR(12), Grid77 VARCHAR(12), Grid78 VARCHAR(12),
    Grid81 VARCHAR(12), Grid82 VARCHAR(12), Grid83 VARCHAR(12), Grid84 VARCHAR(12),
    Grid85 VARCHAR(12), Grid86 VARCHAR(12), Grid87 VARCHAR(12), Grid88 VARCHAR(12),
    Grid91 VARCHAR(12), Grid92 VARCHAR(12), Grid93 VARCHAR(12), Grid94 VARCHAR(12),
    Grid95 VARCHAR(12), Grid96 VARCHAR(12), Grid97 VARCHAR(12), Grid98 VARCHAR(12),

    -- The results. One place can be shared by 32 players.
    Prize1 VARCHAR(20), Place1 VARCHAR(20), Player1 TEXT,
    Prize2 VARCHAR(20), Place2 VARCHAR(20), Player2 TEXT,
    Prize3 VARCHAR(20), Place3 VARCHAR(20), Player3 TEXT,
    Prize4 VARCHAR(20), Place4 VARCHAR(20), Player4 TEXT,
    Prize5 VARCHAR(20), Place5 VARCHAR(20), Player5 TEXT,
    Prize6 VARCHAR(20), Place6 VARCHAR(20), Player6 TEXT,
    Prize7 VARCHAR(20), Place7 VARCHAR(20), Player7 TEXT,
    Prize8 VARCHAR(20), Place8 VARCHAR(20), Player8 TEXT,
    Prize9 VARCHAR(20), Place9 VARCHAR(20), Player9 TEXT,
    Prize10 VARCHAR(20), Place10 VARCHAR(20), Player10 TEXT,
    Prize11 VARCHAR(20), Place11 VARCHAR(20), Player11 TEXT,
    Prize12 VARCHAR(20), Place12 VARCHAR(20), Player12 TEXT,

    Hall VARCHAR(30), Street VARCHAR(30), City VARCHAR(20), State VARCHAR(20), Postal VARCHAR(8), Fax VARCHAR(12),
    Line1 VARCHAR(60), Line2 VARCHAR(60), Line3 VARCHAR(60), Line4 VARCHAR(60),
    Inqu VARCHAR(30), Emai VARCHAR(50), Web VARCHAR(50), Phone VARCHAR(12), Country VARCHAR(20),

    -- The payout table again, in percentages.
    Pay11 VARCHAR(12), Pay12 VARCHAR(12), Pay13 VARCHAR(12), Pay14 VARCHAR(12),
    Pay15 VARCHAR(12), Pay16 VARCHAR(12), Pay17 VARCHAR(12), Pay18 VARCHAR(12),
    Pay21 VARCHAR(12), Pay22 VARCHAR(12), Pay23 VARCHAR(12), Pay24 VARCHAR(12),
    Pay25 VARCHAR(12), Pay26 VARCHAR(12), Pay27 VARCHAR(12), Pay28 VARCHAR(12),
    Pay31 VARCHAR(12), Pay32 VARCHAR(12), Pay33 VARCHAR(12), Pay34 VARCHAR(12),
    Pay35 VARCHAR(12), Pay36 VARCHAR(12), Pay37 VARCHAR(12), Pay38 VARCHAR(12),
    Pay41 VARCHAR(12), Pay42 VARCHAR(12), Pay43 VARCHAR(12), Pay44 VARCHAR(12),
    Pay45 VARCHAR(12), Pay46 VARCHAR(12), Pay47 VARCHAR(12), Pay48 VARCHAR(12),
    Pay51 VARCHAR(12), Pay52 VARCHAR(12), Pay53 VARCHAR(12), Pay54 VARCHAR(12),
    Pay55 VARCHAR(12), Pay56 VARCHAR(12), Pay57 VARCHAR(12), Pay58 VARCHAR(12),
    Pay61 VARCHAR(12), Pay62 VARCHAR(12), Pay63 VARCHAR(12), Pay64 VARCHAR(12),
    Pay65 VARCHAR(12), Pay66 VARCHAR(12), Pay67 VARCHAR(12), Pay68 VARCHAR(12),
    Pay71 VARCHAR(12), Pay72 VARCHAR(12), Pay73 VARCHAR(12), Pay74 VARCHAR(12),
    Pay75 VARCHAR(12), Pay76 VARCHAR(12), Pay77 VARCHAR(12), Pay78 VARCHAR(12),
    Pay81 VARCHAR(12), Pay82 VARCHAR(12), Pay83 VARCHAR(12), Pay84 VARCHAR(12),
    Pay85 VARCHAR(12), Pay86 VARCHAR(12), Pay87 VARCHAR(12), Pay88 VARCHAR(12),
    Pay91 VARCHAR(12), Pay92 VARCHAR(12), Pay93 VARCHAR(12), Pay94 VARCHAR(12),
    Pay95 VARCHAR(12), Pay96 VARCHAR(12), Pay97 VARCHAR(12), Pay98 VARCHAR(12),

    -- Who published it, the day of the draw as year-month-day, and always "CC".
    User1 VARCHAR(20), User2 VARCHAR(10), User3 VARCHAR(2),
    -- When it was last published.
    Udate VARCHAR(32),
    -- The manager's footnote.
    Public VARCHAR(250),
    Tid VARCHAR(8) NOT NULL PRIMARY KEY
) CHARACTER SET latin1;
