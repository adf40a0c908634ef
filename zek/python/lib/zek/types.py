# Type recognizers: objects whose "recognize" method may name a type while
# types are printed.  The debugger asks get_type_recognizers once per
# printing and apply_type_recognizers for each type it prints.

# Recognizers that apply everywhere; each has "enabled" and "recognize".
type_printers = []


def _enabled(printers):
    return [p.instantiate() for p in printers if getattr(p, "enabled", True)]


def get_type_recognizers():
    """The enabled recognizers of the object files, the program space and
    the global list, in that order."""
    import zek

    result = []
    for objfile in zek.objfiles():
        result.extend(_enabled(getattr(objfile, "type_printers", [])))
    progspace = zek.current_progspace()
    result.extend(_enabled(getattr(progspace, "type_printers", [])))
    result.extend(_enabled(type_printers))
    return result


def apply_type_recognizers(recognizers, type_obj):
    """The first name a recognizer gives for the type, or None."""
    for recognizer in recognizers:
        name = recognizer.recognize(type_obj)
        if name is not None:
            return name
    return None


def register_type_printer(locus, printer):
    """Adds a type printer to an object file's or program space's list, or
    to the global list when locus is None."""
    if locus is None:
        type_printers.insert(0, printer)
    else:
        locus.type_printers.insert(0, printer)
