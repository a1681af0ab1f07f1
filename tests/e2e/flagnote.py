"""Reads or sets the date field LAST_IN of the first record of a FLAGNOTE table (dBase .dbf).

    flagnote.py FILE            prints LAST_IN as yyyymmdd and the number of records
    flagnote.py FILE yyyymmdd   writes LAST_IN of the first record
"""
import struct
import sys


def layout(data):
    count, header, record = struct.unpack_from("<IHH", data, 4)
    fields, pos, offset = {}, 32, 1
    while data[pos] != 0x0D:
        name = data[pos:pos + 11].split(b"\0")[0].decode("ascii")
        width = data[pos + 16]
        fields[name] = (offset, width)
        offset += width
        pos += 32
    return count, header, record, fields


def main():
    path = sys.argv[1]
    with open(path, "rb") as f:
        data = bytearray(f.read())
    count, header, _record, fields = layout(data)
    start, width = fields["LAST_IN"]
    at = header + start
    if len(sys.argv) > 2:
        data[at:at + width] = sys.argv[2].encode("ascii")
        with open(path, "wb") as f:
            f.write(data)
    else:
        print(data[at:at + width].decode("ascii"), count)


main()
