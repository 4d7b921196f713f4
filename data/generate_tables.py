#!/usr/bin/env python3
"""Turns the tables in data/*.tsv into C++ headers of constexpr arrays.

Run by the build (CMakeLists.txt), never at run time: the program reads no
file. Each table is checked here before a line of C++ is written, so that a
broken table fails the build with the file, line and column at fault rather
than showing a user a wrong or missing value.

The files are tab-separated, UTF-8, one record per line. Lines starting with
"#" are comments; the first other line names the columns, and the script
insists on exactly the columns it knows, in its order.

    generate_tables.py OUTPUT_DIR DATA_DIR
"""

import datetime
import re
import sys
from pathlib import Path


class TableError(Exception):
    pass


def read_table(path, columns):
    """The rows of a table as dicts, each with its line number under '#line'."""
    rows = []
    header = None
    with open(path, encoding="utf-8", newline="") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.rstrip("\n")
            if line.endswith("\r"):
                raise TableError(f"{path}:{number}: Windows line end (CR LF)")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                if header != columns:
                    raise TableError(f"{path}:{number}: columns are {header}, expected {columns}")
                continue
            if len(fields) != len(columns):
                raise TableError(f"{path}:{number}: {len(fields)} fields, expected {len(columns)}")
            row = dict(zip(columns, fields))
            for name, value in row.items():
                if value != value.strip():
                    raise TableError(f"{path}:{number}: column {name} has blanks at its ends")
            row["#line"] = number
            rows.append(row)
    if header is None:
        raise TableError(f"{path}: no header line")
    return rows


def fail(path, row, column, message):
    raise TableError(f"{path}:{row['#line']}: column {column}: {message}")


