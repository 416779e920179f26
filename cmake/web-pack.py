#!/usr/bin/env python3
"""Keeps the program's code (WebAssembly) in radix.html gzip-compressed.

The link writes the code into the page as base64 of its bytes; gzip makes it
about a third of that. The compressed code goes into a script element of its
own, "program-code", just before the page's script, which unpacks it at the
start (web/program_code.js); the link's own copy is left empty.
  web-pack.py PAGE
"""
import base64
import gzip
import re
import sys

page_path = sys.argv[1]
with open(page_path, encoding="utf-8") as page_file:
    page = page_file.read()
# The prefix alone is in the script too, as the constant it is checked against.
found = max(re.finditer(r"data:application/octet-stream;base64,([A-Za-z0-9+/=]*)", page),
            key=lambda match: len(match.group(1)))
if not found.group(1):
    sys.exit(f"web-pack.py: no program code in {page_path}")
code = base64.b64decode(found.group(1))
packed = base64.b64encode(gzip.compress(code, compresslevel=9, mtime=0)).decode("ascii")
script_start = page.rindex("<script", 0, found.start())
page = (page[:script_start] + f'<script type="application/octet-stream" id="program-code">{packed}</script>\n' +
        page[script_start:found.start(1)] + page[found.end(1):])
with open(page_path, "w", encoding="utf-8") as page_file:
    page_file.write(page)
