# Texts that fail: a show text that raises is reported and the debugger
# goes on; a set text that is no string fails the set command.
import zek


class BadShow(zek.Parameter):
    def get_show_string(self, value):
        raise ValueError("bad show")


class BadSet(zek.Parameter):
    def get_set_string(self):
        return 3


bad_show = BadShow("test-bad-show", zek.COMMAND_DATA, zek.PARAM_BOOLEAN)
bad_set = BadSet("test-bad-set", zek.COMMAND_DATA, zek.PARAM_BOOLEAN)
