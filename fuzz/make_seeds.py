#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

The seeds are committed; run this again only to change them:  python3 fuzz/make_seeds.py
Databases use 512-byte pages so that even the full settings database stays a small seed.
"""

import pathlib
import shutil
import sqlite3
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
SETTINGS_SQL = ROOT / "tools" / "settings" / "sysQVT.sql"

PARAMETER_TABLES = [f"SYS_USERSET_MODE{k}" for k in range(1, 5)]
SHAPE_TABLES = [f"MSGWINDOW_TABLE_{letter}{n}" for letter in "ABCDEF" for n in (1, 2)] + ["MSGWINDOW_TABLE_G2"]

NUMBER_TEXTS = [
    b"", b"0", b"-0", b"12", b"12.5", b"  +7.5e1x", b"12abc", b"--5", b"+-1", b"1e999", b"-1e-999", b"1e-320",
    b"4.9e-324", b"2.4703282292062328e-324", b"1.7976931348623157e308", b"1.7976931348623159e308",
    b"0.000000000000000000000000000000001e340", b"123456789012345678901234567890", b".5", b"5.", b".",
    b"e5", b"1e", b"1e+", b"1.e5", b"nan", b"-inf", b"INF", b"infinity", b"0x1p3", b"0X", b"12,5", b"1 2",
    b"\t\n\v\f\r 3", "铁(Fe)7870".encode(), "铜(Cu)8960".encode(), b"(x)(y)5", b")", b"2147483647",
    b"2147483648", b"-2147483649", b"99999999999999999999", b"\x005", b"5\x005", b"\xcc\xfa(Fe)7870", b"A\xcc",
    b"\xff\xfe\x80", b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xc0\xaf", ("长" * 30).encode(),
    ("ab长" * 20).encode(),
]

VALUE_CELL_INPUTS = [
    b"\x00" + b"\n".join([b"1", b"36", b"300", b"20", "铁(Fe)7870".encode(), b"0.1", b"0.9", b"0.1", b"0.1",
                          b"0.5", b"30", b"10", b"10", b"800", b"20", b"0", b"0", b"0"]),
    b"\x05" + b"\n".join([b"1", b"7850", b"0.05", b"0.03", b"0"]),
    b"\x0b" + b"\n".join([b"7850", b"0.04", b"0.12", b"0.02", b"20", b"60", b"0", b"0"]),
    b"\x12" + b"\n".join([b"0", b"-1", b"1e308", b"1e-308", b"nan", b"inf", b"", b"12,5", b"--5", b"1e999"]),
    b"\x1b" + "\n".join(["铜(Cu)8960", "钛(Ti)4507", "(", ")", "a)b", "x" * 200]).encode(),
]

# The first byte picks the mechanism: 0 ball screw, 1 rack and pinion, 2 roller, 3 conveyor.
CYCLE_INPUTS = [
    b"\x00" + b"""{"axis": {"angle": 90, "counterweight": 5, "brakeInDwell": false},
 "segments": [
   {"move": 300, "speed": 20, "accel": 0.1, "decel": 0.1, "smoothing": 0.5, "payload": 2, "force": 0},
   {"dwell": 0.4},
   {"move": -300},
   {"dwell": 0.6}]}""",
    b"\x01" + b'{"axis": {"angle": -30}, "segments": [{"move": 20, "decel": 0.3}, {"dwell": 0}, {"move": -1e-3}]}',
    b"\x02" + b'{"axis": {"brakeInDwell": true}, "segments": [{"move": 1000, "smoothing": 1}, {"dwell": 0.5}]}',
    b"\x03" + b'{"segments": [{"move": 2000, "speed": 12.5}, {"dwell": 1}, {"move": 1e308, "speed": 1e-300}]}',
    b"\x00" + b'{"segments": [{"move": 300, "move": 1}], "extra": [[[{"dwell": -1}]]]}',
    b"\x02" + b'{"axis": {"angle": 0}, "segments": [{"move": -5, "payload": 1, "force": 1e999}]}',
]


def database_seed(path, sql, page_size=512):
    connection = sqlite3.connect(path)
    connection.executescript(f"PRAGMA page_size={page_size};\n" + sql)
    connection.commit()
    connection.close()


def table_sql(table, columns, rows):
    names = ", ".join(f"c{i}" for i in range(columns))
    sql = f"CREATE TABLE {table} ({names});\n"
    for row in rows:
        cells = (list(row) + ["NULL"] * columns)[:columns]
        sql += f"INSERT INTO {table} VALUES ({', '.join(cells)});\n"
    return sql


def tiny_sql():
    sql = "".join(table_sql(t, 4, [["'V'", "'36'", "'m/min'", "'d'"]]) for t in PARAMETER_TABLES)
    sql += table_sql("Motor_PARAM", 18, [["'drive'", "'motor'", "'0.4'", "'1.3'", "'3.8'", "'3000'", "'6000'",
                                          "'0.3'", "'20'", "'60'"]])
    sql += table_sql("SYS_DENSITY", 3, [["'steel'", "'7850'", "'note'"]])
    sql += "".join(table_sql(t, 4, [["'0.05'", "'m'", "'d'", "'x'"]]) for t in SHAPE_TABLES)
    return sql


def odd_sql():
    odd_rows = [["NULL"], ["'12abc'", "'--5'", "'1e999'", "'nan'"], ["X'CCFA2846652937383730'", "X'FFFE80'"],
                ["'" + "u" * 100 + "'", "' +7.5e1x'", "''", "'" + "长" * 40 + "'"]]
    sql = "".join(table_sql(t, 2 + i % 5, odd_rows) for i, t in enumerate(PARAMETER_TABLES + SHAPE_TABLES))
    sql += table_sql("Motor_PARAM", 25, odd_rows * 12)
    sql += table_sql("SYS_DENSITY", 1, odd_rows)
    return sql


def view_sql():
    # Tables may be views: rows computed when read.
    sql = tiny_sql().replace("CREATE TABLE Motor_PARAM", "CREATE TABLE Motor_BASE").replace(
        "INSERT INTO Motor_PARAM", "INSERT INTO Motor_BASE")
    sql += ("CREATE VIEW Motor_PARAM AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n"
            " WHERE i < 50) SELECT 'd' || i, 'm' || i, i * 0.1, 1.3, 3.8, 3000, 6000, 0.3, 20, 60 FROM n;\n")
    return sql


def write_database_seeds(target):
    target.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        sources = {
            "shipped.qvt": SETTINGS_SQL.read_text(encoding="utf-8"),
            "tiny.qvt": tiny_sql(),
            "odd.qvt": odd_sql(),
            "view.qvt": view_sql(),
            "one-table.qvt": table_sql("SYS_DENSITY", 3, [["'steel'", "'7850'", "'note'"]]),
        }
        for name, sql in sources.items():
            database_seed(scratch / name, sql)
            shutil.copyfile(scratch / name, target / name)
        wal = bytearray((target / "tiny.qvt").read_bytes())
        wal[18] = wal[19] = 2  # the header's mark of a write-ahead-log database
        (target / "wal.qvt").write_bytes(bytes(wal))
    (target / "empty.qvt").write_bytes(b"")
    (target / "text.qvt").write_bytes(b"select * from Motor_PARAM;\n")


def write_plain_seeds(target, prefix, inputs):
    target.mkdir(parents=True, exist_ok=True)
    for i, data in enumerate(inputs):
        (target / f"{prefix}-{i:02}").write_bytes(data)


def write_cycle_seeds(target):
    target.mkdir(parents=True, exist_ok=True)
    for i, data in enumerate(CYCLE_INPUTS):
        (target / f"cycle-{i:02}").write_bytes(data)


def roller_project(extra=b"", second=b'{"name":"V","value":36,"unit":"m/min"}'):
    units = ["mm", "N", "N", " ", " ", "sec", "sec", "sec", "mm", "mm", "kg*cm^2", "kg*cm^2", "kg*cm^2", "kg*cm^2"]
    rows = [b'{"name":"RN","value":1,"unit":" "}', second]
    rows += [('{"name":"P%d","value":1,"unit":"%s"}' % (i, units[i - 2])).encode() for i in range(2, 16)]
    return (b'{"format": "servosel-project", "version": 1, "kind": 3, ' + extra + b'"parameters": [' +
            b",\n".join(rows) + b"]}\n")


PROJECT_INPUTS = [
    roller_project(),
    roller_project(b'"cycle": {"axis": {"brakeInDwell": true}, "segments": [{"move": 300.5}, {"dwell": 0.4}]}, '),
    roller_project(b'"policy": {"rms": 70.0, "ambient": 50.0}, '),
    roller_project(b'"kind": 1, '),
    roller_project(b'"cycle": {"segments": ' + b"[" * 3000 + b"]" * 3000 + b"}, "),
    roller_project(second=b'{"name":"V","value":"nan","unit":"m/min"}'),
    roller_project(second=b'{"name":"V","value":1e400,"unit":"m/min"}'),
    roller_project(second=b'{"name":"V","value":36,"value":37,"unit":"m/min"}'),
    roller_project()[:150],
    b"[1, 2, 3]",
    b"",
]

MOTOR_CSV_HEADER = (b"driveModel,motorModel,power,ratedTorque,maxTorque,ratedSpeed,maxSpeed,rotorInertia,"
                    b"capacitorEnergy,flange\r\n")
MOTOR_CSV_INPUTS = [
    b"\x00" + MOTOR_CSV_HEADER + b"D1,M1,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
    b"\x00" + MOTOR_CSV_HEADER.replace(b",", b";") + b'D1;"M ""1""";0.4;1.27;3.81;3000;6000;0.3;9;60\n',
    b"\x00\xef\xbb\xbf" + MOTOR_CSV_HEADER + "D1,伺服1,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n".encode(),
    b"\x02" + MOTOR_CSV_HEADER + b"D1,\xcb\xc5\xb7\xfe1,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
    b"\x00" + MOTOR_CSV_HEADER + "D1,伺服".encode() + b"\xff,0.4,1.27,3.81,3000,6000,0.3,9,60\r\n",
    b"\x01" + "驱动器型号,电机型号,电机功率(kw),额定扭矩(N.m),最大扭矩(N.m),额定转速(rpm),最高转速(rpm),"
              "转子转动惯量(10^-4kg.m^2),EC电容储存能量(J),电机法兰(mm),TA\n".encode() +
    b'D,"M\nX",0.4,1.27,3.81,3000,6000,0.3,9,60,-1\nD,M,0,1,2,3,4,5,6,7,inf\n',
    b"\x00" + MOTOR_CSV_HEADER + b'D,"M,0.4\r\n',
]


def main():
    number_texts = CORPUS / "fuzz_number_text"
    number_texts.mkdir(parents=True, exist_ok=True)
    for i, text in enumerate(NUMBER_TEXTS):
        (number_texts / f"text-{i:02}").write_bytes(text)
    value_cells = CORPUS / "fuzz_value_cells"
    value_cells.mkdir(parents=True, exist_ok=True)
    for i, data in enumerate(VALUE_CELL_INPUTS):
        (value_cells / f"cells-{i:02}").write_bytes(data)
    write_database_seeds(CORPUS / "fuzz_database")
    write_cycle_seeds(CORPUS / "fuzz_cycle")
    write_plain_seeds(CORPUS / "fuzz_project", "project", PROJECT_INPUTS)
    write_plain_seeds(CORPUS / "fuzz_motor_csv", "csv", MOTOR_CSV_INPUTS)
    for path in sorted(CORPUS.rglob("*")):
        if path.is_file() and path.stat().st_size > 64 * 1024:
            raise SystemExit(f"{path} is larger than 64 KiB")


if __name__ == "__main__":
    main()
