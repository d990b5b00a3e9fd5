#!/usr/bin/env python3
"""Design tokens as Python's own json module reads and writes them, to check the program's.

design_tokens.py check FILE KEY=#RRGGBB...
    FILE holds these color tokens and no others, in this order, each in sRGB with components
    within 0.0005 of channel / 255 (0 and 1 as integers) that read back to the channel, and its
    lower-case hex.
design_tokens.py write FILE
    Writes a document of nested groups, a type they inherit, a token of another type and an alias.
"""
import json
import sys


def fail(message):
    print(f"design_tokens.py: {message}", file=sys.stderr)
    sys.exit(1)


def check_component(key, component, channel):
    if channel in (0, 255):
        if type(component) is not int or component != channel // 255:
            fail(f"{key}: {component!r} is not the integer {channel // 255}")
    elif not isinstance(component, float) or abs(component - channel / 255) > 0.0005 \
            or round(component * 255) != channel:
        fail(f"{key}: {component!r} is not channel {channel} / 255")


def check(path, expected):
    with open(path, encoding="utf-8") as file:
        document = json.load(file)
    keys = [pair.split("=")[0] for pair in expected]
    if list(document) != keys:
        fail(f"keys {list(document)} instead of {keys}")
    for pair in expected:
        key, code = pair.split("=")
        token = document[key]
        if token.get("$type") != "color":
            fail(f"{key}: type {token.get('$type')!r}")
        value = token["$value"]
        if value.get("colorSpace") != "srgb":
            fail(f"{key}: color space {value.get('colorSpace')!r}")
        components = value.get("components")
        if not isinstance(components, list) or len(components) != 3:
            fail(f"{key}: components {components!r}")
        for index, component in enumerate(components):
            check_component(key, component, int(code[1 + 2 * index:3 + 2 * index], 16))
        if value.get("hex") != code.lower():
            fail(f"{key}: hex {value.get('hex')!r} instead of {code.lower()}")


def write(path):
    document = {
        "brand": {
            "$type": "color",
            "orange": {"$value": {"colorSpace": "srgb", "components": [1, 128 / 255, 0],
                                  "alpha": 1, "hex": "#ff8000"}},
            "Caf\u00e9": {"$value": {"colorSpace": "srgb", "components": [0.2, 0.4, 0.6]}},
            "dark": {"shade": {"$value": "#0a0b0c"}},
        },
        "spacing": {"$type": "dimension", "small": {"$value": {"value": 4, "unit": "px"}}},
        "link": {"$type": "color", "$value": "{brand.orange}"},
    }
    with open(path, "w", encoding="utf-8") as file:
        json.dump(document, file, indent=4)


if len(sys.argv) >= 3 and sys.argv[1] == "check":
    check(sys.argv[2], sys.argv[3:])
elif len(sys.argv) == 3 and sys.argv[1] == "write":
    write(sys.argv[2])
else:
    fail("usage: design_tokens.py check FILE KEY=#RRGGBB... | write FILE")
