#!/usr/bin/python3
"""Real input on a wlroots compositor for the end-to-end tests: a virtual
pointer and keyboard (pywayland), which reach Wayland clients where X11 tools
cannot.

    virtualInput.py WIDTH HEIGHT STEP...

WIDTH and HEIGHT are the size of the output the positions are on. Each STEP is
one word, run in order:
    move:X,Y          the pointer to X,Y
    press:B  release:B  button B (left, right)
    glide:X,Y,N       the pointer to X,Y in N even moves, a frame apart
    wheel:N           N notches (negative: away from the user)
    ctrl:1 / ctrl:0   Control held down / let go
    key:NAME          a key pressed and let go (Up, Down, Return, Escape, Menu, F5)
    pause:MS          wait
    touch:PATH        an empty file made at PATH (to tell another program the
                      steps before it are taken)
Ends with status 0 once the compositor has taken every step."""

import mmap
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUTTONS = {"left": 0x110, "right": 0x111}
KEY_LEFTCTRL = 29
KEYS = {"Escape": 1, "Return": 28, "F5": 63, "Up": 103, "Down": 108, "Menu": 127}  # evdev codes
CONTROL_MASK = 4  # Control is the third modifier of the keymap below
KEYMAP = b"""xkb_keymap {
  xkb_keycodes { include "evdev+aliases(qwerty)" };
  xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols { include "pc+us+inet(evdev)" };
};
\0"""


def load_protocols(folder):
    """The bindings, made by pywayland's scanner into one package, whose
    modules import each other relative to it."""
    package = os.path.join(folder, "protocols")
    subprocess.run(
        [sys.executable, "-m", "pywayland.scanner", "-o", package, "-i",
         "/usr/share/wayland/wayland.xml",
         os.path.join(HERE, "virtual-pointer.xml"),
         os.path.join(HERE, "virtual-keyboard.xml")],
        check=True, capture_output=True)
    open(os.path.join(package, "__init__.py"), "w").close()
    sys.path.insert(0, folder)


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    steps = sys.argv[3:]
    with tempfile.TemporaryDirectory() as folder:
        load_protocols(folder)
        from pywayland.client import Display
        from protocols.wayland import WlSeat
        from protocols.wlr_virtual_pointer_unstable_v1 import ZwlrVirtualPointerManagerV1
        from protocols.virtual_keyboard_unstable_v1 import ZwpVirtualKeyboardManagerV1

        display = Display()
        display.connect()
        found = {}

        def on_global(registry, name, interface, version):
            wanted = {"wl_seat": WlSeat,
                      "zwlr_virtual_pointer_manager_v1": ZwlrVirtualPointerManagerV1,
                      "zwp_virtual_keyboard_manager_v1": ZwpVirtualKeyboardManagerV1}
            if interface in wanted and interface not in found:
                found[interface] = registry.bind(name, wanted[interface], 1)

        registry = display.get_registry()
        registry.dispatcher["global"] = on_global
        display.roundtrip()
        missing = {"wl_seat", "zwlr_virtual_pointer_manager_v1"} - set(found)
        if missing:
            print("virtualInput: the compositor offers no " + ", ".join(sorted(missing)),
                  file=sys.stderr)
            return 2
        seat = found["wl_seat"]
        pointer = found["zwlr_virtual_pointer_manager_v1"].create_virtual_pointer(seat)
        # A new pointer device is set up by the compositor after it is made:
        # motion sent at once may be lost.
        display.roundtrip()
        time.sleep(0.2)
        keyboard = None
        where = [0, 0]
        clock = [0]

        def now():
            clock[0] += 10
            return clock[0]

        def move(x, y):
            where[0], where[1] = x, y
            pointer.motion_absolute(now(), int(x), int(y), width, height)
            pointer.frame()
            display.roundtrip()

        def need_keyboard():
            nonlocal keyboard
            if keyboard is None:
                manager = found.get("zwp_virtual_keyboard_manager_v1")
                if manager is None:
                    raise RuntimeError("the compositor offers no virtual keyboard")
                keyboard = manager.create_virtual_keyboard(seat)
                fd = os.memfd_create("keymap")
                os.write(fd, KEYMAP)
                keyboard.keymap(1, fd, len(KEYMAP))  # 1: XKB text
                os.close(fd)
                display.roundtrip()
                # Set up after it is made, as the pointer is: a key sent at
                # once may be lost.
                time.sleep(0.2)
            return keyboard

        for step in steps:
            verb, _, arg = step.partition(":")
            args = arg.split(",") if arg else []
            if verb == "move":
                move(float(args[0]), float(args[1]))
            elif verb in ("press", "release"):
                pointer.button(now(), BUTTONS[args[0]], 1 if verb == "press" else 0)
                pointer.frame()
                display.roundtrip()
            elif verb == "glide":
                x0, y0 = where
                x1, y1, n = float(args[0]), float(args[1]), int(args[2])
                for i in range(1, n + 1):
                    move(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n)
                    time.sleep(0.03)
            elif verb == "wheel":
                notches = int(args[0])
                for _ in range(abs(notches)):
                    sign = -1 if notches < 0 else 1
                    pointer.axis_source(0)  # a wheel
                    pointer.axis_discrete(now(), 0, 15.0 * sign, sign)
                    pointer.frame()
                    display.roundtrip()
                    time.sleep(0.05)
            elif verb == "ctrl":
                board = need_keyboard()
                down = args[0] == "1"
                board.key(now(), KEY_LEFTCTRL, 1 if down else 0)
                board.modifiers(CONTROL_MASK if down else 0, 0, 0, 0)
                display.roundtrip()
            elif verb == "key":
                board = need_keyboard()
                for state in (1, 0):
                    board.key(now(), KEYS[args[0]], state)
                    display.roundtrip()
                    time.sleep(0.03)
            elif verb == "pause":
                time.sleep(int(args[0]) / 1000)
            elif verb == "touch":
                open(arg, "wb").close()
            else:
                print("virtualInput: no step " + step, file=sys.stderr)
                return 2
        pointer.destroy()
        if keyboard is not None:
            keyboard.destroy()
        display.roundtrip()
        display.disconnect()
    return 0


if __name__ == "__main__":
    sys.exit(main())
