#!/usr/bin/python3
"""Finds a program's top-level X window by its caption, waits for it to have the
keyboard focus, reads its class, and closes it the way a window manager does,
with a WM_DELETE_WINDOW message.

usage: xwindow.py find CAPTION [TIMEOUT_S]     prints the window id once mapped
       xwindow.py focus WINDOW_ID [TIMEOUT_S]  returns once the X input focus is
                                               on the window or inside it
       xwindow.py close WINDOW_ID [TIMEOUT_S]  returns once the window is unmapped
                                               or destroyed
       xwindow.py class WINDOW_ID              prints the instance and the class of
                                               its WM_CLASS, one per line
"""
import os
import sys
import time

from Xlib import X, display, error, protocol


def mapped_windows_named(dpy, caption):
    found = []
    stack = [dpy.screen().root]
    while stack:
        window = stack.pop()
        try:
            children = window.query_tree().children
        except Exception:
            continue
        for child in children:
            try:
                name = child.get_wm_name()
                if isinstance(name, bytes):
                    name = name.decode("utf-8", "replace")
                net_name = child.get_full_property(dpy.intern_atom("_NET_WM_NAME"), 0)
                if net_name is not None:
                    name = bytes(net_name.value).decode("utf-8", "replace")
                mapped = child.get_attributes().map_state == X.IsViewable
            except Exception:
                continue
            if name == caption and mapped:
                found.append(child)
            stack.append(child)
    return found


def find(caption, timeout):
    dpy = display.Display()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        windows = mapped_windows_named(dpy, caption)
        if windows:
            print(hex(windows[0].id))
            return 0
        time.sleep(0.1)
    print(f"no mapped window captioned {caption!r} within {timeout} s", file=sys.stderr)
    return 1


def holds_focus(dpy, window_id):
    focus = dpy.get_input_focus().focus
    if isinstance(focus, int):  # None or PointerRoot: no window holds the focus
        return False
    root = dpy.screen().root.id
    try:
        while focus.id != root:
            if focus.id == window_id:
                return True
            focus = focus.query_tree().parent
    except error.BadWindow:  # the focus window went away while we looked
        pass
    return False


def wait_for_focus(window_id, timeout):
    dpy = display.Display()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if holds_focus(dpy, window_id):
            return 0
        time.sleep(0.05)
    print(f"window {window_id:#x} did not get the input focus within {timeout} s", file=sys.stderr)
    return 1


def viewable(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except error.XError:
        return False  # destroyed


def close(window_id, timeout):
    """Asks the window to close and waits until it has gone. On a busy machine
    a WM_DELETE_WINDOW sent the moment a window has mapped is now and then never
    handled by the toolkit; as a person would, this asks again every two
    seconds."""
    dpy = display.Display()
    window = dpy.create_resource_object("window", window_id)
    wm_protocols = dpy.intern_atom("WM_PROTOCOLS")
    wm_delete = dpy.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(
        window=window, client_type=wm_protocols, data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        window.send_event(message, event_mask=X.NoEventMask)
        dpy.flush()
        ask_again = time.monotonic() + 2.0
        while time.monotonic() < min(ask_again, deadline):
            if not viewable(window):
                return 0
            time.sleep(0.05)
    print(f"window {window_id:#x} did not close within {timeout} s", file=sys.stderr)
    return 1


def window_class(window_id):
    dpy = display.Display()
    names = dpy.create_resource_object("window", window_id).get_wm_class()
    if names is None:
        print(f"window {window_id:#x} has no WM_CLASS", file=sys.stderr)
        return 1
    print(names[0])
    print(names[1])
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "find":
        caption = os.fsencode(argv[2]).decode("utf-8")  # UTF-8 whatever the locale
        return find(caption, float(argv[3]) if len(argv) > 3 else 20.0)
    if len(argv) >= 3 and argv[1] == "focus":
        return wait_for_focus(int(argv[2], 0), float(argv[3]) if len(argv) > 3 else 20.0)
    if len(argv) >= 3 and argv[1] == "close":
        return close(int(argv[2], 0), float(argv[3]) if len(argv) > 3 else 30.0)
    if len(argv) == 3 and argv[1] == "class":
        return window_class(int(argv[2], 0))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
