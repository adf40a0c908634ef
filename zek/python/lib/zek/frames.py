# Frame filters: the global, program-space and object-file dictionaries
# of filters, run in order of priority over decorated frames for the
# backtrace and the machine interface's stack listings.
import collections
import itertools

import zek
from zek.FrameDecorator import FrameDecorator
from zek.FrameIterator import FrameIterator


def get_priority(filter_item):
    return getattr(filter_item, "priority", 0)


def set_priority(filter_item, priority):
    filter_item.priority = priority


def get_enabled(filter_item):
    return getattr(filter_item, "enabled", False)


def set_enabled(filter_item, state):
    filter_item.enabled = state


def return_list(name):
    """The dictionary of filters NAME names: "global", "progspace" or an
    object file's name."""
    if name == "global":
        return zek.frame_filters
    if name == "progspace":
        return zek.current_progspace().frame_filters
    for objfile in zek.objfiles():
        if name == objfile.filename:
            return objfile.frame_filters
    raise zek.ZekError("Cannot find frame-filter dictionary for '" + name + "'")


def _sort_list():
    all_filters = list(zek.frame_filters.values())
    all_filters.extend(zek.current_progspace().frame_filters.values())
    for objfile in zek.objfiles():
        all_filters.extend(objfile.frame_filters.values())
    return sorted(all_filters, key=get_priority, reverse=True)


def execute_frame_filters(frame, frame_low, frame_high):
    """Decorated frames from FRAME through every enabled filter, limited to
    FRAME_LOW .. FRAME_HIGH (a negative FRAME_LOW: the outermost frames);
    None when no filter is enabled."""
    sorted_list = [f for f in _sort_list() if get_enabled(f)]
    if not sorted_list:
        return None
    frame_iterator = map(FrameDecorator, FrameIterator(frame))
    for ff in sorted_list:
        frame_iterator = ff.filter(frame_iterator)
    if frame_low < 0:
        last = collections.deque(maxlen=-frame_low)
        last.extend(frame_iterator)
        return iter(last)
    high = None if frame_high == -1 else frame_high + 1
    return itertools.islice(frame_iterator, frame_low, high)
