#!/usr/bin/python3
"""A pointer and a keyboard for a wlroots compositor that has no input devices
of its own (a headless sway), made with the compositor's virtual-pointer and
virtual-keyboard protocols over the plain Wayland wire protocol.

The devices exist from the start, so a program started afterwards finds a
seat with a pointer and a keyboard, as on a desktop. Commands come one a line
on standard input; each is answered "ok" on standard output once the
compositor has handled it (a wl_display.sync round trip), or "error: ..."
for a command it does not know. The devices go when standard input closes.

  move X Y       moves the pointer to X,Y of the output
  click X Y      moves the pointer to X,Y of the output and clicks the left button
  key NAME       presses and releases a key: Tab, space, Return or F2

usage: wayland_input.py WIDTH HEIGHT   (the size of the one output, at 0,0)
The compositor is the one WAYLAND_DISPLAY names, in XDG_RUNTIME_DIR or as a path.
"""
import array
import os
import socket
import struct
import sys
import time

# Evdev codes; XKB keycodes are 8 more.
KEYS = {"Tab": 15, "Return": 28, "space": 57, "F2": 60}
BTN_LEFT = 0x110

# A keymap of just those keys, with no include, so that nothing depends on the
# XKB data files being installed.
KEYMAP = """xkb_keymap {
xkb_keycodes "smoke" {
    minimum = 8;
    maximum = 255;
%s
};
xkb_types "smoke" {
    type "ONE_LEVEL" {
        modifiers = none;
        level_name[Level1] = "Any";
    };
};
xkb_compatibility "smoke" {
};
xkb_symbols "smoke" {
%s
};
};
""" % ("\n".join(f"    <K{code}> = {code + 8};" for code in KEYS.values()),
       "\n".join(f'    key <K{code}> {{ type = "ONE_LEVEL", [ {name} ] }};' for name, code in KEYS.items()))


class WaylandError(Exception):
    pass


def encode(*args):
    """Encodes request arguments: int as uint32, str as a Wayland string."""
    out = b""
    for arg in args:
        if isinstance(arg, int):
            out += struct.pack("=I", arg & 0xFFFFFFFF)
        else:
            data = arg.encode() + b"\0"
            out += struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)
    return out


def decode_string(payload, offset):
    (length,) = struct.unpack_from("=I", payload, offset)
    text = payload[offset + 4:offset + 4 + length - 1].decode()
    return text, offset + 4 + length + (-length % 4)


class Connection:
    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        self.buffer = b""
        self.globals = {}  # interface -> (name, version)
        self.callbacks = set()  # wl_callback objects asked for
        self.done = set()  # those that fired
        self.registry = self.new_id()
        self.request(1, 1, self.registry)  # wl_display.get_registry
        self.roundtrip()

    def new_id(self):
        object_id = self.next_id
        self.next_id += 1
        return object_id

    def request(self, object_id, opcode, *args, fd=None):
        body = encode(*args)
        message = struct.pack("=II", object_id, ((8 + len(body)) << 16) | opcode) + body
        if fd is None:
            self.sock.sendall(message)
        else:
            self.sock.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", [fd]))])

    def roundtrip(self, timeout=30.0):
        """Returns once the compositor has handled every request sent so far."""
        callback = self.new_id()
        self.callbacks.add(callback)
        self.request(1, 0, callback)  # wl_display.sync
        deadline = time.monotonic() + timeout
        while callback not in self.done:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise WaylandError(f"the compositor did not answer within {timeout} s")
            self.sock.settimeout(remaining)
            data = self.sock.recv(65536)
            if not data:
                raise WaylandError("the compositor closed the connection")
            self.buffer += data
            self.dispatch()

    def dispatch(self):
        while len(self.buffer) >= 8:
            object_id, word = struct.unpack_from("=II", self.buffer)
            size, opcode = word >> 16, word & 0xFFFF
            if len(self.buffer) < size:
                return
            payload, self.buffer = self.buffer[8:size], self.buffer[size:]
            if object_id == 1 and opcode == 0:  # wl_display.error
                culprit, code = struct.unpack_from("=II", payload)
                message, _ = decode_string(payload, 8)
                raise WaylandError(f"protocol error {code} on object {culprit}: {message}")
            if object_id == self.registry and opcode == 0:  # wl_registry.global
                (name,) = struct.unpack_from("=I", payload)
                interface, offset = decode_string(payload, 4)
                (version,) = struct.unpack_from("=I", payload, offset)
                self.globals[interface] = (name, version)
            elif object_id in self.callbacks and opcode == 0:  # wl_callback.done
                self.done.add(object_id)

    def bind(self, interface, version):
        if interface not in self.globals:
            raise WaylandError(f"the compositor offers no {interface}")
        name, offered = self.globals[interface]
        object_id = self.new_id()
        self.request(self.registry, 0, name, interface, min(version, offered), object_id)  # wl_registry.bind
        return object_id


class Devices:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.wl = Connection()
        seat = self.wl.bind("wl_seat", 1)
        pointers = self.wl.bind("zwlr_virtual_pointer_manager_v1", 1)
        keyboards = self.wl.bind("zwp_virtual_keyboard_manager_v1", 1)
        self.pointer = self.wl.new_id()
        self.wl.request(pointers, 0, seat, self.pointer)  # create_virtual_pointer
        self.keyboard = self.wl.new_id()
        self.wl.request(keyboards, 0, seat, self.keyboard)  # create_virtual_keyboard
        keymap = KEYMAP.encode() + b"\0"
        fd = os.memfd_create("keymap", os.MFD_CLOEXEC)
        os.write(fd, keymap)
        self.wl.request(self.keyboard, 0, 1, len(keymap), fd=fd)  # keymap, XKB_V1
        os.close(fd)
        self.wl.roundtrip()

    @staticmethod
    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def move(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise WaylandError(f"{x},{y} is outside the output")
        self.wl.request(self.pointer, 1, self.now(), x, y, self.width, self.height)  # motion_absolute
        self.wl.request(self.pointer, 4)  # frame
        self.wl.roundtrip()

    def click(self, x, y):
        self.move(x, y)
        for state in (1, 0):
            self.wl.request(self.pointer, 2, self.now(), BTN_LEFT, state)  # button
            self.wl.request(self.pointer, 4)  # frame
            self.wl.roundtrip()

    def key(self, name):
        if name not in KEYS:
            raise WaylandError(f"no key {name!r}; keys: {' '.join(KEYS)}")
        for state in (1, 0):
            self.wl.request(self.keyboard, 1, self.now(), KEYS[name], state)  # key
            self.wl.roundtrip()


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        devices = Devices(int(argv[1]), int(argv[2]))
    except (OSError, WaylandError) as failure:
        print(f"wayland_input.py: {failure}", file=sys.stderr)
        return 1
    print("ready", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if len(words) == 3 and words[0] in ("move", "click"):
                getattr(devices, words[0])(int(words[1]), int(words[2]))
            elif len(words) == 2 and words[0] == "key":
                devices.key(words[1])
            else:
                raise WaylandError(f"unknown command {line.strip()!r}")
        except WaylandError as failure:
            print(f"error: {failure}", flush=True)
            continue
        except OSError as failure:
            print(f"error: {failure}", flush=True)
            return 1
        print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