def cpp_string(text):
    """A C++ string literal of UTF-8 text."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


# --- GHS statements ------------------------------------------------------

STATEMENT_COLUMNS = ["code", "group", "status", "text"]
H_GROUPS = {"Physical": "H2", "Health": "H3", "Environmental": "H4", "EuSupplement": "EUH"}
P_GROUPS = {"General": "P1", "Prevention": "P2", "Response": "P3", "Storage": "P4", "Disposal": "P5"}
# A single code or a combination; an optional last part stands in brackets
# ("P370+P380+P375[+P378]").
PART = r"(EUH|H|P)\d{3}[A-Za-z]{0,2}"
CODE = re.compile(rf"^{PART}(\+{PART})*(\[\+{PART}\])?$")


def read_statements(path, groups):
    rows = read_table(path, STATEMENT_COLUMNS)
    seen = set()
    for row in rows:
        code = row["code"]
        if not CODE.match(code):
            fail(path, row, "code", f"{code!r} is no statement code")
        if code in seen:
            fail(path, row, "code", f"{code} twice")
        seen.add(code)
        if row["group"] not in groups:
            fail(path, row, "group", f"{row['group']!r} is none of {sorted(groups)}")
        prefix = groups[row["group"]]
        if row["status"] == "valid" and not code.startswith(prefix):
            fail(path, row, "group", f"{code} does not belong to {row['group']} ({prefix}…)")
        if row["status"] not in ("valid", "withdrawn"):
            fail(path, row, "status", "must be valid or withdrawn")
        if not row["text"]:
            fail(path, row, "text", "empty")
    return rows


def statement_array(name, rows):
    lines = [f"inline constexpr std::array<GhsStatement, {len(rows)}> {name} {{{{"]
    for row in rows:
        withdrawn = "true" if row["status"] == "withdrawn" else "false"
        lines.append(
            f"    {{{cpp_string(row['code'])}, {cpp_string(row['text'])}, GhsGroup::{row['group']}, {withdrawn}}},"
        )
    lines.append("}};")
    return "\n".join(lines)


def write_statements(out_dir, h_rows, p_rows):
    def part(rows, status):
        return [r for r in rows if r["status"] == status]

    body = "\n\n".join(
        [
            "// The valid statements by code as the annexes number them.",
            statement_array("kHStatements", part(h_rows, "valid")),
            statement_array("kPStatements", part(p_rows, "valid")),
            "// Withdrawn or annulled statements, in their former order.",
            statement_array("kWithdrawnHStatements", part(h_rows, "withdrawn")),
            statement_array("kWithdrawnPStatements", part(p_rows, "withdrawn")),
        ]
    )
    write_header(out_dir / "ghs_statement_table.h", "h_statements.tsv and p_statements.tsv", "ghs_statements.h", body)


# --- Compound labels -----------------------------------------------------

LABEL_COLUMNS = [
    "slot", "name", "formula", "entry", "index_no", "entry_name", "applies_from",
    "pictograms", "signal", "statements", "note", "until_then",
]
ENTRY_KINDS = {
    "eigen": "Own", "sammel": "Group", "ausgenommen": "ExcludedFromGroup",
    "isomer": "IsomerOnly", "keine": "None",
}
SIGNALS = {"Gefahr": "Danger", "Achtung": "Warning", "": "None"}
INDEX_NO = re.compile(r"^\d{3}-\d{3}-\d{2}-[\dX]$")
LABEL_STATEMENT = re.compile(r"^(\S+?)(\*{0,3})(?: \(([^()]+)\))?$")
COMPOUND_COUNT = 371


def write_labels(out_dir, path, h_rows):
    rows = read_table(path, LABEL_COLUMNS)
    valid_h = [r for r in h_rows if r["status"] == "valid"]
    index_of = {r["code"]: i for i, r in enumerate(valid_h)}
    withdrawn = {r["code"] for r in h_rows if r["status"] == "withdrawn"}
    if len(rows) != COMPOUND_COUNT:
        raise TableError(f"{path}: {len(rows)} rows, expected one for each of the {COMPOUND_COUNT} compounds")
    labels = []
    statements = []
    for number, row in enumerate(rows, start=1):
        if row["slot"] != str(number):
            fail(path, row, "slot", f"{row['slot']!r} where slot {number} belongs")
        if not row["name"] or not row["formula"]:
            fail(path, row, "name", "name and formula identify the compound and may not be empty")
        kind = row["entry"]
        if kind not in ENTRY_KINDS:
            fail(path, row, "entry", f"{kind!r} is none of {sorted(ENTRY_KINDS)}")
        classified = kind in ("eigen", "sammel", "isomer")
        index_no = row["index_no"]
        if kind == "keine":
            if index_no or row["entry_name"]:
                fail(path, row, "index_no", "a compound without an entry has no index number or entry name")
        elif not INDEX_NO.match(index_no):
            fail(path, row, "index_no", f"{index_no!r} is no index number (000-000-00-0)")
        if kind in ("sammel", "ausgenommen", "isomer") and not row["entry_name"]:
            fail(path, row, "entry_name", "a group or isomer entry names the entry")
        if kind == "eigen" and row["entry_name"]:
            fail(path, row, "entry_name", "an own entry is the compound's: no other name")
        applies = row["applies_from"]
        if classified:
            try:
                datetime.date.fromisoformat(applies)
            except ValueError:
                fail(path, row, "applies_from", f"{applies!r} is no date (YYYY-MM-DD)")
        elif applies:
            fail(path, row, "applies_from", "only an entry that classifies applies from a date")
        if row["until_then"] and not classified:
            fail(path, row, "until_then", "only an entry that applies from a date has a time before it")
        pictograms = row["pictograms"].split()
        mask = 0
        for p in pictograms:
            if not re.match(r"^GHS0[1-9]$", p):
                fail(path, row, "pictograms", f"{p!r} is none of GHS01 … GHS09")
            bit = 1 << (int(p[3:]) - 1)
            if mask & bit:
                fail(path, row, "pictograms", f"{p} twice")
            mask |= bit
        signal = row["signal"]
        if signal not in SIGNALS:
            fail(path, row, "signal", f"{signal!r} is neither Gefahr nor Achtung")
        # "; " separates statements, except inside brackets.
        codes = re.split(r";\s*(?![^()]*\))", row["statements"]) if row["statements"] else []
        if classified != bool(codes) or classified != bool(signal):
            fail(path, row, "statements", "an entry that classifies has statements and a signal word; no other row has")
        if not classified and pictograms:
            fail(path, row, "pictograms", "only an entry that classifies shows pictograms")
        first = len(statements)
        for text in codes:
            m = LABEL_STATEMENT.match(text)
            if not m:
                fail(path, row, "statements", f"{text!r}: write CODE, CODE*, or CODE** (organs; route)")
            code, stars, detail = m.group(1), m.group(2), m.group(3) or ""
            if code in withdrawn:
                fail(path, row, "statements", f"{code} is withdrawn")
            if code not in index_of:
                fail(path, row, "statements", f"{code} is in no statement table")
            statements.append((index_of[code], len(stars), detail))
        labels.append(
            {
                "slot": number,
                "kind": ENTRY_KINDS[kind],
                "index_no": index_no,
                "entry_name": row["entry_name"],
                "applies": applies,
                "mask": mask,
                "order": pictograms,
                "signal": SIGNALS[signal],
                "first": first,
                "count": len(statements) - first,
                "note": row["note"],
                "until_then": row["until_then"],
            }
        )

    lines = [f"inline constexpr std::array<LabelStatement, {len(statements)}> kLabelStatements {{{{"]
    for index, stars, detail in statements:
        lines.append(f"    {{{index}, {stars}, {cpp_string(detail)}}},")
    lines.append("}};")
    lines.append("")
    lines.append(f"inline constexpr std::array<CompoundLabel, {len(labels)}> kCompoundLabels {{{{")
    for label in labels:
        order = ", ".join(str(int(p[3:])) for p in label["order"])
        date = label["applies"]
        date_cpp = f"{{{int(date[0:4])}, {int(date[5:7])}, {int(date[8:10])}}}" if date else "{}"
        lines.append(
            f"    {{{label['slot']}, LabelEntry::{label['kind']}, {cpp_string(label['index_no'])}, "
            f"{cpp_string(label['entry_name'])}, {date_cpp}, {{{order}}}, SignalWord::{label['signal']}, "
            f"{label['first']}, {label['count']}, {cpp_string(label['note'])}, {cpp_string(label['until_then'])}}},"
        )
    lines.append("}};")
    write_header(out_dir / "compound_label_table.h", "compound_labels.tsv", "compound_label.h", "\n".join(lines))


# --- Output ---------------------------------------------------------------


def write_header(path, source, types, body):
    """A header of constexpr arrays of the record types declared in data/TYPES,
    which includes this header at its end."""
    text = (
        f"// Made by data/generate_tables.py from data/{source} at build time:\n"
        "// edit the table, not this file.\n"
        "// clang-format off\n"
        "#pragma once\n\n"
        f'#include "data/{types}"\n\n'
        "#include <array>\n\n"
        "namespace kemora {\n\n"
        f"{body}\n\n"
        "} // namespace kemora\n"
    )
    # Rewritten only when it changes, so that a build after touching one
    # table recompiles only what includes that table.
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir, data_dir = Path(argv[1]), Path(argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    try:
        h_rows = read_statements(data_dir / "h_statements.tsv", H_GROUPS)
        p_rows = read_statements(data_dir / "p_statements.tsv", P_GROUPS)
        write_statements(out_dir, h_rows, p_rows)
        write_labels(out_dir, data_dir / "compound_labels.tsv", h_rows)
    except TableError as error:
        print(f"generate_tables.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
