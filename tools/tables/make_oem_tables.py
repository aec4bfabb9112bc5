#!/usr/bin/env python3
"""Prints the two byte tables between the ANSI code page (Windows-1251) and the OEM code page (866).

Used offline; its output is pasted into core/TextUtils.cpp (the tables) and tests/core/TextUtilsTest.cpp
(the code points of code page 866, which the test checks the tables against). A character that the other
code page lacks becomes "?" (0x3F); the byte 0x98, which Windows-1251 leaves unassigned, has no counterpart.
"""


def table(source, target):
    out = []
    for b in range(256):
        try:
            ch = bytes([b]).decode(source)
            out.append(ch.encode(target)[0])
        except UnicodeError:
            out.append(0x3F)
    return out


def c_array(name, values, fmt="0x{:02X}"):
    lines = [f"constexpr std::array<unsigned char, 256> {name} = {{"]
    for row in range(0, 256, 16):
        lines.append("    " + ", ".join(fmt.format(v) for v in values[row:row + 16]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    print(c_array("ansiToOem", table("cp1251", "cp866")))
    print(c_array("oemToAnsi", table("cp866", "cp1251")))
    points = [ord(bytes([b]).decode("cp866")) for b in range(256)]
    lines = ["constexpr std::array<char32_t, 256> cp866 = {"]
    for row in range(0, 256, 8):
        lines.append("    " + ", ".join(f"0x{v:04X}" for v in points[row:row + 8]) + ",")
    lines.append("};")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
