"""Reads a workbook back with independent readers and prints what they see, for the tests.

The archive through Python's zipfile: its entry names in order, each entry's compression method,
and whether every entry's CRC-32 checks. The workbook through openpyxl: its sheet names, then each
sheet's cells with a value, one a line: reference, openpyxl's data type (n number, s text) and the
value's repr.
"""
import sys
import warnings
import zipfile

import openpyxl

# The style sheet names no cell style ("Normal"); openpyxl warns and applies its own, as Office does.
warnings.simplefilter("ignore", UserWarning)

path = sys.argv[1]
with zipfile.ZipFile(path) as z:
    infos = z.infolist()
    print("entries:", " ".join(i.filename for i in infos))
    print("methods:", " ".join(str(i.compress_type) for i in infos))
    bad = z.testzip()
    print("crc:", "ok" if bad is None else "bad " + bad)

wb = openpyxl.load_workbook(path)
print("sheets:", " ".join(wb.sheetnames))
for ws in wb.worksheets:
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is not None:
                print(cell.coordinate, cell.data_type, repr(cell.value))
