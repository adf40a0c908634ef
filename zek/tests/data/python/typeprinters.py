# A type recognizer names int "coord" while types print; one that fails is
# reported and the type keeps its own name.
import zek.types

class CoordRecognizer:
    def recognize(self, type_obj):
        if type_obj.name == "int":
            return "coord"
        return None

class CoordPrinter:
    name = "coord"
    enabled = True
    def instantiate(self):
        return CoordRecognizer()

class Failing:
    def recognize(self, type_obj):
        raise ValueError("recognizer failed")

class FailingPrinter:
    enabled = True
    def instantiate(self):
        return Failing()

zek.types.register_type_printer(None, CoordPrinter())
zek.execute("ptype struct point")
zek.execute("whatis g_origin.x")
zek.types.type_printers[:] = [FailingPrinter()]
zek.execute("ptype struct point")
zek.types.type_printers[:] = []
zek.execute("ptype struct point")
print("end of type printers")
